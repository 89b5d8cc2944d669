/*
 * Draws the application, component and specification pages into a real bitmap and checks them
 * against the shipped texts. SetUp points the design hooks at the fixture's page image and string
 * lists, and a recorder on the canvas turns the drawing calls into text lines in Log. Tests search
 * Log for texts, positions and fonts, and read pixels where the dotted table lines matter. The
 * schematic hook draws nothing; it stores a snapshot of the design state and script in Drawings. A
 * test that shows several pages clears Log between them where an earlier page's calls could
 * mislead it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Design.h"
#include "design/Global.h"
#include "frontend/resources/Resources.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"
#include "tests/support/QtTestSupport.h"

namespace {

// Copies a shipped resource into a list of its own, because the hooks take the addresses of string
// lists.
TStringList Resource(const char* name)
{
    TStringList list;
    for (auto& line : ResourceLines(name))
        list.Add(std::move(line));
    return list;
}

// The page image of the main window with the shipped texts; the schematic drawing is
// recorded, not drawn.
struct ReferencePagesFixture : ::testing::Test {
    TBitmap Page{650, 308};
    TStringList Circuits = Resource("SHCircuits");
    TStringList Apps = Resource("SHApps");
    TStringList Specs = Resource("SHSpecs");
    TStringList Component = Resource("SHComponent");
    TStringList Buffer;
    std::vector<std::string> Log;
    // Holds copies taken at the moment of the call, since the next page overwrites the buffer and
    // may change the part values.
    struct TDrawing {
        bool Values;
        TRect Area;
        double R1, R2, C1;
        std::vector<std::string> Script;
    };
    std::vector<TDrawing> Drawings;

    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        FontName = "Technical";
        // The hooks keep addresses of fixture members, so TearDown must reset them before the
        // fixture is destroyed.
        DesignHooks.PageImage = &Page;
        DesignHooks.Circuits = &Circuits;
        DesignHooks.Buffer = &Buffer;
        DesignHooks.Apps = &Apps;
        DesignHooks.Specs = &Specs;
        DesignHooks.Component = &Component;
        DesignHooks.DrawSchematic = [this](bool v) {
            Drawings.push_back({v, SchematicRect, R1, R2, C1, Buffer.Lines()});
        };
        // what the index pages leave on the canvas
        Page.Canvas()->Font->Name = FontName;
        Page.Canvas()->Font->Color = clBlack;
        // Attached last, so the log begins with what the page under test draws.
        Page.Canvas()->SetRecorder(&Log);
    }
    void TearDown() override { DesignHooks = TDesignHooks{}; }

    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        for (const auto& l : Log)
            if (l.rfind(prefix, 0) == 0)
                calls.push_back(l);
        return calls;
    }
    // The recorded TextOut of a text: "X Y font=..." after the text.
    std::string TextCall(const std::string& text) const
    {
        // The quotes and blanks around the text demand a whole match, so "2" is not found inside a
        // longer note. The first match wins, and a text that was not drawn gives an empty string,
        // which fails the comparisons.
        for (const auto& l : Log)
            if (l.find(" \"" + text + "\" ") != std::string::npos)
                return l;
        return "";
    }
    static std::string At(int x, int y, const std::string& text)
    {
        return "TextOut " + std::to_string(x) + " " + std::to_string(y) + " \"" + text + "\"";
    }
    // Checks position and text only; font and colour are left to TextCall.
    bool Drawn(int x, int y, const std::string& text) const
    {
        for (const auto& l : Log)
            if (l.rfind(At(x, y, text) + " ", 0) == 0)
                return true;
        return false;
    }
    TColor Pixel(int x, int y) { return Page.Canvas()->Pixel(x, y); }
    // Line height of the 12 point page text. Expected positions are built from it, so they follow
    // the font's measurements instead of fixed pixel numbers.
    static int Lh()
    {
        TBitmap b(1, 1);
        b.Canvas()->Font->Name = "Technical";
        b.Canvas()->Font->SetSize(12);
        return b.Canvas()->TextHeight("Ably");
    }
    // Measures on a bitmap of its own, which leaves the page's font and the log untouched.
    int Width(const std::string& text, int size, TFontStyles style)
    {
        TBitmap b(1, 1);
        b.Canvas()->Font->Name = "Technical";
        b.Canvas()->Font->SetSize(size);
        b.Canvas()->Font->Style = style;
        return b.Canvas()->TextWidth(text);
    }
};

}  // namespace

TEST_F(ReferencePagesFixture, FirstApplicationHasCirclesTitleAndFixedValues)
{
    // Arbitrary selections, set so that the test can show below that the page leaves them alone.
    CapIndex = 4;
    CapDecade = 9;
    ShowApplication(1);
    EXPECT_EQ(Calls("Ellipse"),
              (std::vector<std::string>{"Ellipse 75 39 105 69 pen=#000000/1 brush=#ffffff",
                                        "Ellipse 300 39 330 69 pen=#000000/1 brush=#ffffff",
                                        "Ellipse 525 39 555 69 pen=#000000/1 brush=#ffffff"}));
    EXPECT_EQ(TextCall("Triggering in monostable mode"),
              At(18, 9, "Triggering in monostable mode") +
                  " font=technical/-20/underline color=#000000 brush=#ffffff");
    EXPECT_TRUE(Drawn(45, 261, "1.  Trigger pulse must be shorter than output pulse."));
    EXPECT_TRUE(Drawn(45, 261 + Lh(), "2,3. AC coupling removes this restriction."));
    // The digit is centred on the second circle, whose box runs from 300 to 330 and from 39 to 69:
    // its centre is 315, 54.
    const int tw = Width("2", 12, 0);
    EXPECT_TRUE(Drawn(315 - tw / 2, 54 - Lh() / 2, "2"));
    ASSERT_EQ(Drawings.size(), 1u);
    EXPECT_TRUE(Drawings[0].Values);
    EXPECT_EQ(Drawings[0].Area, Rect(0, 0, 610, 308));
    EXPECT_EQ(Drawings[0].R1, 10000);
    EXPECT_EQ(Drawings[0].R2, 10000);
    EXPECT_EQ(Drawings[0].C1, 1e-9);
    // the application's block: lines 45 to 54, after its name line
    EXPECT_EQ(Circuits[44].substr(0, 7), "APPLIC1");
    // Four design blocks of 11 lines come first, so the name is at 11 * 4 = 44 and the script at
    // 45; the end iterator at 55 is exclusive, which gives ten lines.
    EXPECT_EQ(Drawings[0].Script, std::vector<std::string>(Circuits.Lines().begin() + 45,
                                                           Circuits.Lines().begin() + 55));
    EXPECT_EQ(CapIndex, 4);
    EXPECT_EQ(CapDecade, 9);
    EXPECT_EQ(Page.Canvas()->Font->Size(), 12);
}

TEST_F(ReferencePagesFixture, ApplicationValuesAndNotePositions)
{
    ShowApplication(12);
    ASSERT_EQ(Drawings.size(), 1u);
    EXPECT_TRUE(Drawings[0].Values);
    EXPECT_EQ(R1, 1000);
    EXPECT_EQ(R2, 10000);
    EXPECT_EQ(C1, 1.5e-9);
    EXPECT_EQ(C2, 1e-8);
    EXPECT_EQ(C3, 1e-4);
    EXPECT_EQ(C4, 1e-4);
    EXPECT_TRUE(Drawn(468, 54 + Lh(), "to approximately "));
    EXPECT_TRUE(Drawn(270, 162, "+"));
    EXPECT_TRUE(Drawn(360, 162, "+"));
    // Application n starts its script at 11 * n + 34: 45 for the first, 166 for this one.
    EXPECT_EQ(Drawings[0].Script[0], Circuits[11 * 12 + 34]);

    // another application after it shows no values, though they stay in the state
    ShowApplication(5);
    EXPECT_FALSE(Drawings[1].Values);
    EXPECT_EQ(Drawings[1].R1, 1000);

    // Drops the earlier pages' calls so that only the next page can satisfy the checks; Drawings
    // is not cleared and keeps counting.
    Log.clear();
    ShowApplication(7);
    EXPECT_TRUE(Drawn(
        18, 279, "Can cascade counter/dividers; 4020 can be configuered to divide by 4 to 14."));

    Log.clear();
    // The recording hook never touches the font, so the test clears the style itself; the star
    // records expected below carry no style suffix.
    Page.Canvas()->Font->Style = 0;  // as the schematic drawing leaves it
    ShowApplication(13);
    const auto stars = Calls("TextOut 288 252 \"*\" font=technical/-32 color=#008000");
    EXPECT_EQ(stars.size(), 1u);
    EXPECT_TRUE(Drawn(315, 279, "*"));
    EXPECT_EQ(TextCall("for CMOS timer, connect to Vcc."),
              At(333, 283, "for CMOS timer, connect to Vcc.") +
                  " font=technical/-16 color=#008000 brush=#ffffff");
    // The green of these notes must not leak into the next page, which draws with the same canvas
    // font.
    EXPECT_EQ(Page.Canvas()->Font->Color, clBlack);

    Log.clear();
    ShowApplication(10);
    // Both labels are right-aligned: they end at x = 162, so each starts its own width to the left
    // of that.
    EXPECT_TRUE(Drawn(162 - Width("clock input", 12, 0), 184, "clock input"));
    EXPECT_TRUE(Drawn(162 - Width("modulation input", 12, 0), 220, "modulation input"));
    EXPECT_TRUE(Drawn(450, 54 + 5 * Lh(), "voltage (pin 5)."));
}

TEST_F(ReferencePagesFixture, CirclesUseThePenTheCanvasHolds)
{
    // The first application's circles came out in the canvas's black pen of width 1; another pen
    // must show in the circles unchanged.
    Page.Canvas()->Pen->Color = clGreen;
    Page.Canvas()->Pen->Width = 2;
    ShowApplication(8);
    EXPECT_EQ(Calls("Ellipse"),
              (std::vector<std::string>{"Ellipse 75 57 105 87 pen=#008000/2 brush=#ffffff",
                                        "Ellipse 390 57 420 87 pen=#008000/2 brush=#ffffff"}));
}

TEST_F(ReferencePagesFixture, ComponentNotesAreFourteenLines)
{
    ShowComponentNotes();
    const auto texts = Calls("TextOut");
    ASSERT_EQ(texts.size(), 14u);
    // Lines are 22 pixels apart from the top edge, so the last starts at 22 * 13 = 286, inside the
    // 308 pixel page.
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const bool underlined = i == 0 || i == 3 || i == 10;
        EXPECT_EQ(texts[i].rfind(At(32, 22 * i, Component[i]), 0), 0u);
        // Comparing both ways also fails when a line other than the three headings is underlined.
        EXPECT_EQ(texts[i].find("/-19/underline") != std::string::npos, underlined);
    }
    EXPECT_EQ(Component[0], "Common Timer ICs");
    EXPECT_EQ(Component[11].substr(0, 40), "Low-K (eg NPO) ceramic, polystryene, pol");
}

TEST_F(ReferencePagesFixture, SpecificationTableEdges)
{
    ShowTimerSpecs();
    EXPECT_EQ(GridX, 9);
    EXPECT_EQ(GridY, 9);
    // horizontal dots from x0 = 36 to x5 = 558 on every row line 44, 68, ... 284
    for (int i = 0; i <= 10; ++i) {
        // Pixels 37 and 557 lie just inside the line's ends and must be dotted; 35 and 559 lie
        // just outside and must stay white.
        const int y = 44 + 24 * i;
        SCOPED_TRACE(y);
        EXPECT_EQ(Pixel(37, y), clBlue);
        EXPECT_EQ(Pixel(557, y), clBlue);
        EXPECT_EQ(Pixel(35, y), clWhite);
        EXPECT_EQ(Pixel(559, y), clWhite);
    }
    // The next row line would fall at 44 + 24 * 11 = 308, just below the bitmap, where no pixel
    // could be read; the log shows that it is not attempted.
    EXPECT_EQ(Calls("SetPixel 37 308").size(), 0u);
    // x1 starts at the table's top; x2 to x4 run through the heading band
    EXPECT_EQ(Pixel(180, 45), clBlue);
    EXPECT_EQ(Pixel(180, 43), clWhite);
    for (int x : {252, 387, 522}) {
        EXPECT_EQ(Pixel(x, 1), clBlue) << x;
        EXPECT_EQ(Pixel(x, 307), clBlue) << x;
    }
    EXPECT_EQ(Pixel(36, 45), clWhite);   // no line at x0
    EXPECT_EQ(Pixel(558, 45), clWhite);  // nor at x5

    TBitmap probe(1, 1);
    probe.Canvas()->Font->Name = "Technical";
    probe.Canvas()->Font->SetSize(12);
    const int lh = probe.Canvas()->TextHeight("Ably");
    // Centres a text line in a 24 pixel row, with integer division as in the expected positions.
    const int rowTop = (24 - lh) / 2;
    // Gives the width in the style the probe has at the time of the call, so after the switch to
    // bold below it measures bold text.
    const auto right = [&](const std::string& t) { return probe.Canvas()->TextWidth(t); };
    // cell 2 ends at 238, cell 5 at 558, row i at 44 + 24 (i - 1)
    EXPECT_TRUE(Drawn(238 - right("5V"), 68 + rowTop, "5V"));
    EXPECT_TRUE(Drawn(558 - right("MHz"), 284 + rowTop, "MHz"));
    EXPECT_TRUE(Drawn(36, 44 + rowTop, "Vcc"));
    // The two value columns are 135 pixels wide, from 252 and from 387, and their texts are
    // centred in them.
    EXPECT_TRUE(Drawn(252 + (135 - right("4.5 - 18")) / 2, 44 + rowTop, "4.5 - 18"));
    EXPECT_TRUE(Drawn(387 + (135 - right("0.17")) / 2, 68 + rowTop, "0.17"));
    EXPECT_TRUE(Drawn(36, 164 + rowTop, "Threshhold current"));
    EXPECT_NE(TextCall("Threshhold current").find("font=technical/-16 "), std::string::npos);
    // headings in bold above the table
    probe.Canvas()->Font->Style = fsBold;
    // The heading band is the 44 pixels above the first row, hence the different vertical
    // centring.
    EXPECT_TRUE(Drawn(252 + (135 - right("Bipolar 555")) / 2, (44 - lh) / 2, "Bipolar 555"));
    EXPECT_NE(TextCall("Bipolar 555").find("/bold"), std::string::npos);
    EXPECT_TRUE(Drawn(387 + (135 - right("CMOS 555")) / 2, (44 - lh) / 2, "CMOS 555"));
    // Eleven rows of five cells.
    EXPECT_EQ(Specs.Count(), 55);
}
