// The main window (offscreen): "Calculate" from the click to the repainted schematic and
// output panel, in each design mode; an adjustment of R1 from its OK to the repaint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>

#include "design/Global.h"
#include "frontend/Adjust.h"
#include "frontend/Main.h"
#include "platform/vcl/Forms.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The design page, then the quadrant of the mode, then the entries.
void Choose(int mode, const char* first, const char* second)
{
    fmMain->Image1MouseDown(fmMain, mbLeft, 0, (MenuRects[0].Left + MenuRects[0].Right) / 2, 5);
    fmMain->Image2MouseDown(fmMain, mbLeft, 0, mode == 1 || mode == 3 ? 100 : 500,
                            mode <= 2 ? 50 : 250);
    fmMain->NumEdit1->SetText(first);
    if (mode != 2)
        fmMain->NumEdit2->SetText(second);
    QCoreApplication::processEvents();
}

void BM_Calculate(benchmark::State& state, int mode, const char* first, const char* second,
                  bool repaint)
{
    Choose(mode, first, second);
    const double c1 = C1;
    const int index = CapIndex, decade = CapDecade;
    for (auto _ : state) {
        // every click solves from the set-up's capacitor, divisions included
        C1 = c1;
        CapIndex = index;
        CapDecade = decade;
        const auto start = Clock::now();
        fmMain->Image3Click(fmMain);
        if (repaint)
            QCoreApplication::processEvents();
        state.SetIterationTime(Seconds(start));
    }
    if (!SolutionShown)
        state.SkipWithError("no solution");
}

void BM_AdjustFromOk(benchmark::State& state)
{
    Choose(1, "1000", "60");
    fmMain->Image3Click(fmMain);
    const TRect r = PartRects[1];
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    Clock::time_point start;
    SetModalHandler([&start](TForm* form) {
        auto* dialog = static_cast<TfmAdjust*>(form);
        dialog->NumEdit1->SetText("3.1");
        start = Clock::now();
        dialog->BitBtn1->Click();
    });
    for (auto _ : state) {
        fmMain->Image2MouseMove(fmMain, 0, x, y);
        fmMain->Image2MouseDown(fmMain, mbLeft, 0, x, y);
        QCoreApplication::processEvents();
        state.SetIterationTime(Seconds(start));
    }
    SetModalHandler(nullptr);
    if (R1 != 3100)
        state.SkipWithError("not adjusted");
}

}  // namespace

BENCHMARK_CAPTURE(BM_Calculate, AstableAbove50, 1, "1000", "60", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Astable50, 2, "1000", "", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, AstableBelow50, 3, "1000", "25", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Monostable, 4, "1", "", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// The handler alone: solve and drawing into the images' bitmaps, without the repaint.
BENCHMARK_CAPTURE(BM_Calculate, AstableAbove50Drawing, 1, "1000", "60", false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, MonostableDrawing, 4, "1", "", false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdjustFromOk)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Application->SetExeName(QUORVEL_DIR "/Quorvel");
    Application->Initialize();
    Application->CreateForm(fmMain);
    fmMain->Show();
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->DestroyForms();
    return 0;
}
