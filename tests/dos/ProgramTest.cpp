#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Popups.h"
#include "dos/Program.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/Input.h"
#include "platform/layout/Window.h"

namespace {

struct Call {
    uint8_t Service;
    std::vector<int32_t> Args;  // the leading arguments that must match
};

// Whether the calls raised hold these in this order, with anything between them (the button
// bars are served by the program's hook, which the driver never sees); Missing
// names the first call not found.
bool InOrder(const std::vector<Call>& Calls, std::string& Missing)
{
    const auto& log = InterruptLog();
    std::size_t at = 0;
    for (const Call& c : Calls) {
        while (at < log.size() && !(log[at].Service == c.Service &&
                                    std::equal(c.Args.begin(), c.Args.end(), log[at].Args.begin())))
            ++at;
        if (at == log.size()) {
            Missing = "service " + std::to_string(c.Service);
            for (int32_t a : c.Args)
                Missing += " " + std::to_string(a);
            return false;
        }
        ++at;
    }
    return true;
}

std::size_t FirstIndex(const Call& C)
{
    const auto& log = InterruptLog();
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].Service == C.Service &&
            std::equal(C.Args.begin(), C.Args.end(), log[i].Args.begin()))
            return i;
    return log.size();
}

std::size_t Count(const Call& C)
{
    const auto& log = InterruptLog();
    return std::count_if(log.begin(), log.end(), [&](const TDriverLogEntry& e) {
        return e.Service == C.Service && std::equal(C.Args.begin(), C.Args.end(), e.Args.begin());
    });
}

const Call RecalculateBar{SvcButtonBar, {17, 9, 11}};
const Call StatusBlank{SvcFillRect, {73, 464, 519, 14}};

class ProgramTest : public ::testing::Test {
protected:
    void TearDown() override { SetInputSource(nullptr); }

    int Run(TScriptedInput Script)
    {
        FScript = std::move(Script);
        SetInputSource(&FScript);
        const int code = ProgramMain();
        EXPECT_EQ(FScript.Remaining(), 0u);
        return code;
    }

private:
    TScriptedInput FScript;
};

TEST_F(ProgramTest, QuitEndsWithZeroAndPutsTheScreenBack)
{
    EXPECT_EQ(Run({KeyEscape(), KeyDown(), KeyDown(), KeyEnter()}),
              0);  // past the title, RECALCULATE to QUIT
    EXPECT_EQ(MainChoice, Quit);
    EXPECT_EQ(DutyBeforeEdit, RealDutyCycle);  // the default entries' duty cycle
    EXPECT_EQ(RtOriginDepth(), 0);
    EXPECT_EQ(SaveBufferDepth(), 0);
    // The main window's rows are put back; the header above them stays.
    const TScreen& screen = Screen();
    EXPECT_TRUE(std::all_of(screen.Row(24), screen.Row(464),
                            [](uint8_t v) { return v == BackgroundIndex; }));
}

TEST_F(ProgramTest, StartsUpWithItsCallsInOrder)
{
    Run(TScriptedInput().Add(KeyEscape()).Click(100, 190));
    EXPECT_EQ(ButtonColors[0], 7);
    EXPECT_EQ(ButtonColors[1], 14);
    EXPECT_EQ(ButtonColors[2], 4);
    EXPECT_EQ(ButtonColors[3], 8);
    EXPECT_EQ(ButtonColors[4], 12);
    EXPECT_EQ(ScopeBackColor, 3);
    EXPECT_EQ(GradiculeColor, 4);
    std::string missing;
    EXPECT_TRUE(InOrder(
        {
            {SvcService2Dh, {0xFFFF, 0}},
            {SvcService42h, {0}},
            {SvcSetColor, {15}},
            {SvcWindowMode, {0}},
            {SvcSaveArea, {3, 0, 57, 79}},
            {SvcTitledWindow, {0, 3, 0, 57, 79}},
            {SvcTextBlock, {27, 0, 16, 10}},  // the results labels
            {SvcTextBlock, {3, 2, 26, 28}},   // the entry panel
            {SvcSelectFont, {2}},
            {SvcService50h, {}},
            {SvcText, {65, 69}},
            {SvcEndText, {0}},
            {SvcSelectFont, {2}},
            {SvcService50h, {}},
            {SvcText, {65, 93}},
            {SvcEndText, {0}},
            {SvcFillRect, {96, 224, 126, 29}},  // the loop's three blanks
            {SvcFillRect, {72, 54, 96, 77}},
            {SvcClearCells, {16, 7, 17, 9}},
            RecalculateBar,  // form userinput at (8, 9)
            {SvcButtonBar, {23, 9, 11}},
            {SvcButtonBar, {20, 9, 11}},
            StatusBlank,
            {SvcSetColor, {0}},
            {SvcWindowMode, {0}},
            {SvcRestoreArea, {3, 0, 57, 79}},
        },
        missing))
        << missing;
}

TEST_F(ProgramTest, TheFirstPassRunsTheFormBeforeAnyRecalculation)
{
    // RECALCULATE (the focus starts on it), then QUIT from the second run.
    EXPECT_EQ(Run({KeyEscape(), KeyEnter(), KeyDown(), KeyDown(), KeyEnter()}), 0);
    EXPECT_LT(FirstIndex(RecalculateBar), FirstIndex(StatusBlank));
    // Two runs, and the recalculation's redraws by the cycle and by the scope's guard.
    EXPECT_EQ(Count(RecalculateBar), 4u);
    EXPECT_EQ(Count(StatusBlank), 2u);
}

TEST_F(ProgramTest, AfterUserOptionTheFocusIsBackOnUserOption)
{
    // USER OPTION (the menu left with Escape), then one Down reaches QUIT only if the run
    // starts on USER OPTION.
    EXPECT_EQ(Run({KeyEscape(), KeyDown(), KeyEnter(), KeyEscape(), KeyDown(), KeyEnter()}), 0);
    EXPECT_EQ(MainChoice, Quit);
}

TEST_F(ProgramTest, EscapeDoesNotEndTheEntryForm)
{
    EXPECT_EQ(Run({KeyEscape(), KeyEscape(), KeyDown(), KeyDown(), KeyEnter()}), 0);
    EXPECT_EQ(Count(RecalculateBar), 1u);
}

// A script that leaves the title screen, then stops once to show the options popup over the
// main screen and dumps both pictures to PNG files.
class LookInput : public TInputSource {
public:
    TInputEvent WaitEvent() override
    {
        if (!FPastTitle) {
            FPastTitle = true;
            return KeyEscape();
        }
        if (FTaken++ == 0) {
            SaveScreenPng(LOOK_PNG_DIR "/ambrith_main.png");
            Main = Snapshot();
            const Popup& p = Popups[PopupUserOptions];
            DrvFillRect(44, 128, 166, 76);
            const auto blanked = Snapshot();
            SetColour(2);
            OpenPopup(p);
            DrvFillRectColor(ColourIndex(10), 418, 287, 204, 144);
            FormOptions.PlaceRow = p.PlaceRow;
            FormOptions.PlaceColumn = p.PlaceColumn;
            RtShowForm(FormOptions);
            SaveScreenPng(LOOK_PNG_DIR "/ambrith_popup.png");
            PopupCorner = Screen().Pixel(8 * 52 + 1, 8 * 34 + 1);
            ClosePopup(p);
            Restored = Snapshot() == blanked;
        }
        static const TInputEvent quit[] = {KeyDown(), KeyDown(), KeyEnter()};
        if (FTaken > 3)
            throw TInputExhausted("look script ran out");
        return quit[FTaken - 1];
    }
    bool PollEvent(TInputEvent&) override { return false; }

    static std::vector<uint8_t> Snapshot()
    {
        return {Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight};
    }
    std::vector<uint8_t> Main;
    uint8_t PopupCorner = 0;
    bool Restored = false;

private:
    bool FPastTitle = false;
    int FTaken = 0;
};

TEST_F(ProgramTest, LookOfTheEntryFormWithAPopupOverIt)
{
    LoadDriverFonts();
    TextRA = "1";
    TextRB = "1";
    TextC = "1";
    TextFrequency = "480.000";
    TextDutyCycle = "66.6666";
    LookInput look;
    SetInputSource(&look);
    EXPECT_EQ(ProgramMain(), 0);
    EXPECT_TRUE(look.Restored);
    EXPECT_EQ(look.PopupCorner, ColourIndex(2));  // the frame in the window colour
    // The focus frame around RECALCULATE (rows 17-18, columns 9-21) in the main picture.
    EXPECT_EQ(look.Main[135 * ScreenWidth + 71], 4);
    EXPECT_EQ(look.Main[152 * ScreenWidth + 176], 4);
}

}  // namespace
