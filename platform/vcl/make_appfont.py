#!/usr/bin/python3
"""Writes the program's drawing font: a copy of a TrueType font whose family is renamed and
whose letters and words are closed up to the narrow spacing of technical lettering.

usage: make_appfont.py SOURCE.ttf OUTPUT FAMILY
"""
import sys

from fontTools.ttLib import TTFont


# Share of each glyph's side bearings that is kept: the letters close up to the narrow
# spacing of technical lettering while their outlines stay as drawn.
SPACING = 0.4

# Share of the word space's advance that is kept: with the letters closed up, words stand
# about six tenths of a capital's height apart, as in technical lettering.
WORD_SPACE = 0.65
BLANKS = (0x20, 0xA0)  # space, no-break space


def close_up(font, spacing, word_space):
    """Moves every outline left and shortens its advance so both side bearings shrink;
    narrows the blanks to the word space."""
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    cmap = font.getBestCmap()
    blanks = {cmap[c] for c in BLANKS if c in cmap}
    # Simple glyphs first: a composite's bounds come from the glyphs it is made of.
    order = sorted(font.getGlyphOrder(), key=lambda n: glyf[n].isComposite())
    for name in order:
        glyph = glyf[name]
        advance, lsb = hmtx[name]
        if getattr(glyph, "numberOfContours", 0) == 0:
            if name in blanks:
                hmtx[name] = (int(round(advance * word_space)), lsb)
            continue
        glyph.recalcBounds(glyf)
        rsb = advance - glyph.xMax
        shift = int(round(lsb * spacing)) - glyph.xMin
        if glyph.isComposite():
            for component in glyph.components:
                component.x += shift
        else:
            coords = glyph.coordinates
            for i in range(len(coords)):
                x, y = coords[i]
                coords[i] = (x + shift, y)
        if hasattr(glyph, "program"):
            glyph.program.fromBytecode(b"")  # hints no longer fit the moved points
        glyph.recalcBounds(glyf)
        hmtx[name] = (glyph.xMax + int(round(rsb * spacing)), glyph.xMin)
    for tag in ("hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]


def rename(source, output, family):
    font = TTFont(source)
    close_up(font, SPACING, WORD_SPACE)
    postscript = "".join(ch for ch in family if ch.isalnum()) or "Font"
    names = {
        1: family,              # family
        2: "Regular",           # subfamily
        3: family + " Regular", # unique id
        4: family,              # full name
        6: postscript,          # PostScript name
        16: family,             # typographic family
        17: "Regular",          # typographic subfamily
    }
    table = font["name"]
    platforms = {(r.platformID, r.platEncID, r.langID) for r in table.names}
    if not platforms:
        platforms = {(3, 1, 0x409)}
    for name_id in (16, 17):
        table.removeNames(nameID=name_id)
    for name_id, text in names.items():
        for platform_id, enc_id, lang_id in platforms:
            table.setName(text, name_id, platform_id, enc_id, lang_id)
    font.save(output)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    rename(argv[1], argv[2], argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
