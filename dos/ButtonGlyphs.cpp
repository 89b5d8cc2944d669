/*
 * Draws bevelled button bars straight into video memory by hooking the driver's interrupt.
 * Installation reads the adapter, saves the present handler, stores the colours and turns the
 * glyph patterns into bytes ready for that adapter, so a later bar call only copies cells. The
 * handler answers the button bar service and hands every other call on. All of this works on one
 * shared module record, so a repeated installation changes the bars drawn after it, not those
 * already on screen.
 */
#include "dos/ButtonGlyphs.h"

#include "dos/data/Adapters.h"
#include "dos/data/ButtonGlyphs.h"
#include "platform/layout/DosServices.h"
#include "platform/layout/Driver.h"
#include "platform/layout/VideoMemory.h"

namespace {

constexpr uint32_t FontBankBytes = 256 * 8;
constexpr int FontBanks = 1;  // the driver's cell font holds one bank
constexpr uint16_t CaptionFlags = 0x140;

// Glyph pixel codes.
constexpr int CodeBorder = 0, CodeShadow = 7, CodeFace = 11, CodeHighlight = 15;

// Only one half is filled for a given adapter: Plane on planar ones, Mono otherwise. In Plane, bit
// 7 is the leftmost pixel.
struct TWorkingGlyph {
    uint8_t Plane[4][8];  // EGA/VGA: plane, pixel row
    uint8_t Mono[8];      // Hercules, CGA
};

struct TModuleData {
    TInterruptHandler Previous = nullptr;
    int Adapter = AdapterVga;
    // Indexed by pixel code. Only entries 0, 7, 11 and 15 are read, as PixelCode returns no other
    // value.
    uint8_t ColourMap[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    uint8_t CaptionColour = 0;
    uint8_t CaptionBackground = 0;
    TWorkingGlyph Glyphs[ButtonGlyphCount] = {};
};

TModuleData& Module()
{
    static TModuleData data;
    return data;
}

int PixelCode(char Letter)
{
    switch (Letter) {
    case 'H': return CodeHighlight;
    case 'F': return CodeFace;
    case 'S': return CodeShadow;
    default: return CodeBorder;
    }
}

// Each pixel code through the colour map, its four bits spread into the four planes.
void BuildColourGlyph(const TColourGlyph& Source, TWorkingGlyph& Glyph)
{
    for (int row = 0; row < 8; ++row) {
        for (int plane = 0; plane < 4; ++plane)
            Glyph.Plane[plane][row] = 0;
        for (int x = 0; x < 8; ++x) {
            // Colour 11 (binary 1011) at x = 2 sets bit 0x20 in planes 0, 1 and 3 and leaves it
            // clear in plane 2.
            const uint8_t colour = Module().ColourMap[PixelCode(Source[row][x])];
            for (int plane = 0; plane < 4; ++plane)
                if (colour & (1 << plane))
                    Glyph.Plane[plane][row] |= static_cast<uint8_t>(0x80 >> x);
        }
    }
}

// Needs the adapter and the colour map already set. Monochrome glyphs are copied as they are, so
// the colour words have no effect on them.
void BuildGlyphs(int Style)
{
    TModuleData& m = Module();
    for (int g = 0; g < ButtonGlyphCount; ++g) {
        if (PlanarAdapter(m.Adapter)) {
            BuildColourGlyph(Style == 1 ? ColourGlyphSet1[g] : ColourGlyphSet2[g], m.Glyphs[g]);
        } else {
            const TMonoGlyph& mono = Style == 1 ? MonoGlyphSet1[g] : MonoGlyphSet2[g];
            for (int row = 0; row < 8; ++row)
                m.Glyphs[g].Mono[row] = mono[row];
        }
    }
}

// The map mask enables a single plane, plane 3 giving mask 8, so the next byte written leaves the
// other three planes unchanged.
void SelectPlane(int Plane)
{
    VideoMemory().Out(SequencerIndexPort, SequencerMapMask);
    VideoMemory().Out(SequencerDataPort, static_cast<uint8_t>(1 << Plane));
}

// One glyph into the cell (Row, Column), by the adapter.
void DrawGlyphCell(const TWorkingGlyph& Glyph, int Row, int Column)
{
    switch (Module().Adapter) {
    case AdapterEga:
    case AdapterVga: {
        const uint32_t address = Row * CellRowBytes + Column;
        for (int y = 0; y < 8; ++y)
            for (int plane = 3; plane >= 0; --plane) {
                SelectPlane(plane);
                VideoMemory().Write(address + y * VideoBytesPerRow, Glyph.Plane[plane][y]);
            }
        break;
    }
    case AdapterHercules:
        for (int y = 0; y < 8; ++y)
            HerculesMemory().Write(HerculesAddress(Row * 8 + y, Column + HerculesColumnOffset),
                                   Glyph.Mono[y]);
        break;
    case AdapterCga:
        for (int y = 0; y < 8; ++y)
            CgaMemory().Write(CgaAddress(Row * 8 + y, Column), Glyph.Mono[y]);
        break;
    default: break;  // no drawing for other adapters
    }
}

// The bar is MiddleCount + 2 cells wide: at column 10 with 5 middles, the ends are at 10 and 16.
// With a count of 0 the two ends touch.
void DrawBarRow(ButtonGlyph Left, ButtonGlyph Middle, ButtonGlyph Right, int Row, int Column,
                int MiddleCount)
{
    const TModuleData& m = Module();
    DrawGlyphCell(m.Glyphs[Left], Row, Column);
    for (int i = 1; i <= MiddleCount; ++i)
        DrawGlyphCell(m.Glyphs[Middle], Row, Column + i);
    DrawGlyphCell(m.Glyphs[Right], Row, Column + MiddleCount + 1);
}

// The caption in the cell font, across the middle of the two cell rows: caption colour on set
// pixels, the face colour on clear ones, written plane by plane.
void DrawColourCaption(int Top, int Left, const char* Caption, int Bank)
{
    const uint8_t* font =
        DrvService51h() + (Bank >= 0 && Bank < FontBanks ? Bank : 0) * FontBankBytes;
    const TModuleData& m = Module();
    // Four scan lines down and one cell in: for Top 10 the bar covers pixel rows 80 to 95 and the
    // caption rows 84 to 91, starting after the left end cell.
    const uint32_t start = Top * CellRowBytes + 4 * VideoBytesPerRow + Left + 1;
    for (uint32_t i = 0; Caption[i] != '\0'; ++i) {
        const uint8_t* bits = font + static_cast<uint8_t>(Caption[i]) * 8;
        for (int y = 0; y < 8; ++y)
            for (int plane = 3; plane >= 0; --plane) {
                // The two parts never overlap. A plane present in both colours gets 0xFF and one
                // in neither gets 0, so the byte replaces the old pixels without reading video
                // memory.
                const uint8_t set = (m.CaptionColour >> plane) & 1 ? bits[y] : 0;
                const uint8_t clear =
                    (m.CaptionBackground >> plane) & 1 ? static_cast<uint8_t>(~bits[y]) : 0;
                SelectPlane(plane);
                VideoMemory().Write(start + i + y * VideoBytesPerRow,
                                    static_cast<uint8_t>(set | clear));
            }
    }
}

void ServeButtonBar(const TDriverCall& Call)
{
    const int top = Call.Args[0];
    const int left = Call.Args[1];
    const int middleCount = Call.Args[2];
    const char* caption = Call.Text ? Call.Text : "";
    const int bank = Call.Args[3];
    DrvBeginDirectDraw();
    DrawBarRow(GlyphLeftTop, GlyphMiddleTop, GlyphRightTop, top, left, middleCount);
    DrawBarRow(GlyphLeftBottom, GlyphMiddleBottom, GlyphRightBottom, top + 1, left, middleCount);
    if (PlanarAdapter(Module().Adapter))
        DrawColourCaption(top, left, caption, bank);
    else
        DrvService15h(top + 1, left + 1, bank, CaptionFlags, caption);
    DrvTextBlock(0, 0, 0, 0, "");
    DrvEndDirectDraw();
}

}  // namespace

void ButtonGlyphsHandler(TDriverCall& Call)
{
    if (Call.Service == SvcButtonBar) {
        ServeButtonBar(Call);
        return;
    }
    TInterruptHandler previous = Module().Previous;
    (previous ? previous : DriverService)(Call);
}

void ButtonGlyphsEntry0(int Style, const uint16_t& Word1, const uint16_t& Word2,
                        const uint16_t& Word3, const uint16_t& Word4, const uint16_t& Word5)
{
    TModuleData& m = Module();
    m.Adapter = DrvAdapterMode();
    const TInterruptHandler present = DosGetVector(DriverInterruptVector);
    // Saving the hook as its own predecessor would make the handler call itself without end on
    // other services, so a repeated call leaves Previous alone.
    if (present != ButtonGlyphsHandler) {
        m.Previous = present;
        DosSetVector(DriverInterruptVector, ButtonGlyphsHandler);
    }
    m.ColourMap[CodeBorder] = static_cast<uint8_t>(Word1 & 15);
    m.CaptionColour = static_cast<uint8_t>(Word2 & 15);
    m.ColourMap[CodeFace] = static_cast<uint8_t>(Word3 & 15);
    m.CaptionBackground = static_cast<uint8_t>(Word3 & 15);
    m.ColourMap[CodeShadow] = static_cast<uint8_t>(Word4 & 15);
    m.ColourMap[CodeHighlight] = static_cast<uint8_t>(Word5 & 15);
    BuildGlyphs(Style);
}

void ButtonGlyphsEntry3()
{
    // If a later hook has taken the vector, it may still chain to this handler, so the vector is
    // left as it is and Previous stays in use.
    if (DosGetVector(DriverInterruptVector) == ButtonGlyphsHandler)
        DosSetVector(DriverInterruptVector, Module().Previous);
}
