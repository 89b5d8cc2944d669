#pragma once
// The screen driver's services. Each goes through the driver's interrupt (Dispatcher.h), so a
// hook sees it. Colours are driver indices 0 to 15 (the program's colour n is index n - 1).
// Cells are (row, column) of the 80 x 60 grid, pixels (x, y) of the 640 x 480 screen.
#include <cstdint>

#include "platform/layout/Dispatcher.h"
#include "platform/layout/Fonts.h"
#include "platform/layout/Screen.h"

struct TScreenFacts {
    int Columns, Rows, Width, Height, Colours;
};

// 11h: the cells blanked to the background (index 15), whatever the drawing colour.
void DrvClearCells(int top, int left, int width, int height);
// 13h: the cells dithered: pattern bits set in the drawing colour, clear ones in the background.
// The high byte is the pattern of even pixel rows, the low byte that of odd rows (bit 7 leftmost).
void DrvDitherCells(int top, int left, int width, int height, uint16_t pattern);
// 15h: a text in the cell font at cell (row, column), counted from 1; flags as the caller passes.
void DrvService15h(int row, int column, int bank, uint16_t flags, const char* text);
// 1Ch, 1Dh: the cells saved into the selected save buffer (and blanked), and put back.
void DrvSaveBlock(int top, int left, int width, int height);
void DrvRestoreBlock(int top, int left, int width, int height);
// 23h: 80 columns, 60 rows, 640 x 480, 16 colours.
TScreenFacts DrvScreenFacts();
// 27h: recorded.
void DrvWindowMode(int mode);
// 2Ah, 2Bh: as 1Ch and 1Dh with corners; DrvSaveArea does not blank.
void DrvSaveArea(int top, int left, int bottom, int right);
void DrvRestoreArea(int top, int left, int bottom, int right);
// 2Ch: a framed window in the drawing colour: inside blanked, a two-pixel frame and a title bar
// 15 pixels high across the top in the colour, the title centred in the bar in the background
// colour (the content below starts from the window's third cell row).
void DrvTitledWindow(int style, int top, int left, int bottom, int right, const char* title);
// 2Dh, 42h: recorded.
void DrvService2Dh(uint16_t first, uint16_t second);
void DrvService42h(uint16_t value);
// 32h, 33h: the drawing colour; it stays until the next DrvSetColor.
void DrvSetColor(int index);
int DrvGetColor();
// 47h: a window text in the cell font, in the drawing colour. Line k (lines end at carriage
// returns, line feeds are ignored) goes to row top + k from column left; only the characters'
// glyph pixels are painted, within the window.
void DrvTextBlock(int top, int left, int width, int height, const char* text);
// 48h, 49h: a line and a rectangle outline, both end points included.
void DrvLine(int x0, int y0, int x1, int y1);
void DrvRectangle(int x0, int y0, int x1, int y1);
// 50h: recorded (after a font choice). 51h: the address of the 8 x 8 cell font (256 x 8 bytes).
void DrvService50h();
const uint8_t* DrvService51h();
// 5Eh: an ellipse; style 0 the outline, 2 and 5 filled.
void DrvEllipse(int centreX, int centreY, int radiusX, int radiusY, int style);
// 77h, 78h: recorded, around direct video-memory drawing.
void DrvEndDirectDraw();
void DrvBeginDirectDraw();
// 80h: ends a font text; recorded.
void DrvEndText(int zero);
// 89h, 92h, 8Bh: a text in the selected font with its top-left corner at (x, y), in the drawing
// colour, glyph pixels only, within the clip rectangle. A carriage return starts a new line.
void DrvService89h(const char* text, int x, int y);
void DrvService92h(const char* text, int x, int y);
void DrvText(const char* text, int x, int y);
// 8Ch: selects the font of the record (by its name; the cell font for an unknown name).
void DrvSelectFont(const TFontRecord* font, int fontNumber);
// 9Bh: the pixel rectangle blanked to the background, whatever the drawing colour.
void DrvFillRect(int x, int y, int width, int height);
// 9Ch: a panel edge strip in the drawing colour.
void DrvService9Ch(int x, int y, int width, int height);
// A3h, A4h: the eight colour registers written and read.
void DrvServiceA3h(const uint8_t values[8]);
void DrvServiceA4h(uint8_t values[8]);
// A6h: the display adapter: 5, VGA.
int DrvAdapterMode();
// AAh, ABh: recorded.
void DrvServiceAAh();
void DrvServiceABh();
// C2h: a form button bar two cells high: left cap, middleCount middle cells, right cap, caption.
void DrvButtonBar(int top, int left, int middleCount, const char* caption, int bank);
// C5h: the clip rectangle for drawing (mode 3); a limit of FFFFh means none.
void DrvSetClip(int mode, int left, int top, int right, int bottom);
// C6h: the pixel rectangle filled in the given colour index.
void DrvFillRectColor(int index, int x, int y, int width, int height);
// C7h, C8h: colour registers; the value 80h reads, any other sets. Both return the register.
int DrvServiceC7h(int value);
int DrvServiceC8h(int value);

// Not a numbered service: the blit of a picture record at (x, y), opaque, clipped to the box
// (and the screen).
struct TPictureRecord {
    int Rows = 0;
    int Width = 0;
    int Planes = 1;
    // Planes one after another (plane 0 first), each Rows rows of (Width + 7) / 8 bytes, bit 7 of a
    // byte the leftmost pixel. A pixel's index has bit k from plane k; a one-plane picture shows
    // set bits as index 15 and clear bits as index 0.
    const uint8_t* Bits = nullptr;
};
void DrvShowPicture(const TPictureRecord& picture, int x, int y, const TPixelBox& clip);

// The save-buffer stack. The bottom buffer holds the whole screen and is always there; Push
// selects a new buffer of width x height cells, Pop frees the newest and selects the one before.
// A save larger than the selected buffer is refused (nothing saved, the restore does nothing).
// The buffers above the bottom one hold conventional memory, 64 bytes a cell.
bool PushSaveBuffer(int widthCells, int heightCells);
void PopSaveBuffer();
int SaveBufferDepth();  // buffers above the bottom one

// The built-in driver: the handler at the bottom of the chain. A hook passes the calls it does not
// serve on to the handler it found in the vector (which may be this one).
void DriverService(TDriverCall& call);
// Every interrupt vector emptied and the built-in driver alone in vector F3h, as at power-on.
void InstallDriver();

// Back to the state after start-up: screen blanked, palette and registers reset, colour 0,
// cell font, no clip, save buffers and log emptied, the driver alone in vector F3h.
void ResetMachine();
