// Canvas primitives on a page-sized bitmap (650 x 308).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "platform/vcl/Graphics.h"
#include "platform/win32/Fonts.h"

namespace {

// MoveTo sits inside the loop so that each pass draws the same line from (3, 5), wherever the pen
// ended up before.
void BM_LineTo(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    for (auto _ : state) {
        c.MoveTo(3, 5);
        c.LineTo(640, 300);
    }
}
BENCHMARK(BM_LineTo);

void BM_Ellipse(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    // The size is added to the top left corner, so Arg 18 gives the box (100, 50) to (118, 68),
    // the same box BM_Arc uses.
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        c.Ellipse(100, 50, 100 + size, 50 + size);
}
BENCHMARK(BM_Ellipse)->Arg(6)->Arg(18)->Arg(200);

void BM_Arc(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    // The box is 18 x 18 with its centre at (109, 59). The start point (109, 68) lies straight
    // below the centre and the end point (109, 50) straight above, so the arc is half the circle.
    for (auto _ : state)
        c.Arc(100, 50, 118, 68, 109, 68, 109, 50);
}
BENCHMARK(BM_Arc);

void BM_Rectangle(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    for (auto _ : state)
        c.Rectangle(153, 99, 243, 225);
}
BENCHMARK(BM_Rectangle);

// Fills of W x H pixels; s/px is the time per pixel.
void BM_FillRect(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    for (auto _ : state)
        c.FillRect(Rect(0, 0, w, h));
    // The library multiplies the pixels of one pass by the iterations, divides by the time and
    // inverts the result. A 4 x 4 fill is 16 pixels, so a pass of 32 ns would show as 2 ns per
    // pixel.
    state.counters["s/px"] = benchmark::Counter(
        double(w) * h, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// 90 x 126 is the size of the box in BM_Rectangle (243 - 153 by 225 - 99), so those two can be
// compared.
BENCHMARK(BM_FillRect)->Args({4, 4})->Args({90, 126})->Args({650, 308});

// The page's frame as the schematic draws it: the whole page, pen and brush white.
void BM_RectanglePage(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    // Only the pen is set here; the brush stays as the new canvas has it.
    c.Pen->Color = clWhite;
    for (auto _ : state)
        c.Rectangle(0, 0, 650, 308);
    state.counters["s/px"] = benchmark::Counter(
        650.0 * 308, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RectanglePage);

// Single calls without a recorder: what a call costs besides its pixels.
void BM_SetPixel(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    int x = 0;
    for (auto _ : state) {
        c.SetPixel(x, 100, clBlack);
        // The step of 2 visits the even columns 0 to 648 and wraps to 0 before x can leave the 650
        // pixel row.
        x = (x + 2) % 650;
    }
}
BENCHMARK(BM_SetPixel);

void BM_MoveTo(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    int x = 0;
    for (auto _ : state) {
        c.MoveTo(x, 100);
        x = (x + 1) % 650;
    }
}
BENCHMARK(BM_MoveTo);

void BM_ShortLine(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    // The line spans only 4 pixels, so set against BM_LineTo it shows the fixed cost of a call.
    for (auto _ : state) {
        c.MoveTo(100, 100);
        c.LineTo(104, 100);
    }
}
BENCHMARK(BM_ShortLine);

void BM_TextOut(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    c.Font->Name = "Technical";
    c.Font->SetSize(11);
    for (auto _ : state)
        c.TextOut(20, 40, "R1 10.00K");
}
BENCHMARK(BM_TextOut);

void BM_TextWidth(benchmark::State& state)
{
    TBitmap b(650, 308);
    TCanvas& c = *b.Canvas();
    c.Font->Name = "Technical";
    c.Font->SetSize(11);
    // The width is otherwise unused; DoNotOptimize keeps the compiler from dropping it.
    for (auto _ : state)
        benchmark::DoNotOptimize(c.TextWidth("R1 10.00K"));
}
BENCHMARK(BM_TextWidth);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable while the application object is built, so it must be set before that.
    // A platform chosen by the user is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Fonts::RegisterFontFile(QUORVEL_APPFONT);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
