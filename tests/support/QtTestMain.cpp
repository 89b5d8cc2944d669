// GoogleTest main for tests that need Qt's GUI classes and the program's fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

#include "platform/win32/Fonts.h"
#include "tests/support/QtTestSupport.h"

std::string TestSupport::OutputDir()
{
    const char* env = std::getenv("TEST_OUTPUT_DIR");
    const QString dir =
        env && *env ? QString::fromLocal8Bit(env) : QDir::tempPath() + "/quorvel-tests";
    QDir().mkpath(dir);
    return dir.toStdString();
}

int main(int argc, char** argv)
{
    // The binaries also run at build time (test discovery), where there is no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (!Fonts::RegisterFontFile(TestSupport::AppFontPath())) {
        std::fprintf(stderr, "cannot register %s\n", TestSupport::AppFontPath().c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
