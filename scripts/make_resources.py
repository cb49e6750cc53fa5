#!/usr/bin/env python3
"""Draws the program's pictures (SVG, or PNG for a large fine-grained one) and its notice sound (WAV).

Run from anywhere:  python3 scripts/make_resources.py
Writes resources/pictures/<Name>.svg (or .png; some also as <Name>@<w>x<h>.png at the size a window
draws them) and resources/Ding.wav. The output is committed, so the
build never needs Python; run this again after changing a drawing. Everything is plain
Python (no third-party modules) and deterministic: the same script gives the same files.
"""

import math
import os
import random
import struct
import wave
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PICS = os.path.join(ROOT, "resources", "pictures")
FONT = "DejaVu Sans, Verdana, sans-serif"


def svg(w, h, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>\n")


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">'
            f"{s}</radialGradient>\n")


def speckle(w, h, n, colours, seed, rmin=0.4, rmax=1.2, opacity=0.35):
    """Fine grain for textured backgrounds (no SVG filters: the Qt renderer has none)."""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(rmin, rmax)
        c = rnd.choice(colours)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="{c}" '
                   f'fill-opacity="{opacity}"/>')
    return "\n".join(out) + "\n"


# --- button faces -----------------------------------------------------------------------------

def button_face(top, bottom, edge, shine=True):
    w, h = 120, 30
    defs = lin("g", [(0, top), (1, bottom)])
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="7" ry="7" '
            f'fill="url(#g)" stroke="{edge}" stroke-width="1"/>\n')
    if shine:
        body += (f'<rect x="4" y="2" width="{w - 8}" height="{h // 2 - 3}" rx="5" ry="5" '
                 f'fill="#FFFFFF" fill-opacity="0.35"/>\n')
    else:
        body += (f'<rect x="2" y="2" width="{w - 4}" height="3" rx="1.5" ry="1.5" '
                 f'fill="#000000" fill-opacity="0.12"/>\n')
    return svg(w, h, body, defs)


def small_button(sign, pressed):
    w = h = 22
    top, bottom = ("#9FA8A4", "#D4DAD7") if pressed else ("#F4F7F5", "#BFC9C4")
    defs = lin("g", [(0, top), (1, bottom)])
    body = (f'<rect x="0.5" y="0.5" width="21" height="21" rx="4" ry="4" fill="url(#g)" '
            f'stroke="#55625C" stroke-width="1"/>\n')
    colour = "#1E5E32" if sign == "+" else "#8C1C13"
    d = 1 if pressed else 0
    body += (f'<rect x="{5 + d}" y="{10 + d}" width="12" height="2.4" fill="{colour}"/>\n')
    if sign == "+":
        body += f'<rect x="{9.8 + d}" y="{5.2 + d}" width="2.4" height="12" fill="{colour}"/>\n'
    return svg(w, h, body, defs)


# --- icons --------------------------------------------------------------------------------------

def cal_icon():
    body = ('<rect x="1.5" y="2.5" width="19" height="18" rx="2" fill="#FFFFFF" stroke="#4A4A4A"/>\n'
            '<rect x="2" y="3" width="18" height="5" fill="#C8322A"/>\n'
            '<rect x="6" y="0.5" width="2" height="4" rx="1" fill="#4A4A4A"/>\n'
            '<rect x="14" y="0.5" width="2" height="4" rx="1" fill="#4A4A4A"/>\n')
    for row in range(3):
        for col in range(4):
            x, y = 4 + col * 4, 10 + row * 3.4
            fill = "#1E5E32" if (row, col) == (1, 2) else "#8A8A8A"
            body += f'<rect x="{x}" y="{y:.1f}" width="2.6" height="2.2" fill="{fill}"/>\n'
    return svg(22, 22, body)


def sc_bkg():
    body = ('<rect x="0.5" y="0.5" width="23" height="19" rx="2" fill="#FFFDF2" stroke="#37563F"/>\n'
            '<rect x="1" y="1" width="22" height="4.5" fill="#2E7D3E"/>\n')
    for i in range(1, 4):
        body += f'<line x1="1" y1="{5.5 + i * 3.5}" x2="23" y2="{5.5 + i * 3.5}" stroke="#9DB5A2" stroke-width="0.7"/>\n'
    for i in range(1, 6):
        body += f'<line x1="{i * 4}" y1="5.5" x2="{i * 4}" y2="19" stroke="#9DB5A2" stroke-width="0.7"/>\n'
    body += '<path d="M15 17 L21 9" stroke="#8A5A1E" stroke-width="1.6" stroke-linecap="round"/>\n'
    return svg(24, 20, body)


def remove_icon():
    defs = rad("g", [(0, "#F26A5E"), (1, "#B0170C")], fx=0.35, fy=0.3)
    body = ('<circle cx="9" cy="9" r="8.2" fill="url(#g)" stroke="#7A1008" stroke-width="0.8"/>\n'
            '<path d="M5.6 5.6 L12.4 12.4 M12.4 5.6 L5.6 12.4" stroke="#FFFFFF" stroke-width="2.2" '
            'stroke-linecap="round"/>\n')
    return svg(18, 18, body, defs)


def caution_icon():
    defs = lin("g", [(0, "#FFE27A"), (1, "#F2B705")])
    body = ('<path d="M42 6 L80 76 L4 76 Z" fill="url(#g)" stroke="#6B4E00" stroke-width="3" '
            'stroke-linejoin="round"/>\n'
            '<rect x="38" y="28" width="8" height="28" rx="3" fill="#2B2B2B"/>\n'
            '<circle cx="42" cy="65" r="5" fill="#2B2B2B"/>\n')
    return svg(84, 84, body, defs)


def stop_icon():
    defs = lin("g", [(0, "#EE4B3E"), (1, "#A6140A")])
    pts = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        pts.append(f"{42 + 38 * math.cos(a):.2f},{42 + 38 * math.sin(a):.2f}")
    inner = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        inner.append(f"{42 + 33 * math.cos(a):.2f},{42 + 33 * math.sin(a):.2f}")
    body = (f'<polygon points="{" ".join(pts)}" fill="url(#g)" stroke="#5E0A04" stroke-width="2"/>\n'
            f'<polygon points="{" ".join(inner)}" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>\n'
            f'<text x="42" y="50" font-family="{FONT}" font-size="19" font-weight="bold" '
            'fill="#FFFFFF" text-anchor="middle">STOP</text>\n')
    return svg(84, 84, body, defs)


def check_box(ticked):
    defs = lin("g", [(0, "#FFFFFF"), (1, "#E1E6E3")])
    body = ('<rect x="3.5" y="1.5" width="20" height="20" rx="3" fill="url(#g)" stroke="#3E4A44" '
            'stroke-width="1.2"/>\n')
    if ticked:
        body += ('<path d="M7.5 11.5 L12 16.5 L20.5 5" fill="none" stroke="#1E7A34" stroke-width="3" '
                 'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(28, 24, body, defs)


def ball_logo():
    defs = (rad("ball", [(0, "#FFFFFF"), (0.7, "#ECEFEA"), (1, "#B9C0BA")], fx=0.38, fy=0.32)
            + lin("turf", [(0, "#5DBB54"), (1, "#2F7F2B")]))
    body = '<ellipse cx="50" cy="86" rx="44" ry="11" fill="url(#turf)"/>\n'
    body += '<line x1="70" y1="14" x2="70" y2="84" stroke="#5A5A5A" stroke-width="2"/>\n'
    body += '<path d="M71 14 L93 21 L71 28 Z" fill="#D62E25"/>\n'
    body += '<circle cx="44" cy="54" r="27" fill="url(#ball)" stroke="#9AA39C" stroke-width="1"/>\n'
    rnd = random.Random(7)
    for ring, count in ((0, 1), (8, 7), (15, 12), (21, 16)):
        for k in range(count):
            a = 2 * math.pi * k / count + ring * 0.1
            x, y = 44 + ring * math.cos(a), 54 + ring * math.sin(a)
            r = 1.9 - ring * 0.035 + rnd.uniform(-0.1, 0.1)
            body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="#A9B2AB" '
                     'fill-opacity="0.55"/>\n')
    return svg(100, 100, body, defs)


# --- backgrounds --------------------------------------------------------------------------------

def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


class Raster:
    """An RGB picture drawn pixel by pixel, for large fine-grained backgrounds that the program
    would otherwise draw from thousands of SVG shapes at every start. A shape covers each pixel
    by the share of its 4 x 4 sample points inside it."""

    def __init__(self, w, h, top, bottom):
        """Filled with a vertical gradient from colour `top` to colour `bottom`."""
        self.w, self.h = w, h
        a, b = rgb(top), rgb(bottom)
        self.pixels = []
        for y in range(h):
            t = (y + 0.5) / h
            colour = tuple(p + (q - p) * t for p, q in zip(a, b))
            self.pixels.append([colour] * w)

    def blend(self, x, y, colour, alpha):
        old = self.pixels[y][x]
        self.pixels[y][x] = tuple(o + (c - o) * alpha for o, c in zip(old, colour))

    def shape(self, x0, y0, x1, y1, inside, colour, alpha):
        """Blends `colour` at `alpha` over the pixels of the box where inside(x, y) holds."""
        colour = rgb(colour)
        for py in range(max(0, int(y0)), min(self.h, int(y1) + 1)):
            for px in range(max(0, int(x0)), min(self.w, int(x1) + 1)):
                n = sum(1 for i in range(4) for j in range(4) if inside(px + (i + 0.5) / 4, py + (j + 0.5) / 4))
                if n:
                    self.blend(px, py, colour, alpha * n / 16)

    def circle(self, cx, cy, r, colour, alpha):
        self.shape(cx - r, cy - r, cx + r, cy + r,
                   lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour, alpha)

    def line(self, x1, y1, x2, y2, width, colour, alpha):
        """A straight stroke with butt ends."""
        dx, dy = x2 - x1, y2 - y1
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = ((x - x1) * dx + (y - y1) * dy) / length2
            if t < 0 or t > 1:
                return False
            return abs((x - x1) * dy - (y - y1) * dx) / math.sqrt(length2) <= width / 2

        m = width / 2
        self.shape(min(x1, x2) - m, min(y1, y2) - m, max(x1, x2) + m, max(y1, y2) + m, inside, colour, alpha)

    def box(self, x0, y0, x1, y1, colour, alpha):
        """Blends `colour` at `alpha` over the whole pixels from (x0, y0) up to (x1, y1)."""
        colour = rgb(colour)
        for py in range(max(0, y0), min(self.h, y1)):
            for px in range(max(0, x0), min(self.w, x1)):
                self.blend(px, py, colour, alpha)

    def frame(self, colour):
        """A line one pixel wide along the picture's edge."""
        colour = rgb(colour)
        for px in range(self.w):
            self.pixels[0][px] = colour
            self.pixels[self.h - 1][px] = colour
        for py in range(self.h):
            self.pixels[py][0] = colour
            self.pixels[py][self.w - 1] = colour

    def speckle(self, n, colours, seed, rmin=0.4, rmax=1.2, opacity=0.35):
        """The specks speckle() draws for SVG, from the same random sequence."""
        rnd = random.Random(seed)
        for _ in range(n):
            x, y = rnd.uniform(0, self.w), rnd.uniform(0, self.h)
            r = rnd.uniform(rmin, rmax)
            self.circle(x, y, r, rnd.choice(colours), opacity)

    def stretched(self, w, h):
        """The picture stretched to w x h pixels pixel for pixel as the program's painter stretches
        it without smoothing: each pixel takes the picture's pixel under its centre, found in
        16.16 fixed point, the start of each run of 1,024 pixels of a row found afresh."""
        out = Raster.__new__(Raster)
        out.w, out.h = w, h
        sx, sy = w / self.w, h / self.h
        fixed = 65536
        m11, m22 = 1.0 / sx, 1.0 / sy
        dx, dy = -((1 / fixed) * sx) / sx, -((1 / fixed) * sy) / sy
        step = int(m11 * fixed)
        out.pixels = []
        for y in range(h):
            row = self.pixels[min(max(int((m22 * (y + 0.5) + dy) * fixed) >> 16, 0), self.h - 1)]
            line = []
            for x0 in range(0, w, 1024):
                fx = int((m11 * (x0 + 0.5) + dx) * fixed)
                for _ in range(min(1024, w - x0)):
                    line.append(row[min(max(fx >> 16, 0), self.w - 1)])
                    fx += step
            out.pixels.append(line)
        return out

    def png(self):
        """An 8-bit RGB PNG."""
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for pixel in row:
                raw += bytes(min(255, max(0, round(c))) for c in pixel)

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def msg_box_bkg():
    """The notice box's paper: a green edge at the top, 500 specks and a thin frame."""
    w, h = 458, 184
    pic = Raster(w, h, "#FBF8EC", "#E8E2CB")
    pic.box(0, 0, w, 5, "#2E7D3E", 1.0)
    pic.speckle(500, ["#B9AE85", "#FFFFFF"], 11, opacity=0.3)
    pic.frame("#9C9170")
    return pic


def main_scrn_bkg():
    """The main window's grass: mowing stripes and 2,500 specks."""
    w, h = 1000, 720
    pic = Raster(w, h, "#CFE6C3", "#9CCB8C")
    for x0 in range(0, w, 80):   # white at 7 % over every other 40 pixels
        for y in range(h):
            for x in range(x0, min(w, x0 + 40)):
                pic.blend(x, y, (255, 255, 255), 0.07)
    pic.speckle(2500, ["#6FA65E", "#E6F3DD"], 3, opacity=0.25)
    return pic


def activ_title():
    w, h = 160, 40
    defs = lin("g", [(0, "#2F6B3A"), (1, "#173D20")])
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="4" fill="url(#g)" '
            'stroke="#C9A646" stroke-width="1.5"/>\n'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="2" fill="none" '
            'stroke="#C9A646" stroke-opacity="0.45" stroke-width="0.8"/>\n'
            f'<text x="{w / 2}" y="26" font-family="{FONT}" font-size="16" font-weight="bold" '
            'fill="#E9D48A" text-anchor="middle" letter-spacing="1">Activities</text>\n')
    return svg(w, h, body, defs)


def tex_bkg3():
    """The activity column's turf: blades of grass and 700 specks."""
    w, h = 160, 640
    pic = Raster(w, h, "#3D7A46", "#1F4A27")
    rnd = random.Random(5)
    for _ in range(160):
        x = rnd.uniform(0, w)
        y = rnd.uniform(0, h)
        l = rnd.uniform(3, 9)
        a = rnd.uniform(-0.4, 0.4)
        pic.line(x, y, x + l * math.sin(a), y - l * math.cos(a), 1, "#8FD08A", 0.18)
    pic.speckle(700, ["#0E2A13", "#A7E0A0"], 8, opacity=0.22)
    return pic


def row_headings_bkg():
    """A corner of a score card behind the Score Card Games fields: hole, par and rank rows, then
    a golfer's score row (his name is a label over it) and the two game rows, whose heading fields
    the dialog places at y 98 and 122 between x 82 and 162. The first game row carries the dots of
    a "Net" row."""
    w, h = 281, 152
    defs = lin("g", [(0, "#FFFDF3"), (1, "#F1EBD2")])
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="4" fill="url(#g)" '
            'stroke="#6E8B73"/>\n'
            f'<rect x="1" y="1" width="{w - 2}" height="23" rx="3" fill="#2E7D3E" fill-opacity="0.9"/>\n')
    cols = [164 + 23 * k for k in range(6)]
    holes, pars, ranks = ["1", "2", "3", "4", "5"], ["4", "5", "3", "4", "4"], ["7", "15", "1", "11", "3"]

    def row_text(y, head, values, colour):
        out = (f'<text x="158" y="{y}" font-family="{FONT}" font-size="11" fill="{colour}" '
               f'text-anchor="end">{head}</text>\n')
        for k, v in enumerate(values):
            out += (f'<text x="{cols[k] + 11.5}" y="{y}" font-family="{FONT}" font-size="11" '
                    f'fill="{colour}" text-anchor="middle">{v}</text>\n')
        return out

    body += row_text(17, "Hole", holes, "#FFFFFF")
    body += row_text(41, "Par", pars, "#33483A")
    body += row_text(66, "Rank", ranks, "#6B7D70")
    body += (f'<text x="158" y="90" font-family="{FONT}" font-size="11" fill="#33483A" '
             'text-anchor="end">Score</text>\n')
    for y in (48, 73, 97, 121, 145):
        colour = "#6E8B73" if y in (73, 145) else "#B8C9B9"
        body += f'<line x1="4" y1="{y}" x2="{w - 4}" y2="{y}" stroke="{colour}" stroke-width="1"/>\n'
    for x in cols[:-1]:
        body += f'<line x1="{x}" y1="24" x2="{x}" y2="{h - 4}" stroke="#6E8B73" stroke-width="1"/>\n'
    # A handicap of 8 receives a stroke on the holes ranked 1 to 8.
    for k, r in enumerate(ranks):
        if int(r) <= 8:
            body += f'<circle cx="{cols[k] + 5}" cy="117" r="1.6" fill="#1F2A22"/>\n'
    return svg(w, h, body, defs)


def res_final():
    w, h = 200, 30
    body = (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="5" fill="#FFF4F2" '
            'stroke="#B3261E" stroke-width="2.5"/>\n'
            f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="3" fill="none" '
            'stroke="#B3261E" stroke-width="0.8"/>\n'
            f'<text x="{w / 2}" y="21" font-family="{FONT}" font-size="15" font-weight="bold" '
            'fill="#B3261E" text-anchor="middle">RESULTS FINAL</text>\n')
    return svg(w, h, body)


def view_res_btn():
    w, h = 210, 60
    defs = (lin("g", [(0, "#F7F3E3"), (1, "#D8CFAE")])
            + lin("bar", [(0, "#3C9A4B"), (1, "#1F5E2A")]))
    body = (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="9" fill="url(#g)" '
            'stroke="#6B6146" stroke-width="1"/>\n')
    for i, bh in enumerate((16, 28, 22, 36)):
        body += (f'<rect x="{14 + i * 10}" y="{48 - bh}" width="7" height="{bh}" '
                 'fill="url(#bar)"/>\n')
    body += '<line x1="11" y1="48.5" x2="55" y2="48.5" stroke="#4A4A4A" stroke-width="1"/>\n'
    body += (f'<text x="134" y="37" font-family="{FONT}" font-size="18" font-weight="bold" '
             'fill="#1F3D24" text-anchor="middle">View Results</text>\n')
    return svg(w, h, body, defs)


def sand_bkg():
    w, h = 1000, 760
    defs = lin("g", [(0, "#F3E6C4"), (1, "#E2CFA0")], x2=1, y2=1)
    body = f'<rect width="{w}" height="{h}" fill="url(#g)"/>\n'
    body += speckle(w, h, 4000, ["#B99B5E", "#FFF8E6", "#CDB27A"], 21, rmin=0.4, rmax=1.1,
                    opacity=0.35)
    return svg(w, h, body, defs)


def nickel_bkg():
    w, h = 640, 520
    defs = lin("g", [(0, "#E4E7E9"), (0.5, "#C9CED1"), (1, "#B3B9BD")], x2=1, y2=1)
    body = f'<rect width="{w}" height="{h}" fill="url(#g)"/>\n'
    rnd = random.Random(13)
    for _ in range(260):
        y = rnd.uniform(0, h)
        x = rnd.uniform(-100, w)
        l = rnd.uniform(60, 260)
        c = rnd.choice(["#FFFFFF", "#8E979C"])
        body += (f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x + l:.1f}" y2="{y:.1f}" stroke="{c}" '
                 'stroke-opacity="0.22" stroke-width="0.7"/>\n')
    return svg(w, h, body, defs)


def logo():
    w, h = 160, 80
    defs = (lin("g", [(0, "#2F7F3B"), (1, "#174820")])
            + rad("ball", [(0, "#FFFFFF"), (1, "#C5CCC6")], fx=0.35, fy=0.3))
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="12" fill="url(#g)"/>\n'
            '<circle cx="30" cy="40" r="17" fill="url(#ball)"/>\n')
    for dx, dy in ((-6, -5), (2, -8), (7, -1), (-3, 3), (5, 7), (-8, 6), (0, 11), (9, -9)):
        body += f'<circle cx="{30 + dx}" cy="{40 + dy}" r="1.5" fill="#AEB6AF"/>\n'
    body += (f'<text x="100" y="47" font-family="{FONT}" font-size="23" font-weight="bold" '
             'fill="#F5F1DC" text-anchor="middle">Tolvane</text>\n'
             f'<text x="100" y="63" font-family="{FONT}" font-size="9" fill="#D8CE9A" '
             'text-anchor="middle">golf league manager</text>\n')
    return svg(w, h, body, defs)


def about_txt():
    w, h = 166, 80
    lines = [("Tolvane", 16, "bold", 20), ("Runs a golf league season:", 9, "normal", 38),
             ("roster, handicaps, courses,", 9, "normal", 50),
             ("league days, score cards, results.", 9, "normal", 62)]
    body = ""
    for text, size, weight, y in lines:
        body += (f'<text x="4" y="{y}" font-family="{FONT}" font-size="{size}" '
                 f'font-weight="{weight}" fill="#1E2E22">{text}</text>\n')
    return svg(w, h, body)


def backup_pic():
    w, h = 364, 132
    defs = (lin("bg", [(0, "#F4F7F4"), (1, "#DCE6DC")])
            + lin("db", [(0, "#4F8FD0"), (1, "#23598F")], x2=1, y2=0)
            + lin("fol", [(0, "#F6D27A"), (1, "#D9A72E")]))
    body = f'<rect width="{w}" height="{h}" fill="url(#bg)"/>\n'
    # database cylinder
    body += ('<rect x="46" y="30" width="70" height="70" fill="url(#db)"/>\n'
             '<ellipse cx="81" cy="100" rx="35" ry="10" fill="#23598F"/>\n'
             '<ellipse cx="81" cy="30" rx="35" ry="10" fill="#8FBCE8" stroke="#23598F"/>\n'
             '<path d="M46 53 A35 10 0 0 0 116 53 M46 76 A35 10 0 0 0 116 76" fill="none" '
             'stroke="#8FBCE8" stroke-width="1.5"/>\n')
    # arrow
    body += ('<path d="M140 58 L200 58 L200 46 L226 66 L200 86 L200 74 L140 74 Z" fill="#2E7D3E"/>\n')
    # folder
    body += ('<path d="M246 40 L280 40 L288 48 L322 48 L322 100 L246 100 Z" fill="url(#fol)" '
             'stroke="#8F6A12"/>\n'
             '<rect x="246" y="56" width="76" height="44" fill="#F2C55C" stroke="#8F6A12"/>\n')
    body += (f'<text x="182" y="122" font-family="{FONT}" font-size="11" fill="#33443A" '
             'text-anchor="middle">Backing up league data</text>\n')
    return svg(w, h, body, defs)


PICTURES = {
    "CancelBtn": lambda: button_face("#FBFCFB", "#C9CFCB", "#5F6963"),
    "DefaultBtn": lambda: button_face("#E9F6E4", "#8FCB84", "#2F6B36"),
    "DepressBtn": lambda: button_face("#9EA7A2", "#D3D9D6", "#3E4642", shine=False),
    "PlusBtn": lambda: small_button("+", False),
    "PlusDeprBtn": lambda: small_button("+", True),
    "MinusBtn": lambda: small_button("-", False),
    "MinusDeprBtn": lambda: small_button("-", True),
    "calIcon": cal_icon,
    "SCBkg": sc_bkg,
    "RemoveIcon": remove_icon,
    "ActivTitle": activ_title,
    "BallLogo": ball_logo,
    "rowHeadingsBkg": row_headings_bkg,
    "boxNoCheck": lambda: check_box(False),
    "boxWithCheck": lambda: check_box(True),
    "ResFinal": res_final,
    "viewResBtn": view_res_btn,
    "cautionIcon": caution_icon,
    "StopIcon": stop_icon,
    "sandBkg": sand_bkg,
    "NickelBkg": nickel_bkg,
    "Vextlogo": logo,
    "AboutTxt": about_txt,
    "BUPic_Vext": backup_pic,
}


def ding(path):
    """A soft two-tone chime: 0.45 s, 22.05 kHz, 16-bit mono."""
    rate = 22050
    n = int(rate * 0.45)
    frames = bytearray()
    for i in range(n):
        t = i / rate
        env = min(1.0, t / 0.005) * math.exp(-t * 7.0)
        second = 0.0 if t < 0.09 else math.exp(-(t - 0.09) * 8.0)
        v = (0.55 * env * math.sin(2 * math.pi * 1318.5 * t)
             + 0.35 * second * math.sin(2 * math.pi * 1975.5 * t)
             + 0.10 * env * math.sin(2 * math.pi * 2637.0 * t))
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 20000))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


# Pictures written as PNG.
RASTERS = {
    "msgBoxBkg": msg_box_bkg,
    "mainScrnBkg": main_scrn_bkg,
    "texBkg3": tex_bkg3,
}

# Pictures also stored at the size a window draws them (<name>@<w>x<h>.png), which the program
# then reads as they are instead of stretching the picture at every start.
STORED_SIZES = {
    "msgBoxBkg": [(540, 358)],
    "mainScrnBkg": [(1190, 760)],
    "texBkg3": [(160, 440)],
}


def main():
    os.makedirs(PICS, exist_ok=True)
    for name, make in PICTURES.items():
        with open(os.path.join(PICS, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(make())
    for name, make in RASTERS.items():
        pic = make()
        with open(os.path.join(PICS, name + ".png"), "wb") as f:
            f.write(pic.png())
        for w, h in STORED_SIZES.get(name, []):
            with open(os.path.join(PICS, f"{name}@{w}x{h}.png"), "wb") as f:
                f.write(pic.stretched(w, h).png())
        svg_twin = os.path.join(PICS, name + ".svg")
        if os.path.exists(svg_twin):
            os.remove(svg_twin)   # it would be found first
    ding(os.path.join(ROOT, "resources", "Ding.wav"))
    stored = sum(len(sizes) for sizes in STORED_SIZES.values())
    print(f"wrote {len(PICTURES) + len(RASTERS)} pictures, {stored} of them also at a drawn size, and Ding.wav")


if __name__ == "__main__":
    main()
