#!/usr/bin/env python3
"""Levels of a recorded mix: RMS, peak and clipped samples, for the whole file and per span.

Reads the WAV files OpenAL Soft's wave writer makes (16-bit PCM or 32-bit float, plain or
"extensible" headers; the standard wave module reads only the first kind). A sample counts as
clipped when it reaches full scale: a float sample of magnitude 1.0 or more, an int16 sample
of -32768 or 32767 (the device would clamp it).

    tools/audio/mix_levels.py mix.wav                  # whole file
    tools/audio/mix_levels.py mix.wav --span 0.5:4 --span 4:9 --window 0.05
    tools/audio/mix_levels.py mix.wav --timeline       # and one line a second

Each span (seconds from:to, "to" may be left out) prints its RMS and peak in dBFS, the loudest
window's RMS (a shot or a blast near the player shows there), and the count of clipped samples.
"""
import argparse
import array
import math
import struct
import sys

PCM, FLOAT, EXTENSIBLE = 1, 3, 0xFFFE


def read_wav(path):
    """Returns (rate, channels, samples as floats in -1..1 interleaved, full-scale test)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit(f"{path}: not a WAV file")
    pos, fmt, body = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        chunk = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = chunk
        elif cid == b"data":
            # A recording cut short (the game killed) leaves the size unwritten: take the rest.
            body = data[pos + 8:] if size in (0, 0xFFFFFFFF) else chunk
            break
        pos += 8 + size + (size & 1)
    if fmt is None or body is None:
        raise SystemExit(f"{path}: no fmt or data chunk")
    tag, channels, rate = struct.unpack_from("<HHI", fmt, 0)
    bits = struct.unpack_from("<H", fmt, 14)[0]
    if tag == EXTENSIBLE:
        tag = struct.unpack_from("<H", fmt, 24)[0]  # first two bytes of the sub-format GUID
    if tag == FLOAT and bits == 32:
        s = array.array("f")
        s.frombytes(body[:len(body) // 4 * 4])
        return rate, channels, s, lambda x: abs(x) >= 1.0
    if tag == PCM and bits == 16:
        raw = array.array("h")
        raw.frombytes(body[:len(body) // 2 * 2])
        if sys.byteorder == "big":
            raw.byteswap()
        return rate, channels, [v / 32768.0 for v in raw], lambda x: x <= -1.0 or x >= 32767 / 32768
    raise SystemExit(f"{path}: format {tag} with {bits} bits is not read here")


def db(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


def levels(samples, channels, rate, start, end, window, clipped):
    n = len(samples) // channels
    a, b = max(0, int(start * rate)), min(n, int(end * rate)) if end is not None else n
    if b <= a:
        return None
    part = samples[a * channels:b * channels]
    total = sum(x * x for x in part)
    peak = max(abs(x) for x in part)
    clips = sum(1 for x in part if clipped(x))
    w = max(1, int(window * rate)) * channels
    loudest = 0.0
    for i in range(0, len(part) - w + 1, w):
        loudest = max(loudest, sum(x * x for x in part[i:i + w]) / w)
    return {
        "seconds": (b - a) / rate,
        "rms": db(math.sqrt(total / len(part))),
        "peak": db(peak),
        "loudest": db(math.sqrt(loudest)),
        "clipped": clips,
    }


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("wav")
    p.add_argument("--span", action="append", default=[], help="from:to in seconds")
    p.add_argument("--window", type=float, default=0.05, help="seconds of the loudest window")
    p.add_argument("--timeline", action="store_true", help="also one line a second")
    args = p.parse_args()
    rate, channels, samples, clipped = read_wav(args.wav)
    spans = [(0.0, None)]
    for s in args.span:
        lo, _, hi = s.partition(":")
        spans.append((float(lo or 0), float(hi) if hi else None))
    print(f"{args.wav}: {rate} Hz, {channels} channels, {len(samples) / channels / rate:.1f} s")
    if args.timeline:
        seconds = int(len(samples) / channels / rate)
        spans += [(float(t), float(t + 1)) for t in range(seconds)]
    for lo, hi in spans:
        r = levels(samples, channels, rate, lo, hi, args.window, clipped)
        name = f"{lo:g}-{hi:g} s" if hi is not None else f"{lo:g} s-end"
        if r is None:
            print(f"  {name:>12}: empty")
            continue
        print(f"  {name:>12}: rms {r['rms']:6.1f} dBFS  peak {r['peak']:6.1f} dBFS  "
              f"loudest {args.window * 1000:g} ms {r['loudest']:6.1f} dBFS  clipped {r['clipped']}")


if __name__ == "__main__":
    main()
