#!/usr/bin/python3
"""Writes the program's drawing font: a copy of a TrueType font whose family is renamed and
whose glyphs are condensed to the narrow proportions of technical lettering.

usage: make_appfont.py SOURCE.ttf OUTPUT FAMILY
"""
import sys

from fontTools.ttLib import TTFont


# Horizontal scale of the outlines, kerning pairs and mark anchors; side bearings are
# scaled by CONDENSE x SPACING, so the letters close up more than they thin.
CONDENSE = 1.0
SPACING = 0.4


def condense(font, factor, spacing):
    """Scales the font horizontally; hinting, which no longer fits the outlines, is dropped."""
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    sx = lambda v: int(round(v * factor))
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = sx(component.x)
        elif glyph.numberOfContours > 0:
            coords = glyph.coordinates
            for i in range(len(coords)):
                x, y = coords[i]
                coords[i] = (sx(x), y)
        if hasattr(glyph, "program"):
            glyph.program.fromBytecode(b"")
        advance, lsb = hmtx[name]
        if getattr(glyph, "numberOfContours", 0) != 0:
            xmin, xmax = glyph.xMin, glyph.xMax
            rsb = advance - xmax
            glyph.recalcBounds(glyf)
            new_lsb = sx(lsb * spacing)
            shift = new_lsb - glyph.xMin
            if glyph.isComposite():
                for component in glyph.components:
                    component.x += shift
            else:
                coords = glyph.coordinates
                for i in range(len(coords)):
                    x, y = coords[i]
                    coords[i] = (x + shift, y)
            glyph.recalcBounds(glyf)
            hmtx[name] = (glyph.xMax + sx(rsb * spacing), glyph.xMin)
        else:
            hmtx[name] = (sx(advance), 0)
    for tag in ("hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]
    if "OS/2" in font:
        font["OS/2"].xAvgCharWidth = sx(font["OS/2"].xAvgCharWidth)
    if "GPOS" in font:
        condense_positions(font["GPOS"].table, sx)


def scale_value(value, sx):
    if value is None:
        return
    for attr in ("XAdvance", "XPlacement"):
        if getattr(value, attr, None) is not None:
            setattr(value, attr, sx(getattr(value, attr)))


def scale_anchor(anchor, sx):
    if anchor is not None and getattr(anchor, "XCoordinate", None) is not None:
        anchor.XCoordinate = sx(anchor.XCoordinate)


def condense_positions(gpos, sx):
    for lookup in gpos.LookupList.Lookup:
        for sub in lookup.SubTable:
            kind = lookup.LookupType
            if kind == 9:
                kind, sub = sub.ExtSubTable.LookupType, sub.ExtSubTable
            if kind == 1:
                values = sub.Value if isinstance(sub.Value, list) else [sub.Value]
                for value in values:
                    scale_value(value, sx)
            elif kind == 2 and sub.Format == 1:
                for pair_set in sub.PairSet:
                    for record in pair_set.PairValueRecord:
                        scale_value(record.Value1, sx)
                        scale_value(record.Value2, sx)
            elif kind == 2 and sub.Format == 2:
                for class1 in sub.Class1Record:
                    for class2 in class1.Class2Record:
                        scale_value(class2.Value1, sx)
                        scale_value(class2.Value2, sx)
            elif kind == 4:
                for record in sub.MarkArray.MarkRecord:
                    scale_anchor(record.MarkAnchor, sx)
                for record in sub.BaseArray.BaseRecord:
                    for anchor in record.BaseAnchor:
                        scale_anchor(anchor, sx)


def rename(source, output, family):
    font = TTFont(source)
    condense(font, CONDENSE, SPACING)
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
