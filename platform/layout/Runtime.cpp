/*
 * Window and box coordinates given as anchors plus offsets are mapped to screen cells or pixels
 * here. Shared state is the screen facts, a table of anchor rows derived from them and a stack of
 * origin windows for relative anchors. RtStartup fills the facts and the table and empties the
 * stacks, so it belongs before any mapping. Pictures, numbers and save buffers are passed on to
 * the driver.
 */
#include "platform/layout/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

RtScreenFacts Facts;
int AnchorRows[RtAnchorCount];
std::vector<RtCellWindow> Origins;  // above the implicit whole-screen entry
void DeriveAnchorRows(int Rows);
// This initializer fills the table before RtStartup has run, for 60 rows.
const bool AnchorsSet = (DeriveAnchorRows(60), true);

RtCellWindow WholeScreen()
{
    return {0, 0, Facts.Rows - 1, Facts.Columns - 1, Facts.Columns, Facts.Rows};
}

// Rows for the 60-row screen: steps of 2 to a fifth, of 3 to four fifths, of 2 to the
// row before last, then the last row.
void DeriveAnchorRows(int Rows)
{
    // Multiplying before dividing keeps fractions for other heights. With 60 rows, code 6 gives
    // 12, code 18 gives 48, code 23 gives 58 and later codes 59.
    for (int k = 0; k < RtAnchorCount; ++k) {
        int row;
        if (k <= 6)
            row = k * Rows / 30;
        else if (k <= 18)
            row = Rows / 5 + (k - 6) * Rows / 20;
        else if (k <= 23)
            row = 4 * Rows / 5 + (k - 18) * Rows / 30;
        else
            row = Rows - 1;
        AnchorRows[k] = std::min(row, Rows - 1);
    }
}

struct AnchorPoint {
    int Row, Column;
};

AnchorPoint Anchor(int Code, bool Relative)
{
    // Absolute anchors have column 0, so column offsets count from the screen's left edge;
    // relative ones count from the origin's left edge, even for a right side.
    if (!Relative)
        return {RtAnchorRow(Code), 0};
    const RtCellWindow& o = RtOrigin();
    switch (Code) {
    case 1: return {o.Top + (o.Bottom - o.Top) / 2, o.Left};
    case 2: return {o.Bottom, o.Left};
    default: return {o.Top, o.Left};
    }
}

// Clips the span [Start, End] to [0, Size - 1] in the run time's order.
void ClipAxis(int& Start, int& End, int Size)
{
    // The span is moved, not cut: [-3, 5] becomes [0, 8].
    if (Start < 0) {
        End -= Start;
        Start = 0;
    }
    // A span at least as long as the axis becomes the whole axis. This must precede the last
    // shift, which could otherwise push Start below 0. With Size 60, [55, 64] then becomes [50,
    // 59].
    if (End - Start + 1 >= Size) {
        Start = 0;
        End = Size - 1;
    }
    if (End > Size - 1) {
        Start -= End - (Size - 1);
        End = Size - 1;
    }
}

// Only the low byte counts, read as signed: 0xFE is -2.
int SignedByte(int V) { return static_cast<int8_t>(static_cast<uint8_t>(V & 0xFF)); }

int SignedWord(int V) { return static_cast<int16_t>(static_cast<uint16_t>(V & 0xFFFF)); }

}  // namespace

const RtScreenFacts& RtFacts() { return Facts; }

int RtAnchorRow(int Code) { return AnchorRows[std::clamp(Code, 0, RtAnchorCount - 1)]; }

RtCellWindow RtMapCellWindow(uint16_t Word, int Top, int Left, int Bottom, int Right)
{
    const bool relative = (Word & RtAnchorRelative) != 0;
    // The low five bits of Word pick the anchor for top and left, bits 8 to 12 the one for bottom
    // and right.
    const AnchorPoint a = Anchor(Word & 0x1F, relative);
    const AnchorPoint b = Anchor((Word >> 8) & 0x1F, relative);
    RtCellWindow w;
    w.Top = a.Row + SignedByte(Top);
    w.Left = a.Column + SignedByte(Left);
    w.Bottom = b.Row + SignedByte(Bottom);
    w.Right = b.Column + SignedByte(Right);
    ClipAxis(w.Top, w.Bottom, Facts.Rows);
    ClipAxis(w.Left, w.Right, Facts.Columns);
    // The size is taken after clipping, which may have shortened the window.
    w.Width = w.Right - w.Left + 1;
    w.Height = w.Bottom - w.Top + 1;
    return w;
}

TPixelBox RtMapPixelBox(uint16_t Word, int X0, int Y0, int X1, int Y1)
{
    const bool relative = (Word & RtAnchorRelative) != 0;
    const AnchorPoint a = Anchor(Word & 0x1F, relative);
    const AnchorPoint b = Anchor((Word >> 8) & 0x1F, relative);
    TPixelBox box;
    // A cell is 8 pixels each way; offsets are signed 16-bit pixel counts here, not bytes.
    box.X0 = 8 * a.Column + SignedWord(X0);
    box.Y0 = 8 * a.Row + SignedWord(Y0);
    box.X1 = 8 * b.Column + SignedWord(X1);
    box.Y1 = 8 * b.Row + SignedWord(Y1);
    ClipAxis(box.X0, box.X1, Facts.Width);
    ClipAxis(box.Y0, box.Y1, Facts.Height);
    return box;
}

void RtPushOrigin(const RtCellWindow& Window) { Origins.push_back(Window); }

void RtPopOrigin()
{
    if (!Origins.empty())
        Origins.pop_back();
}

const RtCellWindow& RtOrigin()
{
    // The result may refer into the stack, so it must not be kept across a push or pop. The
    // whole-screen entry is rebuilt on each call to follow the present facts.
    static RtCellWindow screen;
    if (!Origins.empty())
        return Origins.back();
    screen = WholeScreen();
    return screen;
}

int RtOriginDepth() { return static_cast<int>(Origins.size()); }

bool RtAllocSaveBuffer(int Width, int Height) { return PushSaveBuffer(Width, Height); }

void RtFreeSaveBuffer() { PopSaveBuffer(); }

void RtShowPicture(const TPixelBox& Box, const TPictureRecord& Picture)
{
    DrvShowPicture(Picture, Box.X0, Box.Y0, Box);
}

void RtShowNumber(double Value, RtNumberType Type, int Decimals, int Row, int Column)
{
    const std::string text = RtFormatNumber(Value, Type, Decimals);
    // Text is cut at the right edge: with 80 columns, five characters at column 77 show only
    // three. A column past the edge gives no width and nothing is drawn.
    const int width = std::min<int>(static_cast<int>(text.size()), Facts.Columns - Column);
    if (width <= 0 || Row < 0 || Row >= Facts.Rows || Column < 0)
        return;
    DrvTextBlock(Row, Column, width, 1, text.c_str());
}

bool RtStartup()
{
    ResetMachine();
    const TScreenFacts f = DrvScreenFacts();
    Facts = {f.Columns, f.Rows, f.Width, f.Height, f.Colours};
    // The table depends on Facts.Rows, so the facts must be stored first.
    DeriveAnchorRows(Facts.Rows);
    Origins.clear();
    while (SaveBufferDepth() > 0)
        PopSaveBuffer();
    return true;
}

void RtExit()
{
    // Facts and anchor rows stay as they are; only the origins and save buffers are dropped.
    Origins.clear();
    while (SaveBufferDepth() > 0)
        PopSaveBuffer();
}

void RtReportNoDriver()
{
    std::printf("THE SCREEN DRIVER IS NOT PRESENT.\nTHIS PROGRAM CANNOT CONTINUE.\n");
    // Flushing gets the message out even if the process then ends without a normal exit.
    std::fflush(stdout);
}
