/*
 * Drives the program's forms with scripted keys and clicks, and checks which field a run chose and
 * what the linked values became. Scripts go through Run, which hands them to the input layer, runs
 * the form and asks that no event is left over. The reference given to a run is both the field the
 * form starts on and the choice it ends with, so runs in a row can build on one another. The
 * entries' texts and values are globals, set afresh before each test.
 */
#include <gtest/gtest.h>

#include "dos/Forms.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"

namespace {

class ProgramForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        TextRA = "1";
        TextRB = "1";
        TextC = "1";
        TextFrequency = "480.000";
        TextDutyCycle = "66.6666";
        RealRA = RealRB = RealC = 1;
        RealFrequency = 480;
        RealDutyCycle = 66.6666;
    }
    // The input source points into this fixture, so it is cleared before the member script is
    // destroyed.
    void TearDown() override { SetInputSource(nullptr); }

    void Run(RtForm& Form, int Mode, RtObjectRef& Result, TScriptedInput Script)
    {
        // Kept in a member because the input layer is given its address, which has to stay valid
        // after this call returns.
        FScript = std::move(Script);
        SetInputSource(&FScript);
        RtRunForm(Form, Mode, Result);
        // An event left over would mean that the form ended too early, on a key or click that
        // should not have closed it.
        EXPECT_EQ(FScript.Remaining(), 0u);
    }

private:
    TScriptedInput FScript;
};

TEST_F(ProgramForms, UserinputStartsOnTheLastButtonAndEscapeDoesNotEndIt)
{
    RtObjectRef choice = Recalculate;
    // With RtFormEntry, Escape leaves the form open, so Enter is still needed; it takes the field
    // named by the reference passed in.
    Run(FormUserinput, RtFormEntry, choice, {KeyEscape(), KeyEnter()});
    EXPECT_EQ(choice, Recalculate);
    choice = UserOption;
    Run(FormUserinput, RtFormEntry, choice, {KeyDown(), KeyEnter()});
    EXPECT_EQ(choice, Quit);  // reading order: RECALCULATE, USER OPTION, QUIT
}

TEST_F(ProgramForms, UserinputButtonsSitWhereTheFormPutsThem)
{
    // Pixels over cells of 8: (72, 136) is the first pixel of column 9, row 17, and (175, 175) is
    // the last pixel of column 21, row 21.
    const struct {
        int X, Y;
        RtObjectRef Button;
    } clicks[] = {{72, 136, Recalculate}, {175, 175, UserOption}, {100, 190, Quit}};
    for (const auto& c : clicks) {
        RtObjectRef choice;
        Run(FormUserinput, RtFormEntry, choice, TScriptedInput().Click(c.X, c.Y));
        EXPECT_EQ(choice, c.Button) << c.X << ", " << c.Y;
    }
}

TEST_F(ProgramForms, EntriesLongerThanTheirFieldsDoNotFit)
{
    RtObjectRef choice;
    // From TEXT RA (first in reading order): clear it, type ten characters.
    Run(FormUserinput, RtFormEntry, choice,
        TScriptedInput()
            .Add(KeyBackspace())
            .Type("1234567890")
            .Add(KeyTab())
            .Add(KeyTab())
            .Add(KeyTab())
            .Add(KeyEnter()));
    // Nine characters fit and the tenth, the 0, is dropped. The three Tabs pass RB and C and reach
    // RECALCULATE, which Enter takes.
    EXPECT_EQ(TextRA.str(), "123456789");
    EXPECT_EQ(RealRA, 123456789.0);
    // TEXT FREQUENCY: row 28, columns 13-26.
    Run(FormUserinput, RtFormEntry, choice,
        TScriptedInput()
            .Click(8 * 20, 8 * 28 + 4)
            .Add(KeyEvent(ScanHome, 0))
            .Type("99999991")
            .Click(72, 136));
    // Typing inserts: seven nines before the seven characters of "480.000" fill all 14 columns, so
    // the last character typed, the 1, finds no room.
    EXPECT_EQ(TextFrequency.str(), "9999999480.000");
    EXPECT_EQ(RealFrequency, 9999999480.0);
}

TEST_F(ProgramForms, ALinkFollowsOnlyAChangedText)
{
    RealC = 5;  // not the text's value: only a link would change it
    RtObjectRef choice = Recalculate;
    // Through TEXT C unchanged by mouse and keyboard, then RECALCULATE.
    Run(FormUserinput, RtFormEntry, choice,
        TScriptedInput().Click(8 * 12, 8 * 14 + 4).Add(KeyTab()).Add(KeyEnter()));
    EXPECT_EQ(RealC, 5);
    // 'abc' in TEXT C: REAL C is 0 as soon as the field takes the value.
    Run(FormUserinput, RtFormEntry, choice,
        TScriptedInput()
            .Click(8 * 12, 8 * 14 + 4)
            .Add(KeyBackspace())
            .Type("abc")
            .Add(KeyEnter())
            .Add(KeyEnter()));
    EXPECT_EQ(TextC.str(), "abc");
    EXPECT_EQ(RealC, 0);
    EXPECT_EQ(choice, Recalculate);
    // Typing into TEXT DUTY CYCLE, then choosing QUIT with the mouse while editing.
    Run(FormUserinput, RtFormEntry, choice,
        TScriptedInput().Click(8 * 26, 8 * 30 + 4).Type("7").Click(100, 190));
    // The click puts the caret behind the text, so the 7 is appended. Leaving by a click on QUIT
    // still takes the edited text and runs its link.
    EXPECT_EQ(TextDutyCycle.str(), "66.66667");
    EXPECT_EQ(RealDutyCycle, 66.66667);
    EXPECT_EQ(choice, Quit);
}

TEST_F(ProgramForms, AssignedValuesAndShowingTheFormRunNoLinks)
{
    TextRB = "2.5";
    RealRB = 7;
    RtShowForm(FormUserinput);
    // The text says 2.5, but the value stays 7: links run on a user's edit, not on assignment or
    // display.
    EXPECT_EQ(RealRB, 7);
}

TEST_F(ProgramForms, GetColorsStartsOnScopeBackColorAndPicksChoices)
{
    ScopeBackColor = 3;
    GradiculeColor = 4;
    RtObjectRef choice = OpeningAbout;  // names no field of get colors
    // Down moves the first list from 3 to 4, Right goes over to the second list, 6 picks its
    // choice by number, and Tab reaches CONTINUE.
    Run(FormGetColors, RtFormEscape, choice,
        {KeyDown(), KeyRight(), KeyChar('6'), KeyTab(), KeyEnter()});
    EXPECT_EQ(ScopeBackColor, 4);
    EXPECT_EQ(GradiculeColor, 6);
    EXPECT_EQ(choice, Continue);
    // The marks: column 36 and 46, rows 33 to 43; CONTINUE at rows 45-46, columns 37-46.
    Run(FormGetColors, RtFormEscape, choice,
        TScriptedInput()
            .Click(8 * 36 + 3, 8 * 43 + 3)
            .Click(8 * 46 + 3, 8 * 33 + 3)
            .Click(8 * 40, 8 * 46));
    EXPECT_EQ(ScopeBackColor, 6);
    EXPECT_EQ(GradiculeColor, 1);
    EXPECT_EQ(choice, Continue);
    Run(FormGetColors, RtFormEscape, choice, {KeyEscape()});
    EXPECT_NE(choice, Continue);
}

TEST_F(ProgramForms, InvisibleButtonsArePixelRectangles)
{
    RtObjectRef choice = InvisibleAbout;
    Run(FormInvisible, RtFormEscape, choice, {KeyEnter()});
    EXPECT_EQ(choice, InvisibleAbout);
    Run(FormInvisible, RtFormEscape, choice, TScriptedInput().Click(450, 346));
    EXPECT_EQ(choice, InvisibleReady);
    Run(FormInvisible, RtFormEscape, choice, TScriptedInput().Click(610, 400));
    EXPECT_EQ(choice, InvisibleAbout);
    // (530, 370) lies on neither button, so the click chooses nothing and the form waits for
    // Escape, which gives an empty reference.
    Run(FormInvisible, RtFormEscape, choice, TScriptedInput().Click(530, 370).Add(KeyEscape()));
    EXPECT_EQ(choice, RtObjectRef{});
}

TEST_F(ProgramForms, OptionsReadFromTopToBottom)
{
    RtObjectRef choice;
    Run(FormOptions, RtFormEscape, choice, {KeyEnter()});
    EXPECT_EQ(choice, IcData);
    // Starts on the field the run before chose, so one Tab goes from IcData to Colors.
    Run(FormOptions, RtFormEscape, choice, {KeyTab(), KeyEnter()});
    EXPECT_EQ(choice, Colors);
    Run(FormOptions, RtFormEscape, choice, {KeyTab(), KeyEnter()});
    EXPECT_EQ(choice, Suggestions);
    Run(FormOptions, RtFormEscape, choice, {KeyTab(), KeyTab(), KeyEnter()});
    EXPECT_EQ(choice, Finished);
}

}  // namespace
