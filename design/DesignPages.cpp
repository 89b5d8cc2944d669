// The reference pages on Image2: the fourteen applications, the component notes and
// the table of timer specifications.
#include <string>

#include "design/Design.h"
#include "design/Global.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace {

// A note at grid column C, grid row R and text line K below that row.
struct TNote {
    int App;
    // C is multiplied by GridX and R by GridY, but K by the height of a text line, so K does not
    // count grid rows.
    int C, R, K;
    const char* Text;
};

// A gap in K leaves blank lines: page 2 goes from 2 to 8. Page 13 has no entry, as ShowApplication
// writes its texts itself.
constexpr TNote Notes[] = {
    {1, 5, 29, 0, "1.  Trigger pulse must be shorter than output pulse."},
    {1, 5, 29, 1, "2,3. AC coupling removes this restriction."},
    {2, 49, 6, 0, "Set monostable pulse length"},
    {2, 49, 6, 1, "to be slightly longer than"},
    {2, 49, 6, 2, "period of input pulse train."},
    {2, 49, 6, 8, "T1: 2N3906"},
    {3, 54, 6, 0, "Diode D1 prevents 0.6V"},
    {3, 54, 6, 1, "negative pulse from"},
    {3, 54, 6, 2, "reaching timer output"},
    {3, 54, 6, 3, "pin 3."},
    {4, 39, 8, 0, "Input pulse cannot retrigger"},
    {4, 39, 8, 1, "timer until output pulse has"},
    {4, 39, 8, 2, "returned to low state."},
    {4, 39, 8, 3, "Setting the monostable delay"},
    {4, 39, 8, 4, "to >n input pulse periods"},
    {4, 39, 8, 5, "will yield a divide by n+1"},
    {4, 39, 8, 6, "output pulse frequency."},
    {5, 59, 6, 0, "Astable sets"},
    {5, 59, 6, 1, "tone frequency."},
    {5, 59, 6, 3, "Monostable sets"},
    {5, 59, 6, 4, "length of tone"},
    {5, 59, 6, 5, "burst."},
    {6, 58, 6, 0, "First one-shot"},
    {6, 58, 6, 1, "times out,"},
    {6, 58, 6, 2, "triggering"},
    {6, 58, 6, 3, "second one-shot."},
    {7, 2, 31, 0, "Can cascade counter/dividers; 4020 can be configuered to divide by 4 to 14."},
    {8, 13, 7, 0, "Audio transformer"},
    {8, 48, 7, 0, "R1: 1k - 100k"},
    {8, 48, 7, 1, "C1: 0.1uF - 4.7uF"},
    {9, 50, 6, 0, "Control voltage (pin 5)"},
    {9, 50, 6, 1, "can be varied from about"},
    {9, 50, 6, 2, "1.5V to 90% of Vcc, with"},
    {9, 50, 6, 3, "about a doubling of the"},
    {9, 50, 6, 4, "astable output frequency."},
    {10, 50, 6, 0, "One-shot is triggered"},
    {10, 50, 6, 1, "with continuous pulse"},
    {10, 50, 6, 2, "train (pin 2). Output"},
    {10, 50, 6, 3, "pulse width varies"},
    {10, 50, 6, 4, "inversely with modulating"},
    {10, 50, 6, 5, "voltage (pin 5)."},
    {11, 52, 6, 0, "Output frequency is"},
    {11, 52, 6, 1, "one-half of astable"},
    {11, 52, 6, 2, "frequency."},
    {11, 52, 22, 0, "J-K Flip-Flop example:"},
    {11, 54, 22, 1, "74LS73A"},
    {12, 30, 18, 0, "+"},
    {12, 40, 18, 0, "+"},
    {12, 52, 6, 0, "Limit load current"},
    {12, 52, 6, 1, "to approximately "},
    {12, 52, 6, 2, "20ma."},
    {12, 52, 6, 4, "D1,D2: 1N4001"},
    {14, 46, 10, 0, "+"},
    {14, 52, 15, 0, "+"},
};

// A numbered circle of an application: number, centre column and centre row.
struct TCircle {
    int App;
    int Number, C, R;
};

constexpr TCircle Circles[] = {
    {1, 1, 10, 6}, {1, 2, 35, 6}, {1, 3, 60, 6}, {8, 1, 10, 8}, {8, 2, 45, 8},
};

// A missing list or an index outside it reads as empty text, so a page with short lists still
// draws.
const std::string& Line(const TStringList* list, int index)
{
    // Static, because the returned reference must outlive the call.
    static const std::string empty;
    return list && index >= 0 && index < list->Count() ? (*list)[index] : empty;
}

// The canvas of Image2 and its size; nullptr without a page image.
TCanvas* PageCanvas(int& w, int& h)
{
    TBitmap* image = DesignHooks.PageImage;
    if (!image)
        return nullptr;
    w = image->Width();
    h = image->Height();
    return image->Canvas();
}

void ClearPage(TCanvas* canvas, int w, int h)
{
    canvas->Brush->Color = clWhite;
    canvas->FillRect(Rect(0, 0, w, h));
}

void DrawSchematic(bool showValues)
{
    if (DesignHooks.DrawSchematic)
        DesignHooks.DrawSchematic(showValues);
}

void DrawCircle(TCanvas* canvas, int number, int c, int r)
{
    const int cx = c * GridX;
    const int cy = r * GridY;
    // One radius for both directions keeps the circle round when the grid cells are not square.
    // Multiplying first matters: GridX = 10 gives 140 / 8 = 17, while 14 / 8 alone would be 1.
    const int rr = (14 * GridX) / 8;
    canvas->Ellipse(cx - rr, cy - rr, cx + rr, cy + rr);
    const std::string digit = std::to_string(number);
    canvas->TextOut(cx - canvas->TextWidth(digit) / 2, cy - canvas->TextHeight(digit) / 2, digit);
}

void TextRightAligned(TCanvas* canvas, int right, int top, const std::string& text)
{
    canvas->TextOut(right - canvas->TextWidth(text), top, text);
}

void TextCentred(TCanvas* canvas, int left, int right, int top, const std::string& text)
{
    // Between 100 and 200 a text of width 40 starts at 130. A text wider than the gap sticks out
    // on both sides.
    canvas->TextOut(left + (right - left - canvas->TextWidth(text)) / 2, top, text);
}

}  // namespace

void DottedVertical(TCanvas* Canvas, int X, int Y1, int Y2)
{
    // The | 1 lifts an even start to the next odd number: 4 to 9 paints 5, 7 and 9.
    for (int y = Y1 | 1; y <= Y2; y += 2)
        Canvas->SetPixel(X, y, clBlue);
}

void DottedHorizontal(TCanvas* Canvas, int Y, int X1, int X2)
{
    for (int x = X1 | 1; x <= X2; x += 2)
        Canvas->SetPixel(x, Y, clBlue);
}

void ShowApplication(int N)
{
    int w = 0, h = 0;
    TCanvas* canvas = PageCanvas(w, h);
    if (!canvas)
        return;
    // Set before anything is placed, since notes, circles and labels multiply by these. A page of
    // 700 x 660 gives cells of 10 x 20 pixels.
    GridY = h / 33;
    GridX = w / 70;
    canvas->Font->Name = FontName;
    canvas->Font->SetSize(12);
    ClearPage(canvas, w, h);
    // Measured in FontName, before the switch to "technical", so the spacing of the notes follows
    // the first font.
    const int lh = canvas->TextHeight("Ably");

    if (TStringList* buffer = DesignHooks.Buffer) {
        buffer->Clear();
        for (int i = 11 * N + 34; i <= 11 * N + 43; ++i)
            buffer->Add(Line(DesignHooks.Circuits, i));
    }
    canvas->Font->Name = "technical";
    bool showValues = false;

    if (N == 1) {
        // The schematic hook is given only a flag, so the example values go into the design
        // globals and replace any solved parts there. CalcC1, CalcR1 and CalcR2 are not touched.
        R1 = 10000;
        R2 = 10000;
        C1 = 1e-9;
        showValues = true;
    } else if (N == 12) {
        R1 = 1000;
        R2 = 10000;
        C1 = 1.5e-9;
        C2 = 1e-8;
        C3 = 1e-4;
        C4 = 1e-4;
        showValues = true;
    } else if (N == 10) {
        TextRightAligned(canvas, 18 * GridX, 20 * GridY + GridY / 2, "clock input");
        TextRightAligned(canvas, 18 * GridX, 24 * GridY + GridY / 2, "modulation input");
    }
    for (const TCircle& c : Circles)
        if (c.App == N)
            DrawCircle(canvas, c.Number, c.C, c.R);
    for (const TNote& note : Notes)
        if (note.App == N)
            canvas->TextOut(note.C * GridX, note.R * GridY + note.K * lh, note.Text);
    if (N == 13) {
        canvas->Font->Color = clGreen;
        // Doubled for the two stars, halved again for the sentence beside them.
        canvas->Font->SetHeight(2 * canvas->Font->Height());
        canvas->TextOut(32 * GridX, 28 * GridY, "*");
        canvas->TextOut(35 * GridX, 31 * GridY, "*");
        canvas->Font->SetHeight(canvas->Font->Height() / 2);
        canvas->TextOut(37 * GridX, 31 * GridY + GridY / 2, "for CMOS timer, connect to Vcc.");
        // The font belongs to the canvas and outlives this call, so green would carry over to the
        // next page.
        canvas->Font->Color = clBlack;
    } else if (N == 14) {
        canvas->TextOut(3 * GridX, 31 * GridY + GridY / 2,
                        "Ex: T1 = 2N2222A; T2 = 2N2907A; R1 = 100; C3,C4 = 10uF; D1,D2 = 1N4001");
    }

    canvas->Font->Style = fsUnderline;
    // 12 x 1.3 = 15.6, truncated to 15.
    canvas->Font->SetSize(TruncProduct(12, 1.3L));
    canvas->TextOut(2 * GridX, GridY, Line(DesignHooks.Apps, N - 1));
    canvas->Font->SetSize(12);
    // Set before the call, as the hook draws the buffer filled above into this rectangle.
    SchematicRect = Rect(0, 0, w - 40, h);
    DrawSchematic(showValues);
}

void ShowComponentNotes()
{
    int w = 0, h = 0;
    TCanvas* canvas = PageCanvas(w, h);
    if (!canvas)
        return;
    canvas->Font->SetSize(Scaled(12));
    ClearPage(canvas, w, h);
    const int lh = h / 14;
    const int m = w / 20;
    for (int i = 1; i <= 14; ++i) {
        canvas->Font->Style =
            (i == 1 || i == 4 || i == 11) ? TFontStyles{fsUnderline} : TFontStyles{0};
        canvas->TextOut(m, (i - 1) * lh, Line(DesignHooks.Component, i - 1));
    }
}

void ShowTimerSpecs()
{
    int w = 0, h = 0;
    TCanvas* canvas = PageCanvas(w, h);
    if (!canvas)
        return;
    canvas->Font->Name = FontName;
    GridY = h / 33;
    GridX = w / 70;
    canvas->Font->SetSize(12);
    ClearPage(canvas, w, h);
    const int lh = canvas->TextHeight("Ably");

    // One unit is a 66th of the width, rounded down to whole grid cells first: 700 pixels give 10.
    // The table runs from 4 to 62 units, leaving four on either side. A page under 70 pixels wide
    // has GridX 0, which the test keeps from being a divisor.
    const int u = GridX > 0 ? (GridX * (w / GridX)) / 66 : 0;
    const int x0 = 4 * u, x1 = 20 * u, x2 = 28 * u, x3 = 43 * u, x4 = 58 * u, x5 = 62 * u;
    // The top seventh holds the headings and eleven rows share the rest: h = 660 gives top = 94
    // and rowH = 51.
    const int top = h / 7;
    const int rowH = (h - top) / 11;

    // One line above each of the eleven rows, none below the last.
    for (int i = 0; i <= 10; ++i)
        DottedHorizontal(canvas, top + i * rowH, x0, x5);
    // Starts at the first row, so it does not cut the heading band; the other three run up to the
    // top of the page.
    DottedVertical(canvas, x1, top, h);
    for (int x : {x2, x3, x4})
        DottedVertical(canvas, x, 1, h);

    canvas->Font->Style = fsBold;
    const int headingTop = (top - lh) / 2;
    TextCentred(canvas, x2, x3, headingTop, "Bipolar 555");
    TextCentred(canvas, x3, x4, headingTop, "CMOS 555");

    canvas->Font->Style = 0;
    for (int i = 1; i <= 11; ++i) {
        const int y = top + (i - 1) * rowH + (rowH - lh) / 2;
        for (int j = 1; j <= 5; ++j) {
            canvas->Font->Name = "technical";
            // Five cells to a row: row 2, column 3 is index 7.
            const std::string& text = Line(DesignHooks.Specs, 5 * (i - 1) + j - 1);
            switch (j) {
            case 1: canvas->TextOut(x0, y, text); break;
            // Ends a fifth of the column before the next one: with u = 10, at 280 - 16 = 264.
            case 2: TextRightAligned(canvas, x2 - (x2 - x1) / 5, y, text); break;
            case 3: TextCentred(canvas, x2, x3, y, text); break;
            case 4: TextCentred(canvas, x3, x4, y, text); break;
            default: TextRightAligned(canvas, x5, y, text); break;
            }
        }
    }
}
