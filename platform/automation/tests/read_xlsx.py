#!/usr/bin/python3
"""Prints what an .xlsx file holds, one tab-separated record a line (UTF-8),
for the C++ tests (XlsxReadBack.h):
  sheet  NAME
  cell   ADDRESS TYPE VALUE BOLD SIZE FONTCOLOUR FONTNAME HALIGN FILL TOP BOTTOM LEFT RIGHT
  merge  RANGE
  width  COLUMNLETTERS WIDTH
  height ROW HEIGHT
Colours are RRGGBB or '-', borders STYLE:RRGGBB or '-'; texts escape
backslash, tab and newline."""
import sys
import openpyxl
from openpyxl.utils import get_column_letter


def esc(text):
    if text is None:
        return ''
    return str(text).replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')


def colour(c):
    if c is None or not isinstance(c.rgb, str):
        return '-'
    return c.rgb[-6:]


def side(s):
    if s is None or s.style is None:
        return '-'
    return '%s:%s' % (s.style, colour(s.color))


def main(path):
    book = openpyxl.load_workbook(path)
    out = []
    for ws in book.worksheets:
        out.append('sheet\t' + esc(ws.title))
        for row in ws.iter_rows():
            for cell in row:
                if not hasattr(cell, 'column_letter') and cell.value is None and not cell.has_style:
                    continue
                if cell.value is None and not cell.has_style:
                    continue
                f = cell.font
                fill = colour(cell.fill.fgColor) if cell.fill is not None and cell.fill.fill_type == 'solid' else '-'
                b = cell.border
                out.append('\t'.join([
                    'cell', cell.coordinate, cell.data_type, esc(cell.value),
                    '1' if f.b else '0', '%g' % (f.sz or 0), colour(f.color), esc(f.name),
                    cell.alignment.horizontal or '-', fill,
                    side(b.top), side(b.bottom), side(b.left), side(b.right)]))
        for r in ws.merged_cells.ranges:
            out.append('merge\t' + str(r))
        for key, dim in ws.column_dimensions.items():
            if dim.customWidth or dim.width:
                lo = dim.min or openpyxl.utils.column_index_from_string(key)
                hi = dim.max or lo
                for c in range(lo, hi + 1):
                    out.append('width\t%s\t%g' % (get_column_letter(c), dim.width))
        for r, dim in ws.row_dimensions.items():
            if dim.ht is not None:
                out.append('height\t%d\t%g' % (r, dim.ht))
    sys.stdout.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main(sys.argv[1])
