"""The drawn words: the title logos in four languages, "READY?" / "GO!" /
"TIME UP!" of the start and end screens. Letters come from the project's
fonts as paths (glyphs.py), laid on a gentle arc, with an 8-unit Ink outline
and an Umber drop copy 8 units lower."""

import math

import glyphs
import ui
from kit import (C, CREAM, INK, OAK, UMBER, VG, WHITE, YELLOW, Svg, f, poly_d,
                 save_sprite, sparkle_d, star_pts)

TI = VG + "/GameTitle/"
SE = VG + "/GameStartEnd/"

LOGOS = {
    "TitleLogo_US": ("Brewvale", glyphs.NOTO),
    "TitleLogo_KR": ("브루베일", glyphs.NANUM),
    "TitleLogo_JP": ("ブリューベイル", glyphs.NOTO),
    "TitleLogo_TW": ("釀谷", glyphs.NOTO),
}


def arc_glyphs(text, which, size, cx, baseline, radius=None, tracking=0.0):
    """Glyph outlines centred on cx; with a radius, the baseline bends on a
    circle whose top is at (cx, baseline) and each glyph turns with it."""
    widths = [glyphs.advance(which, ch, size) for ch in text]
    total = sum(widths) + tracking * (len(text) - 1)
    out = []
    x = cx - total / 2
    for ch, w in zip(text, widths):
        mid = x + w / 2 - cx
        if radius:
            a = mid / radius
            px, py = cx + radius * math.sin(a), baseline + radius * (1 - math.cos(a))
            deg = math.degrees(a)
        else:
            px, py, deg = cx + mid, baseline, 0.0
        out.append(glyphs.glyph_d(which, ch, size, px - w / 2, py, deg=deg, pivot=(px, py)))
        x += w + tracking
    return out, total


def draw_word(s, paths, fill, outline=8, drop=8, drop_colour=UMBER):
    d = " ".join(paths)
    if drop:
        s.path(d, fill=drop_colour, stroke=drop_colour, sw=outline * 2, tf="translate(0 %s)" % f(drop))
    s.path(d, fill=INK, stroke=INK, sw=outline * 2)
    for paint in fill if isinstance(fill, list) else [fill]:
        s.path(d, fill=paint)


def small_flask(s, cx, cy, k=1.0, deg=-14):
    s.open(tf="translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(deg), f(k)))
    body = "M-9 -20H9V-6A20 20 0 1 1 -9 -6Z"
    s.path(body, fill=INK, fop=0.35, tf="translate(0 5)")
    s.path(body, fill=C("Potion_Blue"), fop=0.5)
    s.path("M-19 6A20 20 0 0 0 19 6Z", fill=C("SkyBlue"))
    s.path("M-18 10A20 20 0 0 0 6 26", stroke=C("SkyBlue", "shade"), sw=4)
    s.circle(-6, 12, 3, fill=C("Potion_Blue", "light"))
    s.path(body, stroke=INK, sw=4)
    s.path("M-12 -2Q-13 -10 -9 -12", stroke=WHITE, sw=3)
    s.path("M-12 -26H12V-19H-12Z", fill=C("Potion_Blue", "light"), stroke=INK, sw=3)
    s.path("M-7 -26V-34Q0 -37 7 -34V-26Z", fill=OAK, stroke=INK, sw=3)
    s.close()


def logo(name, text, which):
    W, H = 540, 260
    s = Svg(W, H)
    n = len(text)
    # Size so the word fills about 450 units, capped by the height.
    tracking = -0.07 if which == glyphs.NOTO and n > 4 else 0.0
    room = 500 if n > 5 else 450
    size = room / (glyphs.line_width(which, text, 100, tracking * 100) / 100)
    size = min(size, 168 if n > 2 else 150)
    tracking *= size
    ascent = size * (0.74 if text.isascii() else 0.86)
    baseline = 132 + ascent / 2
    radius = 900 if n > 2 else 1600
    paths, total = arc_glyphs(text, which, size, 262, baseline, radius, tracking)
    top = baseline - ascent - 6
    g = s.lin([(0, YELLOW), (1, C("NormalDown"))], 0, top, 0, baseline + 8, user=True)
    shine = s.lin([(0, C("YellowDown"), 0.9), (0.34, C("YellowDown"), 0.9), (0.34, C("YellowDown"), 0)], 0, top, 0,
                  baseline + 8, user=True)
    draw_word(s, paths, [g, shine])
    small_flask(s, 486, 58, 1.05)
    s.path(poly_d(star_pts(446, 28, 16, 7)), fill=YELLOW, stroke=INK, sw=3)
    for x, y, r in ((518, 106, 7), (420, 60, 5), (30, 196, 7)):
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), stroke=INK, sw=2)
    save_sprite(TI + name, s)


def fit_size(text, which, width):
    return width / (glyphs.line_width(which, text, 100) / 100)


def ready():
    s = Svg(520, 260)
    text = "READY?"
    size = min(fit_size(text, glyphs.NOTO, 440), 150)
    ascent = size * 0.74
    baseline = 130 + ascent / 2
    paths, _ = arc_glyphs(text, glyphs.NOTO, size, 260, baseline, 1100)
    top = baseline - ascent
    lower = s.lin([(0.5, C("NormalTop"), 0), (0.5, C("NormalTop")), (1, C("NormalDown"))], 0, top, 0, baseline,
                  user=True)
    draw_word(s, paths, [C("RedDown"), lower])
    save_sprite(SE + "GameStart_00", s)


def go():
    s = Svg(520, 260)
    text = "GO!"
    size = 200
    ascent = size * 0.74
    baseline = 130 + ascent / 2
    paths, total = arc_glyphs(text, glyphs.NOTO, size, 256, baseline, None, -4)
    top = baseline - ascent
    g = s.lin([(0, C("YellowDown")), (0.45, YELLOW), (1, C("NormalDown"))], 0, top, 0, baseline, user=True)
    # Burst behind the word.
    for i in range(12):
        a = math.radians(i * 30 + 15)
        x1, y1 = 260 + 120 * math.cos(a), 128 + 80 * math.sin(a)
        x2, y2 = 260 + 200 * math.cos(a), 128 + 124 * math.sin(a)
        s.path("M%s %sL%s %s" % (f(x1), f(y1), f(x2), f(y2)), stroke=YELLOW, sw=8, sop=0.55)
    draw_word(s, paths, g)
    for x, y, r in ((62, 60, 18), (462, 54, 14), (448, 206, 20), (72, 204, 12), (120, 20, 9), (404, 22, 8)):
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), stroke=INK, sw=3)
    save_sprite(SE + "GameStart_01", s)


def time_up():
    s = Svg(520, 300)
    # Tilted hourglass behind the words.
    s.open(tf="rotate(-16 260 140)")
    s.path(poly_d([(200, 46), (320, 46), (276, 140), (320, 234), (200, 234), (244, 140)]), fill=INK, fop=0.35,
           tf="translate(0 6)")
    ui.hourglass(s, 260, 140, 230, glass=C("Potion_Blue", "light"), sand=YELLOW, frame=OAK, sw=4)
    s.close()
    text = "TIME UP!"
    size = min(fit_size(text, glyphs.NOTO, 470), 140)
    ascent = size * 0.74
    baseline = 170 + ascent / 2
    paths, _ = arc_glyphs(text, glyphs.NOTO, size, 260, baseline, 1000, -2)
    top = baseline - ascent
    lower = s.lin([(0.5, C("NormalTop"), 0), (0.5, C("NormalTop")), (1, C("NormalDown"))], 0, top, 0, baseline,
                  user=True)
    draw_word(s, paths, [CREAM, lower])
    save_sprite(SE + "GameEnd_00", s)


def main():
    for name, (text, which) in LOGOS.items():
        logo(name, text, which)
    ready()
    go()
    time_up()


if __name__ == "__main__":
    main()
