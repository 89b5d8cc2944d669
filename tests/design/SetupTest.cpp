#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "design/Design.h"
#include "design/Global.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace {

// Records what a set-up does to the window; the scripts are numbered lines.
struct SetupFixture : ::testing::Test {
    TBitmap Page{650, 308};
    TStringList Circuits, Buffer;
    std::vector<bool> Panels;
    std::string Caption;
    std::map<int, std::string> Labels, Entries;
    // Keyed by control number; labels use their own number, entries theirs plus EntryControl.
    std::map<int, bool> Enabled;
    std::vector<std::pair<bool, double>> Drawn;  // ShowValues, C1 while drawing
    std::vector<TColor> PageAtDrawing;

    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        // Twenty blocks of 11 lines, each line naming its own index, so the buffer's contents
        // reveal which range was copied.
        for (int i = 0; i < 11 * 20; ++i)
            Circuits.Add("line " + std::to_string(i));
        // A red page and a filled buffer make it visible whether a set-up really clears both.
        Page.Canvas()->Brush->Color = clRed;
        Page.Canvas()->FillRect(Rect(0, 0, 650, 308));
        Buffer.Add("left over");
        DesignHooks.PageImage = &Page;
        DesignHooks.Circuits = &Circuits;
        DesignHooks.Buffer = &Buffer;
        // Since showing the panels resets labels and enabled flags, a set-up must call this before
        // it renames or disables anything, or its changes are undone.
        DesignHooks.ShowInputPanels = [this](bool show) {
            Panels.push_back(show);
            // what the window's ShowInputPanels resets
            Labels[1] = "Frequency";
            Labels[4] = "Hz";
            Enabled[2] = Enabled[3] = Enabled[EntryControl + 2] = true;
        };
        DesignHooks.SetCaption = [this](const std::string& t) { Caption = t; };
        DesignHooks.SetLabelCaption = [this](int l, const std::string& t) { Labels[l] = t; };
        DesignHooks.SetEnabled = [this](int c, bool e) { Enabled[c] = e; };
        DesignHooks.EntryText = [this](int e) { return Entries[e]; };
        DesignHooks.SetEntryText = [this](int e, const std::string& t) { Entries[e] = t; };
        DesignHooks.DrawSchematic = [this](bool values) {
            Drawn.emplace_back(values, C1);
            // Opposite corners stand for the whole page: both must be white before the schematic
            // is drawn.
            PageAtDrawing = {Page.Canvas()->Pixel(0, 0), Page.Canvas()->Pixel(649, 307)};
        };
    }
    void TearDown() override { DesignHooks = TDesignHooks{}; }
};

struct ModeCase {
    void (*Setup)();
    const char* Caption;
    int FirstLine;
    double C1;
    int Decade;
    const char *Label1, *Label4;
    bool DutyLabels, DutyEntry;
};

}  // namespace

TEST_F(SetupFixture, EachModePreparesItsEntriesScriptAndCapacitor)
{
    // The first script lines are 11 apart: 1, 12, 23 and 34, each just after its block's name
    // line. With CapIndex 0, C1 is 10^(2 - Decade): decade 8 gives 1e-6 and decade 5 gives 1e-3.
    const ModeCase cases[] = {
        {SetupAstableAbove50, "Astable, Duty Cycle > 50%", 1, 1e-6, 8, "Frequency", "Hz", true,
         true},
        {SetupAstable50, "Astable, Duty Cycle = 50%", 12, 1e-8, 10, "Frequency", "Hz", true, false},
        {SetupAstableBelow50, "Astable, Duty Cycle < 50%", 23, 1e-6, 8, "Frequency", "Hz", true,
         true},
        {SetupMonostable, "Monostable  (one-shot)", 34, 1e-3, 5, "Pulse length", "sec", false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        // an earlier design's values, which the bare schematic must not see
        C1 = 4.7e-9;
        // CapIndex and C2 get values that the set-up must replace, while R1 must come through
        // unchanged.
        CapIndex = 8;
        C2 = 0;
        R1 = 1234;
        Drawn.clear();
        Panels.clear();
        c.Setup();
        EXPECT_EQ(Panels, std::vector<bool>{true});
        EXPECT_EQ(Caption, c.Caption);
        EXPECT_EQ(Labels[1], c.Label1);
        EXPECT_EQ(Labels[4], c.Label4);
        EXPECT_EQ(Enabled[2], c.DutyLabels);
        EXPECT_EQ(Enabled[3], c.DutyLabels);
        EXPECT_EQ(Enabled[EntryControl + 2], c.DutyEntry);
        // Asserted rather than expected, because the tenth line is read next.
        ASSERT_EQ(Buffer.Count(), 10);
        EXPECT_EQ(Buffer[0], "line " + std::to_string(c.FirstLine));
        EXPECT_EQ(Buffer[9], "line " + std::to_string(c.FirstLine + 9));
        EXPECT_EQ(SchematicRect, Rect(0, 0, 650, 308));
        ASSERT_EQ(Drawn.size(), 1u);
        EXPECT_FALSE(Drawn[0].first);
        EXPECT_EQ(Drawn[0].second, 4.7e-9);  // drawn before C1 is set
        EXPECT_EQ(PageAtDrawing, (std::vector<TColor>{clWhite, clWhite}));
        EXPECT_EQ(C1, c.C1);
        EXPECT_EQ(CapIndex, 0);
        EXPECT_EQ(CapDecade, c.Decade);
        EXPECT_EQ(C2, 1e-8);
        EXPECT_EQ(R1, 1234);
        // The set-up left the page white; red again lets the next mode prove its own clearing.
        Page.Canvas()->Brush->Color = clRed;
        Page.Canvas()->FillRect(Rect(0, 0, 650, 308));
    }
}

TEST_F(SetupFixture, FiftyPercentModeFixesTheDutyCycleBeforeAnyCalculation)
{
    // A leftover duty cycle that the set-up must replace with 0.5 without waiting for a solve.
    DutyCycle = 0.3;
    Entries[1] = "";
    SetupAstable50();
    EXPECT_EQ(DutyCycle, 0.5);
    EXPECT_EQ(Entries[2], "50");
    EXPECT_EQ(Entries[1], "");
    EXPECT_FALSE(SolutionShown);
}

TEST_F(SetupFixture, ModesOtherThanFiftyLeaveTheEntriesAlone)
{
    Entries[2] = "";
    // The modes run one after another without a reset, so none of them may write the duty cycle or
    // its entry.
    for (auto setup : {SetupAstableAbove50, SetupAstableBelow50, SetupMonostable}) {
        setup();
        EXPECT_EQ(Entries[2], "");
        EXPECT_EQ(DutyCycle, 0);
    }
}
