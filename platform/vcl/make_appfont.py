#!/usr/bin/python3
"""Writes the program's drawing font: a copy of a TrueType font whose family is renamed.

usage: make_appfont.py SOURCE.ttf OUTPUT FAMILY
"""
import sys

from fontTools.ttLib import TTFont


def rename(source, output, family):
    font = TTFont(source)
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
