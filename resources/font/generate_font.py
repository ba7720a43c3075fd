#!/usr/bin/python3
"""Draws the "Sangall Neumes" font and writes the neume catalogue that uses it.

One table below (NEUME_TYPES) describes every neume type of the program: its name, its
notes' relative positions, its named details and the drawings of its glyph variants. From
that table this script writes both

    resources/neumes.dat                 the catalogue the program reads at start-up
    resources/font/SangallNeumes.ttf     the TrueType font whose characters draw the glyphs

so the two always agree. Run it with Debian's fontforge module:

    /usr/bin/python3 resources/font/generate_font.py

(With "--test-font FILE.otf" it writes instead the small font that the tests place beside
the program: tests/data/fonts/ChantTestNeumes.otf.)

Drawing conventions: the em is 1000 units, the baseline at 0, the ascent 1000 and the
descent 200. The program draws a glyph with the top of its text cell at the row's y, so a
neume drawn between y = 0 and y = 960 sits in the upper part of the cell, above the
syllable text that the program puts a little lower. Glyphs are built from a handful of
primitives: strokes of a rounded pen along straight or curved paths, dots, curls (the
liquescent ending), the small wave of the oriscus and the loops of the quilisma.
"""

import math
import os
import sys

import fontforge

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

FAMILY = "Sangall Neumes"
FONT_FILE = "SangallNeumes.ttf"
VERSION = "1.000"
COPYRIGHT = "Copyright (c) 2026, the Chant Entry developers"
LICENSE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "This license is available with a FAQ at: https://openfontlicense.org")
LICENSE_URL = "https://openfontlicense.org"

EM = 1000
ASCENT = 1000
DESCENT = 200

# The pen.
STROKE = 92        # width of the neume strokes
DOT = 80           # radius of a punctum
HEAD = 60          # radius of the head at the top of a virga
THIN = 52          # width of the small significative letters
TOP = 900          # top of a tall stroke
LOW = 110          # height of a low note
SIDE = 50          # side bearing left and right of every glyph

# Codes reserved for other uses: '"' and ',' delimit items in the program's files, '&'
# marks a mnemonic in a button caption, 'd' is the episema mark drawn beside a neume,
# 127..160 are control and space characters and U+00AD is an invisible soft hyphen.
RESERVED_CODES = {34, 38, 44, ord("d"), 173} | set(range(127, 161))
EPISEMA_MARK = ord("d")


# ---------------------------------------------------------------------------------------
# Primitives

class Path:
    """An open path of straight and cubic pieces, remembering where it ends and its
    direction there."""

    def __init__(self, x, y):
        self.contour = fontforge.contour()
        self.contour.moveTo(x, y)
        self.end = (x, y)
        self.angle = 0.0

    def line(self, x, y):
        self.angle = math.atan2(y - self.end[1], x - self.end[0])
        self.contour.lineTo(x, y)
        self.end = (x, y)
        return self

    def curve(self, c1, c2, p):
        last = c2 if c2 != p else c1
        self.angle = math.atan2(p[1] - last[1], p[0] - last[0])
        self.contour.cubicTo(c1, c2, p)
        self.end = p
        return self

    def arc(self, radius, sweep_degrees, turn):
        """Continues along a circular arc that leaves the end tangentially, turning left
        (turn = +1) or right (turn = -1) by sweep_degrees."""
        remaining = math.radians(sweep_degrees)
        while remaining > 1e-6:
            step = min(remaining, math.pi / 2)
            x, y = self.end
            a0 = self.angle
            cx = x + radius * math.cos(a0 + turn * math.pi / 2)
            cy = y + radius * math.sin(a0 + turn * math.pi / 2)
            start = math.atan2(y - cy, x - cx)
            stop = start + turn * step
            k = 4.0 / 3.0 * math.tan(step / 4.0) * radius
            p1 = (cx + radius * math.cos(stop), cy + radius * math.sin(stop))
            c1 = (x + k * math.cos(a0), y + k * math.sin(a0))
            a1 = a0 + turn * step
            c2 = (p1[0] - k * math.cos(a1), p1[1] - k * math.sin(a1))
            self.contour.cubicTo(c1, c2, p1)
            self.end = p1
            self.angle = a1
            remaining -= step
        return self

    def curl(self, size=80, turn=1):
        """The liquescent ending: a tightening curl, turning in the given sense."""
        self.arc(size, 120, turn)
        self.arc(size * 0.8, 150, turn)
        return self


class Drawing:
    """The outlines of one glyph, with the points where marks attach."""

    def __init__(self):
        self.layer = fontforge.layer()
        self.top = None   # the highest head of the neume: an episema attaches here
        self.episema_rises = False   # an episema on a flat neume stands up from its end

    def stroke(self, path, width=STROKE):
        layer = fontforge.layer()
        layer += path.contour
        layer.stroke("circular", width, "round", "round", accuracy=0.1)
        layer.correctDirection()
        self.layer += layer
        return path

    def dot(self, x, y, r=DOT):
        k = 0.5523 * r
        c = fontforge.contour()
        c.moveTo(x + r, y)
        c.cubicTo((x + r, y + k), (x + k, y + r), (x, y + r))
        c.cubicTo((x - k, y + r), (x - r, y + k), (x - r, y))
        c.cubicTo((x - r, y - k), (x - k, y - r), (x, y - r))
        c.cubicTo((x + k, y - r), (x + r, y - k), (x + r, y))
        c.closed = True
        piece = fontforge.layer()
        piece += c
        piece.correctDirection()
        self.layer += piece

    def mark_top(self, x, y):
        if self.top is None or y >= self.top[1]:
            self.top = (x, y)

    def right(self):
        if self.layer.isEmpty():
            return 0
        return self.layer.boundingBox()[2]


# ---------------------------------------------------------------------------------------
# The elements neumes are made of. Each draws at the left edge x and returns the right
# edge of what it drew. Options shared by the elements: liq ends the element in a curl
# instead of its plain ending; height is the top of a rising stroke.

def punctum(d, x, y=LOW):
    d.dot(x + DOT, y)
    d.mark_top(x + DOT, y + DOT)
    return x + 2 * DOT


def tractulus(d, x, y=LOW + 40):
    d.stroke(Path(x + 40, y).curve((x + 120, y + 8), (x + 220, y + 8), (x + 300, y + 22)),
             STROKE + 6)
    d.mark_top(x + 300, y + 22)
    d.episema_rises = True
    return x + 340


def virga(d, x, y0=LOW, height=TOP, liq=False, head=True):
    """A rising stroke leaning right, with a small round head."""
    if liq:
        height -= 130   # room for the curl above
    tip = (x + 190, height)
    p = Path(x + 40, y0).curve((x + 80, y0 + 250), (x + 150, height - 300), tip)
    if liq:
        p.curl(72, 1)
    d.stroke(p)
    if head and not liq:
        d.dot(tip[0], tip[1], HEAD)
    d.mark_top(*tip)
    return x + 250


def gravis(d, x, liq=False):
    """A falling stroke, thick at its start."""
    p = Path(x + 40, TOP - 40).curve((x + 110, TOP - 260), (x + 200, 420), (x + 280, LOW + 40))
    if liq:
        p.curl(72, 1)
    d.stroke(p)
    d.dot(x + 48, TOP - 50, HEAD)
    d.mark_top(x + 48, TOP - 10)
    return x + 330


def apostropha(d, x, y=520):
    """The small comma-like stroke of the strophici."""
    d.dot(x + 70, y, 62)
    d.stroke(Path(x + 110, y - 10).curve((x + 120, y - 120), (x + 80, y - 190), (x + 20, y - 230)),
             58)
    d.mark_top(x + 70, y + 62)
    return x + 150


def oriscus(d, x, y=420, size=1.0):
    """A small wave: up, over and down, then up again."""
    s = size
    p = Path(x + 30, y - 30 * s)
    p.curve((x + 40, y + 110 * s), (x + 150 * s, y + 130 * s), (x + 170 * s, y + 10 * s))
    p.curve((x + 185 * s, y - 90 * s), (x + 270 * s, y - 120 * s), (x + 300 * s, y + 20 * s))
    d.stroke(p, STROKE - 10)
    d.mark_top(x + 110 * s, y + 90 * s)
    return x + 340 * s


def quilisma(d, x, y=150, loops=3):
    """Small round loops rising to the right, each drawn as its own arch with a thinner
    pen. Returns a path that starts where the last loop ends, for the stroke that
    follows the quilisma."""
    px, py = x + 30, y
    for _ in range(loops):
        arc = Path(px, py).curve((px - 5, py + 150), (px + 125, py + 150), (px + 120, py + 40))
        d.stroke(arc, 46)
        px, py = px + 112, py + 52
    return Path(px, py - 6)


def pes(d, x, y0=LOW, height=TOP, liq=False, square=False):
    """A hook at the bottom rising into a tall stroke."""
    if square:
        p = Path(x + 40, y0 + 10).line(x + 200, y0 + 20).curve(
            (x + 230, y0 + 250), (x + 280, height - 300), (x + 300, height))
    else:
        p = Path(x + 40, y0 + 260).curve((x + 20, y0 + 80), (x + 70, y0 - 10), (x + 150, y0))
        p.curve((x + 260, y0 + 20), (x + 300, height - 350), (x + 330, height))
    if liq:
        p.curl(72, 1)
    d.stroke(p)
    if not liq:
        tip = p.end
        d.dot(tip[0], tip[1], HEAD)
    d.mark_top(*p.end)
    return x + 390


def epiphonus(d, x):
    """The liquescent pes: a small rounded hook whose rise ends in a curl."""
    p = Path(x + 40, 520).curve((x + 20, 200), (x + 90, LOW - 20), (x + 170, LOW + 20))
    p.curve((x + 250, LOW + 60), (x + 280, 330), (x + 290, 560))
    p.curl(72, 1)
    d.stroke(p)
    d.mark_top(x + 290, 620)
    return x + 380


def arch(p, x, top, down_to, liq=False):
    """Continues a path that has risen near x over a rounded top and down to down_to."""
    p.curve((p.end[0] + 30, top + 20), (x + 110, top + 25), (x + 160, top - 40))
    p.curve((x + 200, top - 100), (x + 220, down_to + 250), (x + 230, down_to))
    if liq:
        p.curl(72, -1)
    return p


def clivis(d, x, y0=LOW, top=TOP, low=LOW + 40, liq=False):
    p = Path(x + 40, y0 + 20).curve((x + 70, y0 + 300), (x + 120, top - 120), (x + 150, top - 30))
    arch(p, x + 150, top, (low + 300) if liq else low, liq)
    d.stroke(p)
    d.mark_top(x + 190, top)
    return x + 420


def torculus(d, x, liq=False, foot=True):
    """A small foot, a rise, a rounded top and a fall."""
    if foot:
        p = Path(x + 40, 330).curve((x + 25, 170), (x + 70, 70), (x + 140, 80))
        p.curve((x + 200, 90), (x + 230, 500), (x + 260, TOP - 60))
    else:
        p = Path(x + 120, 120).curve((x + 160, 300), (x + 220, 600), (x + 260, TOP - 60))
    arch(p, x + 270, TOP, (LOW + 320) if liq else LOW + 40, liq)
    d.stroke(p)
    d.mark_top(x + 310, TOP)
    return x + 540


def porrectus(d, x, liq=False, final_height=TOP):
    """Rise, a rounded top, a fall, and a sharp rise again."""
    p = Path(x + 40, 300).curve((x + 50, 600), (x + 90, TOP - 10), (x + 170, TOP - 10))
    p.curve((x + 240, TOP - 10), (x + 270, 500), (x + 320, LOW + 20))
    p.line(x + 330, LOW + 10)
    if liq:
        final_height -= 130   # room for the curl above
    p.curve((x + 380, 300), (x + 440, final_height - 300), (x + 470, final_height - 40))
    if liq:
        p.curl(72, 1)
    d.stroke(p)
    if not liq:
        d.dot(p.end[0], p.end[1], HEAD)
    d.mark_top(x + 170, TOP + 30)
    return x + 530


def significative_letter(d, letter):
    """A small letter beside the upper right of the neume: c (celeriter), t (tenete) or l
    (long)."""
    x = d.right() + 60
    if letter == "c":
        p = Path(x + 170, 860).curve((x + 130, 930), (x + 20, 920), (x + 15, 800))
        p.curve((x + 10, 690), (x + 120, 650), (x + 180, 720))
        d.stroke(p, THIN)
    elif letter == "t":
        d.stroke(Path(x + 70, 960).line(x + 70, 710).curve((x + 70, 640), (x + 130, 630),
                                                            (x + 180, 680)), THIN)
        d.stroke(Path(x, 850).line(x + 160, 850), THIN)
    elif letter == "l":
        p = Path(x + 30, 700).curve((x + 150, 800), (x + 190, 960), (x + 110, 960))
        p.curve((x + 40, 960), (x + 60, 700), (x + 90, 660))
        p.curve((x + 110, 640), (x + 150, 640), (x + 190, 680))
        d.stroke(p, THIN)


def episema(d, at=None):
    """The short stroke that lengthens a note, at the neume's top head."""
    x, y = at if at is not None else d.top
    if d.episema_rises and at is None:
        d.stroke(Path(x, y).line(x + 50, y + 170), STROKE - 16)
        return
    y = min(y, 905)
    d.stroke(Path(x, y + 10).line(x + 170, y + 30), STROKE - 16)


# ---------------------------------------------------------------------------------------
# The neumes. Each function draws one glyph variant: "plain", "liq" (liquescent), "quil"
# (with quilisma) or a named variant of its own.

def draw_virga(d, v):
    virga(d, 0, liq=(v == "liq"))


def draw_punctum(d, v):
    punctum(d, 40, 300)


def draw_tractulus(d, v):
    tractulus(d, 0, 260)


def draw_gravis(d, v):
    gravis(d, 0, liq=(v == "liq"))


def draw_pes(d, v):
    if v == "liq":
        epiphonus(d, 0)
    elif v == "quil":
        draw_quilisma_pes(d, v)
    else:
        pes(d, 0, square=(v == "quadratus"))


def episema_at_foot(d, x):
    """An episema on the last note of a neume that ends falling: at the foot of the fall,
    whose right edge is x."""
    d.stroke(Path(x - 40, LOW + 40).line(x + 110, LOW + 60), STROKE - 16)


def draw_clivis(d, v):
    x = clivis(d, 0, liq=(v == "liq"))
    if v == "episemaLast":
        episema_at_foot(d, x)


def draw_torculus(d, v):
    if v == "quil":
        p = quilisma(d, 0, 140, 2)
        p.curve((p.end[0] + 40, 400), (p.end[0] + 70, 700), (p.end[0] + 90, TOP - 60))
        arch(p, p.end[0] + 10, TOP, LOW + 40)
        d.stroke(p)
        d.mark_top(p.end[0] - 40, TOP)
        return
    x = torculus(d, 0, liq=(v == "liq"))
    if v == "episemaLast":
        episema_at_foot(d, x)


def draw_porrectus(d, v):
    porrectus(d, 0, liq=(v == "liq"))
    if v == "episemaLast":
        episema(d, (440, TOP - 40))


def draw_climacus(d, v):
    if v == "tractulis":
        x = virga(d, 0)
        tractulus(d, x - 60, 560)
        tractulus(d, x + 100, 260)
        return
    x = virga(d, 0)
    punctum(d, x - 20, 600)
    if v == "liq":
        # the last punctum becomes a small curled stroke (ancus)
        p = Path(x + 150, 400).curve((x + 180, 330), (x + 200, 280), (x + 210, 220))
        p.curl(72, -1)
        d.stroke(p, STROKE - 10)
    else:
        punctum(d, x + 110, 330)


def draw_scandicus(d, v):
    if v == "quil":
        draw_quilisma_scandicus(d, v)
        return
    if v == "tractulis":
        x = tractulus(d, -20, LOW + 20)
        x = tractulus(d, x - 160, 380)
        virga(d, x - 70, 360, TOP)
        return
    x = punctum(d, 20, LOW + 20)
    x = punctum(d, x + 10, 370)
    virga(d, x - 10, 380, TOP, liq=(v == "liq"))


def draw_salicus(d, v):
    x = punctum(d, 20, LOW + 20)
    x = oriscus(d, x, 360, 0.85)
    virga(d, x - 30, 360, TOP, liq=(v == "liq"))


def draw_pressus_maior(d, v):
    x = virga_strata(d, 0)
    punctum(d, x - 10, 300)


def draw_pressus_minor(d, v):
    x = oriscus(d, 0, 560)
    punctum(d, x - 30, 250)


def virga_strata(d, x):
    """A virga whose top runs on into an oriscus wave."""
    p = Path(x + 40, LOW).curve((x + 80, 360), (x + 130, 600), (x + 170, TOP - 60))
    p.curve((x + 200, TOP + 20), (x + 270, TOP + 20), (x + 290, TOP - 80))
    p.curve((x + 300, TOP - 170), (x + 380, TOP - 190), (x + 420, TOP - 60))
    d.stroke(p)
    d.mark_top(x + 230, TOP)
    return x + 460


def draw_virga_strata(d, v):
    virga_strata(d, 0)


def draw_oriscus(d, v):
    oriscus(d, 0, 560)


def draw_quilisma_pes(d, v):
    p = quilisma(d, 0, 150, 3)
    p.curve((p.end[0] + 50, 420), (p.end[0] + 90, 700), (p.end[0] + 110, TOP))
    d.stroke(p)
    d.dot(p.end[0], p.end[1], HEAD)
    d.mark_top(*p.end)


def draw_quilisma_scandicus(d, v):
    x = punctum(d, 10, LOW)
    p = quilisma(d, x - 10, 320, 2)
    p.curve((p.end[0] + 40, 520), (p.end[0] + 80, 760), (p.end[0] + 100, TOP))
    d.stroke(p)
    d.dot(p.end[0], p.end[1], HEAD)
    d.mark_top(*p.end)


def draw_trigonus(d, v):
    d.dot(40 + DOT, 600)
    d.dot(300 + DOT, 600)
    d.dot(180 + DOT, 280)
    d.mark_top(300 + DOT, 600 + DOT)


def draw_distropha(d, v):
    x = apostropha(d, 0)
    apostropha(d, x + 40)


def draw_tristropha(d, v):
    x = apostropha(d, 0)
    x = apostropha(d, x + 40)
    apostropha(d, x + 40)


def draw_bivirga(d, v):
    x = virga(d, 0)
    virga(d, x + 20)
    if v == "episemata":
        episema(d, (190, TOP))
        episema(d)


def draw_trivirga(d, v):
    x = virga(d, 0)
    x = virga(d, x + 20)
    virga(d, x + 20)


def draw_porrectus_flexus(d, v):
    x = porrectus(d, 0, final_height=TOP - 40)
    # the final rise turns over into a fall
    p = Path(x - 80, TOP - 90).curve((x - 40, TOP - 10), (x + 20, TOP - 10), (x + 50, TOP - 120))
    p.curve((x + 70, TOP - 220), (x + 80, 400), (x + 90, (LOW + 320) if v == "liq" else LOW + 40))
    if v == "liq":
        p.curl(72, -1)
    d.stroke(p)


def draw_torculus_resupinus(d, v):
    x = torculus(d, 0)
    p = Path(x - 10, LOW + 40).curve((x + 30, 300), (x + 80, 550), (x + 110, TOP - 150))
    if v == "liq":
        p.curl(72, 1)
    d.stroke(p)
    if v != "liq":
        d.dot(p.end[0], p.end[1], HEAD)


def draw_pes_subbipunctis(d, v):
    if v == "quil":
        draw_quilisma_pes(d, v)
        x = d.right()
    else:
        x = pes(d, 0)
    punctum(d, x - 20, 600)
    if v == "liq":
        p = Path(x + 140, 400).curve((x + 170, 330), (x + 190, 280), (x + 200, 220))
        p.curl(72, -1)
        d.stroke(p, STROKE - 10)
    else:
        punctum(d, x + 100, 330)


def draw_scandicus_flexus(d, v):
    x = punctum(d, 20, LOW + 20)
    x = punctum(d, x + 10, 360)
    clivis(d, x - 20, 360, TOP, 300)


def draw_climacus_resupinus(d, v):
    x = virga(d, 0)
    x = punctum(d, x - 20, 600)
    if v == "quil":
        p = quilisma(d, x - 40, 240, 2)
        p.curve((p.end[0] + 30, 450), (p.end[0] + 60, 620), (p.end[0] + 80, TOP - 120))
        d.stroke(p)
        d.dot(p.end[0], p.end[1], HEAD)
    else:
        pes(d, x - 30, 250, TOP - 120)


def draw_punctum_cumbivirga(d, v):
    x = punctum(d, 20, LOW + 20)
    x = virga(d, x + 10, 330)
    virga(d, x + 20, 330)


def draw_pes_praebipunctis(d, v):
    x = punctum(d, 20, LOW)
    x = punctum(d, x + 10, 300)
    pes(d, x - 10, 400, TOP)


def draw_pes_stratus(d, v):
    x = pes(d, 0, height=TOP - 140)
    oriscus(d, x - 120, TOP - 140, 0.75)


def draw_pes_quassus(d, v):
    x = oriscus(d, 0, 200, 0.85)
    virga(d, x - 30, 200, TOP, liq=(v == "liq"))


def draw_episema_mark(d):
    """The episema the program draws beside a neume with the "d" of this font at 10 points,
    from 200 twips right of the neume's left edge and 140 twips above its top. The stroke
    lies left of the character's origin, so that it stands over the neume's right part and
    just above its top."""
    d.stroke(Path(-760, 270).line(-330, 285), 90)



# ---------------------------------------------------------------------------------------
# The square notes of the staff display, at code points of the Private Use Area, apart
# from the neume codes of the catalogue. They are drawn for a staff whose lines lie
# STAFF_SPACE units apart, each with its pitch at y = 0 (a note's middle, a clef's line)
# and its left edge at x = 0; the program draws them at the size that makes STAFF_SPACE
# its staff space (render: staff/staff_layout.h).

STAFF_SPACE = 250
NOTE_WIDTH = 270   # a punctum quadratum
NOTE_HALF = 118    # half the height of its middle


def polygon(d, points):
    c = fontforge.contour()
    c.moveTo(*points[0])
    for p in points[1:]:
        c.lineTo(*p)
    c.closed = True
    piece = fontforge.layer()
    piece += c
    piece.correctDirection()
    d.layer += piece


def square_note(d, x=0, scale=1.0, hollow=False):
    """The punctum quadratum: a square with a slightly hollowed top and bottom, its right
    side a little taller than its left, as a broad pen draws it."""
    w = NOTE_WIDTH * scale
    h = NOTE_HALF * scale
    dip = 14 * scale
    c = fontforge.contour()
    c.moveTo(x, -h)
    c.lineTo(x, h - 4 * scale)
    c.cubicTo((x + w * 0.3, h - dip), (x + w * 0.7, h - dip), (x + w, h + 8 * scale))
    c.lineTo(x + w, -h + 4 * scale)
    c.cubicTo((x + w * 0.7, -h + dip), (x + w * 0.3, -h + dip), (x, -h - 8 * scale))
    c.closed = True
    piece = fontforge.layer()
    piece += c
    if hollow:
        inner = fontforge.contour()
        m = 46 * scale
        inner.moveTo(x + m, -h + m)
        inner.lineTo(x + w - m, -h + m)
        inner.lineTo(x + w - m, h - m)
        inner.lineTo(x + m, h - m)
        inner.closed = True
        piece += inner
    piece.correctDirection()
    d.layer += piece


def draw_quilisma_note(d):
    """The quilisma: a note of three teeth rising to the right."""
    top = [(0, 30), (50, 112), (95, 62), (140, 134), (185, 84), (230, 156), (NOTE_WIDTH, 110)]
    bottom = [(NOTE_WIDTH, -70), (230, -24), (185, -96), (140, -46), (95, -118), (50, -68),
              (0, -130)]
    polygon(d, top + bottom)


def clef_heads(d, x):
    """The two heads of a C clef, in the spaces above and below its line, joined on the
    left by a stem."""
    polygon(d, [(x, -250), (x + 200, -232), (x + 200, -40), (x + 50, -52), (x + 50, 52),
                (x + 200, 40), (x + 200, 232), (x, 250)])


def draw_c_clef(d):
    clef_heads(d, 0)


def draw_f_clef(d):
    """The F clef: a note on the line with a stem falling on its right, then the heads
    of the C clef."""
    polygon(d, [(0, -112), (150, -100), (150, -400), (192, -430), (192, 112), (0, 100)])
    clef_heads(d, 250)


def draw_custos(d, up):
    """The custos at the end of a line: a small note with a thin stem, rising when the
    next note is low on the staff, falling when it is high."""
    square_note(d, 0, 0.62)
    stem = 360 if up else -360
    x0 = NOTE_WIDTH * 0.62 - 26
    polygon(d, [(x0, 0), (x0 + 26, 0), (x0 + 26, stem), (x0, stem)])


def draw_staff_episema(d):
    """The horizontal episema over (or under) a note: a short stroke as wide as the note."""
    polygon(d, [(10, -20), (NOTE_WIDTH - 10, -20), (NOTE_WIDTH - 10, 20), (10, 20)])


STAFF_GLYPHS = [
    (0xE000, "staff.punctum", lambda d: square_note(d), NOTE_WIDTH),
    (0xE001, "staff.liquescent", lambda d: square_note(d, 0, 0.62), int(NOTE_WIDTH * 0.62)),
    (0xE002, "staff.quilisma", draw_quilisma_note, NOTE_WIDTH),
    (0xE003, "staff.hollow", lambda d: square_note(d, 0, 1.0, hollow=True), NOTE_WIDTH),
    (0xE004, "staff.cClef", draw_c_clef, 200),
    (0xE005, "staff.fClef", draw_f_clef, 450),
    (0xE006, "staff.custosUp", lambda d: draw_custos(d, True), int(NOTE_WIDTH * 0.62)),
    (0xE007, "staff.custosDown", lambda d: draw_custos(d, False), int(NOTE_WIDTH * 0.62)),
    (0xE008, "staff.episema", draw_staff_episema, NOTE_WIDTH),
]

# ---------------------------------------------------------------------------------------
# The catalogue table. For each type: name, relPos pattern (one character a note: "?"
# unknown, "+" higher, ")" probably higher, "=" same, "-" lower), drawing function, the
# variants that have glyphs of their own ("liq", "quil", "details" for the four plain
# details c, t, episema and long), and the named details as (name, pattern of lengths
# 0 Normal / 1 Long / 2 Short, has a glyph of its own).

class NeumeType:
    def __init__(self, name, relpos, draw, variants=(), named=()):
        self.name = name
        self.relpos = relpos
        self.draw = draw
        self.variants = set(variants)
        self.named = list(named)
        self.notes = (len(relpos) + 1) // 2


PLAIN_DETAILS = ("c", "t", "episema", "long")   # plain details 1..4

NEUME_TYPES = [
    NeumeType("virga", "?", draw_virga, ("liq", "details")),
    NeumeType("punctum", "?", draw_punctum, ("details",)),
    NeumeType("tractulus", "?", draw_tractulus, ("details",),
              [("episemaDouble", "1", False)]),
    NeumeType("gravis", "?", draw_gravis, ("liq", "details")),
    NeumeType("pes", "? +", draw_pes, ("liq", "quil", "details"),
              [("quadratus", "1 1", True), ("joined", "0 0", False)]),
    NeumeType("clivis", "? -", draw_clivis, ("liq", "details"),
              [("episemaFirst", "1 0", False), ("episemaLast", "0 1", True),
               ("joined", "0 0", False)]),
    NeumeType("torculus", "? + -", draw_torculus, ("liq", "quil", "details"),
              [("episemaLast", "0 0 1", True), ("initioDebilis", "2 0 0", False)]),
    NeumeType("porrectus", "? - +", draw_porrectus, ("liq", "details"),
              [("episemaFirst", "1 0 0", False), ("episemaLast", "0 0 1", True)]),
    NeumeType("climacus", "? - -", draw_climacus, ("liq", "details"),
              [("episemaVirga", "1 0 0", False), ("tractulis", "0 1 1", True)]),
    NeumeType("scandicus", "? + +", draw_scandicus, ("liq", "quil", "details"),
              [("tractulis", "1 1 0", True), ("episemaVirga", "0 0 1", False)]),
    NeumeType("salicus", "? + +", draw_salicus, ("liq",),
              [("episemaVirga", "0 0 1", False)]),
    NeumeType("pressusMaior", "? = -", draw_pressus_maior, (),
              [("episemaFirst", "1 1 0", False)]),
    NeumeType("pressusMinor", "= -", draw_pressus_minor),
    NeumeType("virgaStrata", "? )", draw_virga_strata),
    NeumeType("oriscus", "=", draw_oriscus),
    NeumeType("quilismaPes", "? +", draw_quilisma_pes),
    NeumeType("quilismaScandicus", "? + +", draw_quilisma_scandicus),
    NeumeType("trigonus", "? = -", draw_trigonus),
    NeumeType("distropha", "? =", draw_distropha),
    NeumeType("tristropha", "? = =", draw_tristropha),
    NeumeType("bivirga", "? =", draw_bivirga, (),
              [("episemata", "1 1", True)]),
    NeumeType("trivirga", "? = =", draw_trivirga),
    NeumeType("porrectusFlexus", "? - + -", draw_porrectus_flexus, ("liq",)),
    NeumeType("torculusResupinus", "? + - +", draw_torculus_resupinus, ("liq",)),
    NeumeType("pesSubbipunctis", "? + - -", draw_pes_subbipunctis, ("liq", "quil")),
    NeumeType("scandicusFlexus", "? + + -", draw_scandicus_flexus),
    NeumeType("climacusResupinus", "? - - +", draw_climacus_resupinus, ("quil",)),
    NeumeType("punctumCumbivirga", "? + =", draw_punctum_cumbivirga),
    NeumeType("pesPraebipunctis", "? + + +", draw_pes_praebipunctis),
    NeumeType("pesStratus", "? + =", draw_pes_stratus),
    NeumeType("pesQuassus", "? +", draw_pes_quassus, ("liq",)),
]

# Glyphs shared between types: the pes with quilisma is the quilismaPes, the scandicus
# with quilisma the quilismaScandicus.
SHARED_GLYPHS = {("pes", "quil"): ("quilismaPes", "plain"),
                 ("scandicus", "quil"): ("quilismaScandicus", "plain")}


def variant_keys(t):
    """(variant number, drawing key) for every glyph variant of type t, in catalogue
    order -2, -1, 0, 1, ..., D + 4; the key is None where the type has no glyph."""
    keys = [(-2, "liq" if "liq" in t.variants else None),
            (-1, "quil" if "quil" in t.variants else None),
            (0, "plain")]
    for i, detail in enumerate(PLAIN_DETAILS, start=1):
        keys.append((i, detail if "details" in t.variants else None))
    for k, (name, _pattern, has_glyph) in enumerate(t.named, start=1):
        keys.append((k + 4, name if has_glyph else None))
    return keys


def free_codes():
    for code in range(33, 256):
        if code not in RESERVED_CODES:
            yield code


def assign_codes():
    """Gives every distinct glyph its character code, in catalogue order. Returns the
    glyph codes of each type (D + 7 numbers) and the drawing of each code."""
    codes = free_codes()
    by_key = {}
    drawings = {}
    type_codes = {}
    types = {t.name: t for t in NEUME_TYPES}
    for t in NEUME_TYPES:
        row = []
        for _variant, key in variant_keys(t):
            if key is None:
                row.append(0)
                continue
            owner, owner_key = SHARED_GLYPHS.get((t.name, key), (t.name, key))
            glyph = (owner, owner_key)
            if glyph not in by_key:
                code = next(codes)
                by_key[glyph] = code
                drawings[code] = (types[owner], owner_key)
            row.append(by_key[glyph])
        type_codes[t.name] = row
    return type_codes, drawings


# ---------------------------------------------------------------------------------------
# Output

def write_catalogue(path, type_codes):
    lines = [str(len(NEUME_TYPES)), '"%s"' % FAMILY]
    for t in NEUME_TYPES:
        lines.append('"%s"' % t.name)
        lines.append(str(len(t.named)))
        lines.append(str(t.notes))
        lines.extend(str(c) for c in type_codes[t.name])
        lines.append('"%s"' % t.relpos)
        for name, pattern, _has_glyph in t.named:
            assert len(pattern) == 2 * t.notes - 1, (t.name, name)
            lines.append('"%s"' % name)
            lines.append('"%s"' % pattern)
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def draw_variant(t, key):
    d = Drawing()
    if key in PLAIN_DETAILS:
        t.draw(d, "plain")
        if key == "episema":
            episema(d)
        else:
            significative_letter(d, {"c": "c", "t": "t", "long": "l"}[key])
    else:
        t.draw(d, key)
    return d


def put_glyph(font, code, name, d, advance=None):
    g = font.createChar(code, name)
    g.foreground = d.layer
    g.removeOverlap()
    g.correctDirection()
    g.addExtrema()
    g.simplify(0.4)
    g.round()
    if advance is None:
        xmin, _ymin, xmax, _ymax = g.boundingBox()
        g.transform((1, 0, 0, 1, SIDE - xmin, 0))
        g.width = int(round(xmax - xmin + 2 * SIDE))
    else:
        g.width = advance
    return g


def build_font(drawings):
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.familyname = FAMILY
    font.fontname = FAMILY.replace(" ", "") + "-Regular"
    font.fullname = FAMILY
    font.weight = "Regular"
    font.version = VERSION
    font.copyright = COPYRIGHT
    # FontForge's em is its ascent plus descent; the line metrics below are set on
    # their own, so that the text cell is ASCENT + DESCENT high.
    font.ascent = EM - DESCENT
    font.descent = DESCENT
    font.em = EM
    for attr, value in (("os2_winascent", ASCENT), ("os2_windescent", DESCENT),
                        ("os2_typoascent", ASCENT), ("os2_typodescent", -DESCENT),
                        ("os2_typolinegap", 0), ("hhea_ascent", ASCENT),
                        ("hhea_descent", -DESCENT), ("hhea_linegap", 0)):
        setattr(font, attr, value)
    for attr in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add",
                 "os2_typodescent_add", "hhea_ascent_add", "hhea_descent_add"):
        setattr(font, attr, False)
    font.os2_fstype = 0   # installable: may be embedded in documents
    font.os2_vendor = "NONE"
    for key, value in (("Copyright", COPYRIGHT), ("Family", FAMILY),
                       ("SubFamily", "Regular"), ("Fullname", FAMILY),
                       ("Version", "Version " + VERSION), ("License", LICENSE),
                       ("License URL", LICENSE_URL)):
        font.appendSFNTName("English (US)", key, value)

    notdef = font.createChar(-1, ".notdef")
    notdef.width = 600
    space = font.createChar(32, "space")
    space.width = 400

    mark = Drawing()
    draw_episema_mark(mark)
    put_glyph(font, EPISEMA_MARK, "episemaMark", mark, advance=100)

    for code in sorted(drawings):
        t, key = drawings[code]
        put_glyph(font, code, "%s.%s" % (t.name, key), draw_variant(t, key))

    for code, name, draw, advance in STAFF_GLYPHS:
        d = Drawing()
        draw(d)
        put_glyph(font, code, name, d, advance=advance)
    return font


class QuietStderr:
    """FontForge's stroker reports the curves it had to mend on the C library's standard
    error; the outlines are checked below instead, so those reports are kept out of the
    way unless GENFONT_VERBOSE is set."""

    def __enter__(self):
        self.active = not os.environ.get("GENFONT_VERBOSE")
        if self.active:
            sys.stderr.flush()
            self.saved = os.dup(2)
            self.null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(self.null, 2)
        return self

    def __exit__(self, *_exc):
        if self.active:
            os.dup2(self.saved, 2)
            os.close(self.saved)
            os.close(self.null)
        return False


def check_font(font, drawings):
    """Every glyph the catalogue names has a clean, non-empty outline."""
    problems = []
    for code in sorted(drawings) + [EPISEMA_MARK] + [c for c, *_ in STAFF_GLYPHS]:
        g = font[font.findEncodingSlot(code)]
        if g.foreground.isEmpty():
            problems.append("%s (%d) is empty" % (g.glyphname, code))
        elif g.selfIntersects():
            problems.append("%s (%d) has crossing outlines" % (g.glyphname, code))
    return problems


def write_test_font(path):
    """A small second font, "Chant Test Neumes", for the tests of the fonts that lie beside
    the program: a punctum at "A" and a virga at "B", written as OpenType (CFF)."""
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.familyname = font.fullname = "Chant Test Neumes"
    font.fontname = "ChantTestNeumes-Regular"
    font.copyright = COPYRIGHT
    font.ascent, font.descent, font.em = EM - DESCENT, DESCENT, EM
    font.appendSFNTName("English (US)", "License", LICENSE)
    d = Drawing()
    punctum(d, 40, 300)
    put_glyph(font, ord("A"), "A", d)
    d = Drawing()
    virga(d, 0)
    put_glyph(font, ord("B"), "B", d)
    font.generate(path)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--test-font":
        with QuietStderr():
            write_test_font(sys.argv[2])
        return 0
    type_codes, drawings = assign_codes()
    write_catalogue(os.path.join(RESOURCES, "neumes.dat"), type_codes)
    with QuietStderr():
        font = build_font(drawings)
    problems = check_font(font, drawings)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    out = os.path.join(HERE, FONT_FILE)
    font.generate(out, flags=("opentype", "omit-instructions"))
    print("%d types, %d glyphs, codes %d..%d -> %s" % (
        len(NEUME_TYPES), len(drawings), min(drawings), max(drawings), out))
    return 0


if __name__ == "__main__":
    # A fixed date in the font's header makes the output the same on every run.
    os.environ.setdefault("SOURCE_DATE_EPOCH", "1767225600")
    sys.exit(main())
