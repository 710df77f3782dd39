#!/usr/bin/env python3
"""Writes the game's small generated sound effects to assets/sounds/ (16-bit mono WAV)."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
OUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def click():
    n = int(0.03 * RATE)
    return [0.6 * math.exp(-i / (0.004 * RATE)) * math.sin(2 * math.pi * 1800 * i / RATE) for i in range(n)]


def whoosh():
    rng = random.Random(7)
    n = int(0.35 * RATE)
    out, low = [], 0.0
    for i in range(n):
        t = i / n
        cutoff = 0.02 + 0.25 * math.sin(math.pi * t)  # filter opens and closes
        low += cutoff * (rng.uniform(-1, 1) - low)
        out.append(math.sin(math.pi * t) ** 2 * low)
    peak = max(abs(s) for s in out)
    return [0.7 * s / peak for s in out]


if __name__ == "__main__":
    write("click.wav", click())
    write("whoosh.wav", whoosh())
