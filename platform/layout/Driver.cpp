// The built-in screen driver: the services of interrupt F3h drawn on the emulated screen.
#include "platform/layout/Driver.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/layout/DosServices.h"
#include "platform/layout/Primitives.h"
#include "platform/layout/VideoMemory.h"

namespace {

constexpr int NoClip = 0xFFFF;

// What the services remember from one call to the next. ResetMachine goes back to these defaults
// by assigning a fresh object.
struct TDriverState {
    uint8_t Colour = 0;
    // Null stands for the cell font, which FontText then falls back on.
    const TFontFace* Font = nullptr;
    TPixelBox Clip = ScreenBox;
    int WindowMode = 0;
    // Depth of nested begin and end calls, not a plain flag.
    int DirectDraw = 0;
    // Stored and handed back as a block by services A3h and A4h; the drawing services take their
    // colour from Colour instead.
    uint8_t ColourRegisters[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t RegisterC7 = 0;
    uint8_t RegisterC8 = 15;
};

TDriverState& State()
{
    static TDriverState state;
    return state;
}

// Holds one saved area at a time. Width and Height are the largest area it accepts, while
// SavedWidth and SavedHeight describe the area now in Pixels and so fix its row length.
struct TSaveBuffer {
    TSaveBuffer(int width = 0, int height = 0) : Width(width), Height(height) {}
    int Width, Height;  // capacity in cells
    int SavedWidth = 0, SavedHeight = 0;
    bool Valid = false;
    std::vector<uint8_t> Pixels;
};

// A stack: Save and Restore work on the last buffer. The bottom one is as large as the screen and
// is left in place by PopSaveBuffer, so back() has an element to return.
std::vector<TSaveBuffer>& Buffers()
{
    static std::vector<TSaveBuffer> buffers{TSaveBuffer(ScreenColumns, ScreenRows)};
    return buffers;
}

// Turns cells into a pixel box whose corners are both included, hence the - 1. Left 2 and width 3
// cover the columns 2 * CellSize to 5 * CellSize - 1.
TPixelBox CellBox(int top, int left, int width, int height)
{
    return {left * CellSize, top * CellSize, (left + width) * CellSize - 1,
            (top + height) * CellSize - 1};
}

// Drawing is bounded by the clip rectangle, which never reaches beyond the screen.
TScreenPainter Painter() { return TScreenPainter(Screen(), State().Clip); }

// Texts break into lines at carriage returns; line feeds are ignored.
template <typename LineFn>
void ForEachLine(const char* text, LineFn&& fn)
{
    // A null text gives no line at all, whereas an empty text gives one empty line.
    if (!text)
        return;
    std::string line;
    int k = 0;
    for (const char* p = text;; ++p) {
        // The closing zero ends a line as a carriage return does: "A\r\nB" calls fn with 0 and
        // "A", then with 1 and "B".
        if (*p == '\r' || *p == '\0') {
            fn(k++, line);
            line.clear();
            if (*p == '\0')
                return;
        } else if (*p != '\n') {
            line += *p;
        }
    }
}

// Draws in the selected font with the pen moving by each glyph's own width. Each line starts again
// at x, one font height lower: with y 20 and a height of 16, the third line starts at 20 + 2 * 16
// = 52.
void FontText(const char* text, int x, int y)
{
    const TFontFace& face = State().Font ? *State().Font : CellFontFace();
    ForEachLine(text, [&](int k, const std::string& line) {
        int cx = x;
        // Unsigned, because a signed char above 127 would give a negative index into the glyphs.
        for (unsigned char c : line) {
            const TGlyph& glyph = face.Glyphs[c];
            Painter().Glyph(glyph, face.Height, cx, y + k * face.Height, State().Colour, ScreenBox);
            cx += glyph.Width;
        }
    });
}

// A text in the cell font, one cell a character, from the pixel (x, y) on, within bounds.
void CellFontText(const TScreenPainter& painter, const std::string& text, int x, int y,
                  uint8_t index, const TPixelBox& bounds)
{
    const TFontFace& face = CellFontFace();
    for (size_t i = 0; i < text.size(); ++i)
        painter.Glyph(face.Glyphs[static_cast<unsigned char>(text[i])], CellSize,
                      x + int(i) * CellSize, y, index, bounds);
}

// Row and column count from 0 here; callers whose numbers start at 1 subtract first.
void CellText(const std::string& line, int row, int column, uint8_t index, const TPixelBox& bounds)
{
    CellFontText(Painter(), line, column * CellSize, row * CellSize, index, bounds);
}

// Cuts instead of wrapping: lines past height are dropped and each line keeps its first width
// characters, so "ABCDE" in a width of 3 shows "ABC".
void TextBlock(int top, int left, int width, int height, const char* text)
{
    if (width <= 0 || height <= 0)
        return;
    TPixelBox window = CellBox(top, left, width, height);
    ForEachLine(text, [&](int k, const std::string& line) {
        if (k < height)
            CellText(line.substr(0, static_cast<size_t>(width)), top + k, left, State().Colour,
                     window);
    });
}

// The title bar takes the window's first two cell rows but their last pixel row; the title is
// centred in it, four pixel rows below the top.
constexpr int TitleBarHeight = 2 * CellSize - 1;
constexpr int TitleTextOffset = 4;

// Bottom and right are the last cells inside the window, hence the + 1 in the box. The parts are
// painted over one another, so their order counts: background, double frame, title bar, and last
// the title in the background colour, which stands out against the bar.
void TitledWindow(int top, int left, int bottom, int right, const char* title)
{
    uint8_t colour = State().Colour;
    const TScreenPainter painter = Painter();
    TPixelBox box = CellBox(top, left, right - left + 1, bottom - top + 1);
    painter.Fill(box, BackgroundIndex);
    painter.Rectangle(box.X0, box.Y0, box.X1, box.Y1, colour);
    painter.Rectangle(box.X0 + 1, box.Y0 + 1, box.X1 - 1, box.Y1 - 1, colour);
    // The minimum keeps the bar inside a window that is a single cell row high.
    painter.Fill({box.X0, box.Y0, box.X1, std::min(box.Y0 + TitleBarHeight - 1, box.Y1)}, colour);
    std::string text = title ? title : "";
    int width = box.X1 - box.X0 + 1;
    // Cutting to whole cells keeps the difference below from going negative. In a window of ten
    // cells, a title of four characters starts three cells in, and one of twelve is cut to ten and
    // starts at the left edge.
    if (int(text.size()) * CellSize > width)
        text.resize(static_cast<size_t>(width / CellSize));
    int x = box.X0 + (width - int(text.size()) * CellSize) / 2;
    CellFontText(painter, text, x, box.Y0 + TitleTextOffset, BackgroundIndex, box);
}

// A raised strip: the face in the drawing colour, lit on the left, shaded on the right.
void EdgeStrip(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const TScreenPainter painter = Painter();
    TPixelBox box{x, y, x + width - 1, y + height - 1};
    painter.Fill(box, State().Colour);
    // The edges lie on the first and last column of the face, so they are painted after it. On a
    // strip one pixel wide both fall on the same column and the shaded one, painted last, remains.
    painter.Fill({box.X0, box.Y0, box.X0, box.Y1}, 7);
    painter.Fill({box.X1, box.Y0, box.X1, box.Y1}, 8);
}

// The driver's own button bar: a grey bar with a black border and the caption in black.
void ButtonBar(int top, int left, int middle, const char* caption)
{
    const TScreenPainter painter = Painter();
    // The bar has one cell at each end besides the middle ones. Left 4 and middle 6 cover the
    // cells 4 to 11, with the caption starting in cell 5.
    TPixelBox box = CellBox(top, left, middle + 2, 2);
    painter.Fill(box, 7);
    painter.Rectangle(box.X0, box.Y0, box.X1, box.Y1, 0);
    CellFontText(painter, caption ? caption : "", (left + 1) * CellSize, top * CellSize + 4, 0,
                 ScreenBox);
}

// Save and restore: cells clipped to the screen, pixels copied exactly.
struct TCellRect {
    int Top, Left, Width, Height;
};

// The far edges are worked out before top and left are raised to 0, so a negative start shortens
// the area instead of shifting it: left -2 and width 10 become left 0 and width 8. An area wholly
// off the screen gets a width or height of 0.
TCellRect ClipCells(int top, int left, int width, int height)
{
    int bottom = std::min(top + height, ScreenRows), right = std::min(left + width, ScreenColumns);
    top = std::max(top, 0);
    left = std::max(left, 0);
    return {top, left, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Copies the area into the top buffer, replacing what that held. The size is checked after
// clipping, so an area that hangs off the screen needs room just for its visible part.
void Save(int top, int left, int width, int height, bool blank)
{
    TSaveBuffer& buffer = Buffers().back();
    TCellRect r = ClipCells(top, left, width, height);
    if (r.Width > buffer.Width || r.Height > buffer.Height) {
        // Clearing Valid also gives up the earlier contents, so the matching Restore does nothing
        // instead of showing an older area. The screen is not blanked in this case either.
        buffer.Valid = false;  // refused: the buffer is too small for the area
        return;
    }
    int w = r.Width * CellSize, h = r.Height * CellSize;
    // The rows are packed without gaps, w pixels each; Restore has to step through them by the
    // same width.
    buffer.Pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&buffer.Pixels[static_cast<size_t>(y) * w],
                    Screen().Row(r.Top * CellSize + y) + r.Left * CellSize, static_cast<size_t>(w));
    buffer.SavedWidth = r.Width;
    buffer.SavedHeight = r.Height;
    buffer.Valid = true;
    // Blanking has to follow the copy, or the buffer would hold the blanked cells.
    if (blank)
        Screen().Fill(CellBox(r.Top, r.Left, r.Width, r.Height), BackgroundIndex);
}

// Writes the top buffer back at the given place, which need not be where it was saved. The buffer
// stays valid, so the same area can be restored again.
void Restore(int top, int left, int width, int height)
{
    const TSaveBuffer& buffer = Buffers().back();
    if (!buffer.Valid)
        return;
    // Clipped as in Save, so an area that hung off the screen returns to its old place. Taking the
    // smaller of the two sizes keeps the copy within both the screen and the saved pixels.
    TCellRect r = ClipCells(top, left, width, height);
    int w = std::min(r.Width, buffer.SavedWidth) * CellSize,
        h = std::min(r.Height, buffer.SavedHeight) * CellSize;
    // Taken from the saved width, not the restored one: an area saved ten cells wide and restored
    // four cells wide still moves on ten cells for each row.
    int stride = buffer.SavedWidth * CellSize;
    for (int y = 0; y < h; ++y)
        std::memcpy(Screen().WritableRow(r.Top * CellSize + y) + r.Left * CellSize,
                    &buffer.Pixels[static_cast<size_t>(y) * stride], static_cast<size_t>(w));
    // The rows were written directly and not through a painter, so the change is reported here,
    // once for the whole area.
    Screen().MarkChanged(
        {r.Left * CellSize, r.Top * CellSize, r.Left * CellSize + w - 1, r.Top * CellSize + h - 1});
}

// A limit of FFFFh (or -1, the same 16 bits) is none: that side is the screen's edge.
void SetClip(int left, int top, int right, int bottom)
{
    // Each side is tested by itself: left 10 with FFFFh for the other three leaves everything from
    // pixel column 10 to the right edge, at full screen height.
    auto none = [](int limit) { return limit == NoClip || limit == -1; };
    TPixelBox clip{none(left) ? 0 : left, none(top) ? 0 : top,
                   none(right) ? ScreenWidth - 1 : right, none(bottom) ? ScreenHeight - 1 : bottom};
    // This intersection is what lets Painter use the clip without checking it against the screen
    // again.
    State().Clip = Intersect(clip, ScreenBox);
}

// The value 80h reads the register without changing it. Other values are cut to eight bits, stored
// and returned, so 105h stores and returns 5.
int ColourRegister(uint8_t& reg, int value)
{
    if (value != 0x80)
        reg = static_cast<uint8_t>(value);
    return reg;
}

// Memory the save buffers above the bottom one take, in paragraphs: 64 bytes a cell. The driver
// holds it as a resident program, so DOS counts it as taken.
uint32_t SaveBufferParagraphs()
{
    // Counting starts at index 1 to leave out the bottom buffer. A buffer of 40 by 10 cells takes
    // 400 * 64 = 25,600 bytes, which is 1,600 paragraphs of 16 bytes, or 4 a cell.
    uint32_t cells = 0;
    for (size_t i = 1; i < Buffers().size(); ++i)
        cells += uint32_t(Buffers()[i].Width) * Buffers()[i].Height;
    return cells * 4;
}

// Has to follow each change to the buffer stack, since DosAllocate works out the free memory from
// the figure set here.
void HoldSaveBufferMemory() { DosSetResidentParagraphs(SaveBufferParagraphs()); }

// Goes through the interrupt instead of calling DriverService, so a handler hooked into vector F3h
// gets these calls as well. Arguments left out stay 0, and args must not exceed the eight places
// of Args. The returned copy carries what the handler left in Result and Record; with an empty
// vector Result is 0.
TDriverCall Call(uint8_t service, std::initializer_list<int32_t> args = {},
                 const char* text = nullptr, const void* record = nullptr, void* out = nullptr)
{
    TDriverCall call;
    call.Service = service;
    std::copy(args.begin(), args.end(), call.Args.begin());
    call.Text = text;
    call.Record = record;
    call.Out = out;
    DriverInterrupt(call);
    return call;
}

}  // namespace

// The handler that vector F3h holds after InstallDriver. It leads each service number to its
// drawing routine and reads the arguments in the order in which the Drv functions pack them.
// Answers go back through Result, Record or Out. The call is logged first, so services without an
// effect here are recorded too.
void DriverService(TDriverCall& call)
{
    LogDriverCall(call);
    TDriverState& s = State();
    const auto& a = call.Args;
    switch (call.Service) {
    case SvcClearCells: Painter().Fill(CellBox(a[0], a[1], a[2], a[3]), BackgroundIndex); break;
    case SvcDitherCells:
        Painter().Dither(CellBox(a[0], a[1], a[2], a[3]), static_cast<uint16_t>(a[4]), s.Colour,
                         BackgroundIndex);
        break;
    // Rows and columns count from 1 in this service: row 1, column 1 is the top left cell.
    case SvcService15h: {
        std::string text = call.Text ? call.Text : "";
        CellText(text, a[0] - 1, a[1] - 1, s.Colour, ScreenBox);
        break;
    }
    // Unlike 2Ah, which leaves the screen as it is, this service blanks the area once it is saved.
    case SvcSaveBlock: Save(a[0], a[1], a[2], a[3], true); break;
    case SvcRestoreBlock: Restore(a[0], a[1], a[2], a[3]); break;
    case SvcScreenFacts:
        if (call.Out)
            *static_cast<TScreenFacts*>(call.Out) = {ScreenColumns, ScreenRows, ScreenWidth,
                                                     ScreenHeight, ScreenColours};
        break;
    case SvcWindowMode: s.WindowMode = a[0]; break;
    // Gets the last row and column instead of a size, both included: columns 5 to 14 make a width
    // of 14 - 5 + 1 = 10.
    case SvcSaveArea: Save(a[0], a[1], a[3] - a[1] + 1, a[2] - a[0] + 1, false); break;
    case SvcRestoreArea: Restore(a[0], a[1], a[3] - a[1] + 1, a[2] - a[0] + 1); break;
    case SvcTitledWindow: TitledWindow(a[1], a[2], a[3], a[4], call.Text); break;
    // The low four bits count, so 17 selects colour 1.
    case SvcSetColor: s.Colour = static_cast<uint8_t>(a[0] & 15); break;
    case SvcGetColor: call.Result = s.Colour; break;
    case SvcTextBlock: TextBlock(a[0], a[1], a[2], a[3], call.Text); break;
    case SvcLine: Painter().Line(a[0], a[1], a[2], a[3], s.Colour); break;
    case SvcRectangle: Painter().Rectangle(a[0], a[1], a[2], a[3], s.Colour); break;
    // Record is used in the other direction here: it carries the address of the font bits back to
    // the caller.
    case SvcService51h: call.Record = CellFontBits(); break;
    case SvcEllipse: Painter().Ellipse(a[0], a[1], a[2], a[3], a[4] != 0, s.Colour); break;
    // An end without a begin leaves the depth at 0, so the next begin still counts as the first.
    case SvcEndDirectDraw: s.DirectDraw = std::max(s.DirectDraw - 1, 0); break;
    case SvcBeginDirectDraw: ++s.DirectDraw; break;
    // These two numbers draw exactly as SvcText does.
    case SvcService89h:
    case SvcService92h:
    case SvcText: FontText(call.Text, a[0], a[1]); break;
    case SvcSelectFont: {
        const auto* record = static_cast<const TFontRecord*>(call.Record);
        // A record without a name goes back to the cell font. The choice holds until the next
        // selection or ResetMachine.
        s.Font = record && record->Name ? FindFontFace(record->Name) : nullptr;
        break;
    }
    case SvcFillRect:
        // A size becomes an inclusive box: x 10 and width 5 fill the columns 10 to 14. A width or
        // height of 0 or less draws nothing.
        if (a[2] > 0 && a[3] > 0)
            Painter().Fill({a[0], a[1], a[0] + a[2] - 1, a[1] + a[3] - 1}, BackgroundIndex);
        break;
    case SvcService9Ch: EdgeStrip(a[0], a[1], a[2], a[3]); break;
    case SvcServiceA3h:
        // Eight bytes are copied whatever the caller passed, so Record must point to at least that
        // many; the same holds for Out in the next service.
        if (call.Record)
            std::memcpy(s.ColourRegisters, call.Record, sizeof s.ColourRegisters);
        break;
    case SvcServiceA4h:
        if (call.Out)
            std::memcpy(call.Out, s.ColourRegisters, sizeof s.ColourRegisters);
        break;
    case SvcAdapterMode: call.Result = 5; break;
    case SvcButtonBar: ButtonBar(a[0], a[1], a[2], call.Text); break;
    case SvcSetClip: SetClip(a[1], a[2], a[3], a[4]); break;
    // The colour comes with the call, so the current drawing colour is neither used nor changed.
    case SvcFillRectColor:
        if (a[3] > 0 && a[4] > 0)
            Painter().Fill({a[1], a[2], a[1] + a[3] - 1, a[2] + a[4] - 1},
                           static_cast<uint8_t>(a[0] & 15));
        break;
    case SvcServiceC7h: call.Result = ColourRegister(s.RegisterC7, a[0]); break;
    case SvcServiceC8h: call.Result = ColourRegister(s.RegisterC8, a[0]); break;
    default: break;  // recorded in the log, no effect
    }
}

void DrvClearCells(int top, int left, int width, int height)
{
    Call(SvcClearCells, {top, left, width, height});
}
void DrvDitherCells(int top, int left, int width, int height, uint16_t pattern)
{
    Call(SvcDitherCells, {top, left, width, height, pattern});
}
void DrvService15h(int row, int column, int bank, uint16_t flags, const char* text)
{
    Call(SvcService15h, {row, column, bank, flags}, text);
}
void DrvSaveBlock(int top, int left, int width, int height)
{
    Call(SvcSaveBlock, {top, left, width, height});
}
void DrvRestoreBlock(int top, int left, int width, int height)
{
    Call(SvcRestoreBlock, {top, left, width, height});
}
// The handler fills the local record through its address before the interrupt returns. It starts
// out zeroed, so the caller gets zeros when no handler answers.
TScreenFacts DrvScreenFacts()
{
    TScreenFacts facts{};
    Call(SvcScreenFacts, {}, nullptr, nullptr, &facts);
    return facts;
}
void DrvWindowMode(int mode) { Call(SvcWindowMode, {mode}); }
void DrvSaveArea(int top, int left, int bottom, int right)
{
    Call(SvcSaveArea, {top, left, bottom, right});
}
void DrvRestoreArea(int top, int left, int bottom, int right)
{
    Call(SvcRestoreArea, {top, left, bottom, right});
}
void DrvTitledWindow(int style, int top, int left, int bottom, int right, const char* title)
{
    Call(SvcTitledWindow, {style, top, left, bottom, right}, title);
}
void DrvService2Dh(uint16_t first, uint16_t second) { Call(SvcService2Dh, {first, second}); }
void DrvService42h(uint16_t value) { Call(SvcService42h, {value}); }
void DrvSetColor(int index) { Call(SvcSetColor, {index}); }
int DrvGetColor() { return Call(SvcGetColor).Result; }
void DrvTextBlock(int top, int left, int width, int height, const char* text)
{
    Call(SvcTextBlock, {top, left, width, height}, text);
}
void DrvLine(int x0, int y0, int x1, int y1) { Call(SvcLine, {x0, y0, x1, y1}); }
void DrvRectangle(int x0, int y0, int x1, int y1) { Call(SvcRectangle, {x0, y0, x1, y1}); }
void DrvService50h() { Call(SvcService50h); }
const uint8_t* DrvService51h() { return static_cast<const uint8_t*>(Call(SvcService51h).Record); }
void DrvEllipse(int centreX, int centreY, int radiusX, int radiusY, int style)
{
    Call(SvcEllipse, {centreX, centreY, radiusX, radiusY, style});
}
void DrvEndDirectDraw() { Call(SvcEndDirectDraw); }
void DrvBeginDirectDraw() { Call(SvcBeginDirectDraw); }
void DrvEndText(int zero) { Call(SvcEndText, {zero}); }
void DrvService89h(const char* text, int x, int y) { Call(SvcService89h, {x, y}, text); }
void DrvService92h(const char* text, int x, int y) { Call(SvcService92h, {x, y}, text); }
void DrvText(const char* text, int x, int y) { Call(SvcText, {x, y}, text); }
void DrvSelectFont(const TFontRecord* font, int fontNumber)
{
    Call(SvcSelectFont, {fontNumber}, nullptr, font);
}
void DrvFillRect(int x, int y, int width, int height) { Call(SvcFillRect, {x, y, width, height}); }
void DrvService9Ch(int x, int y, int width, int height)
{
    Call(SvcService9Ch, {x, y, width, height});
}
void DrvServiceA3h(const uint8_t values[8]) { Call(SvcServiceA3h, {}, nullptr, values); }
void DrvServiceA4h(uint8_t values[8]) { Call(SvcServiceA4h, {}, nullptr, nullptr, values); }
int DrvAdapterMode() { return Call(SvcAdapterMode).Result; }
void DrvServiceAAh() { Call(SvcServiceAAh); }
void DrvServiceABh() { Call(SvcServiceABh); }
void DrvButtonBar(int top, int left, int middleCount, const char* caption, int bank)
{
    Call(SvcButtonBar, {top, left, middleCount, bank}, caption);
}
void DrvSetClip(int mode, int left, int top, int right, int bottom)
{
    Call(SvcSetClip, {mode, left, top, right, bottom});
}
void DrvFillRectColor(int index, int x, int y, int width, int height)
{
    Call(SvcFillRectColor, {index, x, y, width, height});
}
int DrvServiceC7h(int value) { return Call(SvcServiceC7h, {value}).Result; }
int DrvServiceC8h(int value) { return Call(SvcServiceC8h, {value}).Result; }

// Paints directly instead of raising the interrupt, so neither a hooked handler nor the logs see
// it. The clip passed in applies, not the one set through SvcSetClip. A picture without bits or
// with a size or plane count of 0 or less is left out.
void DrvShowPicture(const TPictureRecord& picture, int x, int y, const TPixelBox& clip)
{
    if (!picture.Bits || picture.Rows <= 0 || picture.Width <= 0 || picture.Planes <= 0)
        return;
    TScreenPainter(Screen(), clip)
        .Planes(picture.Bits, picture.Width, picture.Rows, picture.Planes, x, y);
}

// Makes a new buffer the target of Save and Restore; those below keep their contents until it is
// popped. A size of 0 or less adds nothing and gives false.
bool PushSaveBuffer(int widthCells, int heightCells)
{
    if (widthCells <= 0 || heightCells <= 0)
        return false;
    // The screen size is enough as a limit, because ClipCells does not return a larger area.
    Buffers().emplace_back(std::min(widthCells, ScreenColumns), std::min(heightCells, ScreenRows));
    HoldSaveBufferMemory();
    return true;
}

// Drops the top buffer together with its pixels, so a Restore from it has to come first. With just
// the bottom buffer left, the stack stays as it is.
void PopSaveBuffer()
{
    if (Buffers().size() > 1)
        Buffers().pop_back();
    HoldSaveBufferMemory();
}

// The bottom buffer is not counted, so 0 means that nothing has been pushed.
int SaveBufferDepth() { return static_cast<int>(Buffers().size()) - 1; }

// Empties the whole table first, which also removes handlers that programs have hooked into F3h or
// other vectors.
void InstallDriver()
{
    ClearInterruptVectors();
    DosSetVector(DriverInterruptVector, DriverService);
}

namespace {
// The driver is resident from the machine's power-on: vector F3h holds it before any call.
[[maybe_unused]] const bool InstalledAtPowerOn = (InstallDriver(), true);
}  // namespace

// Returns the screen, the palette, the video memories and the driver to their starting state;
// pushed buffers, the selected font, the clip and hooked handlers are lost. The buffers are
// replaced before HoldSaveBufferMemory, which adds up those it finds and so reports 0 paragraphs
// to DOS.
void ResetMachine()
{
    Screen().Clear(BackgroundIndex);
    Palette().Reset();
    VideoMemory().Reset();
    HerculesMemory().Reset();
    CgaMemory().Reset();
    State() = TDriverState{};
    Buffers().assign(1, TSaveBuffer(ScreenColumns, ScreenRows));
    HoldSaveBufferMemory();
    ClearDriverLog();
    InstallDriver();
}
