"""Reads a captured window back into text: decodes an XWD dump and matches every 8 x 16 cell
against the code page 437 font the window draws with. Exact matching only: a cell that is not
exactly one glyph in two colours is an error, not a best guess."""

import array
import gzip
import struct
import sys

GLYPH_WIDTH = 8
GLYPH_HEIGHT = 16


class Image:
    """Pixels as 0xRRGGBB ints, row after row."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def crop(self, x0, y0, width, height):
        rows = [self.pixels[(y0 + y) * self.width + x0:(y0 + y) * self.width + x0 + width]
                for y in range(height)]
        return Image(width, height, [p for row in rows for p in row])

    def shrink(self, factor):
        """Undoes nearest-neighbour scaling by a whole factor, checking that every block is
        one colour."""
        width, height = self.width // factor, self.height // factor
        out = []
        for y in range(height):
            for x in range(width):
                colour = self.at(x * factor, y * factor)
                for dy in range(factor):
                    for dx in range(factor):
                        if self.at(x * factor + dx, y * factor + dy) != colour:
                            raise ValueError(f"pixel block at {x},{y} is not one colour")
                out.append(colour)
        return Image(width, height, out)


def _mask_shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def read_xwd(data):
    """The pixels of an XWD (X Window Dump) file of a true-colour window."""
    header = struct.unpack(">25I", data[:100])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class, red_mask,
     green_mask, blue_mask, _bits_per_rgb, _colormap_entries, ncolors) = header[:20]
    if pixmap_format != 2 or bits_per_pixel != 32:
        raise ValueError(f"unsupported XWD: format {pixmap_format}, {bits_per_pixel} bpp")
    start = header_size + ncolors * 12
    words = array.array("I")
    if words.itemsize != 4:
        raise ValueError("no 32-bit array type")
    pixels = []
    shifts = [_mask_shift(m) for m in (red_mask, green_mask, blue_mask)]
    swap = (byte_order == 1) != (sys.byteorder == "big")
    for y in range(height):
        row = array.array("I", data[start + y * bytes_per_line:
                                    start + y * bytes_per_line + width * 4])
        if swap:
            row.byteswap()
        for value in row:
            rgb = 0
            for shift, mask in shifts:
                component = (value >> shift) & mask
                rgb = (rgb << 8) | (component * 255 // mask if mask != 255 else component)
            pixels.append(rgb)
    return Image(width, height, pixels)


class Font:
    """Glyph bitmaps of a PSF1 8 x 16 font, as 16-byte keys to code page 437 codes."""

    def __init__(self, path):
        with gzip.open(path, "rb") as f:
            data = f.read()
        if data[0:2] != b"\x36\x04" or data[3] != GLYPH_HEIGHT:
            raise ValueError(f"{path} is not a PSF1 8 x 16 font")
        self.glyphs = [data[4 + code * 16:4 + code * 16 + 16] for code in range(256)]
        # Glyphs that look alike read as the plainest code: printable ASCII first.
        self.codes = {}
        for code in list(range(32, 127)) + list(range(0, 32)) + list(range(127, 256)):
            self.codes.setdefault(self.glyphs[code], code)


def _bitmap(cell, fg):
    return bytes(
        sum(0x80 >> x for x in range(GLYPH_WIDTH) if cell[y * GLYPH_WIDTH + x] == fg)
        for y in range(GLYPH_HEIGHT))


def read_cell(image, font, row, column):
    """(code, foreground, background) of a cell; rows and columns count from 1."""
    x0 = (column - 1) * GLYPH_WIDTH
    y0 = (row - 1) * GLYPH_HEIGHT
    cell = [image.at(x0 + x, y0 + y) for y in range(GLYPH_HEIGHT) for x in range(GLYPH_WIDTH)]
    counts = {}
    for colour in cell:
        counts[colour] = counts.get(colour, 0) + 1
    if len(counts) > 2:
        raise ValueError(f"cell {row},{column} has {len(counts)} colours")
    # A glyph and its inverse may both be in the font (7 and 8): the window draws its text
    # lighter than its background, so the darker colour is tried as the background first.
    ordered = sorted(counts, key=lambda c: (c >> 16) + ((c >> 8) & 255) + (c & 255))
    if len(ordered) == 1:
        return 32, ordered[0], ordered[0]
    for bg, fg in ((ordered[0], ordered[1]), (ordered[1], ordered[0])):
        code = font.codes.get(_bitmap(cell, fg))
        if code is not None:
            return code, fg, bg
    raise ValueError(f"cell {row},{column} is no glyph of the font")


def read_rows(image, font):
    """The page's rows as texts (code page 437 decoded), top row first."""
    if image.width % GLYPH_WIDTH or image.height % GLYPH_HEIGHT:
        raise ValueError(f"{image.width} x {image.height} is not a whole number of cells")
    rows = []
    for row in range(1, image.height // GLYPH_HEIGHT + 1):
        codes = bytes(read_cell(image, font, row, column)[0]
                      for column in range(1, image.width // GLYPH_WIDTH + 1))
        rows.append(codes.decode("cp437"))
    return rows
