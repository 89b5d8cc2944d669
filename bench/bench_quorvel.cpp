// The main window (offscreen): "Calculate" from the click to the repainted schematic and
// output panel, in each design mode; an adjustment of R1 from its OK to the repaint; a
// mouse move and a key over the solved design page that change nothing, next to an idle
// pass of the event loop. "paints" counts the widgets painted per iteration.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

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

// Counts the paint events of every widget.
class TPaintCounter : public QObject {
public:
    TPaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int64_t Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

void ReportPaints(benchmark::State& state, const TPaintCounter& paints)
{
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints.Count), benchmark::Counter::kAvgIterations);
}

// Each click solves for the other of two first entries, so that every solution shows new
// values.
void BM_Calculate(benchmark::State& state, int mode, const char* first, const char* other,
                  const char* second, bool repaint)
{
    Choose(mode, first, second);
    const double c1 = C1;
    const int index = CapIndex, decade = CapDecade;
    TPaintCounter paints;
    int64_t total = 0;
    int click = 0;
    for (auto _ : state) {
        // every click solves from the set-up's capacitor, divisions included
        C1 = c1;
        CapIndex = index;
        CapDecade = decade;
        fmMain->NumEdit1->SetText(click++ % 2 ? other : first);
        if (mode != 2)
            fmMain->NumEdit2->SetText(second);
        QCoreApplication::processEvents();
        paints.Count = 0;
        const auto start = Clock::now();
        fmMain->Image3Click(fmMain);
        if (repaint)
            QCoreApplication::processEvents();
        state.SetIterationTime(Seconds(start));
        total += paints.Count;
    }
    paints.Count = total;
    ReportPaints(state, paints);
    if (!SolutionShown)
        state.SkipWithError("no solution");
}

// The solved design page of the first mode, window events delivered as the window system
// delivers them: to the window, which routes them to the widget under the pointer or in
// focus.
QWindow* SolvedPage()
{
    Choose(1, "1000", "60");
    fmMain->Image3Click(fmMain);
    QCoreApplication::processEvents();
    return fmMain->Widget()->windowHandle();
}

void BM_IdleEventLoop(benchmark::State& state)
{
    SolvedPage();
    TPaintCounter paints;
    for (auto _ : state)
        QCoreApplication::processEvents();
    ReportPaints(state, paints);
}

// Back and forth over a blank stretch of the page, away from the parts.
void BM_MouseMove(benchmark::State& state)
{
    QWindow* window = SolvedPage();
    const QPoint origin = fmMain->Image2->Widget()->mapTo(fmMain->Widget(), QPoint(0, 0));
    int step = 0;
    TPaintCounter paints;
    for (auto _ : state) {
        const QPointF at = origin + QPointF(300 + (step++ & 1), 20);
        QMouseEvent e(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
        QCoreApplication::processEvents();
    }
    ReportPaints(state, paints);
}

// Shift pressed and released in the focused entry.
void BM_KeyNothingTyped(benchmark::State& state)
{
    QWindow* window = SolvedPage();
    QApplication::setActiveWindow(fmMain->Widget());
    fmMain->NumEdit1->SetFocus();
    TPaintCounter paints;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        QCoreApplication::processEvents();
    }
    ReportPaints(state, paints);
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

BENCHMARK_CAPTURE(BM_Calculate, AstableAbove50, 1, "1000", "1100", "60", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Astable50, 2, "1000", "1100", "", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, AstableBelow50, 3, "1000", "1100", "25", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Monostable, 4, "1", "1.1", "", true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// The handler alone: solve and drawing into the images' bitmaps, without the repaint.
BENCHMARK_CAPTURE(BM_Calculate, AstableAbove50Drawing, 1, "1000", "1100", "60", false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, MonostableDrawing, 4, "1", "1.1", "", false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdjustFromOk)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleEventLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyNothingTyped)->Unit(benchmark::kMicrosecond);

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
