// The end of a run on a termination signal: the built program as a child process, and
// the nested dialogs of one run.
#include <gtest/gtest.h>

#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "design/Global.h"
#include "frontend/Adjust.h"
#include "frontend/Main.h"
#include "frontend/Privfont.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "tests/support/QtTestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls Done every 10 ms until it holds or Timeout has passed.
template <class TDone>
bool PollUntil(TDone Done, std::chrono::milliseconds Timeout = 10s)
{
    const auto end = std::chrono::steady_clock::now() + Timeout;
    while (!Done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A folder of its own for one test, empty, user-only.
fs::path FreshFolder(const std::string& name)
{
    const fs::path path =
        fs::temp_directory_path() / ("quorvel-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

// The program, started offscreen with Runtime as its runtime folder, its output dropped,
// the termination signals at their defaults whatever this process inherited.
pid_t StartProgram(const fs::path& Runtime)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("XDG_RUNTIME_DIR=" + Runtime.string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&defaults, s);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    char program[] = QUORVEL_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &files, &attr, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    return pid;
}

// The child's wait status once it has ended; a child still running after Timeout is
// killed and gives -1.
int WaitForEnd(pid_t Pid, std::chrono::milliseconds Timeout = 10s)
{
    int status = 0;
    if (PollUntil([&] { return ::waitpid(Pid, &status, WNOHANG) == Pid; }, Timeout))
        return status;
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, &status, 0);
    return -1;
}

// The names in a folder.
std::vector<std::string> Contents(const fs::path& Folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Folder))
        names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST(Signals, EachEndsTheProgramWithTheCleanUpOfQuit)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const fs::path runtime = FreshFolder("runtime");
        const pid_t pid = StartProgram(runtime);
        ASSERT_GT(pid, 0);
        // Running once its private copy of the font is there.
        const std::string prefix = "quorvel-font-" + std::to_string(pid) + "-";
        const bool started = PollUntil([&] {
            for (const auto& name : Contents(runtime))
                if (name.rfind(prefix, 0) == 0 && fs::exists(runtime / name / "TECHNCLN.TTF"))
                    return true;
            return false;
        });
        EXPECT_TRUE(started);
        ::kill(pid, signal);
        const int status = WaitForEnd(pid);
        ASSERT_NE(status, -1) << "still running";
        // The clean-up ran, then the program ended as the signal ends it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(Contents(runtime).empty());
        fs::remove_all(runtime);
    }
}

TEST(SignalsDeathTest, EndsTheRunFromWithinNestedDialogs)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(20);  // a run that does not end fails instead of hanging
            const fs::path program = FreshFolder("prog");
            fs::copy_file(TestSupport::AppFontPath(), program / "appfont.dat");
            Application->SetExeName((program / "Quorvel").string());
            Screen->FontsSource = [] { return std::vector<std::string>{"DejaVu Sans"}; };
            Application->CloseOnTerminationSignals();
            Application->CreateForm(fmMain);
            const fs::path copy = PrivateFontCopy();
            int reached = 0;
            // The message loop opens the adjust dialog (which refuses to close), the
            // dialog's loop an error box, and the box's loop takes the signal.
            QTimer::singleShot(0, [&] {
                AdjustingCap = false;
                SelectedResistor = 1;
                CalcR1 = 1000;
                QTimer::singleShot(0, [&] {
                    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
                    ShowErrorBox("Maximum adjustment is +/- 20%.");
                    reached = 1;
                });
                RunAdjustDialog();
                if (reached == 1)
                    reached = 2;
            });
            Application->Run();
            Application->DestroyForms();
            const bool clean =
                !copy.empty() && !fs::exists(copy) && !fs::exists(copy.parent_path());
            fs::remove_all(program);
            ::_exit(clean && reached == 2 && Application->TerminationSignal() == SIGTERM ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
