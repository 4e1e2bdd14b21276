# A bitmap OpenType font (argv[1]) saved as argv[2] with its M 5 pixels wide in every strike, its
# other glyphs as they were.
import copy, sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
m = font.getBestCmap()[0x4D]
for strike in font['EBLC'].strikes:
    tables = []
    for sub in strike.indexSubTables:
        if m not in sub.names or not hasattr(sub, 'metrics'):
            tables.append(sub)
            continue
        at = sub.names.index(m)
        for names, advance in ((sub.names[:at], None), ([m], 5), (sub.names[at + 1:], None)):
            if not names:
                continue
            part = copy.deepcopy(sub)
            part.names = names
            if advance is not None:
                part.metrics.horiAdvance = advance
            tables.append(part)
    strike.indexSubTables = tables
font.save(sys.argv[2])
