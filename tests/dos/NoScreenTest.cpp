// The program run as its own process: where no window can be opened it reports the missing
// screen driver and ends with 0; where one can, it runs.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <vector>

namespace {

// A display number with no server behind it: no socket and no lock file.
QString FreeDisplay()
{
    for (int n = 90;; ++n)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
}

// The environment without any window system named, plus the given variables.
QProcessEnvironment Environment(const std::vector<std::pair<QString, QString>>& Set)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(name);
    for (const auto& [name, value] : Set)
        env.insert(name, value);
    return env;
}

struct NoScreenCase {
    const char* Name;
    std::vector<std::pair<QString, QString>> Set;
};

TEST(NoScreen, ReportsTheMissingDriverAndEndsWithZero)
{
    const std::vector<NoScreenCase> cases = {
        {"no window system named", {}},
        {"DISPLAY without a server", {{"DISPLAY", FreeDisplay()}}},
        {"xcb without DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}},
        {"a platform that is not installed", {{"QT_QPA_PLATFORM", "nosuchplatform"}}},
    };
    for (const NoScreenCase& c : cases) {
        QProcess ambrith;
        ambrith.setProcessEnvironment(Environment(c.Set));
        ambrith.start(AMBRITH_EXE, {});
        ASSERT_TRUE(ambrith.waitForFinished(30000)) << c.Name;
        EXPECT_EQ(ambrith.exitStatus(), QProcess::NormalExit) << c.Name;
        EXPECT_EQ(ambrith.exitCode(), 0) << c.Name;
        EXPECT_EQ(ambrith.readAllStandardOutput().toStdString(),
                  "THE SCREEN DRIVER IS NOT PRESENT.\nTHIS PROGRAM CANNOT CONTINUE.\n")
            << c.Name;
        EXPECT_EQ(ambrith.readAllStandardError().toStdString(), "") << c.Name;
    }
}

// Offscreen, the program opens its window and waits at the title screen until it is ended.
TEST(NoScreen, OffscreenRuns)
{
    QProcess ambrith;
    ambrith.setProcessEnvironment(Environment({{"QT_QPA_PLATFORM", "offscreen"}}));
    ambrith.start(AMBRITH_EXE, {});
    ASSERT_TRUE(ambrith.waitForStarted());
    EXPECT_FALSE(ambrith.waitForFinished(1500));
    EXPECT_EQ(ambrith.readAllStandardOutput().toStdString(), "");
    ambrith.kill();
    ambrith.waitForFinished();
}

}  // namespace
