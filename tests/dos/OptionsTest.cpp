#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/Options.h"
#include "dos/Popups.h"
#include "dos/data/OptionPages.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"
#include "tests/dos/MainWindowFixture.h"
#include "tests/dos/PageTestSupport.h"

namespace {

std::vector<uint8_t> Snapshot()
{
    return {Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight};
}

// The titles of the framed popups drawn, in order, known by their windows.
std::vector<std::string> TitledWindows()
{
    std::vector<std::string> titles;
    for (const TDriverLogEntry& e : DriverLog()) {
        if (e.Service != SvcTitledWindow)
            continue;
        const auto p = std::find_if(std::begin(Popups), std::end(Popups), [&](const Popup& s) {
            return s.Kind == PopupKind::Framed && s.Top == e.Args[1] && s.Left == e.Args[2] &&
                   s.Bottom == e.Args[3] && s.Right == e.Args[4];
        });
        titles.push_back(p == std::end(Popups) ? "?" : p->Title);
    }
    return titles;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        PushMainWindow();
        // Something under every popup, so that a restore that misses a cell shows.
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x)
                Screen().SetPixel(x, y, static_cast<uint8_t>((x / 8 + y / 8) % 15));
        OptionChoice = {};
    }
    void TearDown() override { SetInputSource(nullptr); }

    void Run(TScriptWithLooks& Script, int HeldBuffers = 0)
    {
        SetInputSource(&Script);
        ShowUserOptions();
        EXPECT_EQ(Script.Remaining(), 0u);
        EXPECT_EQ(RtOriginDepth(), 1);
        EXPECT_EQ(SaveBufferDepth(), HeldBuffers);
    }
};

// The menu reads 555 IC DATA, COLORS, SUGGESTIONS, VALUE RANGE, FINISHED from the top.
TEST_F(OptionsTest, EachMenuButtonRunsItsPageAndPutsTheScreenBack)
{
    struct Case {
        std::vector<TInputEvent> Events;
        const char* Page;  // nullptr: the menu alone
        int Colour;        // the drawing colour left afterwards (program colour)
    };
    const Case cases[] = {
        {{KeyEnter(), KeyEnter()}, " 555 TIMER INFORMATON ", 1},
        {{KeyDown(), KeyDown(), KeyEnter(), KeyEscape()}, " SUGGESTIONS ", 1},
        {{KeyDown(), KeyDown(), KeyDown(), KeyEnter(), KeyEnter()}, " COMPONENT RANGES ", 1},
        {{KeyDown(), KeyDown(), KeyDown(), KeyDown(), KeyEnter()}, nullptr, 2},
        {{KeyEscape()}, nullptr, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        // Form userinput's buttons are blanked and stay so; all else comes back.
        DrvFillRect(44, 128, 166, 76);
        const auto before = Snapshot();
        TScriptWithLooks script(c.Events);
        Run(script);
        std::vector<std::string> expected{" USER OPTIONS "};
        if (c.Page)
            expected.push_back(c.Page);
        EXPECT_EQ(TitledWindows(), expected);
        EXPECT_TRUE(Snapshot() == before) << (c.Page ? c.Page : "menu alone");
        EXPECT_EQ(DrvGetColor(), c.Colour - 1);
    }
}

// COLORS: the colour choice, then the scope drawn again in the colours chosen.
TEST_F(OptionsTest, ColorsHandsOverToTheColourChoiceAndRedrawsTheScope)
{
    LoadDriverFonts();
    // COLORS, then background choice 5 (its mark at row 41, column 36) and CONTINUE.
    TScriptWithLooks script({KeyDown(), KeyEnter(), MousePress(292, 332), MouseRelease(292, 332),
                             MousePress(330, 364), MouseRelease(330, 364)});
    script.LookBefore(2, [] { SaveScreenPng(LOOK_PNG_DIR "/ambrith_colors.png"); });
    Run(script);
    EXPECT_EQ(TitledWindows(), (std::vector<std::string>{" USER OPTIONS ", " COLOR SELECT "}));
    EXPECT_EQ(ScopeBackColor, 5);
    SaveScreenPng(LOOK_PNG_DIR "/ambrith_colors_scope.png");
    EXPECT_EQ(Screen().Pixel(94, 308),
              ColourIndex(14));  // the scope's screen area in choice 5's colour
    EXPECT_EQ(Screen().Pixel(550, 330), ColourIndex(14));
}

TEST_F(OptionsTest, TheMenuStartsOnTheButtonChosenLastTime)
{
    TScriptWithLooks first({KeyDown(), KeyDown(), KeyEnter(), KeyEnter()});
    Run(first);
    EXPECT_EQ(OptionChoice, Suggestions);
    ClearDriverLog();
    TScriptWithLooks again({KeyEnter(), KeyEnter()});
    Run(again);
    EXPECT_EQ(TitledWindows(), (std::vector<std::string>{" USER OPTIONS ", " SUGGESTIONS "}));
}

TEST_F(OptionsTest, TheFreeMemoryIsReadEachTimeThePageOpens)
{
    TScriptWithLooks first({KeyEnter(), KeyEnter()});
    Run(first);
    const uint32_t alone = FreeBytes;
    EXPECT_GT(alone, 65535u);
    EXPECT_EQ(alone % 16, 0u);
    ASSERT_TRUE(PushSaveBuffer(20, 10));  // someone else's buffer takes 200 cells
    TScriptWithLooks again({KeyEnter(), KeyEnter()});
    Run(again, 1);
    PopSaveBuffer();
    EXPECT_EQ(FreeBytes, alone - 200 * 64);
}

TEST_F(OptionsTest, ThePagesAsTheUserSeesThem)
{
    LoadDriverFonts();
    uint8_t timerSubscript = 0, rangeSubscript = 0;
    TScriptWithLooks timer({KeyEnter(), KeyEnter()});
    timer.LookBefore(0, [] { SaveScreenPng(LOOK_PNG_DIR "/ambrith_options.png"); });
    timer.LookBefore(1, [&] {
        SaveScreenPng(LOOK_PNG_DIR "/ambrith_timer_info.png");
        timerSubscript = Screen().Pixel(8 * 6 + 1, 8 * 5 + 1);
    });
    Run(timer);
    EXPECT_EQ(timerSubscript, ColourIndex(2));  // the frame in the colour the menu left

    TScriptWithLooks suggestions({KeyDown(), KeyDown(), KeyEnter(), KeyEnter()});
    suggestions.LookBefore(3, [] { SaveScreenPng(LOOK_PNG_DIR "/ambrith_suggestions.png"); });
    Run(suggestions);

    TScriptWithLooks ranges(
        {KeyDown(), KeyEnter(), KeyEnter()});  // the focus is on SUGGESTIONS now
    ranges.LookBefore(2, [&] {
        SaveScreenPng(LOOK_PNG_DIR "/ambrith_ranges.png");
        rangeSubscript = Screen().Pixel(8 * 27 + 1, 8 * 6 + 1);
    });
    Run(ranges);
    EXPECT_EQ(rangeSubscript, ColourIndex(6));
}

// Every line of a page's window text fits the width of its window; only the timer notes run
// past their window's rows.
TEST(OptionTexts, FitTheirWindows)
{
    const FrameText* texts[] = {&TimerFormulas,  &TimerNotes, &CapacitorAdvice,
                                &ResistorAdvice, &RangeNotes, &FreeMemoryLabel};
    for (const FrameText* t : texts) {
        const std::vector<std::string> lines = WindowTextLines(t->Text);
        if (t != &TimerNotes) {
            EXPECT_LE(static_cast<int>(lines.size()), t->Bottom - t->Top + 1) << t->Text;
        }
        for (const std::string& l : lines)
            EXPECT_LE(static_cast<int>(l.size()), t->Right - t->Left + 1) << l;
    }
}

}  // namespace
