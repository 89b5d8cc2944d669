// The range warnings on a calculated set: refusals restore the previous set and ask for
// another pass, advice keeps the set, notes mark the main screen.
#include "tests/dos/ParameterSetFixture.h"

#include "dos/Colours.h"
#include "dos/RangeWarnings.h"

namespace {

using RangeWarnings = ParameterSetTest;

// Beginnings of the popup texts, long enough to tell them apart. Several share their first line,
// so these run on past the \r into the second. The uneven blanks are part of the texts.
const char* const DutyZero = " The duty cycle of your circuit is \rset exactly   0 % .";
const char* const DutyFifty = " The  duty cycle of your circuit is \rset to 50%.";
const char* const DutyHundred = " The duty cycle of your circuit is \rset exactly 100 % .";
const char* const DutyAbove100 = " The duty cycle of your circuit can \r";
const char* const DutyNear50 = " The duty cycle of your circuit is \rtoo near the  50 %";
const char* const DutyNear100 = " The duty cycle of your circuit is \rtoo near the  100 %";
const char* const DutyBelow50 = " The duty cycle  of your circuit is \rset to less than 50%.";
const char* const NearZero = "     A  resistor  value  has been \r";
const char* const ResistorA = "The calculated value for Resistor A \r";
const char* const ResistorB = "The calculated value for Resistor B \r";
const char* const Capacitor = "The  selected  parameter will \r";
const char* const FrequencyRange = "The selected components will produce \r";

TEST_F(RangeWarnings, TypedDutyCyclesThroughTheCycle)
{
    struct Case {
        const char* Typed;
        std::vector<const char*> Popups;
        // Tells advice from refusal: a kept duty cycle also becomes the previous one, a refused
        // one gives way to the start set's 66.6666.
        bool Kept;
        double Fraction;  // DUTY FRACTION at the end
    } cases[] = {
        {"50", {DutyFifty}, false, 2.0 / 3},  // every refusal: from the restored duty cycle
        {"100", {DutyHundred}, false, 2.0 / 3},
        {"100.5", {DutyAbove100}, false, 2.0 / 3},
        {"50.01", {DutyNear50, NearZero}, false, 2.0 / 3},
        {"50.5", {DutyNear50}, true, 0.505},
        {"51", {}, true, 0.51},
        {"99.5", {DutyNear100}, true, 0.995},
        {"99.4", {}, true, 0.994},
        {"30", {DutyBelow50}, false, 2.0 / 3},
    };
    // At 50.01 two popups come in turn: the advice about 50 % alone would keep the set, but the
    // resistor refusal after it brings the old one back. At 50.5 the advice stands alone and the
    // value stays.
    for (const Case& c : cases) {
        // A kept case changes the previous set, so each case starts afresh; otherwise the next
        // refusal would restore 50.5 and not 66.6666.
        SetUp();
        TypeDutyCycle(c.Typed);
        WithPopups(static_cast<int>(c.Popups.size()), OnRecalculate);
        ExpectPopups(c.Popups, c.Typed);
        EXPECT_EQ(TextDutyCycle.str(), c.Kept ? c.Typed : "66.6666") << c.Typed;
        EXPECT_EQ(PreviousDutyCycle.str(), c.Kept ? c.Typed : "66.6666") << c.Typed;
        // The text shows four decimals, but the fraction must come from the full value: 0.666666
        // would miss 2/3 by far more than the tolerance.
        EXPECT_NEAR(DutyFraction, c.Fraction, 1e-12) << c.Typed;
        // Holds after refusals too, because OnRecalculate runs the extra pass itself before it
        // returns.
        EXPECT_EQ(RedoFlag.str(), "no");
    }
}

TEST_F(RangeWarnings, InfinityOverTheRAEntryBeforeTheHundredPercentPopup)
{
    LoadDriverFonts();
    TypeDutyCycle("100");
    WithPopups(1, OnRecalculate, "warning_hundred_");
    // The form draws TEXT RA there as well: the sign, until the restore brings back "1".
    const auto over = TextsAt(8, 11);
    // Three stages are expected at this cell, in order: the bare sign at least once, the sign
    // padded with blanks exactly once, then "1" from the restored set.
    EXPECT_EQ(std::count(over.begin(), over.end(), "\xEC      "), 1);
    const auto sign = std::find(over.begin(), over.end(), "\xEC      ");
    EXPECT_GT(sign - over.begin(), 0);
    EXPECT_TRUE(std::all_of(over.begin(), sign, [](const std::string& t) { return t == "\xEC"; }));
    EXPECT_TRUE(std::all_of(sign + 1, over.end(), [](const std::string& t) { return t == "1"; }));
    for (const TDrawn& c : DrawnCalls()) {  // the number texts of NaN and infinity
        EXPECT_EQ(c.Text.find("NAN"), std::string::npos) << c.Text;
        EXPECT_EQ(c.Text.find("INF"), std::string::npos) << c.Text;
    }
    EXPECT_EQ(Count(SvcClearCells, {17, 6, 19, 8}), 1);
    // The sign alone in the field while the popup is open.
    int ink = 0;
    for (int y = 64; y < 72; ++y)
        for (int x = 8 * 11; x < 8 * 20; ++x)
            ink += ShotPixel(0, x, y) != BackgroundIndex;
    EXPECT_GT(ink, 0);
    // From column 12 on the field must be empty, which shows that the padding wiped what stood
    // behind the sign.
    for (int y = 64; y < 72; ++y)
        for (int x = 8 * 12; x < 8 * 20; ++x)
            EXPECT_EQ(ShotPixel(0, x, y), BackgroundIndex) << x << "," << y;
}

TEST_F(RangeWarnings, BelowFiftyOffersTheInvertedDutyCycle)
{
    LoadDriverFonts();
    TypeDutyCycle("30");
    WithPopups(1, OnRecalculate, "warning_below50_");
    // Popup rows 15 to 38, columns 40 to 78: the numbers at its cells (8, 18) and (11, 4).
    EXPECT_EQ(TextsAt(23, 58), std::vector<std::string>{"30.000"});
    EXPECT_EQ(TextsAt(26, 44), std::vector<std::string>{"70.000"});
    // The mirror of the typed value: 100 - 30.
    EXPECT_DOUBLE_EQ(InvertedDuty, 70);
    bool green = false;
    for (int y = 8 * 23; y < 8 * 24; ++y)
        for (int x = 8 * 58; x < 8 * 64; ++x)
            green = green || ShotPixel(0, x, y) == ColourIndex(10);
    EXPECT_TRUE(green);
}

TEST_F(RangeWarnings, SetValuesJudgedInOnePass)
{
    // Most rows sit in pairs on either side of a limit: C passes at 999999 and is refused at
    // 1000000, the frequency passes at 5000001 and is refused at 5000001.5. With a previous RB of
    // 30000, refusing RA brings that RB back, and the check that follows in the same pass refuses
    // it as well.
    struct Case {
        double RA, RB, C, Frequency, Duty;
        const char* PreviousRB;
        std::vector<const char*> Popups;
    } cases[] = {
        {1, 1, 1, 480, 0, "1", {DutyZero}},
        {1, 1, 1, 480, 66.6, "1", {}},
        {0.0009, 1, 1, 480, 66.6, "1", {NearZero}},
        {1, -0.5, 1, 480, 66.6, "1", {NearZero}},
        {19999, 19999, 1, 480, 66.6, "1", {}},
        {25000, 1, 1, 480, 66.6, "1", {ResistorA}},
        {25000, 1, 1, 480, 66.6, "30000", {ResistorA, ResistorB}},
        {1, 1, 999999, 480, 66.6, "1", {}},
        {1, 1, 1000000, 480, 66.6, "1", {Capacitor}},
        {1, 1, 0.00001, 480, 66.6, "1", {}},
        {1, 1, 0.000009, 480, 66.6, "1", {Capacitor}},
        {1, 1, 1, 5000001, 66.6, "1", {}},
        {1, 1, 1, 0.0000005, 66.6, "1", {}},
        {1, 1, 1, 5000001.5, 66.6, "1", {FrequencyRange}},
        {1, 1, 1, 0.0000004, 66.6, "1", {FrequencyRange}},
    };
    for (const Case& c : cases) {
        SetUp();
        Saved(PreviousRB, PreviousRealRB, c.PreviousRB);
        RealRA = c.RA;
        RealRB = c.RB;
        RealC = c.C;
        RealFrequency = c.Frequency;
        RealDutyCycle = c.Duty;
        // Set by hand, because the checks are called directly here and not from the recalculation
        // loop. For the same reason a refusal leaves "yes" standing below.
        RedoFlag = "no";
        // std::to_string prints six decimals, so the smallest frequencies look alike in a failure
        // message; the other numbers identify the case.
        const std::string label = std::to_string(c.RA) + " " + std::to_string(c.RB) + " " +
                                  std::to_string(c.C) + " " + std::to_string(c.Frequency) + " " +
                                  std::to_string(c.Duty);
        WithPopups(static_cast<int>(c.Popups.size()), RunRangeWarnings);
        ExpectPopups(c.Popups, label);
        EXPECT_EQ(RedoFlag.str(), c.Popups.empty() ? "no" : "yes") << label;
        if (!c.Popups.empty()) {
            EXPECT_DOUBLE_EQ(RealRA, 1) << label;  // the previous set is back
        }
        // The drawing colour must end up the same whether or not a popup was drawn.
        EXPECT_EQ(DrvGetColor(), ColourIndex(1)) << label;
    }
}

// Whether the cell shows ink: any pixel off the background, or of the given index.
bool CellInked(int Row, int Column, int Index = -1)
{
    for (int y = 8 * Row; y < 8 * Row + 8; ++y)
        for (int x = 8 * Column; x < 8 * Column + 8; ++x) {
            const int p = Screen().Pixel(x, y);
            // A negative Index asks for ink of whatever colour.
            if (Index < 0 ? p != BackgroundIndex : p == Index)
                return true;
        }
    return false;
}

TEST_F(RangeWarnings, SmallResistorNoteComesAndGoes)
{
    LoadDriverFonts();
    TypeRA("0.05");
    WithPopups(0, OnRecalculate);
    // The star belongs to row 8 alone: RB, still 1, gets none in row 11.
    EXPECT_EQ(TextsAt(8, 24), std::vector<std::string>{"*"});
    EXPECT_TRUE(TextsAt(11, 24).empty());
    EXPECT_EQ(TextsAt(26, 4), std::vector<std::string>{"* Small Resistors, Scale Values up."});
    EXPECT_TRUE(CellInked(8, 24, ColourIndex(7)));
    EXPECT_TRUE(CellInked(26, 6));
    SaveScreenPng(LOOK_PNG_DIR "/warning_small_resistor.png");

    // The log grows from call to call, so without this the star of the first pass would be found
    // again.
    DrawnCalls().clear();
    TypeRA("1");
    WithPopups(0, OnRecalculate);
    EXPECT_TRUE(TextsAt(8, 24).empty());
    // The log proves that no star was drawn anew, the pixels that the old one was erased.
    EXPECT_FALSE(CellInked(8, 24));
    EXPECT_FALSE(CellInked(26, 6));
}

TEST_F(RangeWarnings, LeakageNotes)
{
    LoadDriverFonts();
    TypeRA("2000");
    TypeRB("2000");
    WithPopups(0, OnRecalculate);
    // One recalculation draws the line twice. The round brackets make two equal strings.
    EXPECT_EQ(TextsAt(36, 11),
              std::vector<std::string>(2, "Capacitor C must be a low leakage type."));
    EXPECT_TRUE(CellInked(36, 12, ColourIndex(8)));

    DrawnCalls().clear();
    TypeC("150");
    WithPopups(0, OnRecalculate);
    // Other texts may have been drawn here earlier in the pass; the last one is what remains
    // visible. The assertion guards back(), which must not be called on an empty vector.
    const auto notes = TextsAt(36, 11);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "Capacitor must be a low leakage type.");
    SaveScreenPng(LOOK_PNG_DIR "/warning_leakage.png");
    // Only the shorter capacitor line stays: nothing past its last character.
    EXPECT_FALSE(CellInked(36, 11 + 38));

    DrawnCalls().clear();
    TypeRA("1");
    TypeRB("1");
    TypeC("1");
    WithPopups(0, OnRecalculate);
    // Column 12 was inked by both earlier notes, so a blank cell means the note is gone.
    EXPECT_FALSE(CellInked(36, 12));
}

}  // namespace

namespace {

// Events in turn; before the events named in Looks it dumps the screen to a PNG.
class TLookScript : public TInputSource {
public:
    // Each look pairs the index of the event it precedes with a file name. An index equal to the
    // number of events is never reached, as the script throws first.
    TLookScript(std::vector<TInputEvent> Events,
                std::vector<std::pair<std::size_t, std::string>> Looks)
        : FEvents(std::move(Events)), FLooks(std::move(Looks))
    {
    }
    TInputEvent WaitEvent() override
    {
        // Throwing ends a program that waits for more input than planned, instead of reading past
        // the vector.
        if (FNext == FEvents.size())
            throw TInputExhausted("look script ran out");
        for (const auto& [at, name] : FLooks)
            if (at == FNext) {
                SaveScreenPng(std::string(LOOK_PNG_DIR) + "/" + name);
                FShots.emplace_back(Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight);
            }
        return FEvents[FNext++];
    }
    // Polling takes nothing, so the indices in Looks depend on WaitEvent() alone.
    bool PollEvent(TInputEvent&) override { return false; }
    std::size_t Taken() const { return FNext; }
    const std::vector<std::vector<uint8_t>>& Shots() const { return FShots; }

private:
    std::vector<TInputEvent> FEvents;
    std::vector<std::pair<std::size_t, std::string>> FLooks;
    std::size_t FNext = 0;
    std::vector<std::vector<uint8_t>> FShots;
};

TEST(ThroughTheProgram, DutyCycleBelowFiftyIsRefusedAndTheStartSetComesBack)
{
    LoadDriverFonts();
    std::vector<TInputEvent> events{KeyEscape(), MousePress(8 * 13 + 2, 8 * 30 + 3),
                                    MouseRelease(8 * 13 + 2, 8 * 30 + 3), KeyEvent(ScanEnd, 0)};
    // The old text "66.6666" has seven characters; the surplus backspaces meet an empty field and
    // must do no harm.
    for (int i = 0; i < 14; ++i)
        events.push_back(KeyBackspace());
    events.push_back(KeyChar('3'));
    events.push_back(KeyChar('0'));
    events.push_back(MousePress(8 * 12, 8 * 17 + 4));  // RECALCULATE
    events.push_back(MouseRelease(8 * 12, 8 * 17 + 4));
    // The size before the push is the index of the coming event, so the look falls while the popup
    // is still open.
    const std::size_t ready = events.size();
    events.push_back(KeyEnter());  // READY of the refusal
    const std::size_t again = events.size();
    events.push_back(MousePress(8 * 12, 8 * 23 + 4));  // QUIT
    events.push_back(MouseRelease(8 * 12, 8 * 23 + 4));
    // The script gets its own copy, which leaves events intact for the count after the run.
    TLookScript script(events,
                       {{ready, "program_duty30_popup.png"}, {again, "program_duty30_after.png"}});
    SetInputSource(&script);
    EXPECT_EQ(ProgramMain(), 0);
    SetInputSource(nullptr);
    EXPECT_EQ(script.Taken(), events.size());
    EXPECT_EQ(TextDutyCycle.str(), "66.6666");
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_EQ(PreviousDutyCycle.str(), "66.6666");
    // Guards the access to the first picture below.
    ASSERT_EQ(script.Shots().size(), 2u);
    // The refused duty cycle in colour 10 in the popup's blank (screen row 23, column 58).
    bool shown = false;
    for (int y = 8 * 23; y < 8 * 24; ++y)
        for (int x = 8 * 58; x < 8 * 64; ++x)
            shown = shown || script.Shots()[0][y * ScreenWidth + x] == ColourIndex(10);
    EXPECT_TRUE(shown);
}

}  // namespace
