// The child of bench_startup's Ambrith role: the program's entry as dos/main.cpp runs it, up to
// the first frame painted in its window. It reports on the pipe given as its argument once a
// paint of the window is done and the program waits for input, and ends there.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <unistd.h>
#include <cstdlib>
#include <cstring>

#include "dos/Program.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"

namespace {

int gFd = -1;

// Sees the machine window's paints; the report goes out when the event loop is next idle.
class TFirstFrame : public QObject {
public:
    TFirstFrame()
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] {
                    if (FPainted)
                        Report();
                });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->windowTitle() == "Ambrith")
            FPainted = true;
        return false;
    }

private:
    static void Report()
    {
        const char byte = 1;
        std::_Exit(::write(gFd, &byte, 1) == 1 ? 0 : 3);
    }
    bool FPainted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    gFd = std::atoi(argv[1]);
    int qtArgc = 1;
    TMachineApplication application(qtArgc, argv, RtReportNoDriver);
    TFirstFrame firstFrame;
    StartMachineWindow();
    try {
        ProgramMain();
    } catch (const TMachineClosed&) {
    }
    return 5;  // the program ended without a painted frame
}
