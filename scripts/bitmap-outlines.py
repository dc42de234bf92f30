"""Gives a bitmap-only TrueType face outlines drawn from one of its bitmap strikes, pixel by
pixel, and drops the bitmaps. Browsers keep only a web font's outlines (their font sanitizer
drops EBDT/EBLC), so Wine's MS Sans Serif, which has none, would draw nothing; drawn at the
strike's size, the outlines cover exactly the pixels of its images.
   bitmap-outlines.py FONT.ttf PPEM OUT.ttf"""

import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont


def strike_metrics(font, index):
    """The metrics of the glyphs whose images carry none (EBLC index formats 2 and 5)."""
    metrics = {}
    for table in font['EBLC'].strikes[index].indexSubTables:
        if hasattr(table, 'metrics'):
            for name in table.names:
                metrics[name] = table.metrics
    return metrics


def main():
    source, ppem, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    font = TTFont(source)
    index = next(i for i, strike in enumerate(font['EBLC'].strikes)
                 if strike.bitmapSizeTable.ppemY == ppem)
    shared = strike_metrics(font, index)
    unit = font['head'].unitsPerEm / ppem  # font units per pixel

    def units(pixels):
        return round(pixels * unit)

    glyf, hmtx = font['glyf'], font['hmtx']
    for name, image in font['EBDT'].strikeData[index].items():
        metrics = getattr(image, 'metrics', None) or shared[name]
        # Small metrics name their fields as the horizontal ones of big metrics.
        bearing_x = getattr(metrics, 'BearingX', getattr(metrics, 'horiBearingX', 0))
        bearing_y = getattr(metrics, 'BearingY', getattr(metrics, 'horiBearingY', 0))
        advance = getattr(metrics, 'Advance', getattr(metrics, 'horiAdvance', 0))
        bits = ''.join(format(byte, '08b') for byte in image.imageData)
        pen = TTGlyphPen(None)
        for row in range(metrics.height):
            line = bits[row * metrics.width:(row + 1) * metrics.width]
            top, bottom = units(bearing_y - row), units(bearing_y - row - 1)
            column = 0
            while column < metrics.width:  # each run of set pixels, one clockwise rectangle
                if line[column] != '1':
                    column += 1
                    continue
                end = line.find('0', column)
                end = metrics.width if end < 0 else end
                left = units(bearing_x + column)
                right = units(bearing_x + end)
                pen.moveTo((left, top))
                pen.lineTo((right, top))
                pen.lineTo((right, bottom))
                pen.lineTo((left, bottom))
                pen.closePath()
                column = end
        glyf[name] = pen.glyph()
        hmtx[name] = (units(advance), units(bearing_x))
    for table in ('EBDT', 'EBLC', 'EBSC'):
        if table in font:
            del font[table]
    font.save(target)


if __name__ == '__main__':
    main()
