#!/usr/bin/env python3
"""Writes the tower and attack icons under assets/resources/Icons/ as 128x128 PNGs.

Only the standard library: shapes are signed-distance functions, sampled 4x per pixel.
Run from the repository root: python3 tools/make_icons.py
"""
import math
import os
import struct
import zlib

SIZE = 128
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "resources", "Icons")


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


# Shapes: functions (x, y) -> signed distance (negative inside), in a -1..1 square, y up.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + radius, abs(y - cy) - hh + radius
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width


def arc(cx, cy, r, width, start, end):
    """A ring between two angles (degrees, counter-clockwise from +x)."""
    def d(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        if start <= a <= end:
            return abs(math.hypot(x - cx, y - cy) - r) - width
        best = 9.0
        for t in (start, end):
            ex, ey = cx + r * math.cos(math.radians(t)), cy + r * math.sin(math.radians(t))
            best = min(best, math.hypot(x - ex, y - ey) - width)
        return best
    return d


def polygon(points):
    def d(x, y):
        best, inside = 9.0, False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def render(name, background, layers):
    """layers: (shape, (r, g, b)) drawn over a rounded square of `background`."""
    plate = box(0, 0, 0.94, 0.94, 0.24)
    rim = box(0, 0, 0.94, 0.94, 0.24)
    dark = tuple(int(c * 0.55) for c in background)
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(2):
                for sx in range(2):
                    x = ((px + 0.25 + 0.5 * sx) / SIZE) * 2 - 1
                    y = 1 - ((py + 0.25 + 0.5 * sy) / SIZE) * 2
                    if plate(x, y) > 0:
                        continue
                    color = dark if rim(x, y) > -0.07 else background
                    # a soft top-light on the plate
                    shade = 1.0 + 0.12 * y
                    color = tuple(min(255, c * shade) for c in color)
                    for shape, ink in layers:
                        if shape(x, y) <= 0:
                            color = ink
                    acc[0] += color[0]
                    acc[1] += color[1]
                    acc[2] += color[2]
                    acc[3] += 255
            n = 4
            alpha = acc[3] / n
            if alpha == 0:
                row += [0, 0, 0, 0]
            else:
                cover = acc[3] / 255
                row += [int(acc[0] / cover), int(acc[1] / cover), int(acc[2] / cover), int(alpha)]
        rows.append(row)
    png(os.path.join(OUT, name + ".png"), rows)


WHITE = (245, 245, 240)
DARK = (40, 42, 50)


def rocket_shape(cx, cy, s, angle=90):
    a = math.radians(angle - 90)
    pts = [(0, 0.55), (0.16, 0.25), (0.16, -0.3), (0.3, -0.5), (0.1, -0.42), (-0.1, -0.42), (-0.3, -0.5),
           (-0.16, -0.3), (-0.16, 0.25)]
    rot = [(cx + s * (x * math.cos(a) - y * math.sin(a)), cy + s * (x * math.sin(a) + y * math.cos(a))) for x, y in pts]
    return polygon(rot)


def snowflake():
    arms = []
    for i in range(3):
        a = math.radians(90 + i * 60)
        arms.append(segment(-0.55 * math.cos(a), -0.55 * math.sin(a), 0.55 * math.cos(a), 0.55 * math.sin(a), 0.07))
        for sgn in (1, -1):
            ex, ey = 0.35 * math.cos(a) * sgn, 0.35 * math.sin(a) * sgn
            for da in (0.6, -0.6):
                arms.append(segment(ex, ey, ex + 0.18 * math.cos(a + da) * sgn, ey + 0.18 * math.sin(a + da) * sgn, 0.05))
    return union(*arms)


def saw():
    teeth = []
    for i in range(10):
        a = math.radians(i * 36)
        b = math.radians(i * 36 + 18)
        teeth.append(polygon([(0.4 * math.cos(a - 0.25), 0.4 * math.sin(a - 0.25)), (0.62 * math.cos(b), 0.62 * math.sin(b)),
                              (0.4 * math.cos(a + 0.45), 0.4 * math.sin(a + 0.45))]))
    return subtract(union(circle(0, 0, 0.45), *teeth), circle(0, 0, 0.12))


ICONS = {
    "Towers/Basic": ((70, 110, 170), [
        (box(0, -0.35, 0.42, 0.18, 0.06), DARK),
        (circle(0, -0.05, 0.3), WHITE),
        (segment(0, -0.05, 0.38, 0.45, 0.11), WHITE),
        (circle(0, -0.05, 0.12), DARK)]),
    "Towers/Poisonous": ((60, 140, 70), [
        (union(circle(0, -0.18, 0.38), polygon([(-0.33, -0.0), (0, 0.62), (0.33, -0.0)])), (170, 240, 90)),
        (circle(-0.12, -0.22, 0.09), (60, 140, 70)),
        (circle(0.13, -0.3, 0.06), (60, 140, 70))]),
    "Towers/Explosive": ((200, 110, 40), [
        (polygon([(0.38 * math.cos(math.radians(i * 30)) * (1.55 if i % 2 == 0 else 1.0),
                   0.38 * math.sin(math.radians(i * 30)) * (1.55 if i % 2 == 0 else 1.0)) for i in range(12)]), (255, 220, 80)),
        (circle(0, 0, 0.3), DARK),
        (circle(-0.1, 0.1, 0.07), WHITE)]),
    "Towers/Slowing": ((80, 160, 210), [(snowflake(), WHITE)]),
    "Towers/EchoSound": ((120, 80, 170), [
        (circle(-0.4, 0, 0.13), WHITE),
        (arc(-0.4, 0, 0.35, 0.06, 0, 60), WHITE), (arc(-0.4, 0, 0.35, 0.06, 300, 360), WHITE),
        (arc(-0.4, 0, 0.62, 0.06, 0, 50), WHITE), (arc(-0.4, 0, 0.62, 0.06, 310, 360), WHITE),
        (arc(-0.4, 0, 0.9, 0.06, 0, 40), WHITE), (arc(-0.4, 0, 0.9, 0.06, 320, 360), WHITE)]),
    "Towers/Chainsaw": ((150, 60, 60), [(saw(), (220, 220, 225))]),
    "Towers/Rocket": ((190, 60, 50), [
        (rocket_shape(0, 0.02, 1.0, 135), WHITE),
        (circle(0.05, 0.0, 0.07), (190, 60, 50)),
        (polygon([(-0.42, -0.2), (-0.2, -0.42), (-0.55, -0.55)]), (255, 200, 70))]),
    "Towers/Laser": ((200, 60, 120), [
        (segment(-0.6, -0.6, 0.6, 0.6, 0.14), (255, 170, 210)),
        (segment(-0.6, -0.6, 0.6, 0.6, 0.05), WHITE),
        (circle(-0.55, -0.55, 0.2), DARK),
        (circle(0.55, 0.55, 0.13), WHITE)]),
    "Towers/Sniper": ((60, 90, 70), [
        (ring(0, 0, 0.5, 0.06), WHITE),
        (segment(0, 0.22, 0, 0.7, 0.05), WHITE), (segment(0, -0.22, 0, -0.7, 0.05), WHITE),
        (segment(0.22, 0, 0.7, 0, 0.05), WHITE), (segment(-0.22, 0, -0.7, 0, 0.05), WHITE),
        (circle(0, 0, 0.07), (255, 80, 60))]),
    "Attacks/Boulder": ((120, 95, 70), [
        (polygon([(-0.5, -0.35), (-0.55, 0.1), (-0.25, 0.5), (0.2, 0.55), (0.55, 0.2), (0.5, -0.3), (0.1, -0.55)]),
         (160, 150, 140)),
        (polygon([(-0.3, 0.05), (-0.1, 0.3), (0.05, 0.1)]), (120, 110, 100)),
        (polygon([(0.15, -0.3), (0.35, -0.05), (0.38, -0.3)]), (120, 110, 100)),
        (segment(-0.85, -0.62, -0.55, -0.62, 0.04), WHITE), (segment(-0.85, -0.4, -0.62, -0.4, 0.04), WHITE)]),
    "Attacks/Laser": ((40, 120, 170), [
        (segment(-0.6, -0.5, -0.15, 0.2, 0.12), (140, 230, 255)), (segment(-0.15, 0.2, 0.2, -0.2, 0.12), (140, 230, 255)),
        (segment(0.2, -0.2, 0.6, 0.5, 0.12), (140, 230, 255)),
        (segment(-0.6, -0.5, -0.15, 0.2, 0.04), WHITE), (segment(-0.15, 0.2, 0.2, -0.2, 0.04), WHITE),
        (segment(0.2, -0.2, 0.6, 0.5, 0.04), WHITE),
        (circle(0.6, 0.5, 0.12), WHITE)]),
    "Attacks/Rockets": ((170, 70, 40), [
        (rocket_shape(-0.42, 0.1, 0.62, 270), WHITE), (rocket_shape(0, -0.05, 0.62, 270), WHITE),
        (rocket_shape(0.42, 0.1, 0.62, 270), WHITE),
        (circle(-0.42, -0.38, 0.08), (255, 200, 70)), (circle(0, -0.53, 0.08), (255, 200, 70)),
        (circle(0.42, -0.38, 0.08), (255, 200, 70))]),
}


def main():
    for name, (background, layers) in ICONS.items():
        os.makedirs(os.path.dirname(os.path.join(OUT, name)), exist_ok=True)
        render(name, background, layers)
        print("wrote", name)


if __name__ == "__main__":
    main()
