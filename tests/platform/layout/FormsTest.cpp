/*
 * Drives one sample form with scripted keys and clicks, then checks the bound variables, the
 * chosen button, the link count and the screen. The form's fields point at file-level variables,
 * which the fixture resets before each test. A test sets those variables, runs a script through
 * the fixture and reads the results back from the same places. The last test instead hooks the
 * driver's interrupt vector to watch how buttons are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/layout/DosServices.h"
#include "platform/layout/Forms.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"

namespace {

RtText Name{5}, Size{9};
double Value = 0;
int Pick = 0;
int Links = 0;
void CountLink() { ++Links; }

// Listed out of reading order: the engine orders by position, not by the list.
RtForm Sample{
    "sample",
    10,
    20,
    {
        {"OK", RtFieldKind::Button, 6, 0, 8, 2, "  OK"},
        {"SIZE", RtFieldKind::Text, 3, 2, 9, 1, "", &Size},
        {"VALUE", RtFieldKind::Real, 0, 0, 12, 1, "", nullptr, &Value},
        {"NAME", RtFieldKind::Text, 0, 2, 5, 1, "", &Name},
        {"PICK", RtFieldKind::Choice, 0, 20, 4, 5, "", nullptr, nullptr, &Pick, 3, 2},
        {"CANCEL", RtFieldKind::Button, 6, 10, 8, 2, "CANCEL"},
    },
    {{"count size", 1, CountLink}},
};
// The numbers are positions in the field list above, not in reading order, and the link's 1 means
// SIZE in the same way. Reordering the list requires changing them all.
constexpr RtObjectRef Ok{&Sample, 0};
constexpr RtObjectRef Cancel{&Sample, 5};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        Name = "";
        Size = "";
        Value = 0;
        // Choices count from 1, so this selects the first one.
        Pick = 1;
        Links = 0;
        FResult = {};
    }
    // The input source points into the fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { SetInputSource(nullptr); }

    // Runs the form on the script; every scripted event must be taken.
    void Run(TScriptedInput Script, int Mode = RtFormEscape)
    {
        // The script moves into a member because the input source keeps its address after this
        // function returns, until TearDown.
        FScript = std::move(Script);
        SetInputSource(&FScript);
        RtRunForm(Sample, Mode, FResult);
        // Events left over mean the form ended too early, which the other checks might not show.
        EXPECT_EQ(FScript.Remaining(), 0u);
    }

    // Works in both directions: a button named here receives the first focus, and the run replaces
    // it with the button chosen. An empty reference starts at the first field.
    RtObjectRef FResult;

private:
    TScriptedInput FScript;
};

TEST_F(FormsTest, FocusStartsOnTheFirstFieldInReadingOrder)
{
    Run(TScriptedInput().Type("ab").Add(KeyTab()).Add(KeyTab()).Add(KeyTab()).Add(KeyEnter()));
    EXPECT_EQ(Name.str(), "ab");  // NAME (row 0, column 2) comes before PICK (column 20)
    // VALUE stands left of NAME in the same row but never gets the focus, so three Tabs are enough
    // to reach OK.
    EXPECT_EQ(FResult, Ok);       // NAME, PICK, SIZE, then OK
}

TEST_F(FormsTest, FocusStartsOnTheButtonTheResultNames)
{
    FResult = Cancel;
    Run({KeyEnter()});
    EXPECT_EQ(FResult, Cancel);
    FResult = Cancel;
    Run({KeyShiftTab(), KeyEnter()});
    EXPECT_EQ(FResult, Ok);
}

TEST_F(FormsTest, EscapeEndsOnlyModeZeroAndNamesNoButton)
{
    FResult = Ok;
    Run({KeyEscape()}, RtFormEscape);
    EXPECT_EQ(FResult, RtObjectRef{});
    EXPECT_NE(FResult, Ok);
    EXPECT_NE(FResult, Cancel);

    FResult = Ok;
    // Both Escapes are taken without ending the form; Enter then chooses OK, where the focus
    // started.
    Run({KeyEscape(), KeyEscape(), KeyEnter()}, RtFormEntry);
    EXPECT_EQ(FResult, Ok);
}

TEST_F(FormsTest, AKeyPastTheMaximumLengthIsRefused)
{
    Run(TScriptedInput()
            .Type("abcdefg")
            .Add(KeyTab())
            .Add(KeyTab())
            .Type("12345678901")
            .Add(KeyEscape()));
    EXPECT_EQ(Name.str(), "abcde");
    EXPECT_EQ(Size.str(), "123456789");
}

TEST_F(FormsTest, EditingKeysWorkAtTheCursor)
{
    Name = "abc";
    // The cursor starts behind the c. Left and Backspace remove the b, X gives aXc, Home and
    // Delete leave Xc, and End puts the exclamation mark last.
    Run({KeyLeft(), KeyBackspace(), KeyChar('X'), KeyEvent(ScanHome, 0), KeyEvent(ScanDelete, 0),
         KeyEvent(ScanEnd, 0), KeyChar('!'), KeyEscape()});
    EXPECT_EQ(Name.str(), "Xc!");
}

TEST_F(FormsTest, LinksRunWhenTheFieldIsLeftWithAChangedText)
{
    Size = "12";
    // Passing through unchanged, and a change undone before leaving: no link.
    Run({KeyTab(), KeyTab(), KeyTab(), KeyShiftTab(), KeyChar('3'), KeyBackspace(), KeyTab(),
         KeyEnter()});
    EXPECT_EQ(Links, 0);
    // The first run left OK here. Without this reset the second would start on that button, and
    // its two Tabs would not lead to SIZE.
    FResult = {};
    // A change, left with Tab: one link each time, after the text is stored.
    Run({KeyTab(), KeyTab(), KeyChar('3'), KeyTab(), KeyShiftTab(), KeyChar('4'), KeyTab(),
         KeyEnter()});
    EXPECT_EQ(Links, 2);
    EXPECT_EQ(Size.str(), "1234");
}

TEST_F(FormsTest, ALinkRunsWhenAButtonIsChosenWhileEditing)
{
    // SIZE at screen row 13, columns 22-30; CANCEL at rows 16-17, columns 30-37.
    Run(TScriptedInput().Click(8 * 24, 8 * 13 + 3).Type("7").Click(8 * 31, 8 * 16 + 4));
    // The click on CANCEL also leaves SIZE, so the link must run although no Tab was pressed.
    EXPECT_EQ(Links, 1);
    EXPECT_EQ(Size.str(), "7");
    EXPECT_EQ(FResult, Cancel);
}

TEST_F(FormsTest, ShowingAFormOrAssigningAValueRunsNoLink)
{
    Size = "99";
    RtShowForm(Sample);
    Size = "98";
    RtShowForm(Sample);
    EXPECT_EQ(Links, 0);
}

TEST_F(FormsTest, ChoicesMoveWithArrowsDigitsAndTheMouse)
{
    // PICK: screen column 40, choices at rows 10, 12, 14; marks in column 41.
    Run({KeyTab(), KeyDown(), KeyDown(), KeyDown(), KeyEscape()});
    EXPECT_EQ(Pick, 3);  // held at the last choice
    Run({KeyTab(), KeyChar('2'), KeyUp(), KeyUp(), KeyEscape()});
    // The digit selects choice 2, the first Up goes to 1 and the second is held there. Leaving
    // with Escape keeps the new choice.
    EXPECT_EQ(Pick, 1);
    Run(TScriptedInput().Click(8 * 41 + 3, 8 * 12 + 3).Add(KeyEscape()));
    EXPECT_EQ(Pick, 2);
}

TEST_F(FormsTest, TheChosenMarkDiffersFromTheOthers)
{
    Pick = 2;
    RtShowForm(Sample);
    auto inked = [](int row) {
        int n = 0;
        for (int y = 8 * row; y < 8 * row + 8; ++y)
            for (int x = 8 * 41; x < 8 * 41 + 8; ++x)
                n += Screen().Pixel(x, y) != BackgroundIndex;
        return n;
    };
    EXPECT_GT(inked(12), inked(10));
    EXPECT_EQ(inked(10), inked(14));
}

TEST_F(FormsTest, TheProgramsDrawingColourSurvivesARun)
{
    DrvSetColor(12);
    // The first Enter only moves on from SIZE to OK; the second chooses the button.
    Run({KeyTab(), KeyChar('x'), KeyTab(), KeyChar('y'), KeyEnter(), KeyEnter()});
    EXPECT_EQ(FResult, Ok);
    EXPECT_EQ(DrvGetColor(), 12);
}

TEST_F(FormsTest, TheFocusMarkLeavesNoTraceAfterTheRun)
{
    RtShowForm(Sample);
    std::vector<uint8_t> before(Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight);
    // Four Tabs take the focus from NAME through PICK, SIZE and OK to CANCEL, so the mark is drawn
    // and removed on each of them.
    Run({KeyTab(), KeyTab(), KeyTab(), KeyTab(), KeyEscape()});
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Screen().Data()));
}

int HookedBars = 0;
TInterruptHandler Previous = nullptr;
void CountBars(TDriverCall& Call)
{
    if (Call.Service == SvcButtonBar) {
        ++HookedBars;
        EXPECT_EQ(Call.Args[2], 6);  // middle cells: the button's width minus 2
    }
    Previous(Call);
}

TEST_F(FormsTest, ButtonsAreDrawnThroughTheDriversButtonService)
{
    // Must be filled before the hook goes in, since CountBars passes each call on through it.
    Previous = DosGetVector(DriverInterruptVector);
    DosSetVector(DriverInterruptVector, CountBars);
    HookedBars = 0;
    RtShowForm(Sample);
    DosSetVector(DriverInterruptVector, Previous);
    EXPECT_EQ(HookedBars, 2);
}

}  // namespace
