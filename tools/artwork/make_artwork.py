#!/usr/bin/env python3
"""Draws the planner's title picture and icon (16-colour BMP and ICO).

    make_artwork.py OUTPUT_DIR [--preview DIR] [--desktop-icons DIR]

writes quorvin.bmp and quorvin.ico into OUTPUT_DIR (src/resources); with --preview, enlarged PNG
copies into DIR for looking at them; with --desktop-icons, the icon drawn at the sizes desktops
ask for into DIR (packaging/icons) as quorvin-SIZE.png.
"""

import argparse
import os
import struct
import zlib

PALETTE = [
    (0xFF, 0xFF, 0xFF),  # 0 white
    (0xFF, 0xF8, 0xE7),  # 1 cream
    (0x1E, 0x56, 0x31),  # 2 deep green
    (0x4C, 0x9A, 0x2A),  # 3 leaf green
    (0x8B, 0xC3, 0x4A),  # 4 light green
    (0xDD, 0xEF, 0xC9),  # 5 pale green
    (0xD7, 0x26, 0x3D),  # 6 apple red
    (0x8E, 0x1B, 0x2A),  # 7 dark red
    (0xF4, 0xA2, 0x59),  # 8 orange
    (0xF2, 0xC1, 0x4E),  # 9 golden
    (0x6B, 0x42, 0x26),  # 10 brown
    (0x33, 0x33, 0x33),  # 11 dark grey
    (0x7A, 0x7A, 0x7A),  # 12 grey
    (0xC8, 0xC8, 0xC8),  # 13 light grey
    (0x2A, 0x9D, 0x8F),  # 14 teal
    (0x00, 0x00, 0x00),  # 15 black
]
WHITE, CREAM, DEEP_GREEN, LEAF_GREEN, LIGHT_GREEN, PALE_GREEN = 0, 1, 2, 3, 4, 5
RED, DARK_RED, ORANGE, GOLDEN, BROWN, DARK_GREY, GREY = 6, 7, 8, 9, 10, 11, 12

# A 5 x 8 pixel font: seven rows above the baseline, one for descenders.
GLYPHS = {
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": [".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "(": ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ")": [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
}
GLYPH_WIDTH = 5
DESKTOP_ICON_SIZES = (48, 64, 128, 256)


class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def fill_shape(self, inside, colour):
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def text_width(self, text, scale, spacing):
        return len(text) * (GLYPH_WIDTH + spacing) * scale - spacing * scale

    def text(self, x, y, text, scale, colour, spacing=1):
        for char in text:
            for row, line in enumerate(GLYPHS[char]):
                for column, mark in enumerate(line):
                    if mark == "#":
                        self.fill_rect(x + column * scale, y + row * scale,
                                       x + (column + 1) * scale, y + (row + 1) * scale, colour)
            x += (GLYPH_WIDTH + spacing) * scale

    def centred_text(self, y, text, scale, colour, spacing=1):
        self.text((self.width - self.text_width(text, scale, spacing)) // 2, y, text, scale, colour, spacing)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def leaf(x0, y0, x1, y1, width):
    """A pointed leaf along the segment from (x0, y0) to (x1, y1)."""
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5

    def inside(x, y):
        t = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (length * length)
        if not 0.0 <= t <= 1.0:
            return False
        px, py = x0 + t * (x1 - x0), y0 + t * (y1 - y0)
        distance = ((x - px) ** 2 + (y - py) ** 2) ** 0.5
        return distance <= width * 2 * min(t, 1 - t)
    return inside


def draw_apple(canvas, cx, cy, size):
    """An apple with a stem and a leaf, `size` pixels across."""
    r = size / 2
    body = lambda x, y: ellipse(cx - r * 0.42, cy, r * 0.62, r * 0.86)(x, y) or \
        ellipse(cx + r * 0.42, cy, r * 0.62, r * 0.86)(x, y)
    outline = lambda x, y: ellipse(cx - r * 0.42, cy, r * 0.62 + 1.2, r * 0.86 + 1.2)(x, y) or \
        ellipse(cx + r * 0.42, cy, r * 0.62 + 1.2, r * 0.86 + 1.2)(x, y)
    canvas.fill_shape(outline, DARK_RED)
    canvas.fill_shape(body, RED)
    canvas.fill_shape(lambda x, y: body(x, y) and ellipse(cx + r * 0.35, cy + r * 0.35, r * 0.55, r * 0.45)(x, y)
                      and not ellipse(cx + r * 0.15, cy + r * 0.1, r * 0.6, r * 0.5)(x, y), DARK_RED)
    canvas.fill_shape(ellipse(cx - r * 0.45, cy - r * 0.3, r * 0.14, r * 0.24), ORANGE)
    canvas.fill_shape(ellipse(cx - r * 0.47, cy - r * 0.36, r * 0.07, r * 0.11), WHITE)
    stem_width = max(1, round(size / 16))
    canvas.fill_rect(round(cx - stem_width / 2), round(cy - r * 1.15), round(cx + stem_width / 2) + 1,
                     round(cy - r * 0.62), BROWN)
    canvas.fill_shape(leaf(cx + 1, cy - r * 0.95, cx + r * 0.85, cy - r * 1.35, r * 0.2), LEAF_GREEN)
    canvas.fill_shape(leaf(cx + 2, cy - r * 0.98, cx + r * 0.6, cy - r * 1.18, r * 0.05), DEEP_GREEN)


def title_picture():
    canvas = Canvas(274, 122, CREAM)
    canvas.fill_shape(lambda x, y: not rounded_rect(1, 1, 273, 121, 10)(x, y), WHITE)
    canvas.fill_shape(lambda x, y: rounded_rect(1, 1, 273, 121, 10)(x, y) and
                      not rounded_rect(4, 4, 270, 118, 8)(x, y), DEEP_GREEN)
    canvas.fill_shape(lambda x, y: rounded_rect(6, 6, 268, 116, 6)(x, y) and
                      not rounded_rect(7, 7, 267, 115, 5)(x, y), LIGHT_GREEN)

    name, scale = "Quorvin", 4
    name_width = canvas.text_width(name, scale, 1)
    apple_size = 40
    left = (canvas.width - (apple_size + 12 + name_width)) // 2
    draw_apple(canvas, left + apple_size / 2, 40, apple_size)
    text_x, text_y = left + apple_size + 12, 20
    canvas.text(text_x + 2, text_y + 2, name, scale, LIGHT_GREEN)
    canvas.text(text_x, text_y, name, scale, DEEP_GREEN)

    canvas.fill_rect(40, 70, 234, 71, LIGHT_GREEN)
    canvas.fill_rect(118, 69, 156, 72, GOLDEN)
    canvas.centred_text(78, "version 1.0", 2, RED)
    canvas.centred_text(102, "(c) 2026 The Quorvin developers", 1, DARK_GREY)
    return canvas


def icon(size=32):
    """The program icon drawn at `size` pixels square; 32 is the planner's own."""
    scale = size / 32
    border = max(1, size // 32)
    canvas = Canvas(size, size, PALE_GREEN)
    canvas.fill_rect(0, 0, size, border, DEEP_GREEN)
    canvas.fill_rect(0, size - border, size, size, DEEP_GREEN)
    canvas.fill_rect(0, 0, border, size, DEEP_GREEN)
    canvas.fill_rect(size - border, 0, size, size, DEEP_GREEN)
    draw_apple(canvas, 16 * scale, 18.5 * scale, 23 * scale)
    return canvas


def dib_rows(canvas):
    """The 4-bit rows bottom-up, each padded to a multiple of four bytes."""
    stride = (canvas.width * 4 + 31) // 32 * 4
    rows = []
    for line in reversed(canvas.pixels):
        packed = bytearray(stride)
        for x, colour in enumerate(line):
            packed[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        rows.append(bytes(packed))
    return b"".join(rows)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 2835, 2835, 16, 16)


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def bmp_bytes(canvas):
    pixels = dib_rows(canvas)
    offset = 14 + 40 + 4 * len(PALETTE)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info_header(canvas.width, canvas.height, len(pixels)) + palette_bytes() + pixels


def ico_bytes(canvas):
    colour = dib_rows(canvas)
    mask = bytes((canvas.width + 31) // 32 * 4 * canvas.height)  # every pixel opaque
    image = info_header(canvas.width, canvas.height * 2, len(colour) + len(mask)) + palette_bytes() + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", canvas.width, canvas.height, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png_bytes(canvas, zoom):
    raw = bytearray()
    for line in canvas.pixels:
        row = b"".join(bytes(PALETTE[colour]) * zoom for colour in line)
        for _ in range(zoom):
            raw += b"\x00" + row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", canvas.width * zoom, canvas.height * zoom, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw))) + \
        chunk(b"IEND", b"")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output_dir")
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNG copies here")
    parser.add_argument("--desktop-icons", metavar="DIR", help="also write the desktop icons here")
    args = parser.parse_args()
    title, program_icon = title_picture(), icon()
    with open(os.path.join(args.output_dir, "quorvin.bmp"), "wb") as out:
        out.write(bmp_bytes(title))
    with open(os.path.join(args.output_dir, "quorvin.ico"), "wb") as out:
        out.write(ico_bytes(program_icon))
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        with open(os.path.join(args.preview, "quorvin-title.png"), "wb") as out:
            out.write(png_bytes(title, 3))
        with open(os.path.join(args.preview, "quorvin-icon.png"), "wb") as out:
            out.write(png_bytes(program_icon, 8))
    if args.desktop_icons:
        os.makedirs(args.desktop_icons, exist_ok=True)
        for size in DESKTOP_ICON_SIZES:
            with open(os.path.join(args.desktop_icons, f"quorvin-{size}.png"), "wb") as out:
                out.write(png_bytes(icon(size), 1))


if __name__ == "__main__":
    main()
