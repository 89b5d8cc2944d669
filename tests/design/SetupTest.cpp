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
    TBitmap page{650, 308};
    TStringList circuits, buffer;
    std::vector<bool> panels;
    std::string caption;
    std::map<int, std::string> labels, entries;
    std::map<int, bool> enabled;
    std::vector<std::pair<bool, double>> drawn;  // ShowValues, C1 while drawing
    std::vector<TColor> pageAtDrawing;

    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        for (int i = 0; i < 11 * 20; ++i)
            circuits.Add("line " + std::to_string(i));
        page.Canvas()->Brush->Color = clRed;
        page.Canvas()->FillRect(Rect(0, 0, 650, 308));
        buffer.Add("left over");
        DesignHooks.PageImage = &page;
        DesignHooks.Circuits = &circuits;
        DesignHooks.Buffer = &buffer;
        DesignHooks.ShowInputPanels = [this](bool show) {
            panels.push_back(show);
            // what the window's ShowInputPanels resets
            labels[1] = "Frequency";
            labels[4] = "Hz";
            enabled[2] = enabled[3] = enabled[EntryControl + 2] = true;
        };
        DesignHooks.SetCaption = [this](const std::string& t) { caption = t; };
        DesignHooks.SetLabelCaption = [this](int l, const std::string& t) { labels[l] = t; };
        DesignHooks.SetEnabled = [this](int c, bool e) { enabled[c] = e; };
        DesignHooks.EntryText = [this](int e) { return entries[e]; };
        DesignHooks.SetEntryText = [this](int e, const std::string& t) { entries[e] = t; };
        DesignHooks.DrawSchematic = [this](bool values) {
            drawn.emplace_back(values, C1);
            pageAtDrawing = {page.Canvas()->Pixel(0, 0), page.Canvas()->Pixel(649, 307)};
        };
    }
    void TearDown() override { DesignHooks = TDesignHooks{}; }
};

struct ModeCase {
    void (*setup)();
    const char* caption;
    int firstLine;
    double c1;
    int decade;
    const char *label1, *label4;
    bool dutyLabels, dutyEntry;
};

}  // namespace

TEST_F(SetupFixture, EachModePreparesItsEntriesScriptAndCapacitor)
{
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
        SCOPED_TRACE(c.caption);
        // an earlier design's values, which the bare schematic must not see
        C1 = 4.7e-9;
        CapIndex = 8;
        C2 = 0;
        R1 = 1234;
        drawn.clear();
        panels.clear();
        c.setup();
        EXPECT_EQ(panels, std::vector<bool>{true});
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(labels[1], c.label1);
        EXPECT_EQ(labels[4], c.label4);
        EXPECT_EQ(enabled[2], c.dutyLabels);
        EXPECT_EQ(enabled[3], c.dutyLabels);
        EXPECT_EQ(enabled[EntryControl + 2], c.dutyEntry);
        ASSERT_EQ(buffer.Count(), 10);
        EXPECT_EQ(buffer[0], "line " + std::to_string(c.firstLine));
        EXPECT_EQ(buffer[9], "line " + std::to_string(c.firstLine + 9));
        EXPECT_EQ(SchematicRect, Rect(0, 0, 650, 308));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FALSE(drawn[0].first);
        EXPECT_EQ(drawn[0].second, 4.7e-9);  // drawn before C1 is set
        EXPECT_EQ(pageAtDrawing, (std::vector<TColor>{clWhite, clWhite}));
        EXPECT_EQ(C1, c.c1);
        EXPECT_EQ(CapIndex, 0);
        EXPECT_EQ(CapDecade, c.decade);
        EXPECT_EQ(C2, 1e-8);
        EXPECT_EQ(R1, 1234);
        page.Canvas()->Brush->Color = clRed;
        page.Canvas()->FillRect(Rect(0, 0, 650, 308));
    }
}

TEST_F(SetupFixture, FiftyPercentModeFixesTheDutyCycleBeforeAnyCalculation)
{
    DutyCycle = 0.3;
    entries[1] = "";
    SetupAstable50();
    EXPECT_EQ(DutyCycle, 0.5);
    EXPECT_EQ(entries[2], "50");
    EXPECT_EQ(entries[1], "");
    EXPECT_FALSE(SolutionShown);
}

TEST_F(SetupFixture, ModesOtherThanFiftyLeaveTheEntriesAlone)
{
    entries[2] = "";
    for (auto setup : {SetupAstableAbove50, SetupAstableBelow50, SetupMonostable}) {
        setup();
        EXPECT_EQ(entries[2], "");
        EXPECT_EQ(DutyCycle, 0);
    }
}
