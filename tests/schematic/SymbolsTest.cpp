// Part symbols: texts, hit rectangles and end points of the two-lead parts, the timer's
// pins, the transistor, the op-amp and where the other symbols leave the current point.
#include <algorithm>
#include <optional>

#include "tests/schematic/SchematicFixture.h"

namespace {

// How a text's x follows from its width: its left edge, its right edge or its centre.
enum class Anchor { Left, Right, Centre };

// Where a text is expected. X counts from the edge or centre named by A, while Y is compared with
// the recorded y as it stands, so only x depends on the width of the text.
struct TTextAt {
    int X;
    Anchor A;
    int Y;
};

// Turns an anchored x into the left edge that the log records; tw is the width of the text in the
// font it was drawn with. With X = 84 and tw = 12, Right gives 72. With X = 108 and tw = 15,
// Centre gives 108 - 7 = 101, as the half is rounded down.
int LeftEdge(const TTextAt& at, int tw)
{
    switch (at.A) {
    case Anchor::Left: return at.X;
    case Anchor::Right: return at.X - tw;
    // Centre is handled as the default, so each path returns a value.
    default: return at.X - tw / 2;
    }
}

// Its right edge lies left of its left edge, so it equals none of the expected hit rectangles and
// shows that a slot was not written.
const TRect Sentinel = Rect(-1, -2, -3, -4);

// One token with all it should leave behind. An empty NameAt or ValueAt is itself an expectation:
// the test counts the texts and fails if one was drawn that the row does not name.
struct TTwoLeadCase {
    std::string Token;  // drawn from P = (90, 108)
    bool Values;
    std::optional<TTextAt> NameAt;
    std::optional<TTextAt> ValueAt;
    // Index into PartRects: a resistor uses its own number, capacitor 1 uses slot 0. With -1 the
    // Hit field is not looked at.
    int Slot;  // -1: no hit rectangle
    TRect Hit;
    TPoint End;
};

// Grid 9 x 9: horizontal rectangles take 27 * (9 div 6) = 27, vertical ones (27 * 9) div 6 = 40.
const TRect ResistorDown = Rect(86, 121, 94, 148), ResistorUp = Rect(86, 68, 94, 95);
// The near edge lies 13 pixels from P and the far edge 27: right gives 90 + 13 = 103 to 90 + 27 =
// 117, left gives 90 - 27 = 63 to 90 - 13 = 77. Left stays below Right even when the part is drawn
// leftwards.
const TRect ResistorRight = Rect(103, 104, 117, 112), ResistorLeft = Rect(63, 104, 77, 112);
// Same extent along the lead as the resistors, but 10 pixels to either side of it instead of 4.
const TRect CapacitorDown = Rect(80, 121, 100, 148), CapacitorUp = Rect(80, 68, 100, 95);
const TRect CapacitorRight = Rect(103, 98, 117, 118), CapacitorLeft = Rect(63, 98, 77, 118);

// P comes from "M1010": x = 10 * 9 = 90, y = 10 * 9 + 18 = 108, the 18 being the two rows of
// offset. Resistors and capacitors end 36 pixels further on, diodes and LEDs 24, so "RVDL1" ends
// at 108 + 36 = 144 and "dVDL1" at 108 + 24 = 132.
const TTwoLeadCase TwoLeadCases[] = {
    // resistors, scaled offsets s20 = 23
    {"RVDL1", false, TTextAt{84, Anchor::Right, 122}, {}, 1, ResistorDown, {90, 144}},
    {"RVDL1",
     true,
     TTextAt{84, Anchor::Right, 108},
     TTextAt{84, Anchor::Right, 128},
     1,
     ResistorDown,
     {90, 144}},
    {"RVDR2", false, TTextAt{96, Anchor::Left, 122}, {}, 2, ResistorDown, {90, 144}},
    {"RVDR2",
     true,
     TTextAt{96, Anchor::Left, 108},
     TTextAt{96, Anchor::Left, 128},
     2,
     ResistorDown,
     {90, 144}},
    {"RVUL1", false, TTextAt{84, Anchor::Right, 86}, {}, 1, ResistorUp, {90, 72}},
    {"RVUL1",
     true,
     TTextAt{84, Anchor::Right, 62},
     TTextAt{84, Anchor::Right, 92},
     1,
     ResistorUp,
     {90, 72}},
    {"RVUR3",
     true,
     TTextAt{96, Anchor::Left, 62},
     TTextAt{96, Anchor::Left, 92},
     3,
     ResistorUp,
     {90, 72}},
    {"RHRU2", false, TTextAt{108, Anchor::Centre, 85}, {}, 2, ResistorRight, {126, 108}},
    {"RHRU2",
     true,
     TTextAt{108, Anchor::Centre, 62},
     TTextAt{113, Anchor::Centre, 88},
     2,
     ResistorRight,
     {126, 108}},
    {"RHLU2",
     true,
     TTextAt{72, Anchor::Centre, 62},
     TTextAt{67, Anchor::Centre, 88},
     2,
     ResistorLeft,
     {54, 108}},
    {"RHRD1", false, TTextAt{113, Anchor::Centre, 113}, {}, 1, ResistorRight, {126, 108}},
    {"RHLD1",
     true,
     TTextAt{67, Anchor::Centre, 113},
     TTextAt{67, Anchor::Centre, 123},
     1,
     ResistorLeft,
     {54, 108}},
    // a resistor numbered 4 has no value, but its name moves as if it had one
    {"RVDR4", true, TTextAt{96, Anchor::Left, 108}, {}, 4, ResistorDown, {90, 144}},
    // sides that carry no texts still record the rectangle
    {"RHRL1", true, {}, {}, 1, ResistorRight, {126, 108}},
    {"RVDU1", true, {}, {}, 1, ResistorDown, {90, 144}},
    // orientation and direction that do not match draw nothing
    {"RVRD1", true, {}, {}, -1, {}, {90, 108}},
    {"RHUL1", true, {}, {}, -1, {}, {90, 108}},
    // capacitors, s20 = 23 and s16 = 19; only C1 records a rectangle, into slot 0
    {"CVDL1", false, TTextAt{80, Anchor::Right, 122}, {}, 0, CapacitorDown, {90, 144}},
    {"CVDL1",
     true,
     TTextAt{80, Anchor::Right, 105},
     TTextAt{80, Anchor::Right, 124},
     0,
     CapacitorDown,
     {90, 144}},
    {"CVDR2",
     true,
     TTextAt{100, Anchor::Left, 105},
     TTextAt{100, Anchor::Left, 124},
     -1,
     {},
     {90, 144}},
    {"CVUL1", false, TTextAt{80, Anchor::Right, 86}, {}, 0, CapacitorUp, {90, 72}},
    {"CVUR1",
     true,
     TTextAt{100, Anchor::Left, 73},
     TTextAt{100, Anchor::Left, 92},
     0,
     CapacitorUp,
     {90, 72}},
    {"CHRU1", false, TTextAt{108, Anchor::Centre, 85}, {}, 0, CapacitorRight, {126, 108}},
    {"CHRU3",
     true,
     TTextAt{108, Anchor::Centre, 66},
     TTextAt{108, Anchor::Centre, 85},
     -1,
     {},
     {126, 108}},
    {"CHLD1",
     true,
     TTextAt{72, Anchor::Centre, 116},
     TTextAt{72, Anchor::Centre, 126},
     0,
     CapacitorLeft,
     {54, 108}},
    {"CHLL1", true, {}, {}, 0, CapacitorLeft, {54, 108}},
    // diodes and LEDs: names only, never a value or a rectangle
    {"dVDL1", true, TTextAt{84, Anchor::Right, 118}, {}, -1, {}, {90, 132}},
    {"dVUR2", false, TTextAt{96, Anchor::Left, 92}, {}, -1, {}, {90, 84}},
    {"dHRU1", false, TTextAt{102, Anchor::Centre, 88}, {}, -1, {}, {114, 108}},
    {"dHLD1", false, TTextAt{78, Anchor::Centre, 114}, {}, -1, {}, {66, 108}},
    {"dHUD1", false, {}, {}, -1, {}, {90, 108}},
    {"lVDL1", false, TTextAt{80, Anchor::Right, 118}, {}, -1, {}, {90, 132}},
    {"lVUR1", false, TTextAt{100, Anchor::Left, 92}, {}, -1, {}, {90, 84}},
    {"lHRU1", false, TTextAt{102, Anchor::Centre, 86}, {}, -1, {}, {114, 108}},
    {"lHLD1", false, TTextAt{78, Anchor::Centre, 118}, {}, -1, {}, {66, 108}},
};

// Builds the expected name from the first and fifth characters, so "lVDL1" gives "LED1". Case
// matters in the first one. The digit is copied as it is, so a row numbered 0 would not fit here:
// the interpreter shows that part as 10.
std::string NameOf(const std::string& token)
{
    const std::string prefix = token[0] == 'R'   ? "R"
                               : token[0] == 'C' ? "C"
                               : token[0] == 'd' ? "D"
                                                 : "LED";
    return prefix + token.substr(4, 1);
}

}  // namespace

using Symbols = SchematicTest;

// Each row is drawn by itself from P, then its texts are used up in drawing order, value before
// name, and the slots, pen and brush are compared.
TEST_F(Symbols, TwoLeadPartsPlaceTextsAndRecordRectangles)
{
    for (const TTwoLeadCase& c : TwoLeadCases) {
        SCOPED_TRACE(c.Token + (c.Values ? " with values" : " without values"));
        R1 = 2885.39;
        R2 = 5770.78;
        R3 = 0;
        C1 = 1e-7;
        C2 = 1e-8;
        C3 = 1e-6;
        // Drawing writes only the slots of the parts it meets, so without this refill a rectangle
        // from the previous row would still be there and be taken for this row's.
        std::fill(std::begin(PartRects), std::end(PartRects), Sentinel);
        ASSERT_TRUE(Draw({"M1010 " + c.Token}, c.Values));
        const auto texts = Texts();
        // Index of the next text not yet accounted for; it moves on only when the row expects a
        // text.
        size_t next = 0;
        if (c.ValueAt) {
            // Must be an ASSERT, since the next line indexes the vector; a failure ends the whole
            // test, not just this row.
            ASSERT_LT(next, texts.size());
            const TTextRecord& v = texts[next++];
            EXPECT_NE(v.Line.find("color=#ff0000"), std::string::npos) << v.Line;
            // The width is measured from the text that was really drawn, so the position is
            // checked without fixing the wording of the value here.
            EXPECT_EQ(Point(v.X, v.Y),
                      Point(LeftEdge(*c.ValueAt, DrawingTextWidth(v.Text)), c.ValueAt->Y));
        }
        if (c.NameAt) {
            ASSERT_LT(next, texts.size());
            const TTextRecord& n = texts[next++];
            EXPECT_EQ(n.Text, NameOf(c.Token));
            EXPECT_NE(n.Line.find("color=#000000"), std::string::npos) << n.Line;
            EXPECT_EQ(Point(n.X, n.Y),
                      Point(LeftEdge(*c.NameAt, DrawingTextWidth(n.Text)), c.NameAt->Y));
        }
        // Catches surplus texts. For a row such as "RHRL1", with neither text, it demands that
        // nothing was written at all.
        EXPECT_EQ(next, texts.size());
        // Looks at all five slots, so a rectangle that lands in a wrong slot fails as well as a
        // missing one.
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(PartRects[slot], slot == c.Slot ? c.Hit : Sentinel) << "slot " << slot;
        EXPECT_EQ(Canvas()->PenPos(), c.End);
        // Diodes fill their triangle with a black brush, so this holds for them only if white is
        // put back afterwards.
        EXPECT_EQ(Canvas()->Brush->Color, clWhite);
    }
}

TEST_F(Symbols, ValueTextsFollowTheDesign)
{
    R1 = 2885.39;
    C1 = 4.7e-11;
    ASSERT_TRUE(Draw({"M1010 RVDL1 M2010 RVDL3 M3010 CVDL1"}, true));
    TextOf("2.885K");
    TextOf("  N/A");  // R3 is never set
    TextOf("47pF");
}

TEST_F(Symbols, OutlinesInLocalCoordinates)
{
    // Drawing up maps (u, v) to (x + v, y - u).
    ASSERT_TRUE(Draw({"M1010 RVUR1"}));
    // Keeps only the coordinates: "LineTo " is 7 characters long, and in "LineTo 90 102 pen=..."
    // the " pen" starts at 13, which leaves the 6 characters "90 102".
    std::vector<std::string> zigzag;
    for (const auto& l : Calls("LineTo"))
        zigzag.push_back(l.substr(7, l.find(" pen") - 7));
    // From (90, 108) the first stroke has u = 6, v = 0 and ends at (90, 102); the next has u = 8,
    // v = 3 and ends at (93, 100). The last, u = 36, reaches the end point (90, 72).
    EXPECT_EQ(zigzag, (std::vector<std::string>{"90 102", "93 100", "87 96", "93 92", "87 88",
                                                "93 84", "87 80", "90 78", "90 72"}));
    // The capacitor drawn left: two plates across the lead, 3 pixels apart.
    ASSERT_TRUE(Draw({"M1010 CHLU1"}));
    // Drawn left, u is subtracted from x: the plates stand at 90 - 16 = 74 and 90 - 19 = 71, the
    // far lead ends at 90 - 36 = 54. The list holds the ends of the strokes only, as Calls leaves
    // out the MoveTo lines.
    EXPECT_EQ(Calls("LineTo"), (std::vector<std::string>{
                                   "LineTo 74 108 pen=#000000/1", "LineTo 74 115 pen=#000000/1",
                                   "LineTo 71 115 pen=#000000/1", "LineTo 54 108 pen=#000000/1"}));
    // The diode's triangle points the way it is drawn, filled black.
    ASSERT_TRUE(Draw({"M1010 dVDL1"}));
    // The first point is the tip, 16 pixels below the start; the base lies 8 below it and reaches
    // 4 to each side.
    EXPECT_EQ(Calls("Polygon"),
              std::vector<std::string>{"Polygon 90,124 86,116 94,116 pen=#000000/1 brush=#000000"});
}

// The token is the same for each package; only TimerKind changes the pin numbers and the title.
// The box and its leads stay where they are.
TEST_F(Symbols, TimerPinNumbersForEachPackage)
{
    struct Case {
        uint8_t Kind;
        std::vector<std::string> Pins;
        std::string Title;
    };
    // Pins are listed in slot order: three on the left from the bottom up, two on top, one on the
    // right, two at the bottom. Both 556 rows have 14 and 7 in slots 5 and 7, because the two
    // timers share their supply pins.
    const Case cases[] = {
        {0, {"2", "6", "7", "4", "8", "3", "1", "5"}, "555"},
        {2, {"6", "2", "1", "4", "14", "5", "7", "3"}, "556A"},
        {3, {"8", "12", "13", "10", "14", "9", "7", "11"}, "556B"},
    };
    // Box points of the eight slots for "M1620" on the 9 x 9 grid.
    const TPoint box[8] = {{153, 198}, {153, 162}, {153, 126}, {180, 99},
                           {216, 99},  {243, 162}, {216, 225}, {180, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        TimerKind = c.Kind;
        ASSERT_TRUE(Draw({"M1620 5551R"}));
        // Has to come before the switch to Arial: the helper selects the drawing font on the same
        // canvas, and the pin widths below would then be measured in the wrong font.
        const int th = DrawingTextHeight("0206070408030105");  // the same for any digits
        Canvas()->Font->Name = "Arial";
        Canvas()->Font->SetSize(9);
        const auto texts = Texts();
        // Eight pin numbers and then the title, in that order; the indexing below relies on it.
        ASSERT_EQ(texts.size(), 9u);
        for (int i = 0; i < 8; ++i) {
            const TTextRecord& t = texts[static_cast<size_t>(i)];
            EXPECT_EQ(t.Text, c.Pins[static_cast<size_t>(i)]);
            EXPECT_NE(t.Line.find("font=Arial"), std::string::npos) << t.Line;
            EXPECT_NE(t.Line.find("color=#000080"), std::string::npos) << t.Line;
            const int tw = Canvas()->TextWidth(t.Text);
            const int px = box[i].X, py = box[i].Y;
            TPoint at;
            // Left pins start one text width inside the box, but the two-digit pins 12 and 13 of
            // the 556B only a third: with tw = 12 that is 153 + 4 = 157. The right pin ends half a
            // width before the edge. Top and bottom pins keep a quarter of the text height from
            // theirs: with th = 12 a bottom pin starts at 225 - 15 = 210 and ends at 222.
            if (i < 3)
                at = {c.Kind == 3 && i > 0 ? px + tw / 3 : px + tw, py - th / 2};
            else if (i < 5)
                at = {px - tw / 2, py + th / 4};
            else if (i == 5)
                at = {px - (3 * tw) / 2, py - th / 2};
            else
                at = {px - tw / 2, py - (5 * th) / 4};
            EXPECT_EQ(Point(t.X, t.Y), at) << "slot " << i + 1;
        }
        EXPECT_EQ(texts[8].Text, c.Title);
        EXPECT_NE(texts[8].Line.find("font=Technical"), std::string::npos);
        EXPECT_NE(texts[8].Line.find("color=#ff0000"), std::string::npos);
        // Leads: left side outward to column 0, top up a row, output right, bottom down.
        for (const char* lead : {"LineTo 144 198", "LineTo 144 126", "LineTo 180 90",
                                 "LineTo 252 162", "LineTo 216 234", "LineTo 180 234"})
            EXPECT_NE(std::find_if(Log.begin(), Log.end(),
                                   [&](const std::string& l) { return l.rfind(lead, 0) == 0; }),
                      Log.end())
                << lead;
    }
}

TEST_F(Symbols, TransistorFacingAndPolarity)
{
    struct Case {
        std::string Token;
        // Only the start of the recorded line, so pen and brush of the arrow are not compared.
        std::string Arrow;
        TPoint End;
        int NameX;  // the name's centre
    };
    // The arrows facing left mirror those facing right about x = 90: 108 becomes 72 and 121
    // becomes 59. The name centres do not mirror, being 90 + 9 = 99 and 90 - 4 = 86, so each row
    // carries its own.
    const Case cases[] = {
        {"tRP1V", "Polygon 108,108 108,95 121,108", {126, 144}, 99},
        {"tRN1x", "Polygon 126,126 112,126 126,112", {126, 144}, 99},
        {"tLN2x", "Polygon 54,126 68,126 54,112", {54, 144}, 86},
        {"tLP2x", "Polygon 72,108 72,95 59,108", {54, 144}, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Token);
        ASSERT_TRUE(Draw({"M1010 " + c.Token}));
        const auto polygons = Calls("Polygon");
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0].substr(0, c.Arrow.size()), c.Arrow);
        const std::string name = "T" + c.Token.substr(3, 1);
        const TTextRecord t = TextOf(name);
        EXPECT_EQ(t.X, c.NameX - DrawingTextWidth(name) / 2);
        // The text's lower edge sits 3 pixels above the current row: a height of 14 puts its top
        // at 91 and its bottom at 105.
        EXPECT_EQ(t.Y, 108 - 3 - DrawingTextHeight(name));
        EXPECT_EQ(Canvas()->PenPos(), c.End);
        EXPECT_EQ(Canvas()->Brush->Color, clWhite);
    }
    // Up or down left over from a two-lead part: nothing, the pen goes to the current point.
    ASSERT_TRUE(Draw({"M1010 RVUL1 M2010 tUN1x"}));
    EXPECT_TRUE(Calls("Polygon").empty());
    // The one text is the resistor's name; the transistor leaves out its name along with its
    // outline.
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Canvas()->PenPos(), Point(180, 108));
}

TEST_F(Symbols, OpAmpInputsAndOutput)
{
    // Lower input as the current point, pointing left: the plus mark there, red, first.
    ASSERT_TRUE(Draw({"M1010 ODLLX"}));
    // The end of the log, from the triangle's first stroke on. The second input lies 12 pixels
    // above the first, at 96, so the tip and the output are on the middle row, 102, and the output
    // ends at 90 - 36 = 54.
    const std::vector<std::string> expected = {"LineTo 90 87 pen=#000000/1",
                                               "LineTo 59 102 pen=#000000/1",
                                               "LineTo 90 117 pen=#000000/1",
                                               "LineTo 90 108 pen=#000000/1",
                                               "MoveTo 59 102",
                                               "LineTo 54 102 pen=#000000/1",
                                               "MoveTo 86 108",
                                               "LineTo 81 108 pen=#ff0000/1",
                                               "MoveTo 84 106",
                                               "LineTo 84 111 pen=#ff0000/1",
                                               "MoveTo 86 96",
                                               "LineTo 81 96 pen=#000000/1",
                                               "MoveTo 54 102"};
    EXPECT_EQ(std::vector<std::string>(Log.end() - expected.size(), Log.end()), expected);
    EXPECT_EQ(Canvas()->PenPos(), Point(54, 102));
    // Plus away from the current point: the minus mark comes first, in the pen then in force.
    ASSERT_TRUE(Draw({"M1010 HBLUE ODRUX HBLCK"}));
    // Here the current point is the upper input, so the other one is at 108 + 12 = 120 and the
    // output at 114. The plus mark sets its own red, while the minus mark takes the blue from
    // "HBLUE". "HBLCK" records no line, so the output's MoveTo is still the last.
    const std::vector<std::string> marks = {"MoveTo 94 108", "LineTo 99 108 pen=#0000ff/1",
                                            "MoveTo 94 120", "LineTo 99 120 pen=#ff0000/1",
                                            "MoveTo 96 118", "LineTo 96 123 pen=#ff0000/1",
                                            "MoveTo 126 114"};
    EXPECT_EQ(std::vector<std::string>(Log.end() - marks.size(), Log.end()), marks);
    // Neither the red of the plus mark nor the blue may remain in the pen.
    EXPECT_EQ(Canvas()->Pen->Color, clBlack);
}

// The current point, from which the next symbol starts, and the canvas pen are separate: after
// "spXXX" they are (90, 54) and (98, 73). The pen can be read directly, the current point only
// through a symbol drawn after it.
TEST_F(Symbols, WhereTheOtherSymbolsLeaveCurrentPointAndPen)
{
    struct Case {
        std::string Token;
        TPoint Current;
        std::optional<TPoint> Pen;  // when it does not depend on a text
    };
    const Case cases[] = {
        {"cXXXX", {180, 108}, {}},
        {"jXXXX", {90, 108}, {}},
        {"rXXXX", {90, 162}, TPoint{90, 162}},
        {"xp116", {171, 90}, TPoint{171, 90}},
        {"xaXXX", {171, 108}, TPoint{171, 108}},
        {"swXXX", {90, 45}, TPoint{90, 45}},
        {"spXXX", {90, 54}, TPoint{98, 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Token);
        ASSERT_TRUE(Draw({"M1010 " + c.Token}));
        if (c.Pen) {
            EXPECT_EQ(Canvas()->PenPos(), *c.Pen);
        }
        EXPECT_EQ(Canvas()->Brush->Color, clWhite);
        // A ground symbol shows the current point: its first stroke starts 8 pixels left.
        ASSERT_TRUE(Draw({"M1010 " + c.Token + " GXXXX"}));
        const auto moves = Calls("MoveTo");
        // Guards the unsigned subtraction below. The ground symbol makes three strokes, each with
        // its own MoveTo, so the third from the end begins its first stroke; for "xaXXX" that is
        // "MoveTo 163 108".
        ASSERT_GE(moves.size(), 3u);
        EXPECT_EQ(moves[moves.size() - 3],
                  "MoveTo " + std::to_string(c.Current.X - 8) + " " + std::to_string(c.Current.Y));
    }
    // The counter and the flip-flop leave the pen at the end of their last text.
    ASSERT_TRUE(Draw({"M1010 cXXXX"}));
    // The text is centred on 135 and the pen stops at its right end. The two width terms are not
    // the same as adding half a width: for 55 they give 135 - 27 + 55 = 163, not 162.
    EXPECT_EQ(Canvas()->PenPos(),
              Point(135 - DrawingTextWidth("4020/4040") / 2 + DrawingTextWidth("4020/4040"), 54));
    ASSERT_TRUE(Draw({"M1010 jXXXX"}));
    // Only the text height enters: the last text ends at x = 150 whatever its width, and is
    // centred on y = 144.
    EXPECT_EQ(Canvas()->PenPos(), Point(150, 144 - DrawingTextHeight("Q") / 2));
}
