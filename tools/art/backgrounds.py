"""The three backgrounds: the kitchen wall and the workbench of the play
screen, and the valley at dusk behind the title, options and result."""

import math
import random

from kit import (BRASS, C, CREAM, DUSK, DUSK_L, DUSK_S, INK, OAK, OAK_L, OAK_S, UMBER, UMBER_S, VG, WHITE,
                 YELLOW, Svg, f, rrect_d, save_sprite, smooth_d, sparkle_d)

BG = VG + "/GameBg/"


def plank(svg, x, y, w, h, base, dark, grain_seed, grain=True, r=4, sw=3):
    svg.rect(x, y, w, h, r, fill=base, stroke=INK, sw=sw)
    svg.path(
        "M%s %sH%sV%sH%sZ" % (f(x + sw / 2), f(y + h * 0.62), f(x + w - sw / 2), f(y + h - sw / 2), f(x + sw / 2)),
        fill=dark,
    )
    if grain:
        rnd = random.Random(grain_seed)
        for _ in range(max(1, int(w / 90))):
            gx = x + rnd.uniform(12, w - 40)
            gy = y + rnd.uniform(h * 0.25, h * 0.5)
            gl = rnd.uniform(20, 40)
            svg.path("M%s %sq%s %s %s 0" % (f(gx), f(gy), f(gl / 2), f(-3), f(gl)), stroke=dark, sw=2)


def moon_window(svg, cx, cy, r):
    # Wall recess, night sky, moon, stars, Oak ring and cross bars.
    svg.circle(cx + 4, cy + 6, r + 10, fill=DUSK_S)
    sky = svg.rad([(0, C("Dusk", "light"), 0.9), (0.7, DUSK), (1, DUSK_S)], cx=0.35, cy=0.3, r=0.8)
    svg.circle(cx, cy, r, fill=sky)
    # Crescent: a light disc with a sky-coloured bite.
    mx, my, mr = cx - r * 0.28, cy - r * 0.3, r * 0.34
    svg.circle(mx, my, mr + 8, fill=C("YellowDown"), fop=0.12)
    svg.circle(mx, my, mr, fill=C("YellowDown"))
    svg.path(
        "M%s %sA%s %s 0 0 0 %s %sA%s %s 0 0 1 %s %sZ"
        % (f(mx + mr * 0.2), f(my - mr * 0.98), f(mr), f(mr), f(mx + mr * 0.2), f(my + mr * 0.98),
           f(mr * 0.95), f(mr * 0.95), f(mx + mr * 0.2), f(my - mr * 0.98)),
        fill=C("YellowTop"),
    )
    svg.circle(mx + mr * 0.55, my - mr * 0.1, mr * 0.78, fill=DUSK_L)
    for sx, sy, sr in ((0.42, -0.45, 7), (0.55, 0.05, 4), (-0.1, 0.5, 5), (0.3, 0.55, 3), (-0.62, 0.2, 3)):
        svg.path(sparkle_d(cx + sx * r, cy + sy * r, sr), fill=C("YellowDown"), fop=0.9)
    # Ring frame.
    svg.circle(cx, cy, r, stroke=INK, sw=4 + 14 + 4)
    svg.circle(cx, cy, r, stroke=OAK, sw=14)
    svg.path(
        "M%s %sA%s %s 0 0 1 %s %s" % (f(cx + r * 0.98), f(cy - r * 0.2), f(r), f(r), f(cx - r * 0.2), f(cy + r * 0.98)),
        stroke=OAK_S, sw=7,
    )
    # Cross bars.
    for d in ("M%s %sV%s" % (f(cx), f(cy - r), f(cy + r)), "M%s %sH%s" % (f(cx - r), f(cy), f(cx + r))):
        svg.path(d, stroke=INK, sw=12, cap="butt")
        svg.path(d, stroke=OAK, sw=6, cap="butt")
    svg.circle(cx, cy, 7, fill=OAK, stroke=INK, sw=3)


def jar(svg, x, y, w, h, content, lid=OAK, level=0.6, label=True):
    """A glass jar standing on y (its bottom)."""
    top = y - h
    body = rrect_d(x, top + 10, w, h - 10, min(14, w / 3))
    fill_top = top + 10 + (h - 10) * (1 - level)
    svg.path(rrect_d(x + 4, fill_top, w - 8, y - fill_top - 4, min(10, w / 4)), fill=content)
    svg.path(body, fill=C("Potion_Blue"), fop=0.22, stroke=INK, sw=3)
    svg.path("M%s %sv%s" % (f(x + 7), f(top + 18), f((h - 10) * 0.45)), stroke=WHITE, sw=3, sop=0.5)
    svg.rect(x + 3, top, w - 6, 12, 4, fill=lid, stroke=INK, sw=3)
    if label and w >= 30:
        svg.rect(x + w * 0.2, top + h * 0.5, w * 0.6, h * 0.22, 3, fill=CREAM, fop=0.55)


def game_top_bg():
    W, H = 630, 560
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=DUSK)
    # Plaster: soft darker patches, a few cracks.
    rnd = random.Random(7)
    for px, py, pr in ((300, 250, 120), (60, 420, 90), (560, 300, 70), (210, 170, 60), (470, 420, 80)):
        pts = []
        for i in range(9):
            a = i / 9 * 2 * math.pi
            rr = pr * rnd.uniform(0.7, 1.0)
            pts.append((px + rr * math.cos(a), py + rr * 0.6 * math.sin(a)))
        s.path(smooth_d(pts), fill=DUSK_S, fop=0.35)
    for cx, cy in ((250, 300), (590, 390), (40, 180)):
        s.path("M%s %sl10 8l-4 9l9 7" % (f(cx), f(cy)), stroke=DUSK_S, sw=2)
    # The lantern's light on the wall behind Mirelle.
    glow = s.rad([(0, YELLOW, 0.30), (0.45, YELLOW, 0.12), (1, YELLOW, 0)], user=True, cx=505, cy=330, r=250)
    s.rect(200, 60, 430, 500, fill=glow)

    # Tiled backsplash above the counter.
    s.rect(0, 418, W, 90, fill=DUSK_S)
    for row in range(3):
        y = 424 + row * 26
        off = 0 if row % 2 == 0 else 26
        x = -26 + off
        while x < W:
            s.rect(x + 2, y, 48, 22, 5, fill=DUSK, fop=0.85)
            s.path("M%s %sh%s" % (f(x + 8), f(y + 5), f(18)), stroke=DUSK_L, sw=2, sop=0.25)
            x += 52
    s.path("M0 418H630", stroke=INK, sw=4)
    s.rect(0, 412, W, 10, fill=UMBER, stroke=INK, sw=3)

    # Side posts.
    for x in (-8, 602):
        s.rect(x, 120, 36, 300, 4, fill=OAK, stroke=INK, sw=4)
        s.rect(x + 22, 124, 12, 292, fill=OAK_S)

    moon_window(s, 112, 232, 74)

    # Shelf with jars, middle left.
    jar(s, 226, 214, 34, 52, C("Dusk", "light"), level=0.7)
    jar(s, 268, 214, 44, 70, C("Oak", "light"), lid=UMBER, level=0.5)
    jar(s, 320, 214, 30, 40, C("Umber", "light"), level=0.8, label=False)
    s.rect(212, 212, 150, 14, 4, fill=OAK, stroke=INK, sw=3)
    s.rect(214, 220, 146, 4, fill=OAK_S)
    for bx in (226, 344):
        s.path("M%s 226v14l-12 -14z" % f(bx), fill=OAK_S, stroke=INK, sw=3)
    # Low shelf: books and a candle.
    books = ((224, 48, 12, UMBER), (238, 54, 14, C("Dusk", "light")), (254, 44, 10, OAK),
             (266, 50, 13, C("Umber", "light")))
    for x, h, w, col in books:
        s.rect(x, 340 - h, w, h, 2, fill=col, stroke=INK, sw=3)
        s.path("M%s %sh%s" % (f(x + 2), f(340 - h + 8), f(w - 4)), stroke=CREAM, sw=2, sop=0.5)
    s.path("M282 340l30 -40l9 6l-30 40z", fill=C("Dusk", "lightshade"), stroke=INK, sw=3)
    s.rect(214, 338, 116, 12, 4, fill=OAK, stroke=INK, sw=3)

    # Brass bracket that holds the shot bottle: wall plate, curved arm, ring.
    s.rect(392, 236, 24, 30, 6, fill=BRASS, stroke=INK, sw=3)
    s.circle(404, 251, 4, fill=INK, fop=0.6)
    s.path("M404 266C404 282 420 284 420 296H388", stroke=INK, sw=9)
    s.path("M404 266C404 282 420 284 420 296H388", stroke=BRASS, sw=4)
    s.ellipse(404, 298, 20, 6, stroke=INK, sw=9)
    s.ellipse(404, 298, 20, 6, stroke=YELLOW, sw=4)

    # Ceiling beam with hanging herbs, a chain and the lantern.
    s.rect(-10, 112, W + 20, 36, 4, fill=OAK, stroke=INK, sw=4)
    s.rect(-8, 134, W + 16, 12, fill=OAK_S)
    for x in (60, 300, 540):
        s.circle(x, 124, 4, fill=OAK_S)
    for hx, hl, leaf in ((200, 50, C("Oak", "light")), (240, 62, C("Umber", "light")), (372, 44, C("Oak", "light"))):
        ty = 146 + hl * 0.35
        s.path("M%s 146V%s" % (f(hx), f(ty)), stroke=INK, sw=3)
        for i, a in enumerate((-26, 26, -12, 12, 0)):
            ln = hl * (0.55 if i < 2 else 0.7 if i < 4 else 0.78)
            s.open(tf="rotate(%s %s %s)" % (f(a), f(hx), f(ty)))
            s.path(smooth_d([(hx, ty), (hx - 7, ty + ln * 0.45), (hx, ty + ln), (hx + 7, ty + ln * 0.45)]),
                   fill=leaf if i % 2 == 0 else OAK_S, stroke=INK, sw=3)
            s.path("M%s %sV%s" % (f(hx), f(ty + 4), f(ty + ln * 0.8)), stroke=INK, sw=2, sop=0.5)
            s.close()
        s.rect(hx - 7, ty - 4, 14, 8, 3, fill=UMBER, stroke=INK, sw=2)
    # Lantern, upper right of Mirelle.
    lx, ly = 448, 146
    s.path("M%s %sV%s" % (f(lx), f(ly - 4), f(ly + 10)), stroke=INK, sw=3)
    ly -= 12
    s.circle(lx, ly + 53, 44, fill=YELLOW, fop=0.10)
    s.circle(lx, ly + 53, 30, fill=YELLOW, fop=0.10)
    s.path("M%s %sh16l-3 8h-10z" % (f(lx - 8), f(ly + 22)), fill=BRASS, stroke=INK, sw=3)
    s.path(rrect_d(lx - 16, ly + 30, 32, 46, 8), fill=YELLOW, stroke=INK, sw=3)
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ"
           % (f(lx), f(ly + 40), f(lx + 8), f(ly + 56), f(lx), f(ly + 66), f(lx - 8), f(ly + 56), f(lx), f(ly + 40)),
           fill=C("YellowDown"))
    for dx in (-16, 0, 16):
        s.path("M%s %sV%s" % (f(lx + dx), f(ly + 30), f(ly + 76)), stroke=BRASS, sw=3)
    s.path(rrect_d(lx - 16, ly + 30, 32, 46, 8), stroke=INK, sw=3)
    s.path("M%s %sh28l-4 -10h-20z" % (f(lx - 14), f(ly + 30)), fill=BRASS, stroke=INK, sw=3)
    s.path("M%s %sh28l-4 8h-20z" % (f(lx - 14), f(ly + 76)), fill=BRASS, stroke=INK, sw=3)

    # Behind the score row the wall darkens to 60 % Ink.
    dim = s.lin([(0, INK, 0.6), (0.8, INK, 0.6), (1, INK, 0)], 0, 0, 0, 150, user=True)
    s.rect(0, 0, W, 150, fill=dim)
    save_sprite(BG + "GameTopBg", s)


def game_bottom_bg():
    W, H = 630, 560
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=UMBER)
    # Planks across the bench, each with a darker lower edge and Oak grain.
    rnd = random.Random(3)
    y = 0
    heights = [70, 92, 86, 96, 90, 84, 92]
    for i, ph in enumerate(heights):
        s.rect(0, y, W, ph, fill=UMBER if i % 2 == 0 else C("Umber", "lightshade"), fop=1 if i % 2 == 0 else 0.25)
        s.rect(0, y + ph - 10, W, 10, fill=UMBER_S, fop=0.8)
        s.path("M0 %sH630" % f(y + ph), stroke=INK, sw=3)
        for _ in range(3):
            gx = rnd.uniform(-40, 560)
            gy = y + rnd.uniform(16, ph - 26)
            gl = rnd.uniform(90, 200)
            amp = rnd.uniform(-6, 6)
            s.path("M%s %sc%s %s %s %s %s 0" % (f(gx), f(gy), f(gl * 0.3), f(amp), f(gl * 0.7), f(-amp), f(gl)),
                   stroke=OAK, sw=3, sop=0.35)
        if rnd.random() < 0.8:
            kx, ky = rnd.uniform(60, 570), y + ph * 0.45
            s.ellipse(kx, ky, 11, 5, stroke=OAK, sw=3, sop=0.35)
        # Pegs at the plank ends.
        for px in (22, W - 22):
            s.circle(px, y + ph / 2 - 4, 5, fill=UMBER_S, stroke=OAK, sw=2, sop=0.4)
        y += ph
    # Edge vignette so the middle reads first.
    vig = s.lin([(0, INK, 0.45), (0.18, INK, 0), (1, INK, 0)], 0, 0, 1, 0)
    s.rect(0, 0, W, H, fill=vig)
    vig2 = s.lin([(0, INK, 0.45), (0.18, INK, 0), (1, INK, 0)], 1, 0, 0, 0)
    s.rect(0, 0, W, H, fill=vig2)
    top = s.lin([(0, INK, 0.5), (1, INK, 0)], 0, 0, 0, 60, user=True)
    s.rect(0, 0, W, 60, fill=top)
    # The tap pad: a Yellow rune ring at 18 %.
    cx, cy, r = 315, 460, 110
    s.open(op=0.18)
    s.circle(cx, cy, r, stroke=YELLOW, sw=6)
    s.circle(cx, cy, r - 22, stroke=YELLOW, sw=3)
    for i in range(12):
        a = math.radians(i * 30 + 15)
        rx, ry = cx + (r - 11) * math.cos(a), cy + (r - 11) * math.sin(a)
        rune = i % 3
        tf = "rotate(%s %s %s)" % (f(i * 30 + 105), f(rx), f(ry))
        if rune == 0:
            s.path("M%s %sv12M%s %sl6 6" % (f(rx), f(ry - 6), f(rx - 3), f(ry - 3)), stroke=YELLOW, sw=3, tf=tf)
        elif rune == 1:
            s.path("M%s %sl5 6l-5 6l-5 -6z" % (f(rx), f(ry - 6)), stroke=YELLOW, sw=3, tf=tf)
        else:
            s.path("M%s %sh10M%s %sv10" % (f(rx - 5), f(ry - 2), f(rx), f(ry - 5)), stroke=YELLOW, sw=3, tf=tf)
    s.circle(cx, cy, r - 46, stroke=YELLOW, sw=3)
    s.path(sparkle_d(cx, cy, r - 52, 0.2), fill=YELLOW)
    s.path(sparkle_d(cx, cy, (r - 52) * 0.6, 0.2), fill=YELLOW, tf="rotate(45 %s %s)" % (f(cx), f(cy)))
    s.circle(cx, cy, 12, fill=UMBER)
    s.close()
    save_sprite(BG + "GameBottomBg", s)


def hill(svg, pts, fill, stroke=INK, sw=4):
    svg.path(smooth_d(pts, closed=False) + "L%s 1130L%s 1130Z" % (f(pts[-1][0]), f(pts[0][0])),
             fill=fill, stroke=stroke, sw=sw)


def tree(svg, x, y, r, fill, dark):
    """A round, chunky tree whose trunk stands at (x, y)."""
    svg.rect(x - 4, y - r * 0.6, 8, r * 0.6 + 10, 3, fill=UMBER_S, stroke=INK, sw=3)
    cy = y - r * 1.25
    svg.circle(x, cy, r, fill=fill, stroke=INK, sw=3)
    svg.path("M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 0 %s %sZ"
             % (f(x + r * 0.6), f(cy - r * 0.8), f(r), f(r), f(x - r * 0.6), f(cy + r * 0.8),
                f(r * 0.95), f(r * 0.95), f(x + r * 0.6), f(cy - r * 0.8)), fill=dark)
    svg.circle(x, cy, r, stroke=INK, sw=3)


def cottage(svg, x, y):
    """A small lit cottage whose door stands at (x, y)."""
    # Chimney smoke.
    for i, (dx, dy, rr) in enumerate(((40, -150, 10), (50, -172, 13), (38, -198, 16))):
        svg.circle(x + dx, y + dy, rr, fill=C("Dusk", "light"), fop=0.35 - i * 0.08)
    svg.rect(x + 26, y - 140, 22, 40, 3, fill=UMBER, stroke=INK, sw=4)
    svg.path("M%s %sh74V%sH%sZ" % (f(x - 70), f(y - 70), f(y + 6), f(x - 70)), fill=OAK, stroke=INK, sw=4)
    svg.path("M%s %sh140V%sH%sZ" % (f(x - 70), f(y - 70), f(y + 6), f(x - 70)), fill=OAK_L, stroke=INK, sw=4)
    svg.rect(x + 30, y - 66, 38, 70, fill=OAK)
    svg.path("M%s %sL%s %sL%s %sZ" % (f(x - 84), f(y - 64), f(x - 6), f(y - 138), f(x + 82), f(y - 64)),
             fill=UMBER, stroke=INK, sw=4)
    svg.path("M%s %sL%s %sL%s %sZ" % (f(x - 6), f(y - 138), f(x + 82), f(y - 64), f(x + 20), f(y - 64)),
             fill=UMBER_S)
    for i in range(1, 4):
        yy = y - 138 + i * 18.5
        half = (yy - (y - 138)) * 1.05
        svg.path("M%s %sH%s" % (f(x - 6 - half), f(yy), f(x - 6 + half)), stroke=INK, sw=2, sop=0.5)
    svg.path("M%s %sL%s %sL%s %s" % (f(x - 84), f(y - 64), f(x - 6), f(y - 138), f(x + 82), f(y - 64)),
             stroke=INK, sw=4)
    # Warm windows and the door.
    svg.circle(x - 40, y - 36, 30, fill=YELLOW, fop=0.18)
    svg.circle(x + 46, y - 36, 30, fill=YELLOW, fop=0.18)
    for wx in (-52, 34):
        svg.rect(x + wx, y - 50, 24, 26, 5, fill=YELLOW, stroke=INK, sw=3)
        svg.rect(x + wx + 2, y - 48, 20, 10, 3, fill=C("YellowDown"), fop=0.7)
        svg.path("M%s %sv26M%s %sh24" % (f(x + wx + 12), f(y - 50), f(x + wx), f(y - 37)), stroke=INK, sw=2)
    svg.path("M%s %sv-30a12 12 0 0 1 24 0v30z" % (f(x - 18), f(y + 4)), fill=UMBER, stroke=INK, sw=3)
    svg.circle(x + 1, y - 12, 2.5, fill=YELLOW)


def title_bg():
    W, H = 630, 1120
    s = Svg(W, H)
    sky = s.lin([(0, DUSK_S), (0.55, DUSK), (1, C("Dusk", "light"))], 0, 0, 0, 980, user=True)
    s.rect(0, 0, W, H, fill=sky)
    # Big soft moon, upper left, above the logo's edge.
    mx, my, mr = 92, 96, 46
    s.circle(mx, my, mr * 2.3, fill=C("YellowDown"), fop=0.05)
    s.circle(mx, my, mr * 1.55, fill=C("YellowDown"), fop=0.07)
    s.path("M{a} {t}A{r} {r} 0 1 0 {a} {b}A{r2} {r2} 0 0 1 {a} {t}Z".format(
        a=f(mx + mr * 0.5), t=f(my - mr * 0.866), b=f(my + mr * 0.866), r=f(mr), r2=f(mr * 0.9)),
        fill=C("YellowTop"))
    s.path("M{a} {t}A{r} {r} 0 0 0 {c} {m}".format(a=f(mx - mr * 0.2), t=f(my + mr * 0.7), r=f(mr * 0.8),
                                                       c=f(mx - mr * 0.75), m=f(my - mr * 0.1)),
           stroke=C("YellowDown"), sw=5, sop=0.8)
    rnd = random.Random(11)
    for _ in range(70):
        x, y = rnd.uniform(8, W - 8), rnd.uniform(10, 700)
        r = rnd.choice((1.5, 2, 2, 2.5, 3))
        s.circle(x, y, r, fill=C("YellowDown"), fop=rnd.uniform(0.35, 0.8))
    for x, y, r in ((560, 70, 12), (420, 40, 7), (40, 330, 8), (590, 400, 9), (140, 560, 6), (510, 610, 7),
                    (300, 24, 6), (210, 410, 5)):
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), fop=0.9)
    # Far hills, misty.
    hill(s, [(-20, 770), (90, 720), (220, 750), (360, 700), (500, 735), (650, 690)], C("Dusk", "light"),
         stroke=None)
    mist = s.lin([(0, DUSK, 0), (0.3, DUSK, 0.35), (1, DUSK, 0.35)], 0, 660, 0, 1120, user=True)
    s.rect(0, 660, W, 460, fill=mist)
    # Middle hills with round trees.
    hill(s, [(-20, 830), (120, 790), (260, 820), (420, 780), (560, 800), (650, 770)], DUSK_S)
    for x, y, r in ((70, 812, 20), (104, 806, 16), (300, 826, 18), (470, 798, 22), (506, 800, 15)):
        tree(s, x, y, r * 0.8, C("Dusk", "lightshade"), DUSK_S)
    # Near hills in Umber; the cottage sits on the right one.
    hill(s, [(-20, 900), (140, 870), (300, 915), (470, 880), (650, 905)], UMBER_S)
    hill(s, [(-20, 960), (160, 935), (330, 980), (480, 950), (650, 930)], UMBER)
    s.path(smooth_d([(380, 1130), (420, 1040), (470, 990), (515, 958)], closed=False),
           stroke=OAK, sw=22, sop=0.35, cap="butt")
    cottage(s, 530, 950)
    for x, y, r in ((600, 960, 24), (418, 976, 18), (70, 960, 26), (120, 952, 18)):
        tree(s, x, y, r * 0.8, C("Oak", "shade"), UMBER)
    hill(s, [(-20, 1040), (180, 1010), (380, 1050), (650, 1020)], C("Umber", "shade"))
    # Fireflies.
    for x, y in ((150, 880), (250, 930), (380, 905), (80, 1000), (560, 1060), (300, 1075)):
        s.circle(x, y, 6, fill=YELLOW, fop=0.25)
        s.circle(x, y, 2.5, fill=YELLOW)
    save_sprite(BG + "TitleBg", s)


def main():
    game_top_bg()
    game_bottom_bg()
    title_bg()


if __name__ == "__main__":
    main()
