// The entry checks run before a recalculation: minus signs, limits, the components'
// product and the frequency range, each with its popup and its put-back or clamp.
#include "tests/dos/ParameterSetFixture.h"

#include "dos/Colours.h"
#include "dos/EntryChecks.h"

namespace {

using EntryChecks = ParameterSetTest;

// A minus sign anywhere in a resistor or capacitor text is refused: "1-5" and "0.-1" both go back
// to "1". Each refused row changes one entry, so exactly one popup may appear.
TEST_F(EntryChecks, MinusSignsArePutBack)
{
    struct Case {
        void (*Type)(const char*);
        const char* Typed;
        const char* Popup;  // empty: no popup
        RtText* Entry;
        const char* After;
    } cases[] = {
        {TypeRA, "1-5", "R  must be a positive real number. The \r\rentry", &TextRA, "1"},
        {TypeRB, "-2", "R  must be a positive real number. The \r\rentry", &TextRB, "1"},
        {TypeC, "0.-1", "C  must be a positive real number. The \r\rentry", &TextC, "1"},
        {TypeDutyCycle, "-50", "Duty  cycle  must  be a positive real \r", &TextDutyCycle,
         "66.6666"},
        {TypeFrequency, "-100", "   Frequency must  be a positive real \r", &TextFrequency,
         "480.000"},
        {TypeFrequency, "100-5", "", &TextFrequency, "100-5"},  // only its first character counts
    };
    for (const Case& c : cases) {
        // Runs again for each row so that neither the entry typed nor the windows counted for one
        // case carry over into the next.
        SetUp();
        c.Type(c.Typed);
        const bool refused = *c.Popup != '\0';
        WithPopups(refused ? 1 : 0, ValidateEntries);
        EXPECT_EQ(c.Entry->str(), c.After) << c.Typed;
        if (refused) {
            ASSERT_EQ(PopupTexts().size(), 1u);
            EXPECT_TRUE(StartsWith(PopupTexts()[0], c.Popup)) << c.Typed;
            EXPECT_EQ(Count(SvcTitledWindow), 1);
        }
        // Expected for refused and accepted entries alike: ValidateEntries leaves the drawing in
        // colour 1 either way.
        EXPECT_EQ(DrvGetColor(), ColourIndex(1));
    }
    // Reads what the last row left behind, so "100-5" has to stay last in the table. Its text is
    // kept whole while its value stops at the minus sign, giving 100.
    EXPECT_DOUBLE_EQ(RealFrequency, 100);
}

// The saved values carry more digits than their texts, so a put-back that read the text again
// would be caught: RA would come back as 0.002 instead of 0.0029999. The rows reach the put-back
// through a minus sign, a value below the lower limit and one above the upper limit.
TEST_F(EntryChecks, PutBackEntriesTakeTheirSavedValues)
{
    struct Case {
        void (*Type)(const char*);
        const char* Typed;
        void (*Check)();
        // Points at the live variable, so it shows the typed value once Type has run; the expected
        // value therefore has to be copied before that.
        const double* Real;
        const RtText* Entry;
    } cases[] = {
        {TypeRA, "-1", ValidateEntries, &RealRA, &TextRA},
        {TypeRB, "-1", ValidateEntries, &RealRB, &TextRB},
        {TypeC, "-1", ValidateEntries, &RealC, &TextC},
        {TypeDutyCycle, "-1", ValidateEntries, &RealDutyCycle, &TextDutyCycle},
        {TypeFrequency, "-1", ValidateEntries, &RealFrequency, &TextFrequency},
        {TypeRA, "0.0009", CheckEnteredResistors, &RealRA, &TextRA},
        {TypeRA, "20000", CheckEnteredResistors, &RealRA, &TextRA},
        {TypeRB, "0.0009", CheckEnteredResistors, &RealRB, &TextRB},
        {TypeRB, "20000", CheckEnteredResistors, &RealRB, &TextRB},
    };
    for (const Case& c : cases) {
        SetUp();
        // A calculated set: each text cut from its value.
        TextRA = "0.002";
        RealRA = 0.0029999;
        TextRB = "0.750";
        RealRB = 0.7509999;
        TextC = "0.48000";
        RealC = 0.4800009;
        TextFrequency = "480.000";
        RealFrequency = 480.0009;
        TextDutyCycle = "66.6666";
        RealDutyCycle = 66.6666999;
        // Has to follow the assignments and precede the typing: the put-back takes the set saved
        // here, not the one SetUp left.
        SaveParameters();
        const double saved = *c.Real;
        const std::string text = c.Entry->str();
        c.Type(c.Typed);
        WithPopups(1, c.Check);
        // Compares exactly, since the value must be copied back and not worked out again.
        EXPECT_EQ(*c.Real, saved) << c.Typed;
        EXPECT_EQ(c.Entry->str(), text) << c.Typed;
    }
}

// Both entries are wrong in one run. The popups open in the same window cells, RA's first in
// colour 6, then RB's in colour 5, and each entry is put back on its own.
TEST_F(EntryChecks, TwoMinusSignsTwoPopupsInTurn)
{
    TypeRA("-1");
    TypeRB("-1");
    WithPopups(2, ValidateEntries);
    EXPECT_EQ(Count(SvcTitledWindow, {0, 7, 27, 17, 70}), 2);
    EXPECT_EQ(ColourAt(SvcTitledWindow, 0), ColourIndex(6));
    EXPECT_EQ(ColourAt(SvcTitledWindow, 1), ColourIndex(5));
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_EQ(TextRB.str(), "1");
    EXPECT_DOUBLE_EQ(RealRA, 1);
    EXPECT_DOUBLE_EQ(RealRB, 1);
    // The subscripts A and B after the "R" of the first line.
    int letters = 0;
    // Picks out the text drawn 18 pixels right of and 28 below the corner of the window at row 7,
    // column 27, that is at (234, 84). The count after the loop is needed because the loop would
    // also pass if nothing were drawn there.
    for (const TDrawn& c : DrawnCalls())
        if (c.Service == SvcText && c.Args[0] == 8 * 27 + 18 && c.Args[1] == 8 * 7 + 28) {
            EXPECT_EQ(c.Text, letters++ == 0 ? "A" : "B");
        }
    EXPECT_EQ(letters, 2);
}

// The limits 0.001 and 19999 are themselves allowed. A refused entry first takes its previous
// value, which is then tested against the lower limit only: "0" with the previous "0.0001" gives
// one popup, goes back to 0.0001, is still too small, gives a second popup and ends as ".001".
TEST_F(EntryChecks, ResistorLimits)
{
    struct Case {
        void (*Type)(const char*);
        const char* Typed;
        const char* Previous;  // of the same resistor
        int Popups;
        const char* After;
        double Value;
    } cases[] = {
        {TypeRA, "0.001", "1", 0, "0.001", 0.001},
        {TypeRA, "19999", "1", 0, "19999", 19999},
        {TypeRA, "0.0009", "1", 1, "1", 1},
        {TypeRA, "19999.5", "1", 1, "1", 1},
        {TypeRA, "0", "0.0001", 2, ".001", 0.001},      // the previous is too small as well
        {TypeRA, "25000", "30000", 1, "30000", 30000},  // a high one is not tested again
        {TypeRB, "0.0009", "1", 1, "1", 1},
        {TypeRB, "abc", "0", 2, ".001", 0.001},
        {TypeRB, "20000", "1", 1, "1", 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // The typing function tells which resistor the row is about, and so which previous value
        // to set and which entry to read.
        const bool ra = c.Type == TypeRA;
        if (ra)
            Saved(PreviousRA, PreviousRealRA, c.Previous);
        else
            Saved(PreviousRB, PreviousRealRB, c.Previous);
        c.Type(c.Typed);
        WithPopups(c.Popups, CheckEnteredResistors);
        EXPECT_EQ((ra ? TextRA : TextRB).str(), c.After) << c.Typed;
        EXPECT_DOUBLE_EQ(ra ? RealRA : RealRB, c.Value) << c.Typed;
        const auto texts = PopupTexts();
        if (c.Popups > 0) {
            EXPECT_TRUE(StartsWith(texts[0], "The current value for  R  is out \r")) << c.Typed;
        }
        if (c.Popups > 1) {
            EXPECT_TRUE(StartsWith(texts[1], "Both the current  and previous  values \r"))
                << c.Typed;
            EXPECT_EQ(ColourAt(SvcTitledWindow), (ra ? 5 : 6) - 1);
        }
    }
}

// The RA limit popup shows the last line of its text, "selected.", as the RB one does.
TEST_F(EntryChecks, ResistorLimitPopupsShowTheirLastLine)
{
    LoadDriverFonts();
    // The ninth line in popup row 9 (screen row 27, from column 41) while READY waits.
    const auto lastLine = [this](void (*Type)(const char*)) {
        SetUp();
        Type("0.0009");
        WithPopups(1, CheckEnteredResistors);
        std::vector<uint8_t> pixels;
        // Copies 8 pixel rows by 10 character cells, enough for the nine characters of
        // "selected.".
        for (int y = 8 * 27; y < 8 * 28; ++y)
            for (int x = 8 * 41; x < 8 * 51; ++x)
                pixels.push_back(ShotPixel(0, x, y));
        return pixels;
    };
    const std::vector<uint8_t> rb = lastLine(TypeRB);
    // An area of one single colour would mean that no text was drawn, and two blank areas would
    // still compare as equal below.
    EXPECT_NE(std::count(rb.begin(), rb.end(), rb.front()), std::ptrdiff_t(rb.size()));
    EXPECT_EQ(lastLine(TypeRA), rb);
}

TEST_F(EntryChecks, RatioTooNearFiftyRestoresTheSet)
{
    TypeRA("0.001");
    TypeRB("19999");
    WithPopups(1, CheckEnteredResistors);
    ASSERT_EQ(PopupTexts().size(), 1u);
    EXPECT_TRUE(StartsWith(PopupTexts()[0], "The selected resistors will produce \r"));
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_EQ(TextRB.str(), "1");

    // One ten-thousandth of a percent above the limit passes.
    SetUp();
    TypeRA("0.01");
    TypeRB("1000");
    WithPopups(0, CheckEnteredResistors);
}

// Unlike the resistors, a capacitor that is too large is not put back to its previous value but
// set to the limit, in text and value. The limit itself raises no popup.
TEST_F(EntryChecks, CapacitorClampedToItsLimit)
{
    TypeC("999999");
    WithPopups(0, ClampCapacitor);
    TypeC("5000000");
    WithPopups(1, ClampCapacitor);
    EXPECT_EQ(TextC.str(), "999999");
    EXPECT_DOUBLE_EQ(RealC, 999999);
    EXPECT_TRUE(StartsWith(PopupTexts()[0], "The current value  for  C  is \r"));
    DetectChange();
    EXPECT_EQ(ChangeKind, 1);
}

// Both ends, 0.5 and 120, belong to the range; this check lets values above 100 through.
TEST_F(EntryChecks, DutyCycleRange)
{
    struct Case {
        const char* Typed;
        bool Refused;
    } cases[] = {
        {"0.5", false},
        {"120", false},
        {"0.4", true},
        {"120.5", true},
    };
    for (const Case& c : cases) {
        SetUp();
        TypeDutyCycle(c.Typed);
        WithPopups(c.Refused ? 1 : 0, CheckEnteredDuty);
        EXPECT_EQ(TextDutyCycle.str(), c.Refused ? "66.6666" : c.Typed);
        if (c.Refused) {
            EXPECT_EQ(RealDutyCycle, DutyBeforeEdit);  // the value from before the form run
            EXPECT_EQ(ColourAt(SvcTitledWindow), ColourIndex(2));
        }
        EXPECT_EQ(DrvGetColor(), ColourIndex(1));
    }
}

TEST_F(EntryChecks, TooSmallProductRestoresBeforeItsPopup)
{
    TypeRA("0.001");
    TypeRB("0.001");
    TypeC("0.00005");
    WithPopups(1, CheckTooSmall);
    EXPECT_EQ(TooSmallFlag, 1);
    EXPECT_EQ(TextRA.str(), "1");
    EXPECT_EQ(TextC.str(), "1");
    EXPECT_TRUE(StartsWith(PopupTexts()[0], "The resistor and capacitor values \r"));
    // The results panel of the restore is drawn before the popup saves the screen.
    std::size_t frame = 0, popup = 0;
    // Keeps the first rectangle and the last matching block save. Index 0 stands for "not found"
    // in both, so the two comparisons below also fail if either call is missing.
    for (std::size_t i = 0; i < DrawnCalls().size(); ++i) {
        const TDrawn& c = DrawnCalls()[i];
        if (c.Service == SvcRectangle && !frame)
            frame = i;
        if (c.Service == SvcSaveBlock && c.Args[0] == 36 && c.Args[1] == 41)
            popup = i;
    }
    EXPECT_GT(frame, 0u);
    EXPECT_LT(frame, popup);
    // Still gives 1 although the restore has already put the entries back.
    DetectChange();
    EXPECT_EQ(ChangeKind, 1);

    // The next run clears the flag.
    WithPopups(0, CheckTooSmall);
    EXPECT_EQ(TooSmallFlag, 0);
}

// Both limits are allowed, and the nearest values beyond them bring back 480.000. A null title
// marks an accepted frequency.
TEST_F(EntryChecks, FrequencyRange)
{
    struct Case {
        const char* Typed;
        const char* Title;
    } cases[] = {
        {"5000000", nullptr},
        {"5000000.5", " FREQUENCY TOO HIGH "},
        {"0.0000001", nullptr},
        {"0.00000009", " FREQUENCY TOO LOW "},
    };
    for (const Case& c : cases) {
        SetUp();
        TypeFrequency(c.Typed);
        WithPopups(c.Title ? 1 : 0, CheckEnteredFrequency);
        EXPECT_EQ(TextFrequency.str(), c.Title ? "480.000" : c.Typed);
        if (c.Title) {
            for (const TDrawn& d : DrawnCalls())
                if (d.Service == SvcTitledWindow) {
                    EXPECT_EQ(d.Text, c.Title);
                }
            EXPECT_EQ(ColourAt(SvcTitledWindow), ColourIndex(10));
            EXPECT_EQ(Count(SvcClearCells, {16, 0, 28, 9}), 1);
        }
    }
}

TEST_F(EntryChecks, LookOfAnEntryErrorAndALimitPopup)
{
    LoadDriverFonts();
    TypeRA("-1");
    WithPopups(1, ValidateEntries, "check_entry_error_");
    // There is no SetUp in between: this popup is meant to be drawn in the colour the first check
    // left.
    TypeRB("0.0001");
    WithPopups(1, CheckEnteredResistors, "check_rb_low_");
    ASSERT_EQ(PopupShots().size(), 2u);
    // The entry error: its frame in colour 6, its text and the subscript in colour 5.
    EXPECT_EQ(ShotPixel(0, 8 * 27, 8 * 7), ColourIndex(6));
    // True as soon as one pixel in the rectangle, edges included, has the colour. It shows that
    // something was drawn there, not which letters.
    auto inked = [](int Shot, int X0, int Y0, int X1, int Y1, int Index) {
        for (int y = Y0; y <= Y1; ++y)
            for (int x = X0; x <= X1; ++x)
                if (ShotPixel(Shot, x, y) == Index)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 8 * 28, 8 * 10, 8 * 66, 8 * 10 + 7, ColourIndex(5)));
    // The cell around the subscript, which starts at (234, 84) and may reach down into row 11.
    EXPECT_TRUE(inked(0, 8 * 29, 84, 8 * 29 + 7, 95, ColourIndex(5)));
    // Starts at column 31 to keep clear of the subscript in column 29, which shares this row.
    EXPECT_FALSE(inked(0, 8 * 31, 8 * 11, 8 * 66, 8 * 11 + 7, ColourIndex(5)));  // the empty line
    // The RB limit: a block popup over rows 18 to 30, its text from row 19.
    EXPECT_TRUE(inked(1, 8 * 41, 8 * 19, 8 * 76, 8 * 19 + 7,
                      ColourIndex(1)));  // colour 1, left by ValidateEntries
}

}  // namespace
