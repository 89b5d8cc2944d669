// The parameter set's calculations, the change detection, the results panel and the
// recalculate cycle with its save and restore.
#include "tests/dos/ParameterSetFixture.h"

#include <bit>
#include <cmath>
#include <limits>

#include "dos/Colours.h"
#include "dos/RangeWarnings.h"
#include "dos/Results.h"

namespace {

using Calculations = ParameterSetTest;

// The start set is RA = RB = 1 kΩ and C = 1 µF. The frequency is 1.44 / (RA + 2 RB) / C = 1.44 /
// (3000 x 1e-6) = 480 Hz; the output is on for (RA + RB) / (RA + 2 RB) = 2/3 of the 2083.33 µs
// period. The other cases build on these numbers.
TEST_F(Calculations, StartValues)
{
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_EQ(TextRB.str(), "1");
    EXPECT_EQ(TextC.str(), "1");
    EXPECT_EQ(TextFrequency.str(), "480.000");
    EXPECT_EQ(TextDutyCycle.str(), "66.6666");  // cut, not rounded
    // Only the text loses digits: the value behind it keeps full precision, so it is compared as a
    // double.
    EXPECT_DOUBLE_EQ(RealFrequency, 480);
    EXPECT_DOUBLE_EQ(DutyFraction, 2.0 / 3.0);
    EXPECT_NEAR(OnTimeUs, 1388.8888889, 1e-6);
    EXPECT_NEAR(OffTimeUs, 694.4444444, 1e-6);
    EXPECT_EQ(PreviousDutyCycle.str(), "66.6666");
}

// With kΩ and µF the formula becomes 1440 / ((RA + 2 RB) C). C = 479.99 gives 1.00002 Hz, just
// above the limit, hence three decimals; C = 480 gives exactly 1 and keeps eight. RA equals RB in
// every row, so the duty cycle stays at 2/3.
TEST_F(Calculations, FrequencyTextTakesEightDecimalsUpToOneHertz)
{
    struct Case {
        double RA, RB, C;
        const char* Text;
    } cases[] = {
        {1, 1, 0.5, "960.000"},           {1, 1, 960, "0.50000000"},
        {1, 1, 480, "1.00000000"},  // exactly 1 Hz is not above 1
        {1, 1, 479.99, "1.000"},          {1000, 1000, 1600, "0.00030000"},
        {0.1, 0.1, 0.001, "4800000.000"},
    };
    for (const Case& c : cases) {
        // The values are set without their texts: the calculation works from the Real variables
        // and writes only its results as text.
        RealRA = c.RA;
        RealRB = c.RB;
        RealC = c.C;
        CalcFromComponents();
        EXPECT_EQ(TextFrequency.str(), c.Text) << c.C;
        EXPECT_EQ(TextDutyCycle.str(), "66.6666");
    }
}

// The resistors stay at 1 kΩ each, so C = 1440 / (3 f): 1000 Hz gives 0.48 µF, 0.1 Hz gives 4800
// µF. The larger the value, the fewer decimals its text has.
TEST_F(Calculations, CapacitorFromTheFrequency)
{
    struct Case {
        double Frequency;
        const char* Text;
    } cases[] = {
        {1000, "0.48000"},
        {1, "480.00"},
        {0.1, "4800.0"},
        {0.001, "480000.0"},
    };
    for (const Case& c : cases) {
        RealFrequency = c.Frequency;
        WithPopups(0, CalcFromFrequency);
        EXPECT_EQ(TextC.str(), c.Text) << c.Frequency;
        // The tolerance is a share of the period, which runs from 1e3 to 1e9 µs over the rows; one
        // absolute limit would not suit both ends.
        EXPECT_NEAR(OnTimeUs + OffTimeUs, 1e6 / c.Frequency, 1e-9 * 1e6 / c.Frequency);
        EXPECT_EQ(TextDutyCycle.str(), "66.6666");
        EXPECT_EQ(TextFrequency.str(), "480.000");  // the typed text stays
    }
}

// Frequency and C are held, so RA + 2 RB must stay 3 kΩ. The off share is RB / 3: at 75 % RB =
// 0.25 x 3 = 0.75 and RA = 3 - 2 x 0.75 = 1.5.
TEST_F(Calculations, ResistorsFromTheDutyCycle)
{
    TypeDutyCycle("75");
    CalcFromDutyCycle();
    EXPECT_EQ(TextRB.str(), "0.750");
    EXPECT_EQ(TextRA.str(), "1.50");
    EXPECT_NEAR(RealRB, 0.75, 1e-12);
    EXPECT_NEAR(RealRA, 1.5, 1e-12);
    EXPECT_EQ(TextFrequency.str(), "480.000");
    EXPECT_EQ(TextC.str(), "1");
    EXPECT_EQ(TextDutyCycle.str(), "75");
    EXPECT_NEAR(OnTimeUs, 0.75 * 1e6 / 480, 1e-6);
    EXPECT_NEAR(OffTimeUs, 0.25 * 1e6 / 480, 1e-6);

    // Below 50 % the RA comes out negative; at 100 % RB is 0 and RA infinite.
    TypeDutyCycle("30");
    // At 30 % RB = 0.7 x 3 = 2.1, which leaves RA = 3 - 4.2 = -1.2. The calculation itself does
    // not refuse such a set; the range warnings of the recalculate cycle do.
    CalcFromDutyCycle();
    EXPECT_LT(RealRA, 0);
    TypeDutyCycle("100");
    CalcFromDutyCycle();
    EXPECT_EQ(RealRA, std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextRA.str(), "\xEC");  // the infinity sign
    EXPECT_EQ(RealRB, 0);
    EXPECT_EQ(TextRB.str(), "0.000");
}

// A calculated part keeps at least three significant digits where its field has room.
TEST_F(Calculations, CalculatedPartsKeepThreeSignificantDigits)
{
    // The first row gives 1440 / (59997 x 1206) = 0.0000199 µF, which needs all seven decimals to
    // show three digits.
    struct CapacitorCase {
        double Resistors, Frequency;
        const char* Text;
    } capacitors[] = {
        {19999, 1206, "0.0000199"}, {10, 4000000, "0.0000120"}, {10, 1000000, "0.0000480"},
        {1, 2000000, "0.000240"},   {1, 100000, "0.00480"},     {1, 10000, "0.04800"},
        {1, 1000, "0.48000"},       {1, 100, "4.80"},           {1, 1, "480.00"},
        {1, 0.1, "4800.0"},
    };
    for (const CapacitorCase& c : capacitors) {
        RealRA = RealRB = c.Resistors;
        RealFrequency = c.Frequency;
        WithPopups(0, CalcFromFrequency);
        EXPECT_EQ(TextC.str(), c.Text) << c.Frequency;
    }
    // From the start set's period at 75 %: RB = 0.75 / C, RA = 1.5 / C (kΩ, µF).
    struct ResistorCase {
        double C;
        const char *RB, *RA;
    } resistors[] = {
        {0.1, "7.50", "15.00"},
        {1, "0.750", "1.50"},
        {10, "0.0750", "0.150"},
        {100, "0.00750", "0.0150"},
        {1000, "0.000750", "0.00150"},
        {100000, "0.0000075", "0.0000150"},  // nine characters at most
    };
    for (const ResistorCase& c : resistors) {
        // Each row starts again from the 480 Hz set, because the calculation overwrites the
        // resistors and their texts.
        SetUp();
        // C changes without a new frequency calculation, so 480 Hz still holds and RA + 2 RB = 3 /
        // C. For C = 10 that is 0.3, hence RB = 0.075 and RA = 0.15.
        RealC = c.C;
        TypeDutyCycle("75");
        CalcFromDutyCycle();
        EXPECT_EQ(TextRB.str(), c.RB) << c.C;
        EXPECT_EQ(TextRA.str(), c.RA) << c.C;
    }
}

// The capacitor worked out for a frequency is written with the digits that give that
// frequency back.
TEST_F(Calculations, CapacitorTextGivesTheFrequencyBack)
{
    TypeRA("19999");
    TypeRB("19999");
    TypeC("1");
    // The resistors must be accepted as the previous set first. Typed together with the frequency,
    // they would win in DetectChange and the frequency would be recalculated instead of the
    // capacitor.
    WithPopups(0, OnRecalculate);
    TypeFrequency("1206");
    WithPopups(0, OnRecalculate);
    EXPECT_EQ(TextC.str(), "0.0000199");
    EXPECT_EQ(PreviousC.str(), "0.0000199");
    double c = 0;
    TextToDecimalEntry0(TextC, 1, c);
    // Reads the capacitor back from its text alone: 0.0000199 µF with 59997 kΩ gives about 1206.1
    // Hz, well inside the half percent allowed.
    EXPECT_NEAR(1.44 / ((19999e3 + 2 * 19999e3) * c / 1e6), 1206, 1206 * 0.005);
}

// Kinds: 0 nothing changed, 1 the parts, 2 the frequency, 3 the duty cycle, 4 frequency and duty
// cycle together. A set TooSmallFlag forces kind 1 whatever the texts say. The last row repeats
// the first, so a kind left over from the row before would show.
TEST_F(Calculations, DetectChangeKinds)
{
    struct Case {
        const char *RA, *Frequency, *Duty;
        int TooSmall;
        int Kind;
    } cases[] = {
        {"1", "480.000", "66.6666", 0, 0}, {"2", "480.000", "66.6666", 0, 1},
        {"1", "1000", "66.6666", 0, 2},    {"1", "480.000", "75", 0, 3},
        {"2", "480.000", "75", 0, 3},    // the duty cycle wins over the parts
        {"2", "1000", "66.6666", 0, 1},  // the parts win over the frequency
        {"1", "1000", "75", 0, 4},         {"2", "1000", "75", 0, 4},
        {"1", "480.000", "66.6666", 1, 1}, {"1", "1000", "75", 1, 1},
        {"1", "480.000", "66.6666", 0, 0},
    };
    for (const Case& c : cases) {
        TextRA = c.RA;
        TextFrequency = c.Frequency;
        TextDutyCycle = c.Duty;
        TooSmallFlag = c.TooSmall;
        DetectChange();
        EXPECT_EQ(ChangeKind, c.Kind)
            << c.RA << " " << c.Frequency << " " << c.Duty << " " << c.TooSmall;
    }
    // Letters compare without regard to case.
    PreviousC = "1e0";
    TextC = "1E0";
    TooSmallFlag = 0;
    DetectChange();
    EXPECT_EQ(ChangeKind, 0);
}

const char* const Components = "Updated parameters based on new values for Ra, Rb, or C.";
const char* const Frequency = "Updated parameters based on new value for frequency.";
// The trailing space and carriage return belong to the text, since the status lines are compared
// whole.
const char* const Duty = "Updated parameters based on new value for duty cycle. \r";

// Gives the status lines in the order they were drawn, including those since painted over or
// erased. What is still visible has to be checked on the pixels.
std::vector<std::string> StatusLines()
{
    std::vector<std::string> lines;
    for (const TDrawn& c : DrawnCalls())
        if (c.Service == SvcText && c.Args[0] == 84 && c.Args[1] == 467)
            lines.push_back(c.Text);
    return lines;
}

TEST_F(Calculations, DispatchRunsOneCalculationWithItsStatusLine)
{
    struct Case {
        int Kind;
        std::vector<std::string> Lines;
        int FormRedraws;
    } cases[] = {
        {0, {}, 0},     {1, {Components}, 0},      {2, {Frequency}, 0},
        {3, {Duty}, 1}, {4, {Frequency, Duty}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // Both new values are set for every kind and ChangeKind is forced, so the row shows which
        // of them the dispatcher uses. Kind 2 must leave the duty cycle alone, and kind 3 the
        // frequency.
        RealFrequency = 1000;
        RealDutyCycle = 75;
        ChangeKind = c.Kind;
        WithPopups(0, DispatchRecalculation);
        EXPECT_EQ(StatusLines(), c.Lines) << c.Kind;
        EXPECT_EQ(Count(SvcButtonBar, {17, 9}), c.FormRedraws) << c.Kind;  // RECALCULATE at (8, 9)
        EXPECT_EQ(ColourAt(SvcText), c.Kind ? ColourIndex(13) : -2);
    }
    // Kind 4: C from the frequency, then the resistors from the duty cycle; the duty
    // cycle's line replaces the frequency's.
    EXPECT_EQ(TextC.str(), "0.48000");
    // The resistors match those worked out at 480 Hz: the new C has taken up the whole frequency
    // change, as 1440 / (1000 x 0.48) is again 3 kΩ.
    EXPECT_EQ(TextRB.str(), "0.750");
    EXPECT_EQ(TextRA.str(), "1.50");
    // The strip wiped between the two lines covers columns 73 to 591 and rows 464 to 477.
    EXPECT_EQ(Count(SvcFillRect, {73, 464, 519, 14}), 1);
}

TEST_F(Calculations, RefusedFrequencyPutsThePreviousSetBack)
{
    // Refused by the frequency range, and by the capacitor worked out from it.
    struct Case {
        const char* Typed;
        const char* Popup;
    } cases[] = {
        {"5000000", "Frequency is out or range for \r"},
        {"0.0000009", "Frequency is out or range for \r"},
        {"0.0001", "The  selected  parameter will \r"},
    };
    // The first two frequencies are refused outright. 0.0001 Hz passes that check, but needs 1440
    // / (3 x 0.0001) = 4,800,000 µF, so the capacitor is refused.
    for (const auto& [typed, popup] : cases) {
        SetUp();
        TypeFrequency(typed);
        // A duty cycle is typed as well, so that a dispatcher that carried on after the refusal
        // would change RA and RB and draw a line.
        TypeDutyCycle("75");
        ChangeKind = 4;
        WithPopups(1, DispatchRecalculation);
        ASSERT_EQ(PopupTexts().size(), 1u);
        EXPECT_TRUE(StartsWith(PopupTexts()[0], popup)) << typed;
        EXPECT_EQ(Count(SvcSaveBlock, {40, 43, 33, 14}), 1);
        // Only the frequency's own popup, told apart by its first letter, is expected to clear
        // these cells.
        EXPECT_EQ(Count(SvcClearCells, {16, 3, 25, 9}), *popup == 'F' ? 1 : 0);
        // The previous set, with no "Updated" line and no duty cycle worked on it.
        EXPECT_EQ(TextFrequency.str(), "480.000");
        EXPECT_EQ(TextDutyCycle.str(), "66.6666");
        EXPECT_EQ(TextRA.str(), "1");
        EXPECT_EQ(TextRB.str(), "1");
        EXPECT_DOUBLE_EQ(RealFrequency, 480);
        EXPECT_TRUE(StatusLines().empty());
    }
}

using ResultsPanel = ParameterSetTest;

// The on time picks the unit for both times, so an off time of 2000 µs stays in µS beside an on
// time of 500. Milliseconds start at 1000 µs and seconds at 1,000,000; 100 minutes still show as
// minutes, 100.1 as hours. Numbers are cut to six decimals: 100 s is 1.666666 min. \xE6 is the
// micro sign of code page 437.
TEST_F(ResultsPanel, TimesInTheUnitOfTheOnTime)
{
    struct Case {
        double On, Off;
        const char *Unit, *OnText, *OffText;
    } cases[] = {
        {1388.8888888888889, 694.44444444444446, "Hz\r\r%\r\rmS\r\rmS\r", "1.388888", "0.694444"},
        {999.9, 10, "Hz\r\r%\r\r\xE6S\r\r\xE6S\r", "999.900000", "10.000000"},
        {1000, 1000, "Hz\r\r%\r\rmS\r\rmS\r", "1.000000", "1.000000"},
        {1000000, 1, "Hz\r\r%\r\rSec.\r\rSec.", "1.000000", "0.000001"},
        {100e6, 50e6, "Hz\r\r%\r\rMin.\r\rMin.", "1.666666", "0.833333"},
        {6000e6, 1e6, "Hz\r\r%\r\rMin.\r\rMin.", "100.000000", "0.016666"},
        {6006e6, 3600e6, "Hz\r\r%\r\rHrs.\r\rHrs.", "1.668333", "1.000000"},
        {500, 2000, "Hz\r\r%\r\r\xE6S\r\r\xE6S\r", "500.000000", "2000.000000"},
    };
    for (const Case& c : cases) {
        DrawnCalls().clear();
        OnTimeUs = c.On;
        OffTimeUs = c.Off;
        ShowResults();
        const auto units = TextsAt(28, 28);
        ASSERT_FALSE(units.empty());
        // The last text drawn at this place is the one left on the screen.
        EXPECT_EQ(units.back(), c.Unit) << c.On;
        EXPECT_EQ(TextsAt(32, 13), std::vector<std::string>{c.OnText}) << c.On;
        EXPECT_EQ(TextsAt(34, 13), std::vector<std::string>{c.OffText}) << c.On;
        // The conversion to the shown unit must not touch the stored times: they are saved with
        // the set and shown again later in microseconds.
        EXPECT_EQ(OnTimeUs, c.On);
        EXPECT_EQ(OffTimeUs, c.Off);
        EXPECT_EQ(Count(SvcRectangle, {99, 254, 220, 265}), 1);
        EXPECT_EQ(Count(SvcRectangle, {99, 270, 220, 281}), 1);
        EXPECT_EQ(DrvGetColor(), ColourIndex(1));
    }
}

TEST_F(ResultsPanel, LookOfTheStartValues)
{
    // The tests here that read pixels back load the fonts first; the others look only at the
    // recorded calls and the variables.
    LoadDriverFonts();
    ShowResults();
    SaveScreenPng(LOOK_PNG_DIR "/results_panel.png");
    // The ON time's frame in colour 1, the numbers inside it in colour 1.
    EXPECT_EQ(Screen().Pixel(99, 254), 0);
    EXPECT_EQ(Screen().Pixel(220, 281), 0);
    bool ink = false;
    for (int y = 256; y < 264; ++y)
        for (int x = 104; x < 168; ++x)
            ink = ink || Screen().Pixel(x, y) == 0;
    EXPECT_TRUE(ink);
}

using RecalculateCycle = ParameterSetTest;

TEST_F(RecalculateCycle, WithoutEditsOnePassAndTheSetSavedUnchanged)
{
    WithPopups(0, OnRecalculate);
    // The on time's frame serves as the counter of panel redraws, one for each ShowResults.
    EXPECT_EQ(Count(SvcRectangle, {99, 254, 220, 265}), 1);  // one ShowResults
    EXPECT_TRUE(StatusLines().empty());
    EXPECT_EQ(RedoFlag.str(), "no");
    EXPECT_EQ(PreviousRA.str(), "1");
    EXPECT_EQ(PreviousFrequency.str(), "480.000");
    EXPECT_EQ(PreviousDutyCycle.str(), "66.6666");
    EXPECT_NEAR(PreviousOnTime, 1388.8888889, 1e-6);
}

TEST_F(RecalculateCycle, AcceptedChangeBecomesThePreviousSet)
{
    TypeDutyCycle("75");
    WithPopups(0, OnRecalculate);
    EXPECT_EQ(StatusLines(), std::vector<std::string>{Duty});
    // The calculated parts are saved too, not just the typed duty cycle. Otherwise the next
    // DetectChange would take them for an edit.
    EXPECT_EQ(PreviousRA.str(), "1.50");
    EXPECT_EQ(PreviousRB.str(), "0.750");
    EXPECT_EQ(PreviousDutyCycle.str(), "75");
    EXPECT_NEAR(PreviousOnTime, 0.75 * 1e6 / 480, 1e-6);
}

// At 50 % RB = 1.5, which leaves RA = 3 - 2 x 1.5 = 0, so the set is refused. The second pass then
// runs on the restored set, finds no change and saves it again.
TEST_F(RecalculateCycle, RefusedChangeRestoresThePreviousSetAndRunsASecondPass)
{
    TypeDutyCycle("50");
    WithPopups(1, OnRecalculate);
    // Pass one, the restore, pass two.
    EXPECT_EQ(Count(SvcRectangle, {99, 254, 220, 265}), 3);
    EXPECT_EQ(TextDutyCycle.str(), "66.6666");
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_DOUBLE_EQ(RealRA, 1);
    EXPECT_DOUBLE_EQ(RealDutyCycle, 200.0 / 3);  // the value saved, not its cut text's
    EXPECT_NEAR(OnTimeUs, 1388.8888889, 1e-6);
    EXPECT_DOUBLE_EQ(DutyFraction, 2.0 / 3);  // the restored set's, as the panel shows
    EXPECT_EQ(PreviousDutyCycle.str(), "66.6666");
}

// After a warning has put the previous set back, no "Updated" line stays below the window.
TEST_F(RecalculateCycle, RestoredSetLeavesNoStatusLine)
{
    LoadDriverFonts();
    struct Case {
        // A null text leaves that field as it is; RA's text is typed into RB as well.
        const char *RA, *C, *Frequency, *Duty;
        const char* Line;  // the line drawn by the calculation
        bool Restored;
    } cases[] = {
        {nullptr, "0.00001", nullptr, nullptr, Components, true},  // frequency out of range
        {nullptr, nullptr, nullptr, "50", Duty, true},
        {nullptr, nullptr, nullptr, "30", Duty, true},
        {nullptr, nullptr, nullptr, "100", Duty, true},
        {nullptr, nullptr, "1000", "30", Duty, true},
        {"0.001", "0.00005", nullptr, nullptr, nullptr, true},  // too small: put back at once
        {nullptr, nullptr, nullptr, "75", Duty, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // With 0.00001 µF the frequency would be 1440 / (3 x 0.00001) = 48 MHz, with 30 % RA would
        // be negative, and with 100 % RB would be 0.
        if (c.RA) {
            TypeRA(c.RA);
            TypeRB(c.RA);
        }
        if (c.C)
            TypeC(c.C);
        if (c.Frequency)
            TypeFrequency(c.Frequency);
        if (c.Duty)
            TypeDutyCycle(c.Duty);
        const std::string label = std::string(c.C ? c.C : "") + " " + (c.Duty ? c.Duty : "");
        WithPopups(c.Restored ? 1 : 0, OnRecalculate);
        EXPECT_EQ(TextRA.str(), c.Restored ? "1" : "1.50") << label;
        const std::vector<std::string> lines = StatusLines();
        // The line was drawn even where the set is put back afterwards, so this checks the
        // calculation that ran, and the pixels below check that its line is gone.
        EXPECT_EQ(lines.empty() ? "" : lines.back(), c.Line ? c.Line : "") << label;
        bool ink = false;
        // Scans exactly the strip that is wiped for a status line. Only the accepted 75 % may
        // leave ink there.
        for (int y = 464; y <= 477; ++y)
            for (int x = 73; x <= 591; ++x)
                ink = ink || Screen().Pixel(x, y) != BackgroundIndex;
        EXPECT_EQ(ink, !c.Restored) << label;
    }
}

TEST_F(RecalculateCycle, RefusedComponentsGiveBackTheRestoredDutyFraction)
{
    // RB stays 1, so the duty cycle is 20000 / 20001, or 99.995 %. The frequency is 1440 / (20001
    // x 999999), about 7e-8 Hz. The first popup lets the set through to the second check, which
    // refuses it.
    TypeRA("19999");
    TypeC("999999");
    WithPopups(2, OnRecalculate);  // near 100 %, then the frequency far too low
    ExpectPopups({" The duty cycle of your circuit is \rtoo near the  100 %",
                  "The selected components will produce"},
                 "RA 19999, C 999999");
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_EQ(TextC.str(), "1");
    EXPECT_NEAR(OnTimeUs, 1388.8888889, 1e-6);
    EXPECT_DOUBLE_EQ(DutyFraction, 2.0 / 3);  // the scope follows the restored set
    EXPECT_EQ(PreviousRA.str(), "1");
}

TEST_F(RecalculateCycle, RestoreCutsThePreviousTextsToTheFields)
{
    PreviousRA = "123456789012";
    // The saved values disagree with their texts on purpose: a restore that parsed the texts would
    // give other numbers. RA's field takes nine characters and the frequency's fourteen.
    PreviousRealRA = 2.5;
    PreviousFrequency = "12345678901234567";
    PreviousRealFrequency = 1000;
    PreviousOnTime = 5;
    PreviousOffTime = 7;
    RestoreParameters();
    EXPECT_EQ(TextRA.str(), "123456789");
    EXPECT_EQ(TextFrequency.str(), "12345678901234");
    EXPECT_EQ(RealRA, 2.5);  // the values saved, the texts not read again
    EXPECT_EQ(RealFrequency, 1000);
    EXPECT_EQ(OnTimeUs, 5);
    EXPECT_EQ(OffTimeUs, 7);
    EXPECT_EQ(TextsAt(32, 13), std::vector<std::string>{"5.000000"});
}

TEST_F(RecalculateCycle, RestoreBringsBackTheSavedSetExactly)
{
    // A calculated duty cycle just above 50 %, whose cut text reads as exactly 50.
    TypeRA("0.003");
    TypeRB("1499.99");
    // The duty cycle is 1499.993 / 2999.983, or 50.00005 %, and the four decimals of the text drop
    // the part above 50.
    CalcFromComponents();
    ASSERT_EQ(TextDutyCycle.str(), "50.0000");
    SaveParameters();
    const double saved[] = {RealRA,        RealRB,   RealC,    RealFrequency,
                            RealDutyCycle, OnTimeUs, OffTimeUs};
    // Moves the parts, the duty cycle and both times away from the saved set, so that the restore
    // has something to undo.
    TypeRA("2");
    TypeC("0.5");
    TypeDutyCycle("75");
    CalcFromDutyCycle();
    RestoreParameters();
    const double restored[] = {RealRA,        RealRB,   RealC,    RealFrequency,
                               RealDutyCycle, OnTimeUs, OffTimeUs};
    // Compares bit patterns, so even the smallest rounding on the way through the save and the
    // restore fails.
    for (std::size_t i = 0; i < std::size(saved); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(restored[i]), std::bit_cast<uint64_t>(saved[i])) << i;
    EXPECT_EQ(TextRA.str(), "0.003");
    EXPECT_EQ(TextDutyCycle.str(), "50.0000");
    // So the set that passed the warnings passes them again: only the near-50 advice.
    RedoFlag = "no";
    DrawnCalls().clear();
    // Read from the text, the duty cycle would be exactly 50 and the set would be refused like a
    // typed 50 %. The saved value is just above it, so the warning only advises and RedoFlag stays
    // "no".
    WithPopups(1, RunRangeWarnings);
    ExpectPopups({" The duty cycle of your circuit is \rtoo near the  50 %"}, "restored");
    EXPECT_EQ(RedoFlag.str(), "no");
}

}  // namespace
