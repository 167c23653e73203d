#!/usr/bin/env python3
"""Writes ebook.ico (16, 32, 48 and 256 pixels) with the shapes of varaqon-ebook.svg.

Standard library only: the shapes are rasterised with 4 x 4 supersampling and each size is
stored as a PNG inside the icon file. Run it again after changing the drawing.
"""
import struct
import zlib
from pathlib import Path

GREEN = (0x00, 0xA6, 0x52)
WHITE = (0xFF, 0xFF, 0xFF)
LEFT_PAGE = [(44, 76), (122, 92), (122, 200), (44, 184)]
RIGHT_PAGE = [(134, 92), (212, 76), (212, 184), (134, 200)]


def in_rounded_square(x, y):
    lo, hi, r = 8.0, 248.0, 48.0
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_polygon(x, y, points):
    inside = False
    for i, (x1, y1) in enumerate(points):
        x2, y2 = points[(i + 1) % len(points)]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            inside = not inside
    return inside


def sample(x, y):
    if not in_rounded_square(x, y):
        return None
    if in_polygon(x, y, LEFT_PAGE) or in_polygon(x, y, RIGHT_PAGE):
        return WHITE
    return GREEN


def render(size, samples=4):
    scale = 256.0 / size
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = sample((px + (sx + 0.5) / samples) * scale,
                                    (py + (sy + 0.5) / samples) * scale)
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = samples * samples
            row += bytes([r // a, g // a, b // a, 255 * a // n] if a else [0, 0, 0, 0])
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    sizes = [16, 32, 48, 256]
    images = [render(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    Path(__file__).with_name("ebook.ico").write_bytes(out)


if __name__ == "__main__":
    main()
