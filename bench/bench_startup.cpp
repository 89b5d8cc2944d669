// Process start to the main window's first painted frame (offscreen), next to a bare Qt
// window holding one image. Each iteration starts this program again as a child in one
// of the roles, a program's role right after the bare one; the child reports on a pipe
// once its window has handled its first paint event, and the clock stops there. Ambrith's
// role starts its own child (bench_startup_ambrith), which reports once the program's
// first frame is painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWindow>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frontend/Main.h"

namespace {

std::string gSelf;

// Returns once the window has handled its first paint event: the first paint of the
// window or of a widget in it (a window covered by opaque children gets none of its own),
// after the pass that paints and flushes them all.
void WaitExposed(QWidget* w)
{
    struct TFirstPaint : QObject {
        QWidget* Window = nullptr;
        bool Seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType())
                Seen = Seen || static_cast<QWidget*>(o)->window() == Window;
            return false;
        }
    } paint;
    paint.Window = w;
    QCoreApplication::instance()->installEventFilter(&paint);
    while (!paint.Seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::instance()->removeEventFilter(&paint);
}

void Report(int fd)
{
    const char byte = 1;
    if (::write(fd, &byte, 1) != 1)
        std::_Exit(3);
    ::close(fd);
}

int RunChild(const char* role, int fd, int argc, char** argv)
{
    QApplication app(argc, argv);
    if (std::strcmp(role, "bare") == 0) {
        QLabel window;
        QImage image(650, 308, QImage::Format_RGB32);
        image.fill(Qt::white);
        window.setPixmap(QPixmap::fromImage(image));
        window.setFixedSize(650, 350);
        window.setWindowTitle("Version 1.2");
        window.show();
        WaitExposed(&window);
        Report(fd);
        return 0;
    }
    // As the program entry does it, with the program's folder beside its font file.
    Application->SetExeName(QUORVEL_DIR "/Quorvel");
    Application->Initialize();
    Application->CreateForm(fmMain);
    fmMain->Show();
    WaitExposed(fmMain->Widget());
    Report(fd);
    Application->DestroyForms();
    return 0;
}

// Starts a child in the role and returns the seconds up to its report, or a negative
// figure when it did not show its window.
double StartOnce(const char* role)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        if (std::strcmp(role, "ambrith") == 0)
            ::execl(AMBRITH_START, AMBRITH_START, fd.c_str(), static_cast<char*>(nullptr));
        else
            ::execl(gSelf.c_str(), gSelf.c_str(), "--child", role, fd.c_str(),
                    static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    char byte = 0;
    const bool ok = ::read(fds[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

// Each iteration starts the bare window and then the role, so that the two share the
// machine's state; the time is the role's, "bare_ms" and "gap_ms" its baseline and the
// difference, averaged over the iterations.
void BM_Start(benchmark::State& state, const char* role)
{
    double bare = 0, gap = 0;
    for (auto _ : state) {
        const double b = std::strcmp(role, "bare") == 0 ? 0 : StartOnce("bare");
        const double t = StartOnce(role);
        if (b < 0 || t < 0) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        bare += b;
        gap += t - b;
        state.SetIterationTime(t);
    }
    if (std::strcmp(role, "bare") != 0) {
        state.counters["bare_ms"] =
            benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
        state.counters["gap_ms"] =
            benchmark::Counter(gap * 1e3, benchmark::Counter::kAvgIterations);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Start, BareWindow, "bare")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, Quorvel, "quorvel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, Ambrith, "ambrith")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        int qtArgc = 1;
        return RunChild(argv[2], std::atoi(argv[3]), qtArgc, argv);
    }
    gSelf = "/proc/self/exe";
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0)
        gSelf.assign(path, static_cast<size_t>(n));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
