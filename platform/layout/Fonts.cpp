/*
 * Keeps a process-wide store of font faces by name, filled by registration or lazily by a
 * pluggable source. A lookup tries the stored faces first, then the source, and remembers a
 * refusal so the source isn't asked again until it is replaced or cleared. The cell face stands
 * apart from the store, so clearing leaves it intact.
 */
#include "platform/layout/Fonts.h"

#include <map>
#include <set>

namespace {
// A function-local static is built on first call, so registration also works during static
// initialisation.
std::map<std::string, TFontFace>& Faces()
{
    static std::map<std::string, TFontFace> faces;
    return faces;
}

TFontFaceSource& Source()
{
    static TFontFaceSource source;
    return source;
}

// The names the source was asked for and had no font for.
std::set<std::string>& Missing()
{
    static std::set<std::string> names;
    return names;
}

// Indexed by byte minus 0x80: 0xE1 is entry 97, 0x00DF.
const char32_t HighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
}  // namespace

const TFontName DriverFontNames[8] = {
    {"Helv Normal 12", 12}, {"Helv Normal 8", 8},   {"Tms Rmn Bold 16", 16}, {"Helv Narrow 8pt", 8},
    {"Helv Narrow 24", 24}, {"Helv Narrow 12", 12}, {"Tms Rmn Bold 12", 12}, {"Parthenon 24", 24},
};

// Replaces a face already held under that name; an earlier miss doesn't hide it, as lookup checks
// the faces first.
void RegisterFontFace(TFontFace face)
{
    std::string name = face.Name;
    Faces()[name] = std::move(face);
}

// The pointer survives later insertions, since map nodes don't move, but not ClearFontFaces.
const TFontFace* FindFontFace(const std::string& name)
{
    auto it = Faces().find(name);
    if (it != Faces().end())
        return &it->second;
    if (!Source() || Missing().count(name))
        return nullptr;
    std::optional<TFontFace> face = Source()(name);
    if (!face) {
        Missing().insert(name);
        return nullptr;
    }
    // Stored under the requested name, whatever the face's own Name says.
    return &(Faces()[name] = std::move(*face));
}

void ClearFontFaces()
{
    Faces().clear();
    Missing().clear();
    Source() = nullptr;
}

void SetFontFaceSource(TFontFaceSource source)
{
    // The new source may have fonts the old one lacked; faces already made stay.
    Missing().clear();
    Source() = std::move(source);
}

const TFontFace& CellFontFace()
{
    static const TFontFace face = [] {
        TFontFace f;
        f.Name = "cell";
        f.Height = 8;
        const uint8_t* bits = CellFontBits();
        for (int c = 0; c < 256; ++c) {
            f.Glyphs[c].Width = 8;
            // One byte per row: character 65 takes bytes 520 to 527.
            f.Glyphs[c].Bits.assign(bits + c * 8, bits + c * 8 + 8);
        }
        return f;
    }();
    return face;
}

char32_t Cp437ToUnicode(uint8_t c) { return c < 0x80 ? c : HighHalf[c - 0x80]; }
