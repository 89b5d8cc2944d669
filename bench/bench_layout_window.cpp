// A key press into the machine's window widget (offscreen) up to the presented frame: the key
// event goes to the widget, the program handles it and draws, the window presents the screen and
// paints, and the program waits again. The next key is posted when the event loop is about to
// block with the last one delivered, so one iteration is one key through the whole path. Next
// to it, the same round trip through a bare widget that repaints one scaled 8 x 8 cell.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <vector>

#include "dos/Program.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Input.h"
#include "platform/layout/Window.h"

namespace {

struct TKey {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
};
const TKey Enter{Qt::Key_Return, Qt::NoModifier, "\r"};
const TKey Tab{Qt::Key_Tab, Qt::NoModifier, "\t"};
const TKey ShiftTab{Qt::Key_Backtab, Qt::ShiftModifier, ""};
const TKey One{Qt::Key_1, Qt::NoModifier, "1"};
const TKey Backspace{Qt::Key_Backspace, Qt::NoModifier, "\b"};

// Feeds keys into a widget: first the set-up keys, then the measured ones in turn, one
// iteration each, and closes the widget when the benchmark has run enough.
class TKeyFeeder : public QObject {
public:
    TKeyFeeder(benchmark::State& state, QWidget* widget, std::vector<TKey> setup,
               std::vector<TKey> measured)
        : FState(state), FWidget(widget), FSetup(std::move(setup)), FMeasured(std::move(measured))
    {
        widget->installEventFilter(this);
        FConnection = connect(QAbstractEventDispatcher::instance(),
                              &QAbstractEventDispatcher::aboutToBlock, this, [this] { Idle(); });
    }
    ~TKeyFeeder() override
    {
        disconnect(FConnection);
        FState.counters["paints"] =
            benchmark::Counter(double(FPaints), benchmark::Counter::kAvgIterations);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == FWidget && e->type() == QEvent::KeyPress)
            FDelivered = true;
        if (o == FWidget && e->type() == QEvent::Paint && FCount > 0)
            ++FPaints;
        return false;
    }

private:
    void Idle()
    {
        if (!FDelivered || FDone)
            return;
        FDelivered = false;
        if (FNext < FSetup.size())
            return Post(FSetup[FNext++]);
        if (FState.KeepRunning())
            return Post(FMeasured[FCount++ % FMeasured.size()]);
        FDone = true;
        FWidget->close();
    }

    void Post(const TKey& k)
    {
        QCoreApplication::postEvent(
            FWidget, new QKeyEvent(QEvent::KeyPress, k.Key, k.Modifiers, QString(k.Text)));
    }

    benchmark::State& FState;
    QWidget* FWidget;
    std::vector<TKey> FSetup, FMeasured;
    size_t FNext = 0, FCount = 0, FPaints = 0;
    bool FDelivered = true, FDone = false;
    QMetaObject::Connection FConnection;
};

QWidget* MachineWidget()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Ambrith")
            return w;
    return nullptr;
}

void WaitExposed(QWidget* w)
{
    while (!w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// The program from its start, through the title screen to the main screen's form (ABOUT, then
// READY), then the measured keys at the given scale.
void BM_ProgramKey(benchmark::State& state, std::vector<TKey> setup, std::vector<TKey> measured)
{
    const int scale = static_cast<int>(state.range(0));
    ResetMachine();
    StartMachineWindow();
    QWidget* widget = MachineWidget();
    widget->resize(ScreenWidth * scale, ScreenHeight * scale);
    WaitExposed(widget);
    setup.insert(setup.begin(), {Enter, Enter});
    {
        TKeyFeeder feeder(state, widget, setup, measured);
        try {
            ProgramMain();
            state.SkipWithError("the program ended before the keys were fed");
        } catch (const TMachineClosed&) {
        }
    }
    StopMachineWindow();
}

// A widget that repaints one scaled 8 x 8 cell of an image on every key.
class TBareWidget final : public QWidget {
public:
    explicit TBareWidget(int scale)
        : FScale(scale), FImage(ScreenWidth, ScreenHeight, QImage::Format_RGB32)
    {
        FImage.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(ScreenWidth * scale, ScreenHeight * scale);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { repaint(QRect(0, 0, 8 * FScale, 8 * FScale)); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QRect(0, 0, 8 * FScale, 8 * FScale), FImage, QRect(0, 0, 8, 8));
    }

private:
    int FScale;
    QImage FImage;
};

void BM_BareWidgetKey(benchmark::State& state)
{
    TBareWidget widget(static_cast<int>(state.range(0)));
    widget.show();
    WaitExposed(&widget);
    QEventLoop loop;
    QObject::connect(&widget, &QObject::destroyed, &loop, &QEventLoop::quit);
    TKeyFeeder feeder(state, &widget, {}, {One});
    widget.setAttribute(Qt::WA_QuitOnClose, false);
    struct TQuitOnClose : QObject {
        QEventLoop* Loop;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close)
                Loop->quit();
            return false;
        }
    } quit;
    quit.Loop = &loop;
    widget.installEventFilter(&quit);
    loop.exec();
}

}  // namespace

// Medians of five runs each.
BENCHMARK(BM_BareWidgetKey)
    ->DenseRange(1, 3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
// Tab through the form's fields and buttons: the focus moves, the fields redraw.
BENCHMARK_CAPTURE(BM_ProgramKey, Tab, std::vector<TKey>{}, std::vector<TKey>{Tab})
    ->DenseRange(1, 3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
// In the C entry (Shift-Tab from RECALCULATE): a digit typed, then taken back.
BENCHMARK_CAPTURE(BM_ProgramKey, TypeInEntry, std::vector<TKey>{ShiftTab},
                  std::vector<TKey>{One, Backspace})
    ->DenseRange(1, 3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int qtArgc = 1;
    TMachineApplication application(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
