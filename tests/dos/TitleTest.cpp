/*
 * Plays scripted input through the title screen and checks what it leaves behind: the choice made,
 * the popup opened and the pixels on the screen. The fixture tests call the title screen directly
 * on a prepared main window, while one test runs the whole program from title to QUIT. Looks
 * hooked in before a given event inspect the screen at that moment, because the title is gone
 * again once the call returns. The last test needs no screen and measures the window texts against
 * their frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/Popups.h"
#include "dos/Program.h"
#include "dos/TitleScreen.h"
#include "dos/data/Title.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"
#include "tests/dos/MainWindowFixture.h"
#include "tests/dos/PageTestSupport.h"

namespace {

bool AllBackground()
{
    const uint8_t* p = Screen().Data();
    return std::all_of(p, p + ScreenWidth * ScreenHeight,
                       [](uint8_t v) { return v == BackgroundIndex; });
}

// Searches the driver log instead of the screen, so the popup is found even after it has closed
// and been wiped.
bool AboutPopupOpened()
{
    const auto& log = DriverLog();
    return std::any_of(log.begin(), log.end(), [](const TDriverLogEntry& e) {
        return e.Service == SvcTitledWindow && e.Args[1] == 10 && e.Args[2] == 6 &&
               e.Args[3] == 37 && e.Args[4] == 51;
    });
}

class TitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        PushMainWindow();
    }
    // The script is a local of the test body, so the input source must not keep pointing at it.
    void TearDown() override { SetInputSource(nullptr); }

    // Shared end conditions of a run: the script is used up, the one origin left is the main
    // window pushed in SetUp(), and no saved screen area is still waiting to be restored.
    void Show(TScriptWithLooks& Script)
    {
        SetInputSource(&Script);
        ShowTitleScreen();
        EXPECT_EQ(Script.Remaining(), 0u);
        EXPECT_EQ(RtOriginDepth(), 1);
        EXPECT_EQ(SaveBufferDepth(), 0);
    }
};

TEST_F(TitleTest, EveryWayOutLeavesABlankScreen)
{
    struct Case {
        const char* Name;
        std::vector<TInputEvent> Events;
        // An empty reference stands for leaving by Escape without a choice. Once ABOUT was chosen
        // it stays the choice, even if Escape follows.
        RtObjectRef Choice;
        bool About;
    };
    const Case cases[] = {
        {"Escape", {KeyEscape()}, {}, false},
        {"READY clicked", {MousePress(480, 370), MouseRelease(480, 370)}, InvisibleReady, false},
        {"ABOUT by Enter, then READY", {KeyEnter(), KeyEnter()}, InvisibleAbout, true},
        {"ABOUT clicked, then Escape",
         {MousePress(570, 370), MouseRelease(570, 370), KeyEscape()},
         InvisibleAbout,
         true},
    };
    for (const Case& c : cases) {
        // Runs again for each case, on top of the call by the test framework, so that a case does
        // not start from the screen and choice of the one before.
        SetUp();
        TScriptWithLooks script(c.Events);
        Show(script);
        EXPECT_EQ(TitleChoice, c.Choice) << c.Name;
        EXPECT_EQ(AboutPopupOpened(), c.About) << c.Name;
        EXPECT_TRUE(AllBackground()) << c.Name;
    }
}

TEST_F(TitleTest, TheScreenAsTheUserSeesIt)
{
    LoadDriverFonts();
    std::vector<uint8_t> title;
    bool buttonsBlanked = false, popupFramed = false;
    TScriptWithLooks script({KeyEnter(), KeyEnter()});
    script.LookBefore(0, [&] {
        SaveScreenPng(LOOK_PNG_DIR "/ambrith_title.png");
        // A copy is needed, since the pixel checks below run after the title has been erased.
        title.assign(Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight);
    });
    script.LookBefore(1, [&] {
        SaveScreenPng(LOOK_PNG_DIR "/ambrith_about.png");
        buttonsBlanked = Screen().Pixel(600, 350) == BackgroundIndex &&
                         Screen().Pixel(450, 400) == BackgroundIndex;
        // Cell column 6 and row 37 at 8 pixels a cell, on the last line of that row: pixel (48,
        // 303).
        popupFramed = Screen().Pixel(8 * 6, 8 * 37 + 7) == ColourIndex(10);
    });
    Show(script);
    // Stops here if the look never ran, because the lookup below would index an empty vector.
    ASSERT_FALSE(title.empty());
    const auto at = [&](int x, int y) { return title[y * ScreenWidth + x]; };
    // The logo's band: lines 0-58 in colour 13, 59-117 in colour 10, the rest in colour 3.
    EXPECT_EQ(at(80, 439), ColourIndex(13));
    EXPECT_EQ(at(138, 439), ColourIndex(13));
    EXPECT_EQ(at(139, 439), ColourIndex(10));
    EXPECT_EQ(at(197, 439), ColourIndex(10));
    EXPECT_EQ(at(198, 439), ColourIndex(3));
    EXPECT_EQ(at(259, 439), ColourIndex(3));
    EXPECT_EQ(at(380, 318), ColourIndex(3));
    // The frame bars in colour 13 and the white rules below them.
    EXPECT_EQ(at(627, 120), ColourIndex(13));
    EXPECT_EQ(at(300, 10), ColourIndex(13));
    EXPECT_EQ(at(300, 256), ColourIndex(15));
    EXPECT_EQ(at(300, 257), ColourIndex(15));
    // The credit plate: its rule inside a black margin.
    EXPECT_EQ(at(434, 450), 0);
    EXPECT_EQ(at(435, 450), BackgroundIndex);
    EXPECT_TRUE(buttonsBlanked);
    EXPECT_TRUE(popupFramed);
}

// ABOUT and its READY lead straight on to the main screen, with nothing of the title left.
TEST(TitleInTheProgram, AboutLeadsOnToTheMainScreen)
{
    LoadDriverFonts();
    bool edgeBlank = false;
    // ABOUT (the focus starts on it), READY in the popup, then QUIT from RECALCULATE.
    TScriptWithLooks script({KeyEnter(), KeyEnter(), KeyDown(), KeyDown(), KeyEnter()});
    script.LookBefore(0, [] { SaveScreenPng(LOOK_PNG_DIR "/ambrith_program_title.png"); });
    script.LookBefore(2, [&] {
        SaveScreenPng(LOOK_PNG_DIR "/ambrith_program_main.png");
        // Above and below the main window nothing of the banner or the credit plate stands.
        edgeBlank = true;
        // With 8 lines to a text row, 23 is the last line of row 2 and 472 the first of row 59; 0
        // and 479 are the screen's outer lines.
        for (int y : {0, 23, 472, 479})
            for (int x = 0; x < ScreenWidth; ++x)
                edgeBlank = edgeBlank && Screen().Pixel(x, y) == BackgroundIndex;
    });
    SetInputSource(&script);
    EXPECT_EQ(ProgramMain(), 0);
    // Detached at once, as this test has no fixture to do it before the script goes out of scope.
    SetInputSource(nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(TitleChoice, InvisibleAbout);
    EXPECT_TRUE(edgeBlank);
}

// Every line of a window text fits the width of its window, and the text its rows.
TEST(TitleTexts, FitTheirWindows)
{
    const FrameText* texts[] = {&FirstIntroduction, &SecondIntroduction, &AboutCredits};
    for (const FrameText* t : texts) {
        const std::vector<std::string> lines = WindowTextLines(t->Text);
        // Both edges belong to the window, hence the + 1: rows 15 to 38 hold 24 lines.
        EXPECT_LE(static_cast<int>(lines.size()), t->Bottom - t->Top + 1) << t->Text;
        for (const std::string& l : lines)
            EXPECT_LE(static_cast<int>(l.size()), t->Right - t->Left + 1) << l;
    }
}

}  // namespace
