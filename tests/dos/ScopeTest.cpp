/*
 * Checks the scope drawing in two ways: by the calls in the driver log, which give exact
 * coordinates and colours, and by the pixels left on the screen, which also show what was painted
 * over what. The waveform tests rebuild the expected lines from tables of curve points, while the
 * others go through the whole scope, its overange guard or the colour popup. The duty cycle is
 * held in two globals: DutyFraction shapes the plot and RealDutyCycle decides whether the guard
 * draws it. Colours are numbered from 1 but pixels and logged calls hold the driver index, so
 * colour 12 reads back as 11.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/Popups.h"
#include "dos/Program.h"
#include "dos/Scope.h"
#include "dos/ScopeColors.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"
#include "tests/dos/MainWindowFixture.h"

namespace {

struct Point {
    int X, Y;
};

// A line of the log with the drawing colour it was drawn in.
struct DrawnLine {
    int Colour, X0, Y0, X1, Y1;
    bool operator==(const DrawnLine&) const = default;
};

std::string ToString(const DrawnLine& L)
{
    return "colour " + std::to_string(L.Colour) + " (" + std::to_string(L.X0) + ", " +
           std::to_string(L.Y0) + ")-(" + std::to_string(L.X1) + ", " + std::to_string(L.Y1) + ")";
}

// The lines of the driver log since it was cleared, each with the colour then current.
std::vector<DrawnLine> LoggedLines()
{
    std::vector<DrawnLine> lines;
    // A line logged before any colour call keeps -1, which matches no expected colour. The log
    // must be cleared before the drawing under test, or older lines are returned too.
    int colour = -1;
    for (const TDriverLogEntry& e : DriverLog()) {
        if (e.Service == SvcSetColor)
            colour = e.Args[0];
        if (e.Service == SvcLine)
            lines.push_back({colour, e.Args[0], e.Args[1], e.Args[2], e.Args[3]});
    }
    return lines;
}

std::vector<uint8_t> Snapshot()
{
    return {Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight};
}

// Compares the leading arguments only: {0, 84, 299} matches a call with further arguments, and an
// empty list matches any call of that service. Args must not be longer than the logged argument
// list.
bool Logged(uint8_t Service, std::vector<int32_t> Args)
{
    const auto& log = DriverLog();
    return std::any_of(log.begin(), log.end(), [&](const TDriverLogEntry& e) {
        return e.Service == Service && std::equal(Args.begin(), Args.end(), e.Args.begin());
    });
}

constexpr int Output = ColourIndex(13);     // driver index of the square wave
constexpr int Capacitor = ColourIndex(10);  // of the capacitor curve

// The first cycle as the lines it draws, from the points of its curves: the discharge starts
// at the falling edge, the closing segment ends at (266, 406), the low part starts at 265.
std::vector<DrawnLine> FirstCycle(const std::vector<Point>& Charge,
                                  const std::vector<Point>& Discharge)
{
    // The first point of each curve also fixes an edge of the square wave. The order below is the
    // order expected in the log: rising edge, charge, top drawn from right to left, falling edge,
    // discharge, closing segment, low part. At duty 0.6 this gives 1 + 10 + 1 + 1 + 7 + 1 + 1 = 22
    // lines.
    const int rising = Charge.front().X, falling = Discharge.front().X;
    std::vector<DrawnLine> lines{{Output, rising, 453, rising, 308}};
    for (size_t i = 1; i < Charge.size(); ++i)
        lines.push_back({Capacitor, Charge[i - 1].X, Charge[i - 1].Y, Charge[i].X, Charge[i].Y});
    lines.push_back({Output, falling, 308, rising, 308});
    lines.push_back({Output, falling, 308, falling, 453});
    for (size_t i = 1; i < Discharge.size(); ++i)
        lines.push_back(
            {Capacitor, Discharge[i - 1].X, Discharge[i - 1].Y, Discharge[i].X, Discharge[i].Y});
    // Expected even when the discharge already ends at (266, 406); the segment then has no length
    // but still takes its place in the log.
    lines.push_back({Capacitor, Discharge.back().X, Discharge.back().Y, 266, 406});
    lines.push_back({Output, 265, 453, falling, 453});
    return lines;
}

class ScopeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ScopeBackColor = 3;
        GradiculeColor = 4;
        // The same 60 percent in both globals. Tests that change just one of them rely on the
        // other keeping this value.
        DutyFraction = 0.6;
        RealDutyCycle = 60;
    }
    // Drops the pointer to the test's input source, which may have been a local of the test body,
    // before another test runs.
    void TearDown() override { SetInputSource(nullptr); }

    TScriptedInput FScript;
};

// One duty fraction with the widths and curve points expected for the first cycle. A cycle is 166
// pixels wide: 0.6 gives 99.6, cut to a high width of 99, and leaves 67 for the low part.
struct WaveCase {
    const char* Name;
    double Duty;
    int HighWidth, LowWidth;
    std::vector<Point> Charge, Discharge;
};

TEST_F(ScopeTest, EachCycleFollowsTheDutyFraction)
{
    // The charge points advance by a ninth of the high width and the discharge points by a sixth
    // of the low width, in whole pixels and stopped at the end of their part. At 0.5, 83 / 9 gives
    // steps of 9 up to 181 and then the edge at 183; 83 / 6 gives steps of 13 up to 261 and then
    // 266. At 0.98 the low width of 4 would give a step of 0, and the points advance by 1 instead.
    // At high width 17 ten steps of 1 reach only 110, short of the falling edge at 117.
    const std::vector<WaveCase> cases{
        {"0.6",
         0.6,
         99,
         67,
         {{100, 406},
          {111, 394},
          {122, 384},
          {133, 376},
          {144, 370},
          {155, 365},
          {166, 361},
          {177, 358},
          {188, 356},
          {199, 354},
          {199, 352}},
         {{199, 352},
          {210, 368},
          {221, 381},
          {232, 391},
          {243, 397},
          {254, 401},
          {265, 404},
          {266, 406}}},
        {"0.5",
         0.5,
         83,
         83,
         {{100, 406},
          {109, 394},
          {118, 384},
          {127, 376},
          {136, 370},
          {145, 365},
          {154, 361},
          {163, 358},
          {172, 356},
          {181, 354},
          {183, 352}},
         {{183, 352},
          {196, 368},
          {209, 381},
          {222, 391},
          {235, 397},
          {248, 401},
          {261, 404},
          {266, 406}}},
        {"1.0",
         1.0,
         166,
         0,
         {{100, 406},
          {118, 394},
          {136, 384},
          {154, 376},
          {172, 370},
          {190, 365},
          {208, 361},
          {226, 358},
          {244, 356},
          {262, 354},
          {266, 352}},
         {{266, 352}, {266, 368}}},
        {"0.98",
         0.98,
         162,
         4,
         {{100, 406},
          {118, 394},
          {136, 384},
          {154, 376},
          {172, 370},
          {190, 365},
          {208, 361},
          {226, 358},
          {244, 356},
          {262, 354},
          {262, 352}},
         {{262, 352}, {263, 368}, {264, 381}, {265, 391}, {266, 397}, {266, 401}}},
        {"0.005: a vertical charge",
         0.005,
         0,
         166,
         {{100, 406},
          {100, 394},
          {100, 384},
          {100, 376},
          {100, 370},
          {100, 365},
          {100, 361},
          {100, 358},
          {100, 356},
          {100, 354},
          {100, 352}},
         {{100, 352},
          {127, 368},
          {154, 381},
          {181, 391},
          {208, 397},
          {235, 401},
          {262, 404},
          {266, 406}}},
        {"high width 17: the charge stops short",
         17.5 / 166,
         17,
         149,
         {{100, 406},
          {101, 394},
          {102, 384},
          {103, 376},
          {104, 370},
          {105, 365},
          {106, 361},
          {107, 358},
          {108, 356},
          {109, 354},
          {110, 352}},
         {{117, 352},
          {141, 368},
          {165, 381},
          {189, 391},
          {213, 397},
          {237, 401},
          {261, 404},
          {266, 406}}},
        {"1.2: the high part runs into the next cycle",
         1.2,
         199,
         -33,
         {{100, 406},
          {122, 394},
          {144, 384},
          {166, 376},
          {188, 370},
          {210, 365},
          {232, 361},
          {254, 358},
          {276, 356},
          {298, 354},
          {299, 352}},
         {{299, 352}}},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DutyFraction = c.Duty;
        ClearDriverLog();
        PlotWaveforms();
        EXPECT_EQ(HighWidth, c.HighWidth);
        EXPECT_EQ(LowWidth, c.LowWidth);
        EXPECT_EQ(CycleCount, 3);
        const auto lines = LoggedLines();
        const auto cycle = FirstCycle(c.Charge, c.Discharge);
        // An assertion that ends the test on a mismatch, because the loop below indexes lines by
        // the expected count.
        ASSERT_EQ(lines.size(), 3 * cycle.size());
        for (int k = 0; k < 3; ++k)
            for (size_t i = 0; i < cycle.size(); ++i) {
                // Cycles repeat every 165 pixels although each is 166 wide, so the second rises at
                // 265, one pixel before the first one's closing point at 266.
                DrawnLine shifted = cycle[i];
                shifted.X0 += 165 * k;
                shifted.X1 += 165 * k;
                EXPECT_EQ(lines[k * cycle.size() + i], shifted)
                    << "cycle " << k + 1 << ", line " << i << ": "
                    << ToString(lines[k * cycle.size() + i]);
            }
    }
}

TEST_F(ScopeTest, TheFaceAndPanelsStandWhereTheyArePlaced)
{
    ClearDriverLog();
    DrawScope();
    EXPECT_TRUE(Logged(SvcFillRectColor, {0, 84, 299, 522, 164}));   // face, colour 1
    EXPECT_TRUE(Logged(SvcFillRectColor, {11, 92, 306, 505, 150}));  // screen area, colour 12
    EXPECT_TRUE(Logged(SvcFillRect, {605, 298, 34, 168}));           // side panel
    EXPECT_TRUE(Logged(SvcService9Ch, {597, 300, 8, 163}));          // edge strip
    // Level lines over the waveform; the side panel over what the waveform drew right of 596.
    const auto lines = LoggedLines();
    // Index 14 is colour 15, the colour for the fixture's graticule choice 4.
    EXPECT_NE(std::find(lines.begin(), lines.end(), DrawnLine{14, 92, 406, 596, 406}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), DrawnLine{14, 92, 353, 596, 353}), lines.end());
    EXPECT_EQ(Screen().Pixel(84, 299), 0);
    EXPECT_EQ(Screen().Pixel(92, 306), 11);
    EXPECT_EQ(Screen().Pixel(300, 406), 14);
    // The panel covers columns 605 to 638. The face reaches column 605, so the two overlap by one
    // column and the order of drawing matters there.
    EXPECT_EQ(Screen().Pixel(620, 400), BackgroundIndex);
    // The entry panel that follows is written in colour 1.
    EXPECT_EQ(DrvGetColor(), 0);
}

TEST_F(ScopeTest, TheColourChoicesGiveTheAreaAndTheLevelLines)
{
    struct Case {
        int Back, Graticule, Area, Line;
    };
    // Choices 1 to 6 stand for colours 1, 8, 12, 15, 14 and 16. A choice outside that range, here
    // 0, 7 or 9, leaves the area in the face's colour 1 and the lines in colour 15.
    const Case cases[] = {
        {3, 4, 12, 15},  // the start values
        {1, 6, 1, 16},   // a colour-1 area merges with the face
        {2, 5, 8, 14},   // choice 5 is colour 14, choice 4 colour 15
        {4, 4, 15, 15},  // the same choice hides the lines
        {0, 0, 1, 15},   // none: the face shows, the lines stay colour 15
        {7, 9, 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Back) + ", " + std::to_string(c.Graticule));
        ScopeBackColor = c.Back;
        GradiculeColor = c.Graticule;
        DrawScope();
        // The samples are two opposite corners of the area, x 92 to 596 and y 306 to 455, and one
        // point on each level line. Each case is drawn over the picture of the one before, so a
        // part left undrawn would show the old colour.
        EXPECT_EQ(Screen().Pixel(92, 306), c.Area - 1);
        EXPECT_EQ(Screen().Pixel(596, 455), c.Area - 1);
        EXPECT_EQ(Screen().Pixel(300, 406), c.Line - 1);
        EXPECT_EQ(Screen().Pixel(500, 353), c.Line - 1);
    }
}

TEST_F(ScopeTest, DrawingAgainGivesTheSamePictureAndFillsTheOverangeBlank)
{
    DrawScope();
    const auto first = Snapshot();
    DrawScope();
    EXPECT_TRUE(Snapshot() == first);
    // Only the guard's value changes. DutyFraction stays at 0.6, so the redraw after the value is
    // put back must match the first picture.
    RealDutyCycle = 130;
    FScript = TScriptedInput{KeyEnter()};
    SetInputSource(&FScript);
    RefreshScopeGuarded();
    EXPECT_EQ(Screen().Pixel(300, 380), BackgroundIndex);
    RealDutyCycle = 60;
    RefreshScopeGuarded();
    // Rows 298 to 465 are compared, the full height of the side panel, which starts one row above
    // the face and ends below it.
    EXPECT_TRUE(std::equal(first.begin() + 298 * ScreenWidth, first.begin() + 466 * ScreenWidth,
                           Snapshot().begin() + 298 * ScreenWidth));
}

// A source that keeps the screen (and a PNG of it) at its first wait, then plays the script.
class LookAtFirstWait : public TInputSource {
public:
    LookAtFirstWait(std::string Png, TScriptedInput Script)
        : FPng(std::move(Png)), FScript(std::move(Script))
    {
    }
    TInputEvent WaitEvent() override
    {
        // The copy is taken before the first event is handed out, so it shows the popup fully
        // drawn and not yet changed by input. Open stays empty if nothing ever waits.
        if (!FLooked) {
            FLooked = true;
            SaveScreenPng(FPng);
            Open = Snapshot();
        }
        return FScript.WaitEvent();
    }
    bool PollEvent(TInputEvent& E) override { return FScript.PollEvent(E); }
    size_t Remaining() const { return FScript.Remaining(); }
    std::vector<uint8_t> Open;

private:
    std::string FPng;
    TScriptedInput FScript;
    bool FLooked = false;
};

TEST_F(ScopeTest, AboveOneHundredTwentyPercentTheOverangePopupBlanksThePlot)
{
    DrawScope();
    SetColour(2);
    // Fills the popup's 29 by 12 cells, columns 49 to 77 and rows 3 to 14, so that a missing
    // restore would show.
    DrvTextBlock(3, 49, 29, 12, "under the popup");
    const auto before = Snapshot();
    // Just over the limit; the next test uses exactly 120, which still draws the scope.
    RealDutyCycle = 120.000001;
    WarningChoice = {};
    LookAtFirstWait input(LOOK_PNG_DIR "/overange.png", TScriptedInput{KeyEnter()});
    SetInputSource(&input);
    ClearDriverLog();
    RefreshScopeGuarded();
    EXPECT_EQ(WarningChoice, Done);
    EXPECT_EQ(input.Remaining(), 0u);
    EXPECT_TRUE(Logged(SvcClearCells, {17, 8, 14, 8}));  // the button column
    EXPECT_TRUE(Logged(SvcTitledWindow, {0, 3, 49, 14, 77}));
    EXPECT_TRUE(Logged(SvcTextBlock, {6, 50, 27, 5}));
    EXPECT_TRUE(Logged(SvcFillRect, {93, 306, 503, 149}));
    EXPECT_FALSE(Logged(SvcFillRectColor, {0, 84, 299}));  // no scope drawn
    // The form's place is absolute: the popup's corner (3, 49) plus the cell (8, 11) inside it.
    EXPECT_EQ(FormReady.PlaceRow, 11);
    EXPECT_EQ(FormReady.PlaceColumn, 60);
    EXPECT_EQ(RtOriginDepth(), 1);
    const auto after = Snapshot();
    for (int y = 24; y < 120; ++y)  // the popup's rows 3 to 14: put back
        EXPECT_TRUE(std::equal(after.begin() + y * ScreenWidth + 8 * 49,
                               after.begin() + y * ScreenWidth + 8 * 78,
                               before.begin() + y * ScreenWidth + 8 * 49))
            << "row " << y;
    // The blank is 503 by 149 pixels from (93, 306), so it leaves the area's first and last
    // columns and its last row alone. ASSERT stops at the first wrong pixel instead of reporting
    // up to 74947 of them.
    for (int y = 306; y <= 454; ++y)
        for (int x = 93; x <= 595; ++x)
            ASSERT_EQ(after[y * ScreenWidth + x], BackgroundIndex) << x << ", " << y;
    EXPECT_EQ(after[305 * ScreenWidth + 200], 0);  // the face around it stays
}

TEST_F(ScopeTest, AtOneHundredTwentyPercentTheScopeAndTheEntryFormAreDrawn)
{
    RealDutyCycle = 120;
    DutyFraction = 1.2;
    // Cleared so that the place checked below can only have been set by this call.
    FormUserinput.PlaceRow = 0;
    FormUserinput.PlaceColumn = 0;
    ClearDriverLog();
    RefreshScopeGuarded();
    EXPECT_TRUE(Logged(SvcFillRectColor, {0, 84, 299, 522, 164}));
    // With no arguments given this rules out a titled window of any size, and so the overange
    // popup.
    EXPECT_FALSE(Logged(SvcTitledWindow, {}));
    EXPECT_EQ(FormUserinput.PlaceRow, 8);
    EXPECT_EQ(FormUserinput.PlaceColumn, 9);
    EXPECT_TRUE(Logged(SvcButtonBar, {17, 9, 11}));  // RECALCULATE at the form's place
}

TEST_F(ScopeTest, ColorSelectShowsTheSwatchesAndRunsUntilContinue)
{
    DrawScope();
    const auto before = Snapshot();
    // Escape runs the form again; then background 1, graticule 6 and CONTINUE.
    LookAtFirstWait input(
        LOOK_PNG_DIR "/color_select.png",
        TScriptedInput{KeyEscape(), KeyChar('1'), KeyTab(), KeyChar('6'), KeyTab(), KeyEnter()});
    SetInputSource(&input);
    SelectColors();
    EXPECT_EQ(input.Remaining(), 0u);
    EXPECT_EQ(PopupChoice, Continue);
    EXPECT_EQ(ScopeBackColor, 1);
    EXPECT_EQ(GradiculeColor, 6);
    // The new choices are stored but the scope is not redrawn: closing the popup puts back the
    // picture in the old colours.
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(RtOriginDepth(), 1);
    EXPECT_EQ(SaveBufferDepth(), 0);

    const auto& open = input.Open;
    ASSERT_FALSE(open.empty());
    // Coordinates relative to pixel (256, 192), the corner of cell column 32 and row 24. Swatch
    // rows are 16 pixels apart, so the sixth starts at y 72 + 80 = 152, which is screen row 344.
    auto at = [&](int x, int y) { return open[(192 + y) * ScreenWidth + 256 + x]; };
    const int colours[6] = {1, 8, 12, 15, 14, 16};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("choice " + std::to_string(k + 1));
        EXPECT_EQ(at(12, 72 + 16 * k), 0);  // outlines in colour 1
        EXPECT_EQ(at(111, 79 + 16 * k), 0);
        EXPECT_EQ(at(20, 75 + 16 * k), colours[k] - 1);  // fills
        EXPECT_EQ(at(100, 75 + 16 * k), colours[k] - 1);
    }
    // The sixth row's outlines one pixel wider (the form's mark cell covers x 288 afterwards).
    EXPECT_TRUE(Logged(SvcRectangle, {268, 344, 288, 351}));
    // The right edge at 367 is column 111 of the popup, the outline column sampled in the loop
    // above.
    EXPECT_TRUE(Logged(SvcRectangle, {347, 344, 367, 351}));
    EXPECT_TRUE(Logged(SvcFillRectColor, {15, 348, 345, 19, 6}));
    // Some text of the three in colour 1 above the swatches.
    int ink = 0;
    // Counts dark pixels against a low bound, so the check does not depend on the exact shape of
    // the letters.
    for (int y = 18; y < 70; ++y)
        for (int x = 7; x < 160; ++x)
            ink += at(x, y) == 0;
    EXPECT_GT(ink, 100);
}

}  // namespace
