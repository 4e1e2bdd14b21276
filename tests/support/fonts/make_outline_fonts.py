#!/usr/bin/python3
"""Writes the small outline font the tests render, in each packing FreeType reads.

A monospaced font of 1000 units an em, each glyph 500 wide: a square, a bar from the descender
to the ascender, an H, an A, an E and a diaeresis, and a box-drawing line that the tools draw by
rule instead. Usage: make_outline_fonts.py DIRECTORY; it writes korvane-test.ttf, .otf (CFF
outlines), .ttc, .woff and .woff2 there.
"""

import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

ADVANCE = 500
# Each glyph's rectangles (left, bottom, right, top) and its character; .notdef has none.
GLYPHS = {
    ".notdef": (None, [(50, 0, 450, 700)]),
    "space": (0x20, []),
    "H": (0x48, [(50, 0, 150, 700), (350, 0, 450, 700), (150, 300, 350, 400)]),
    "bar": (0x7C, [(200, -200, 300, 800)]),
    "A": (0x41, [(50, 0, 150, 600), (350, 0, 450, 600), (50, 600, 450, 700),
                 (150, 300, 350, 400)]),
    "E": (0x45, [(50, 0, 150, 700), (150, 0, 450, 100), (150, 300, 400, 400),
                 (150, 600, 450, 700)]),
    "dieresis": (0xA8, [(100, 750, 200, 850), (300, 750, 400, 850)]),
    "square": (0x25A0, [(50, 50, 450, 450)]),
    # Wider than the advance: were it rendered, it would make the font smaller.
    "boxline": (0x2500, [(-300, 250, 800, 330)]),
}


def draw(pen, rectangles):
    for left, bottom, right, top in rectangles:
        pen.moveTo((left, bottom))
        pen.lineTo((left, top))
        pen.lineTo((right, top))
        pen.lineTo((right, bottom))
        pen.closePath()


def build(cff):
    builder = FontBuilder(1000, isTTF=not cff)
    names = list(GLYPHS)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({code: name for name, (code, _) in GLYPHS.items() if code})
    if cff:
        charStrings = {}
        for name, (_, rectangles) in GLYPHS.items():
            pen = T2CharStringPen(ADVANCE, None)
            draw(pen, rectangles)
            charStrings[name] = pen.getCharString()
        builder.setupCFF("KorvaneTest", {"FullName": "Korvane Test"}, charStrings, {})
    else:
        glyphs = {}
        for name, (_, rectangles) in GLYPHS.items():
            pen = TTGlyphPen(None)
            draw(pen, rectangles)
            glyphs[name] = pen.glyph()
        builder.setupGlyf(glyphs)
    # Each glyph's left side bearing is its outline's left edge, as a font maker's tools write it.
    metrics = {name: (ADVANCE, min((r[0] for r in rectangles), default=0))
               for name, (_, rectangles) in GLYPHS.items()}
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": "Korvane Test", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost(isFixedPitch=1)
    return builder.font


def main():
    directory = Path(sys.argv[1])
    directory.mkdir(parents=True, exist_ok=True)
    build(False).save(directory / "korvane-test.ttf")
    build(True).save(directory / "korvane-test.otf")
    collection = TTCollection()
    collection.fonts = [TTFont(directory / "korvane-test.ttf"),
                        TTFont(directory / "korvane-test.otf")]
    collection.save(directory / "korvane-test.ttc")
    for flavor in ("woff", "woff2"):
        font = TTFont(directory / "korvane-test.ttf")
        font.flavor = flavor
        font.save(directory / f"korvane-test.{flavor}")


if __name__ == "__main__":
    main()
