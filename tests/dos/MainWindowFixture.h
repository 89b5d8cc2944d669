#pragma once
// The main window for the tests that draw in it without running the program: mapped as the
// program maps it and pushed as the origin, or opened with its frame as the program opens it.
#include <gtest/gtest.h>

#include "dos/Colours.h"
#include "dos/Program.h"
#include "dos/data/Frame.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"

// The main window pushed as the origin, the one the procedures draw relative to.
inline RtCellWindow PushMainWindow()
{
    const RtCellWindow main = MapMainWindow();
    RtPushOrigin(main);
    return main;
}

// A fresh machine with the driver's fonts and the main window open: colour 16, the window
// pushed as the origin and its frame drawn.
class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadDriverFonts(); }
    void SetUp() override
    {
        ResetMachine();
        ASSERT_TRUE(RtStartup());
        SetColour(16);
        const RtCellWindow main = PushMainWindow();
        DrvTitledWindow(0, main.Top, main.Left, main.Bottom, main.Right, MainWindowTitle);
    }
};
