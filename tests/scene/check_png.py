"""Checks a screenshot: a PNG of the given width and height that is not one flat colour.

usage: check_png.py FILE WIDTH HEIGHT
Reads the picture row by row and stops at the first pixel that differs from the first one, so a
real screenshot is checked in a few rows; only a flat picture is read to its end.
"""
import struct
import sys
import zlib


def fail(message):
    print(f"{sys.argv[1]}: {message}", file=sys.stderr)
    sys.exit(1)


def chunks(data):
    pos = 8
    while pos + 8 <= len(data):
        (size,) = struct.unpack(">I", data[pos : pos + 4])
        yield data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + size]
        pos += 12 + size


def unfilter(kind, row, prev, bpp):
    out = bytearray(row)
    if kind == 0:
        return out
    for i in range(len(out)):
        a = out[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1:
            x = a
        elif kind == 2:
            x = b
        elif kind == 3:
            x = (a + b) // 2
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            x = a if pa <= pb and pa <= pc else b if pb <= pc else c
        else:
            fail(f"unknown row filter {kind}")
        out[i] = (out[i] + x) & 0xFF
    return out


def main():
    if len(sys.argv) != 4:
        fail("usage: check_png.py FILE WIDTH HEIGHT")
    data = open(sys.argv[1], "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG")
    parts = list(chunks(data))
    if not parts or parts[0][0] != b"IHDR":
        fail("no header")
    width, height, depth, colour = struct.unpack(">IIBB", parts[0][1][:10])
    want = (int(sys.argv[2]), int(sys.argv[3]))
    if (width, height) != want:
        fail(f"{width}x{height}, not {want[0]}x{want[1]}")
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None:
        fail(f"{depth}-bit colour type {colour}: not 8-bit RGB or RGBA")
    pixels = zlib.decompressobj()
    stream = (pixels.decompress(body) for kind, body in parts if kind == b"IDAT")
    stride = width * channels
    buffer, at = bytearray(), 0
    prev = bytearray(stride)
    first = None
    for _ in range(height):
        while len(buffer) - at < stride + 1:
            more = next(stream, None)
            if more is None:
                fail("the picture data ends early")
            del buffer[:at]
            buffer += more
            at = 0
        row = unfilter(buffer[at], buffer[at + 1 : at + stride + 1], prev, channels)
        at += stride + 1
        if first is None:
            first = bytes(row[:channels])
        if row != first * width:
            return
        prev = row
    fail(f"one flat colour {first.hex()}")


main()
