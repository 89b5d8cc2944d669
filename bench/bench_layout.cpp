// The emulated screen's present: 640 x 480 colour indices through the palette into the window's
// 32-bit image; and a few driver services for scale.
#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/layout/Driver.h"

static void BM_PresentScreen(benchmark::State& state)
{
    ResetMachine();
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            Screen().SetPixel(x, y, static_cast<uint8_t>((x ^ y) & 15));
    QImage image(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // The stride is passed in pixels, and an RGB32 pixel takes 4 bytes, hence the division.
        PresentScreen(Screen(), Palette(), reinterpret_cast<uint32_t*>(image.bits()),
                      image.bytesPerLine() / 4);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ScreenWidth * ScreenHeight);
}
BENCHMARK(BM_PresentScreen)->Unit(benchmark::kMicrosecond);

static void BM_SaveAndRestoreLargestPopup(benchmark::State& state)
{
    ResetMachine();
    // The size matches the area saved below with both edges counted: columns 6 to 78 are 73, rows
    // 5 to 40 are 36. It is pushed once, and each pass pairs one save with one restore.
    PushSaveBuffer(73, 36);
    for (auto _ : state) {
        DrvSaveArea(5, 6, 40, 78);
        DrvRestoreArea(5, 6, 40, 78);
    }
}
BENCHMARK(BM_SaveAndRestoreLargestPopup)->Unit(benchmark::kMicrosecond);

static void BM_TextBlockPage(benchmark::State& state)
{
    ResetMachine();
    const char* text =
        "The 555 timer can produce timing intervals from microseconds to days. \r"
        "Time  intervals  are  established by  components   R , R  and C . The \r"
        "frequency of the output pulses can be calculated as:\r";
    for (auto _ : state)
        DrvTextBlock(8, 7, 72, 32, text);
}
BENCHMARK(BM_TextBlockPage)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
