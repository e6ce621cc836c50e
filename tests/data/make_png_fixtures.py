#!/usr/bin/env python3
"""Writes the small PNG files the picture-loading tests read: the colour
types and depths our own PNG writer never produces (palette with tRNS, grey
at 4 bits, grey with alpha, 16 bits with and without a colour key, an 8-bit
colour key, Adam7 interlacing). Run once from this folder; the outputs are
committed next to it. The expected pixels are listed in
tests/graphics_test.cpp."""
import struct
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(path, width, height, depth, colour_type, rows, extra=b"", interlace=0):
    """rows: one bytes object per row of packed samples (no filter byte)."""
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace)
    raw = b"".join(b"\x00" + r for r in rows)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def pack_bits(values, depth):
    out, acc, n = bytearray(), 0, 0
    for v in values:
        acc = (acc << depth) | v
        n += depth
        if n == 8:
            out.append(acc)
            acc, n = 0, 0
    if n:
        out.append(acc << (8 - n))
    return bytes(out)


# Palette at 2 bits per pixel; entry 0 fully transparent, entry 1 half.
plte = chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30]))
trns = chunk(b"tRNS", bytes([0, 128]))
png("palette_trns.png", 4, 2, 2, 3, [pack_bits([0, 1, 2, 3], 2), pack_bits([3, 2, 1, 0], 2)], plte + trns)

# Grey at 4 bits: 0, 5, 10, 15 widen to 0, 85, 170, 255.
png("grey4.png", 4, 1, 4, 0, [pack_bits([0, 5, 10, 15], 4)])

# Grey with alpha, 8 bits: (200, alpha 100), (50, alpha 255).
png("grey_alpha.png", 2, 1, 8, 4, [bytes([200, 100, 50, 255])])

# RGBA at 16 bits.
png("rgba16.png", 2, 1, 16, 6,
    [struct.pack(">8H", 0xAB54, 0x0000, 0xFFFF, 0x8080, 0x1234, 0x5678, 0x9ABC, 0xFFFF)])

# RGB at 16 bits with a colour key that only the full 16 bits tell apart.
key16 = chunk(b"tRNS", struct.pack(">3H", 0x1111, 0x2222, 0x3333))
png("rgb16_trns.png", 2, 1, 16, 2, [struct.pack(">6H", 0x1111, 0x2222, 0x3333, 0x1111, 0x2222, 0x3334)], key16)

# RGB at 8 bits with magenta as colour key.
key8 = chunk(b"tRNS", struct.pack(">3H", 255, 0, 255))
png("rgb_trns.png", 3, 1, 8, 2, [bytes([255, 0, 255, 255, 0, 254, 1, 2, 3])], key8)

# Adam7-interlaced RGBA, 9 x 9: pixel (x, y) = (20x, 20y, x + y, 255).
def pixel(x, y):
    return bytes([20 * x, 20 * y, x + y, 255])

passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
raw = b""
for x0, y0, dx, dy in passes:
    xs = list(range(x0, 9, dx))
    ys = list(range(y0, 9, dy))
    if not xs or not ys:
        continue
    for y in ys:
        raw += b"\x00" + b"".join(pixel(x, y) for x in xs)
ihdr = struct.pack(">IIBBBBB", 9, 9, 8, 6, 0, 0, 1)
with open("interlaced.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
