#pragma once
// The visual tool's run time: start-up and exit, anchored cell windows and pixel boxes,
// the origin stack, save buffers, pictures and numbers on the screen.
#include <cstdint>

#include "platform/layout/Driver.h"
#include "platform/layout/Numbers.h"

// Screen facts read from the driver at start.
struct RtScreenFacts {
    int Columns = 80, Rows = 60, Width = 640, Height = 480, Colours = 16;
};
const RtScreenFacts& RtFacts();

// The anchor word: the codes of the top-left and bottom-right anchors, and whether both
// are relative to the current origin. Absolute codes 0 to 24 name screen rows at
// column 0; relative codes 0, 1, 2 name the origin's top, middle and bottom row at its
// left column.
constexpr uint16_t RtAnchorRelative = 0x8000;
constexpr uint16_t RtAnchorWord(int TopLeft, int BottomRight, bool Relative)
{
    return static_cast<uint16_t>((TopLeft & 0x1F) | ((BottomRight & 0x1F) << 8) |
                                 (Relative ? RtAnchorRelative : 0));
}
constexpr uint16_t RtAbsolute(int Code) { return RtAnchorWord(Code, Code, false); }
constexpr uint16_t RtRelative(int Code) { return RtAnchorWord(Code, Code, true); }

constexpr int RtAnchorCount = 25;
// The screen row of an absolute anchor code (derived from the row count at start).
int RtAnchorRow(int Code);

struct RtCellWindow {
    int Top = 0, Left = 0, Bottom = -1, Right = -1;
    int Width = 0, Height = 0;
};

// Offsets are signed cells (-128 to 127) and signed 16-bit pixels. Each axis is clipped
// in turn: a start below 0 moves the span to 0; a span of the screen's size or more
// becomes the whole screen; an end past the last cell or pixel moves the span back.
RtCellWindow RtMapCellWindow(uint16_t Anchor, int Top, int Left, int Bottom, int Right);
TPixelBox RtMapPixelBox(uint16_t Anchor, int X0, int Y0, int X1, int Y1);

// The origin stack. Its bottom entry is the whole screen until the program pushes its
// main window; RtPopOrigin never removes the bottom entry.
void RtPushOrigin(const RtCellWindow& Window);
void RtPopOrigin();
const RtCellWindow& RtOrigin();
int RtOriginDepth();  // entries above the bottom one

// The save-buffer stack: a buffer of Width x Height cells selected for the driver's save
// and restore services; RtFreeSaveBuffer frees the newest and selects the one before.
bool RtAllocSaveBuffer(int Width, int Height);
void RtFreeSaveBuffer();

// A picture drawn opaque with its top-left corner at (X0, Y0), clipped to the box.
void RtShowPicture(const TPixelBox& Box, const TPictureRecord& Picture);

// The number text (Numbers.h) written in the drawing colour from the screen cell
// (Row, Column) on.
void RtShowNumber(double Value, RtNumberType Type, int Decimals, int Row, int Column);

// Start-up: the screen in its 640 x 480, 16-colour mode, the screen facts and the anchor
// rows read, the origin and save-buffer stacks empty. False when no screen driver is
// there; the caller then reports it and ends.
bool RtStartup();
// Exit: the origin stack emptied and the save buffers freed.
void RtExit();
// The two lines a start-up without a screen driver prints before the program ends.
void RtReportNoDriver();
