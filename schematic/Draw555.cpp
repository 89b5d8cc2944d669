/*
 * Interprets lines of five-character tokens and draws the circuit they describe on a canvas.
 * DrawCircuit prepares the canvas, derives the grid from the area and passes each complete token
 * to RunToken, where the first character picks a wire, a symbol or a setting. Symbols start from a
 * shared current point, and many move it to their far end or output, so tokens chain and their
 * order matters. Directions, sides, part numbers and amplifier settings also persist between
 * tokens and between calls. A malformed number throws EConvertError, which ends the drawing and
 * makes DrawCircuit return false.
 */
#include "schematic/Draw555.h"

#include <string>
#include <string_view>
#include <vector>

#include "design/Global.h"
#include "design/Misc.h"

namespace {

// Drawing state of the interpreter and the symbols, kept from call to call.
int32_t CurX = 0;
// The current point is separate from the canvas pen position. Symbols that begin with LineTo start
// at the pen, while their other strokes are measured from here, so code that moves one usually has
// to move the other with MoveTo.
int32_t CurY = 0;
// Pixel position of grid column 0, row 0; DrawCircuit sets it to the top left corner of the area.
int32_t OriginX = 0;
int32_t OriginY = 0;
uint8_t Orientation = 0;  // 0 vertical, 1 horizontal
uint8_t Direction = 0;    // 0 left, 1 right, 2 up, 3 down
uint8_t LabelSide = 0;    // 0 left, 1 right, 2 above, 3 below
// Appears in the part's name and selects its value and hit rectangle slot. Two-lead tokens give 1
// to 10, transistor tokens 0 to 9, and the amplifier group copies FeedbackResistor here.
int32_t PartNumber = 0;
// Set by a P token and read by a later Q token, so P has to come first.
int32_t FeedbackResistor = 0;
bool TransistorPNP = false;
bool OpAmpPointsRight = false;
bool OpAmpPlusLower = false;
// False when the current point is the upper input of the amplifier, true when it is the lower one;
// the body and the output shift to match.
bool OpAmpRefLower = false;

constexpr uint8_t Vertical = 0;
constexpr uint8_t Horizontal = 1;
// Direction and LabelSide share these four codes, which lets SideLetter serve both; above is Up
// and below is Down.
constexpr uint8_t Left = 0;
constexpr uint8_t Right = 1;
constexpr uint8_t Up = 2;
constexpr uint8_t Down = 3;

// Tokens are separated by one character, so a line with all ten is at least 10 * 5 + 9 = 59
// characters long.
constexpr int TokenCount = 10;
constexpr size_t TokenLength = 5;

// A grid or number field that is not a decimal number.
struct EConvertError {};

// Optional leading blanks, an optional sign and at least one digit, nothing after.
int32_t StrToInt(std::string_view s)
{
    // Blanks are accepted only in front: " 7" gives 7, while "7 " throws. The fields passed in are
    // one or two characters long, so the sum below cannot overflow.
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    // Catches an empty field, one of blanks only and a lone sign, which would otherwise read as 0.
    if (i == s.size())
        throw EConvertError{};
    int32_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            throw EConvertError{};
        value = value * 10 + (s[i] - '0');
    }
    return negative ? -value : value;
}

// Side letters L, R, U, D as 0 to 3; -1 for any other letter.
int SideLetter(char c)
{
    switch (c) {
    case 'L': return Left;
    case 'R': return Right;
    case 'U': return Up;
    case 'D': return Down;
    default: return -1;
    }
}

void SetFromSideLetter(uint8_t& field, char c)
{
    // An unknown letter leaves the field as an earlier token set it, so a token can inherit a side
    // or direction.
    int side = SideLetter(c);
    if (side >= 0)
        field = static_cast<uint8_t>(side);
}

// Grid point of characters 2 to 5 of a token, in pixels; RowOffset adds two rows.
TPoint GridPoint(std::string_view token, bool RowOffset)
{
    // With the origin at (0, 0), GridX 10 and GridY 12, "M1005" is column 10, row 5: x = 100 and y
    // = 60, or 84 with the two extra rows.
    int32_t column = StrToInt(token.substr(1, 2));
    int32_t row = StrToInt(token.substr(3, 2));
    return {OriginX + column * GridX, OriginY + row * GridY + (RowOffset ? 2 * GridY : 0)};
}

void SetCurrent(TPoint p)
{
    CurX = p.X;
    CurY = p.Y;
}

// (x + a * GridX, y + b * GridY) from the current point.
TPoint G(int a, int b) { return {CurX + a * GridX, CurY + b * GridY}; }

void MoveTo(TCanvas* Canvas, TPoint p) { Canvas->MoveTo(p.X, p.Y); }
void LineTo(TCanvas* Canvas, TPoint p) { Canvas->LineTo(p.X, p.Y); }

void Line(TCanvas* Canvas, TPoint from, TPoint to)
{
    MoveTo(Canvas, from);
    LineTo(Canvas, to);
}

void Ellipse(TCanvas* Canvas, TPoint a, TPoint b) { Canvas->Ellipse(a.X, a.Y, b.X, b.Y); }
void Rectangle(TCanvas* Canvas, TPoint a, TPoint b) { Canvas->Rectangle(a.X, a.Y, b.X, b.Y); }

// Half ellipses between the grid offsets (a, b) and (a, b + 2), outline only: bulging
// right runs counter-clockwise from the lower end, bulging left from the upper end.
void BulgeRight(TCanvas* Canvas, int a, int b)
{
    // The box is centred on column a, so both end points lie on the ellipse. Swapping start and
    // end would draw the opposite half.
    TPoint box1 = G(a - 1, b), box2 = G(a + 1, b + 2), upper = G(a, b), lower = G(a, b + 2);
    Canvas->Arc(box1.X, box1.Y, box2.X, box2.Y, lower.X, lower.Y, upper.X, upper.Y);
}

void BulgeLeft(TCanvas* Canvas, int a, int b)
{
    TPoint box1 = G(a - 1, b), box2 = G(a + 1, b + 2), upper = G(a, b), lower = G(a, b + 2);
    Canvas->Arc(box1.X, box1.Y, box2.X, box2.Y, upper.X, upper.Y, lower.X, lower.Y);
}

// ---- Wires, terminals, grounds ------------------------------------------------------

void DrawGround(TCanvas* Canvas)
{
    // Three bars, 16, 8 and 2 pixels wide, fixed in size whatever the grid. The current point
    // stays put.
    const int x = CurX, y = CurY;
    Line(Canvas, {x - 8, y}, {x + 8, y});
    Line(Canvas, {x - 4, y + 3}, {x + 4, y + 3});
    Line(Canvas, {x - 1, y + 6}, {x + 1, y + 6});
}

void DrawGroundLead(TCanvas* Canvas)
{
    // Both wire segments have to be computed before SetCurrent, because G measures from the
    // current point. The ground symbol then hangs from the lower end.
    LineTo(Canvas, G(2, 0));
    LineTo(Canvas, G(2, 1));
    SetCurrent(G(2, 1));
    DrawGround(Canvas);
}

void DrawJunction(TCanvas* Canvas)
{
    const int x = CurX, y = CurY;
    Line(Canvas, {x - 1, y - 2}, {x + 1, y - 2});
    Line(Canvas, {x - 2, y - 1}, {x + 2, y - 1});
    Line(Canvas, {x - 2, y}, {x + 2, y});
    Line(Canvas, {x - 2, y + 1}, {x + 2, y + 1});
    Line(Canvas, {x - 1, y + 2}, {x + 1, y + 2});
    // Puts the pen back in the centre, so that a following LineTo leaves from the dot;
    // DrawAmplifierGroup and a D token after J depend on this.
    Canvas->MoveTo(x, y);
}

// Open terminal centred on (x, y), white inside.
void DrawTerminal(TCanvas* Canvas, int x, int y)
{
    // The ellipse is filled with the brush, so it hides whatever was drawn beneath it; a wire
    // leading to the centre has to be drawn before the terminal.
    Canvas->Ellipse(x - GridX / 2, y - GridY / 2, x + GridX / 2, y + GridY / 2);
}

void DrawLabel(TCanvas* Canvas, std::string_view token)
{
    SetFromSideLetter(LabelSide, token[1]);
    const std::string text(token.substr(2, 3));
    Canvas->Font->Color = clGreen;
    const int tw = Canvas->TextWidth(text), th = Canvas->TextHeight(text);
    // The gap grows with the text: for a label 18 pixels wide, Left spans CurX - 36 to CurX - 18,
    // and Right starts at CurX + 9. Above, the text box ends at the point; below, it starts half a
    // text height lower.
    switch (LabelSide) {
    case Left: Canvas->TextOut(CurX - 2 * tw, CurY - th / 2, text); break;
    case Right: Canvas->TextOut(CurX + tw / 2, CurY - th / 2, text); break;
    case Up: Canvas->TextOut(CurX - tw / 2, CurY - th, text); break;
    default: Canvas->TextOut(CurX - tw / 2, CurY + th / 2, text); break;
    }
    Canvas->Font->Color = clBlack;
}

// ---- Two-lead parts: resistor, capacitor, diode, LED --------------------------------

// Pixel of the local point (u along the drawing direction, v across it).
TPoint L(int u, int v)
{
    // Lets one outline serve all four directions: L(8, 3) is (CurX + 8, CurY + 3) drawing right
    // and (CurX + 3, CurY - 8) drawing up. The v axis is not flipped between opposite directions,
    // so positive v stays below a horizontal part and to the right of a vertical one.
    switch (Direction) {
    case Right: return {CurX + u, CurY + v};
    case Left: return {CurX - u, CurY + v};
    case Up: return {CurX + v, CurY - u};
    default: return {CurX + v, CurY + u};
    }
}

bool LeadsMatch()
{
    // Orientation and direction come from separate letters of a token and can disagree, such as
    // horizontal with up; DrawTwoLead then draws no part.
    if (Orientation == Horizontal)
        return Direction == Left || Direction == Right;
    return Direction == Up || Direction == Down;
}

// Where a part's value and name go (top-left corners), from the widths of both texts
// and whether values are shown. False for the two sides that carry no texts.
struct TPartTexts {
    TPoint Value;
    TPoint Name;
};
using TTextPlacer = bool (*)(int vw, int nw, bool sv, TPartTexts& at);

// x of a text beside a vertical part: gap pixels left or right of the lead.
int SideX(int gap, int tw) { return LabelSide == Left ? CurX - gap - tw : CurX + gap; }

// +1 drawing right, -1 drawing left.
int Along() { return Direction == Right ? 1 : -1; }

bool SideCarriesTexts()
{
    // Texts go beside the part, not on its leads: above or below a horizontal part, left or right
    // of a vertical one.
    return Orientation == Horizontal ? (LabelSide == Up || LabelSide == Down)
                                     : (LabelSide == Left || LabelSide == Right);
}

bool ResistorTexts(int vw, int nw, bool sv, TPartTexts& at)
{
    if (!SideCarriesTexts())
        return false;
    const int x = CurX, y = CurY, s20 = Scaled(20);
    if (Orientation == Horizontal) {
        const int a = Along();
        // Above the part, sv counts as 0 or 1 and lifts the name by one text row to make room for
        // the value. Drawing right from (100, 100) with Scaled(20) = 20, vw = 30 and nw = 12, the
        // value goes to (105, 80) and the name to (112, 60), or to (112, 80) when values are
        // hidden.
        if (LabelSide == Up)
            at = {{x + a * s20 - vw / 2, y - 20}, {x + a * 18 - nw / 2, y - s20 - sv * s20}};
        else
            at = {{x + a * s20 - vw / 2, y + 15}, {x + a * s20 - nw / 2, y + 5}};
    } else if (Direction == Up) {
        // With values shown, the name sits above the value; without them, it moves to a row near
        // the one the value would use. The drawing down case follows the same scheme.
        at = {{SideX(6, vw), y - 16}, {SideX(6, nw), sv ? y - 2 * s20 : y - 22}};
    } else {
        at = {{SideX(6, vw), y + 20}, {SideX(6, nw), sv ? y : y + 14}};
    }
    return true;
}

bool CapacitorTexts(int vw, int nw, bool sv, TPartTexts& at)
{
    if (!SideCarriesTexts())
        return false;
    const int x = CurX, y = CurY, s20 = Scaled(20), s16 = Scaled(16);
    if (Orientation == Horizontal) {
        // 18 is half of the 36 pixel length, so the texts are centred on the capacitor; the sign
        // follows the drawing direction.
        const int a = Along() * 18;
        if (LabelSide == Up)
            at = {{x + a - vw / 2, y - s20}, {x + a - nw / 2, y - s20 - sv * s16}};
        else
            at = {{x + a - vw / 2, y + 18}, {x + a - nw / 2, y + 8}};
    } else if (Direction == Up) {
        at = {{SideX(10, vw), y - 16}, {SideX(10, nw), sv ? y - s16 - 16 : y - 22}};
    } else {
        at = {{SideX(10, vw), y + 16}, {SideX(10, nw), sv ? y + 16 - s16 : y + 14}};
    }
    return true;
}

// Diode and LED names: the rows above and below a horizontal part, the gap beside a
// vertical one and the rows drawing up and down.
bool SemiconductorTexts(int nw, int above, int below, int gap, int up, int down, TPartTexts& at)
{
    if (!SideCarriesTexts())
        return false;
    const int x = CurX, y = CurY;
    // 12 is the middle of a 24 pixel part. The row arguments are signed offsets from the current
    // point, negative meaning higher on the canvas. Only the name is placed; at.Value keeps what
    // the caller put there.
    if (Orientation == Horizontal)
        at.Name = {x + Along() * 12 - nw / 2, LabelSide == Up ? y + above : y + below};
    else
        at.Name = {SideX(gap, nw), Direction == Up ? y + up : y + down};
    return true;
}

bool DiodeTexts(int, int nw, bool, TPartTexts& at)
{
    return SemiconductorTexts(nw, -20, 6, 6, -16, 10, at);
}

bool LEDTexts(int, int nw, bool, TPartTexts& at)
{
    return SemiconductorTexts(nw, -22, 10, 10, -16, 10, at);
}

// Hit rectangle of a resistor (across 3) or a capacitor (across 7): horizontal ones
// divide first, vertical ones multiply first.
TRect HitRect(int across)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    // The rectangle covers the body and leaves out the first one and a half grid cells of the
    // lead. For a resistor drawn right with GridX and GridY both 12, it runs from x + 18 to x + 54
    // and from y - 6 to y + 6. Each case lists the smaller coordinate first, whatever the
    // direction.
    switch (Direction) {
    case Right:
        return {x + (9 * gx) / 6, y - (across * gy) / 6, x + 27 * (gx / 6), y + (across * gy) / 6};
    case Left:
        return {x - 27 * (gx / 6), y - (across * gy) / 6, x - (9 * gx) / 6, y + (across * gy) / 6};
    case Up:
        return {x - (across * gx) / 6, y - (27 * gy) / 6, x + (across * gx) / 6, y - (9 * gy) / 6};
    default:
        return {x - (across * gx) / 6, y + (9 * gy) / 6, x + (across * gx) / 6, y + (27 * gy) / 6};
    }
}

void RecordPartRect(int slot, const TRect& r)
{
    // Resistor numbers 0 to 4 use the slot of the same number and capacitor 1 uses slot 0. Another
    // slot is ignored, which keeps the write inside those five entries.
    if (slot >= 0 && slot <= 4)
        PartRects[slot] = r;
}

void TextIfAny(TCanvas* Canvas, TPoint at, const std::string& text)
{
    if (!text.empty())
        Canvas->TextOut(at.X, at.Y, text);
}

// The steps all four share: the outline, the texts, the hit rectangle (slot < 0: none)
// and the move to the far end.
void DrawTwoLead(TCanvas* Canvas, const char* prefix, int length, void (*outline)(TCanvas*),
                 TTextPlacer place, const std::string& value, bool ShowValues, int slot, int across)
{
    // On a mismatch the current point stays, and the pen is brought back to it so that the next
    // symbol starts there.
    if (!LeadsMatch()) {
        Canvas->MoveTo(CurX, CurY);
        return;
    }
    // The outline has to start with the pen at the current point, because its first stroke is a
    // LineTo, or in the LED's case a filled shape followed by its own MoveTo.
    outline(Canvas);
    const std::string name = prefix + std::to_string(PartNumber);
    TPartTexts at{};
    // Widths are measured in the font now selected, so a font change has to come before this call.
    const bool placed = place(Canvas->TextWidth(value), Canvas->TextWidth(name), ShowValues, at);
    if (placed && ShowValues) {
        Canvas->Font->Color = clRed;
        TextIfAny(Canvas, at.Value, value);
    }
    Canvas->Font->Color = clBlack;
    if (placed)
        TextIfAny(Canvas, at.Name, name);
    if (slot >= 0)
        RecordPartRect(slot, HitRect(across));
    // This has to come last: the outline, the texts and the hit rectangle are all measured from
    // the near end. Moving the pen too lets the next part or wire continue from the far end.
    SetCurrent(L(length, 0));
    Canvas->MoveTo(CurX, CurY);
}

void ResistorOutline(TCanvas* Canvas)
{
    // Offsets are pixels, not grid units. The last one, 36, has to equal the length DrawResistor
    // passes, or the next part would not join on.
    static const TPoint zigzag[] = {{6, 0},  {8, 3},   {12, -3}, {16, 3}, {20, -3},
                                    {24, 3}, {28, -3}, {30, 0},  {36, 0}};
    for (const TPoint& p : zigzag)
        LineTo(Canvas, L(p.X, p.Y));
}

void CapacitorOutline(TCanvas* Canvas)
{
    // The plates stand at 16 and 19, leaving a 3 pixel gap between the two leads; the far lead
    // ends at the length of 36 that DrawCapacitor passes.
    LineTo(Canvas, L(16, 0));
    Line(Canvas, L(16, -7), L(16, 7));
    Line(Canvas, L(19, -7), L(19, 7));
    Line(Canvas, L(19, 0), L(36, 0));
}

void DiodeOutline(TCanvas* Canvas)
{
    LineTo(Canvas, L(16, 0));
    // Black is needed only for the solid triangle. The brush goes back to white because later
    // terminals, contacts and boxes are filled with it.
    Canvas->Brush->Color = clBlack;
    // The tip is at 16, against the bar drawn next, and the base at 8, so the diode points in the
    // drawing direction.
    Canvas->Polygon({L(16, 0), L(8, -4), L(8, 4)});
    Canvas->Brush->Color = clWhite;
    Line(Canvas, L(16, -4), L(16, 4));
    Line(Canvas, L(16, 0), L(24, 0));
}

void LEDOutline(TCanvas* Canvas)
{
    Canvas->Brush->Color = clWhite;
    // The filled circle comes first, or it would cover the diode. The pen then returns to the
    // start, since DiodeOutline begins with a LineTo.
    Ellipse(Canvas, L(4, -8), L(20, 8));
    MoveTo(Canvas, L(0, 0));
    DiodeOutline(Canvas);
    // Puts the two light strokes above a horizontal LED and to the right of a vertical one, in
    // either drawing direction.
    const int side = Orientation == Horizontal ? -1 : 1;
    Line(Canvas, L(20, 6 * side), L(24, 8 * side));
    Line(Canvas, L(22, 4 * side), L(26, 6 * side));
}

void DrawResistor(TCanvas* Canvas, bool ShowValues)
{
    std::string value;
    // Only R1 to R3 have values here. Other numbers leave the text empty, so TextIfAny skips it
    // and just the name appears.
    if (ShowValues && PartNumber >= 1 && PartNumber <= 3) {
        const double ohms[] = {R1, R2, R3};
        value = FormatOhms(ohms[PartNumber - 1]);
    }
    DrawTwoLead(Canvas, "R", 36, ResistorOutline, ResistorTexts, value, ShowValues,
                PartNumber >= 0 && PartNumber <= 4 ? PartNumber : -1, 3);
}

void DrawCapacitor(TCanvas* Canvas, bool ShowValues)
{
    std::string value;
    if (ShowValues && PartNumber >= 1 && PartNumber <= 4) {
        const double farads[] = {C1, C2, C3, C4};
        value = FormatFarads(farads[PartNumber - 1]);
    }
    // Only capacitor 1 gets a hit rectangle; -1 tells DrawTwoLead to record none.
    DrawTwoLead(Canvas, "C", 36, CapacitorOutline, CapacitorTexts, value, ShowValues,
                PartNumber == 1 ? 0 : -1, 7);
}

void DrawDiode(TCanvas* Canvas)
{
    // With ShowValues false and slot -1, neither a value nor a hit rectangle is produced, and the
    // last argument is not used.
    DrawTwoLead(Canvas, "D", 24, DiodeOutline, DiodeTexts, "", false, -1, 0);
}

void DrawLED(TCanvas* Canvas)
{
    DrawTwoLead(Canvas, "LED", 24, LEDOutline, LEDTexts, "", false, -1, 0);
}

// ---- Multi-pin parts ----------------------------------------------------------------

struct TTimerPin {
    int Column;
    int Row;    // upward from the current point
    int LeadX;  // the lead's outward step, in grid units
    int LeadY;
};

// Slots 1 to 8: trigger, threshold, discharge, reset, supply, output, ground, control.
const TTimerPin TimerPins[8] = {
    {1, 0, -1, 0},  {1, 4, -1, 0}, {1, 8, -1, 0}, {4, 11, 0, -1},
    {8, 11, 0, -1}, {11, 4, 1, 0}, {8, -3, 0, 1}, {4, -3, 0, 1},
};

// Pin numbers of the slots for the 555, the 556's half A and half B.
const char* TimerPinNumbers(uint8_t kind)
{
    // Each string holds two digits per slot, in the order of TimerPins, so slot n starts at 2 * (n
    // - 1): for kind 2, slot 5 starts at offset 8 and reads "14". With nullptr, the leads are
    // drawn without numbers.
    switch (kind) {
    case 0: return "0206070408030105";
    case 2: return "0602010414050703";
    case 3: return "0812131014090711";
    default: return nullptr;
    }
}

void DrawTimerIC(TCanvas* Canvas)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    const char* numbers = TimerPinNumbers(TimerKind);
    const int th = Canvas->TextHeight(numbers ? numbers : "");
    Canvas->Font->Color = clNavy;
    Canvas->Font->Name = "Arial";
    Canvas->Font->SetSize(Scaled(8));
    Rectangle(Canvas, G(1, -11), G(11, 3));
    for (int slot = 1; slot <= 8; ++slot) {
        const TTimerPin& pin = TimerPins[slot - 1];
        // The pins sit on the edge of the box drawn above: slot 4, at column 4 and row 11, lands
        // on the top edge. The current point is the outer end of the trigger lead, one column left
        // of slot 1, and it does not move.
        const int px = x + pin.Column * gx, py = y - pin.Row * gy;
        Line(Canvas, {px, py}, {px + pin.LeadX * gx, py + pin.LeadY * gy});
        if (!numbers)
            continue;
        std::string n(numbers + 2 * (slot - 1), 2);
        // The leading zero is dropped before measuring, so that "02" is placed by the width of
        // "2".
        if (n[0] == '0')
            n.erase(0, 1);
        const int tw = Canvas->TextWidth(n);
        // Numbers go inside the box, next to their edge. For kind 3, slots 2 and 3 hold the
        // two-digit numbers 12 and 13, so they are set closer to the edge.
        if (slot <= 3)
            Canvas->TextOut(TimerKind == 3 && slot >= 2 ? px + tw / 3 : px + tw, py - th / 2, n);
        else if (slot <= 5)
            Canvas->TextOut(px - tw / 2, py + th / 4, n);
        else if (slot == 6)
            Canvas->TextOut(px - (3 * tw) / 2, py - th / 2, n);
        else
            Canvas->TextOut(px - tw / 2, py - (5 * th) / 4, n);
    }
    // Returns to the font name and size that DrawCircuit selects, which later symbols use for
    // measuring and drawing, and does so before the title is measured and centred.
    Canvas->Font->Name = "Technical";
    Canvas->Font->SetSize(Scaled(10));
    Canvas->Font->Color = clRed;
    const std::string title = TimerKind == 0 ? "555" : TimerKind == 2 ? "556A" : "556B";
    Canvas->TextOut(x + 6 * gx - Canvas->TextWidth(title) / 2, y - 6 * gy, title);
}

void DrawTransistor(TCanvas* Canvas)
{
    // Transistors can only face left or right, but Direction may still be up or down from an
    // earlier two-lead token; nothing is drawn then.
    if (Direction != Left && Direction != Right) {
        Canvas->MoveTo(CurX, CurY);
        return;
    }
    const int m = Direction == Right ? 1 : -1;  // mirrors every x offset facing left
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    // Grid point relative to the base, mirrored by m, so one set of coordinates serves both
    // facings.
    auto P = [&](int a, int b) { return TPoint{x + m * a * gx, y + b * gy}; };
    Canvas->Brush->Color = clBlack;
    const std::string name = "T" + std::to_string(PartNumber);
    LineTo(Canvas, P(2, 0));
    Line(Canvas, P(2, -2), P(2, 2));
    Line(Canvas, P(2, 0), P(4, 2));
    LineTo(Canvas, P(4, 4));
    Line(Canvas, P(2, 0), P(4, -2));
    LineTo(Canvas, P(4, -4));
    // The arrow marks the emitter: for NPN it sits at the outer end of the lower diagonal, for PNP
    // on the upper diagonal where it meets the base bar.
    if (!TransistorPNP)
        Canvas->Polygon({{x + m * 4 * gx, y + 2 * gy},
                         {x + m * ((5 * gx) / 2), y + 2 * gy},
                         {x + m * 4 * gx, y + gy / 2}});
    else
        Canvas->Polygon(
            {{x + m * 2 * gx, y}, {x + m * 2 * gx, y - (3 * gy) / 2}, {x + m * ((7 * gx) / 2), y}});
    Canvas->Brush->Color = clWhite;
    Canvas->Font->Color = clBlack;
    const int tw = Canvas->TextWidth(name), th = Canvas->TextHeight(name);
    const int nameX = Direction == Right ? x + gx - tw / 2 : x - gx / 2 - tw / 2;
    Canvas->TextOut(nameX, y - 3 - th, name);
    // The next part continues from the end of the lower lead, four columns out and four rows down.
    SetCurrent(P(4, 4));
    Canvas->MoveTo(CurX, CurY);
}

void DrawOpAmp(TCanvas* Canvas)
{
    const int x = CurX, y = CurY;
    const int s = OpAmpPointsRight ? 1 : -1;
    const int k = OpAmpRefLower ? -1 : 1;
    // The body is a 30 pixel high triangle with its tip 31 pixels away. With k = 1 the current
    // point is the upper input, so the body reaches from y - 9 to y + 21; with k = -1 this is
    // mirrored, from y - 21 to y + 9.
    if (k == 1) {
        Canvas->LineTo(x, y - 9);
        Canvas->LineTo(x + 31 * s, y + 6);
        Canvas->LineTo(x, y + 21);
    } else {
        Canvas->LineTo(x, y - 21);
        Canvas->LineTo(x + 31 * s, y - 6);
        Canvas->LineTo(x, y + 9);
    }
    Canvas->LineTo(x, y);
    Line(Canvas, {x + 31 * s, y + 6 * k}, {x + 36 * s, y + 6 * k});
    // The other input lies 12 pixels below (k = 1) or above (k = -1) the current point.
    const int other = y + 12 * k;
    // The plus input is at the current point when both flags name the same input: both upper or
    // both lower. If plus is lower and the current point is upper, plus goes to `other`.
    const bool plusAtCurrent = OpAmpPlusLower == OpAmpRefLower;
    const int plusY = plusAtCurrent ? y : other;
    const int minusY = plusAtCurrent ? other : y;
    auto minus = [&] { Line(Canvas, {x + 4 * s, minusY}, {x + 9 * s, minusY}); };
    if (!plusAtCurrent)
        minus();
    Canvas->Pen->Color = clRed;
    Line(Canvas, {x + 4 * s, plusY}, {x + 9 * s, plusY});
    Line(Canvas, {x + 6 * s, plusY - 2}, {x + 6 * s, plusY + 3});
    // The pen is left black, whatever colour an H token chose before.
    Canvas->Pen->Color = clBlack;
    if (plusAtCurrent)
        minus();
    // The output becomes the current point, 36 pixels out and level with the tip, halfway between
    // the two inputs.
    SetCurrent({x + 36 * s, y + 6 * k});
    Canvas->MoveTo(CurX, CurY);
}

void DrawCounter(TCanvas* Canvas)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    Canvas->Font->Color = clNavy;
    // The clock lead starts at the pen, so the pen has to be at the current point on entry.
    LineTo(Canvas, G(1, 0));
    Rectangle(Canvas, G(1, -4), G(9, 4));
    Canvas->TextOut(x + gx + 3, y - Canvas->TextHeight("CLK") / 2, "CLK");
    Line(Canvas, G(9, 0), G(10, 0));
    Canvas->TextOut(x + 9 * gx - Canvas->TextWidth("Qx") - 3, y - Canvas->TextHeight("Qx") / 2,
                    "Qx");
    Line(Canvas, G(5, 4), G(5, 5));
    Canvas->TextOut(x + 5 * gx - Canvas->TextWidth("RST") / 2,
                    y + 4 * gy - Canvas->TextHeight("RST") - 3, "RST");
    Canvas->Font->Color = clRed;
    Canvas->TextOut(x + 5 * gx - Canvas->TextWidth("4020/4040") / 2, y - 6 * gy, "4020/4040");
    // Continues from the Qx output. Only the current point is set here, not the pen; an M token
    // sets both.
    SetCurrent(G(10, 0));
}

void DrawFlipFlop(TCanvas* Canvas)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    Canvas->Brush->Color = clWhite;
    LineTo(Canvas, G(1, 0));
    // The filled circle covers the last 6 pixels of the clock lead and forms the inversion bubble,
    // so it has to follow the lead. The clear input at the top is built the same way.
    Canvas->Ellipse(x + gx - 6, y - 3, x + gx, y + 3);
    Rectangle(Canvas, G(1, -3), G(7, 11));
    Canvas->Font->Color = clNavy;
    Canvas->TextOut(x + gx + 3, y - Canvas->TextHeight("CLK") / 2, "CLK");
    Line(Canvas, G(0, 4), G(1, 4));
    Canvas->TextOut(x + gx + 3, y + 4 * gy - Canvas->TextHeight("J") / 2, "J");
    Line(Canvas, G(0, 8), G(1, 8));
    Canvas->TextOut(x + gx + 3, y + 8 * gy - Canvas->TextHeight("K") / 2, "K");
    Line(Canvas, G(4, -3), G(4, -4));
    Canvas->Ellipse(x + 4 * gx - 3, y - 3 * gy - 6, x + 4 * gx + 3, y - 3 * gy);
    Canvas->TextOut(x + 4 * gx - Canvas->TextWidth("CLR") / 2, y - 3 * gy + 3, "CLR");
    Line(Canvas, G(7, 4), G(8, 4));
    Canvas->TextOut(x + 7 * gx - 3 - Canvas->TextWidth("Q"),
                    y + 4 * gy - Canvas->TextHeight("Q") / 2, "Q");
}

// Contact circle of the relay at the given row: six pixels wide, left edge on column 5.
void RelayContact(TCanvas* Canvas, int row)
{
    const int x = CurX + 5 * GridX, y = CurY + row * GridY;
    Canvas->Ellipse(x, y - 3, x + 6, y + 3);
}

void DrawRelay(TCanvas* Canvas)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    // Rows -8 and -4 are the two fixed contacts, each with a small tip, and the arm at row -6
    // moves between them; the coil lies below, from row 0 to 6.
    MoveTo(Canvas, G(1, -8));
    Canvas->LineTo(x + (3 * gx) / 2, y - (15 * gy) / 2);
    LineTo(Canvas, G(2, -8));
    Line(Canvas, G(1, -8), G(5, -8));
    RelayContact(Canvas, -8);
    MoveTo(Canvas, G(1, -4));
    Canvas->LineTo(x + (3 * gx) / 2, y - (9 * gy) / 2);
    LineTo(Canvas, G(2, -4));
    Line(Canvas, G(1, -4), G(5, -4));
    RelayContact(Canvas, -4);
    Line(Canvas, G(1, -7), G(5, -6));
    RelayContact(Canvas, -6);
    Line(Canvas, G(0, 0), G(4, 0));
    // The filled core hides the part of the row 0 lead between columns 2 and 4. The row 4 line is
    // drawn afterwards and stays visible, which makes the winding seem to pass behind and in front
    // of the core.
    Rectangle(Canvas, G(2, -1), G(4, 7));
    Line(Canvas, G(2, 4), G(4, 4));
    Line(Canvas, G(2, 6), G(0, 6));
    BulgeRight(Canvas, 4, 0);
    BulgeLeft(Canvas, 2, 2);
    BulgeRight(Canvas, 4, 4);
    // Ends at the lower coil lead; the upper one was the starting point.
    SetCurrent(G(0, 6));
}

// Primary winding and core of both transformers.
void TransformerPrimary(TCanvas* Canvas)
{
    // Three turns of two rows each join the leads at rows 0 and 6; the two long lines are the
    // core.
    LineTo(Canvas, G(2, 0));
    BulgeRight(Canvas, 2, 0);
    BulgeRight(Canvas, 2, 2);
    BulgeRight(Canvas, 2, 4);
    Line(Canvas, G(2, 6), G(0, 6));
    Line(Canvas, G(4, 0), G(4, 6));
    Line(Canvas, G(5, 0), G(5, 6));
}

// Secondary winding from row `bottom` up to row `top`, two rows per turn.
void TransformerSecondary(TCanvas* Canvas, int bottom, int top)
{
    Line(Canvas, G(9, bottom), G(7, bottom));
    // The distance from bottom to top has to be even for the turns to meet both leads. From 8 to
    // -2 there are five turns, at rows 6, 4, 2, 0 and -2; from 6 to 0 there are three.
    for (int b = bottom - 2; b >= top; b -= 2)
        BulgeLeft(Canvas, 7, b);
    Line(Canvas, G(7, top), G(9, top));
}

void DrawPowerTransformer(TCanvas* Canvas)
{
    TransformerPrimary(Canvas);
    TransformerSecondary(Canvas, 8, -2);
    SetCurrent(G(9, -2));
}

void DrawAudioTransformer(TCanvas* Canvas)
{
    TransformerPrimary(Canvas);
    TransformerSecondary(Canvas, 6, 0);
    SetCurrent(G(9, 0));
}

void DrawSwitch(TCanvas* Canvas)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    // The lead stops at the edge of the lower contact, 3 pixels below its centre. The lever ends
    // half a row below the upper contact and one column aside, so the switch is shown open.
    Canvas->LineTo(x, y - 2 * gy + 3);
    Canvas->Ellipse(x - 3, y - 2 * gy - 3, x + 3, y - 2 * gy + 3);
    Line(Canvas, {x + 1, y - 2 * gy - 2}, {x + gx, y - (9 * gy) / 2});
    Canvas->Ellipse(x - 3, y - 5 * gy - 3, x + 3, y - 5 * gy + 3);
    Line(Canvas, {x, y - 5 * gy - 3}, G(0, -7));
    SetCurrent(G(0, -7));
}

void DrawSpeaker(TCanvas* Canvas)
{
    const int x = CurX, y = CurY, gx = GridX, gy = GridY;
    LineTo(Canvas, G(0, -6));
    // The filled box covers the wire between rows -4 and -2, so the wire has to be drawn first; it
    // shows again above, up to row -6 where the next part joins.
    Rectangle(Canvas, G(-1, -4), G(1, -2));
    MoveTo(Canvas, G(1, -2));
    LineTo(Canvas, G(2, -1));
    LineTo(Canvas, G(2, -5));
    Canvas->LineTo(x + gx - 1, y - 4 * gy + 1);
    SetCurrent(G(0, -6));
}

// ---- The amplifier group ------------------------------------------------------------

void DrawAmplifierGroup(TCanvas* Canvas, TPoint at, bool ShowValues)
{
    const int x0 = at.X, y0 = at.Y, gx = GridX, gy = GridY;
    SetCurrent(at);
    // The lead of the grounded input starts two rows below `at`, runs two columns left and three
    // rows down.
    Canvas->MoveTo(x0, y0 + 2 * gy);
    Canvas->LineTo(x0 - 2 * gx, y0 + 2 * gy);
    Canvas->LineTo(x0 - 2 * gx, y0 + 5 * gy);
    SetCurrent({x0 - 2 * gx, y0 + 5 * gy});
    DrawGround(Canvas);

    SetCurrent(at);
    Canvas->MoveTo(x0, y0);
    // With these flags the current point is the upper, minus input and plus is the lower one. They
    // stay set, so a later O token with unknown letters inherits them.
    OpAmpPlusLower = true;
    OpAmpPointsRight = true;
    OpAmpRefLower = false;
    DrawOpAmp(Canvas);

    DrawJunction(Canvas);
    // DrawOpAmp has moved the current point to the output. The wire and terminal are measured from
    // there without moving it again.
    Canvas->LineTo(CurX + 2 * gx, CurY);
    DrawTerminal(Canvas, CurX + 2 * gx, CurY);
    Canvas->Font->Color = clGreen;
    Canvas->TextOut(CurX + gx, CurY + gy, "V o");

    SetCurrent({x0 - 2 * gx, y0});
    Canvas->MoveTo(CurX, CurY);
    DrawJunction(Canvas);
    Canvas->LineTo(CurX, CurY - 4 * gy);
    Canvas->LineTo(CurX + gx, CurY - 4 * gy);

    SetCurrent({x0 - gx, y0 - 4 * gy});
    // DrawResistor takes its layout from this shared state, so all four fields have to be set
    // first; orientation and direction have to agree or nothing is drawn. They also stay set for
    // later tokens.
    Direction = Right;
    Orientation = Horizontal;
    LabelSide = Up;
    PartNumber = FeedbackResistor;
    DrawResistor(Canvas, ShowValues);

    // The resistor started at x0 - gx and is 36 pixels long, so one more column brings the wire to
    // x0 + 36, the x of the amplifier output, before it turns down.
    Canvas->LineTo(CurX + gx, CurY);
    Canvas->LineTo(CurX + gx, CurY + 5 * gy);
    Canvas->Font->Color = clBlack;
}

// ---- The interpreter ----------------------------------------------------------------

// The digit of a two-lead part's number: "0" is part 10.
int32_t PartDigit(char c)
{
    // A blank or a sign throws here, since a single character has to be a digit.
    const int32_t n = StrToInt(std::string_view(&c, 1));
    return n == 0 ? 10 : n;
}

// Letter `off` clears the flag, `on` sets it; any other letter keeps it.
void SetFlag(bool& flag, char c, char off, char on)
{
    if (c == off)
        flag = false;
    else if (c == on)
        flag = true;
}

void SetTwoLeadFields(std::string_view token)
{
    // "RHRU1" is a horizontal resistor drawn to the right with its texts above, number 1. Unknown
    // letters keep the earlier setting, but the number is required.
    if (token[1] == 'V')
        Orientation = Vertical;
    else if (token[1] == 'H')
        Orientation = Horizontal;
    SetFromSideLetter(Direction, token[2]);
    SetFromSideLetter(LabelSide, token[3]);
    PartNumber = PartDigit(token[4]);
}

void RunToken(TCanvas* Canvas, std::string_view token, bool ShowValues)
{
    // Case matters: D draws a wire and d a diode, L a label and l an LED, T a terminal and t a
    // transistor. M, D, J and T add two rows to their grid point, while Z and Q do not.
    switch (token[0]) {
    case 'M':
        SetCurrent(GridPoint(token, true));
        Canvas->MoveTo(CurX, CurY);
        break;
    case 'D':
        SetCurrent(GridPoint(token, true));
        Canvas->LineTo(CurX, CurY);
        // The end pixel is set on its own and in black, whatever colour the pen has.
        Canvas->SetPixel(CurX, CurY, clBlack);
        break;
    case 'J':
        SetCurrent(GridPoint(token, true));
        DrawJunction(Canvas);
        break;
    case 'T':
        SetCurrent(GridPoint(token, true));
        Canvas->MoveTo(CurX, CurY);
        DrawTerminal(Canvas, CurX, CurY);
        break;
    case 'Z':
        SetCurrent(GridPoint(token, false));
        Canvas->MoveTo(CurX, CurY);
        DrawGroundLead(Canvas);
        break;
    case 'G': DrawGround(Canvas); break;
    case 'L': DrawLabel(Canvas, token); break;
    case 'H':
        if (token.substr(1) == "BLCK")
            Canvas->Pen->Color = clBlack;
        else if (token.substr(1) == "BLUE")
            Canvas->Pen->Color = clBlue;
        break;
    // Draws nothing; it only stores the number for the next amplifier group.
    case 'P': FeedbackResistor = StrToInt(token.substr(1, 2)); break;
    case 'Q': DrawAmplifierGroup(Canvas, GridPoint(token, false), ShowValues); break;
    case 'O':
        SetFlag(OpAmpPlusLower, token[1], 'U', 'D');
        SetFlag(OpAmpPointsRight, token[2], 'L', 'R');
        // In this position L means lower, whereas in the one before it means left.
        SetFlag(OpAmpRefLower, token[3], 'U', 'L');
        DrawOpAmp(Canvas);
        break;
    case 'R':
        SetTwoLeadFields(token);
        DrawResistor(Canvas, ShowValues);
        break;
    case 'C':
        SetTwoLeadFields(token);
        DrawCapacitor(Canvas, ShowValues);
        break;
    case 'd':
        SetTwoLeadFields(token);
        DrawDiode(Canvas);
        break;
    case 'l':
        SetTwoLeadFields(token);
        DrawLED(Canvas);
        break;
    case 't':
        if (token[1] == 'L')
            Direction = Left;
        else if (token[1] == 'R')
            Direction = Right;
        SetFlag(TransistorPNP, token[2], 'N', 'P');
        // Here 0 stays 0, unlike in two-lead parts, where it stands for 10.
        PartNumber = StrToInt(token.substr(3, 1));
        DrawTransistor(Canvas);
        break;
    case '5': DrawTimerIC(Canvas); break;
    case 'c': DrawCounter(Canvas); break;
    case 'j': DrawFlipFlop(Canvas); break;
    case 'r': DrawRelay(Canvas); break;
    case 's':
        if (token[1] == 'w')
            DrawSwitch(Canvas);
        else if (token[1] == 'p')
            DrawSpeaker(Canvas);
        break;
    case 'x':
        if (token[1] == 'p')
            DrawPowerTransformer(Canvas);
        else if (token[1] == 'a')
            DrawAudioTransformer(Canvas);
        break;
    default:  // X (filler) and any other character
        break;
    }
}

}  // namespace

bool DrawCircuit(TStringHolder* Holder, TCanvas* Canvas, const TRect& Area, bool ShowValues)
{
    // Pen and brush are both white, so the rectangle clears the area without leaving a border;
    // this happens only on page 1. The brush then stays white for the symbols.
    Canvas->Pen->Color = clWhite;
    Canvas->Pen->Width = 1;
    Canvas->Brush->Color = clWhite;
    if (CurrentPage == 1)
        Canvas->Rectangle(Area);
    Canvas->Pen->Color = clBlack;
    Canvas->Font->Name = "Technical";
    Canvas->Font->Style = 0;
    Canvas->Font->SetSize(10);
    Canvas->Font->SetSize(Scaled(10));
    // Splits the area into 33 rows and 70 columns, rounding down: 700 by 330 pixels gives cells of
    // 10 by 10. This has to precede the first token, because grid points and symbols are computed
    // from these sizes.
    GridY = (Area.Bottom - Area.Top) / 33;
    GridX = (Area.Right - Area.Left) / 70;
    OriginX = Area.Left;
    OriginY = Area.Top;
    // The current point, directions and flags are not reset here, so a circuit has to set the ones
    // it relies on before its first symbol.
    const TStrings& lines = Holder->Strings();
    try {
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string_view line = lines[i];
            // A short line ends early: the tokens it lacks are filler.
            for (int t = 0; t < TokenCount; ++t) {
                // Token t starts at 6 * t, so the third one takes characters 12 to 16 and needs a
                // line of at least 17. The separators are skipped unread.
                const size_t start = static_cast<size_t>(t) * (TokenLength + 1);
                if (start + TokenLength > line.size())
                    break;
                RunToken(Canvas, line.substr(start, TokenLength), ShowValues);
            }
        }
    } catch (const EConvertError&) {
        // A bad number stops the drawing at that token; what was drawn and recorded before it
        // remains.
        return false;
    }
    return true;
}
