"""The interface parts: buttons and badges, bars and gauges, panels, plates,
lines and the small pictures of the play screen (GameUI), and the title's
buttons (GameTitle)."""

import math

import glyphs
from kit import (BRASS, C, CREAM, DUSK, INK, OAK, OAK_L, OAK_S, PARCH_S, UMBER, UMBER_S, VG, WHITE, YELLOW,
                 ZONE, ZONE_L, Spline, Svg, f, part, poly_d, rrect_above_d, rrect_below_d,
                 rrect_d, save_sprite, sparkle_d, star_pts)

UI = VG + "/GameUI/"
TI = VG + "/GameTitle/"
GREY_BAND = C("ShadowPer15")


def button_face(s, x, y, w, h, r, base, shade, streak=True, sw=4, shadow=True):
    """The button rule: top 65 % base, bottom 35 % shade, a White streak, an Ink outline."""
    d = rrect_d(x, y, w, h, r)
    if shadow:
        s.path(d, fill=INK, fop=0.35, tf="translate(0 6)")
    s.path(d, fill=base)
    s.path(rrect_below_d(x, y, w, h, r, y + h * 0.65), fill=shade)
    if streak:
        rr = min(r, h / 2)
        sx, sy = x + rr * 0.8, y + h * 0.22
        length = min(w * 0.3, 70) if w > h * 1.5 else w * 0.3
        s.path("M%s %sH%s" % (f(sx), f(sy), f(sx + length)), stroke=WHITE, sw=max(4, h * 0.09), sop=0.45)
        s.circle(sx + length + h * 0.12, sy, max(2, h * 0.045), fill=WHITE, fop=0.45)
    s.path(d, stroke=INK, sw=sw)


def badge(s, base, shade, size=84):
    """A square badge (radius 12) with its face raised over a 6-unit shadow."""
    m = 3
    face = size - 2 * m
    button_face(s, m, m - 1, face, face - 6, 12, base, shade)
    return size / 2, (m - 1 + face - 6 / 2) / 2 + 1


def glyph(s, d, fill=CREAM, sw=3):
    s.path(d, fill=fill, stroke=INK, sw=sw)


# ---- badges -------------------------------------------------------------------

def back_button():
    s = Svg(84, 84)
    cx, cy = badge(s, OAK, OAK_S)
    glyph(s, poly_d([(cx - 22, cy), (cx - 2, cy - 19), (cx - 2, cy - 9), (cx + 20, cy - 9), (cx + 20, cy + 9),
                     (cx - 2, cy + 9), (cx - 2, cy + 19)]), sw=3)
    save_sprite(UI + "BackButton", s)


def pause_button():
    s = Svg(84, 84)
    cx, cy = badge(s, OAK, OAK_S)
    for dx in (-11, 11):
        glyph(s, rrect_d(cx + dx - 6, cy - 18, 12, 36, 4))
    save_sprite(UI + "PauseButton", s)


def gear_d(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * (i - 0.5) / (teeth * 4)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def option_button():
    s = Svg(96, 96)
    cx, cy = badge(s, OAK, OAK_S, 96)
    glyph(s, gear_d(cx, cy, 28, 20, 8))
    s.circle(cx, cy, 8, fill=OAK, stroke=INK, sw=3)
    save_sprite(TI + "OptionButton", s)


def crown_d(cx, cy, w, h):
    l, r, t, b = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return poly_d([(l, t + h * 0.25), (l + w * 0.27, t + h * 0.55), (cx, t), (r - w * 0.27, t + h * 0.55),
                   (r, t + h * 0.25), (r - w * 0.08, b), (l + w * 0.08, b)])


def ranking_button():
    s = Svg(96, 96)
    cx, cy = badge(s, OAK, OAK_S, 96)
    d = crown_d(cx, cy + 2, 50, 36)
    glyph(s, d)
    s.path("M%s %sH%s" % (f(cx - 21), f(cy + 12), f(cx + 21)), stroke=INK, sw=3)
    for x, y in ((cx - 25, cy - 7), (cx, cy - 16), (cx + 25, cy - 7)):
        s.circle(x, y, 5, fill=YELLOW, stroke=INK, sw=3)
    save_sprite(TI + "RankingButton", s)


def tutorial_button():
    s = Svg(96, 96)
    cx, cy = badge(s, OAK, OAK_S, 96)
    size = 58
    x0, y0, x1, y1 = glyphs.bounds(glyphs.NOTO, "?", size)
    d = glyphs.glyph_d(glyphs.NOTO, "?", size, cx - (x0 + x1) / 2, cy + (y0 + y1) / 2)
    glyph(s, d)
    save_sprite(TI + "TutorialButton", s)


def more_game_button():
    s = Svg(96, 96)
    cx, cy = badge(s, OAK, OAK_S, 96)
    for dx in (-12, 12):
        for dy in (-12, 12):
            glyph(s, rrect_d(cx + dx - 10, cy + dy - 10, 20, 20, 5))
    save_sprite(TI + "MoreGameButton", s)


def wand(s, cx, cy, fill_star, fill_stick, sparkle):
    s.path("M%s %sL%s %s" % (f(cx - 18), f(cy + 18), f(cx + 6), f(cy - 6)), stroke=INK, sw=11)
    s.path("M%s %sL%s %s" % (f(cx - 18), f(cy + 18), f(cx + 6), f(cy - 6)), stroke=fill_stick, sw=5)
    s.path(poly_d(star_pts(cx + 9, cy - 9, 15, 7, rot=-72)), fill=fill_star, stroke=INK, sw=3)
    s.path(sparkle_d(cx - 12, cy - 14, 6), fill=sparkle, stroke=INK, sw=2)
    s.path(sparkle_d(cx + 18, cy + 12, 5), fill=sparkle, stroke=INK, sw=2)


def show_buttons():
    s = Svg(84, 84)
    cx, cy = badge(s, C("SkyBlue"), C("SkyBlue", "shade"))
    wand(s, cx, cy, CREAM, CREAM, CREAM)
    save_sprite(UI + "Show_Enable", s)
    s = Svg(84, 84)
    cx, cy = badge(s, C("DisableTop"), C("DisableDown"))
    wand(s, cx, cy, C("DisableDown"), C("DisableDown"), C("DisableTop"))
    save_sprite(UI + "Show_Disable", s)


# ---- pills ----------------------------------------------------------------------

def pill_button(name, w, h, border, base, shade, streak, folder=UI):
    s = Svg(w, h)
    button_face(s, 2, 2, w - 4, h - 10, (h - 10) / 2, base, shade, streak=streak)
    save_sprite(folder + name, s, border=border)


def envelope(s, cx, cy, w, h):
    x, y = cx - w / 2, cy - h / 2
    glyph(s, rrect_d(x, y, w, h, 4))
    s.path("M%s %sL%s %sL%s %s" % (f(x + 3), f(y + 3), f(cx), f(cy + 3), f(x + w - 3), f(y + 3)), stroke=INK, sw=3)
    s.path("M%s %sL%s %sM%s %sL%s %s" % (f(x + 3), f(y + h - 3), f(cx - 8), f(cy - 1), f(x + w - 3), f(y + h - 3),
                                        f(cx + 8), f(cy - 1)), stroke=INK, sw=2)


def mail_button():
    s = Svg(240, 84)
    button_face(s, 2, 2, 236, 74, 37, OAK, OAK_S)
    envelope(s, 120, 39, 54, 36)
    save_sprite(UI + "MailToButton", s)


def hourglass(s, cx, cy, h, glass=CREAM, sand=YELLOW, frame=OAK, sw=3, tilt=0):
    s.open(tf="rotate(%s %s %s)" % (f(tilt), f(cx), f(cy)))
    w = h * 0.62
    t, b = cy - h / 2 + h * 0.1, cy + h / 2 - h * 0.1
    glass_d = Spline([(cx - w / 2 + 2, t, "c"), (cx + w / 2 - 2, t, "c"), (cx + w * 0.36, t + h * 0.18),
                      (cx + 3, cy), (cx + w * 0.36, b - h * 0.18), (cx + w / 2 - 2, b, "c"), (cx - w / 2 + 2, b, "c"),
                      (cx - w * 0.36, b - h * 0.18), (cx - 3, cy), (cx - w * 0.36, t + h * 0.18)]).d()
    s.path(glass_d, fill=glass)
    s.path(poly_d([(cx - w * 0.3, b - 1), (cx + w * 0.3, b - 1), (cx, b - h * 0.2)]), fill=sand, stroke=sand, sw=2)
    s.path(poly_d([(cx - w * 0.2, t + h * 0.14), (cx + w * 0.2, t + h * 0.14), (cx, cy - 2)]), fill=sand)
    s.path(glass_d, stroke=INK, sw=sw)
    for yy in (cy - h / 2, cy + h / 2 - h * 0.12):
        s.path(rrect_d(cx - w / 2 - 3, yy, w + 6, h * 0.12, 3), fill=frame, stroke=INK, sw=sw)
    s.close()


def contine_ads_icon():
    s = Svg(340, 96)
    button_face(s, 2, 2, 336, 86, 43, YELLOW, BRASS)
    # A round cream badge holding the hourglass, on the left cap.
    s.circle(46, 45, 33, fill=INK, fop=0.25)
    s.circle(45, 43, 32, fill=CREAM, stroke=INK, sw=4)
    hourglass(s, 45, 43, 44, glass=C("Potion_Blue", "light"), sand=YELLOW, frame=OAK)
    save_sprite(UI + "ContineAdsIcon", s, border=[96, 0, 46, 0])


# ---- bars -----------------------------------------------------------------------

def flame(s, cx, cy, h):
    outer = Spline([(cx, cy - h / 2, "c"), (cx + h * 0.18, cy - h * 0.18), (cx + h * 0.34, cy + h * 0.1),
                    (cx + h * 0.26, cy + h * 0.38), (cx, cy + h / 2), (cx - h * 0.26, cy + h * 0.38),
                    (cx - h * 0.34, cy + h * 0.06), (cx - h * 0.16, cy - h * 0.12), (cx - h * 0.1, cy - h * 0.02)])
    part(s, outer, YELLOW, [], sw=3)
    inner = Spline([(cx + h * 0.02, cy - h * 0.06, "c"), (cx + h * 0.16, cy + h * 0.2), (cx + h * 0.1, cy + h * 0.38),
                    (cx - h * 0.06, cy + h * 0.4), (cx - h * 0.15, cy + h * 0.22)])
    s.path(inner.d(), fill=C("NormalDown"))


def fever_bar_bg():
    s = Svg(540, 40)
    s.path(rrect_d(2, 2, 536, 36, 18), fill=UMBER, stroke=INK, sw=4)
    s.path(rrect_below_d(2, 2, 536, 36, 18, 28), fill=UMBER_S)
    s.path(rrect_d(42, 7, 490, 26, 13), fill=INK)
    s.circle(22, 20, 17, fill=UMBER_S, stroke=INK, sw=3)
    flame(s, 22, 19, 28)
    save_sprite(UI + "FeverBarBg", s, border=[44, 0, 20, 0])


def fever_bar_fg():
    for name, top, down, sparkle in (("FeverBarFg_Normal", C("NormalTop"), C("NormalDown"), False),
                                     ("FeverBarFg_Fever", C("FeverTop"), C("FeverDown"), True)):
        s = Svg(496, 24)
        g = s.lin([(0, top), (1, down)])
        s.path(rrect_d(1, 2, 484, 20, 10), fill=g)
        s.path("M12 7H470", stroke=WHITE, sw=3, sop=0.55)
        if sparkle:
            for x, y, r in ((60, 12, 6), (150, 14, 5), (236, 10, 6), (330, 13, 5), (420, 11, 6)):
                s.path(sparkle_d(x, y, r), fill=WHITE, fop=0.9)
        save_sprite(UI + name, s)


def time_bar_bg():
    s = Svg(600, 36)
    s.path(rrect_d(2, 2, 596, 32, 16), fill=UMBER, stroke=INK, sw=4)
    s.path(rrect_below_d(2, 2, 596, 32, 16, 25), fill=UMBER_S)
    s.path(rrect_d(41, 6, 555, 24, 12), fill=INK)
    hourglass(s, 22, 18, 26, glass=CREAM, sand=YELLOW, frame=OAK_L, sw=2)
    save_sprite(UI + "TimeBarBg", s, border=[44, 0, 16, 0])


def time_bar_fg():
    s = Svg(548, 20)
    g = s.lin([(0, YELLOW), (1, C("NormalDown"))])
    s.path(rrect_d(1, 2, 545, 16, 8), fill=g)
    s.path("M10 6.5H536", stroke=WHITE, sw=3, sop=0.5)
    save_sprite(UI + "TimeBarFg", s)


def partition_line():
    s = Svg(630, 16)
    s.rect(-4, 2, 638, 12, 0, fill=OAK, stroke=INK, sw=3)
    s.rect(0, 9, 630, 4, fill=OAK_S)
    s.path("M0 5H630", stroke=OAK_L, sw=2)
    for i in range(11):
        x = 315 + (i - 5) * 60
        s.circle(x, 8, 3.5, fill=YELLOW, stroke=INK, sw=1.5)
    save_sprite(UI + "GamePartitionLine", s)


def bottom_bar():
    s = Svg(630, 52)
    # Plank fronts under an Oak top surface whose edge is at the counter line (y 2).
    s.rect(-4, 12, 638, 42, 0, fill=OAK_S, stroke=INK, sw=4)
    s.rect(-4, 40, 638, 14, 0, fill=UMBER)
    for x in range(42, 630, 78):
        s.path("M%s 16V50" % f(x), stroke=INK, sw=3)
        s.circle(x - 8, 22, 2.5, fill=UMBER)
        s.circle(x + 8, 22, 2.5, fill=UMBER)
    s.path("M0 50H630", stroke=INK, sw=4)
    s.rect(-4, 2, 638, 14, 0, fill=OAK, stroke=INK, sw=4)
    s.path("M0 7H630", stroke=OAK_L, sw=3)
    save_sprite(UI + "BottomBarBg", s, border=[24, 12, 24, 12])


# ---- timing bar (bar units; shown x 1.5) ---------------------------------------

def object_bar():
    for i in range(3):
        s = Svg(128, 32)
        d = rrect_d(1, 1, 126, 30, 6)
        s.path(d, fill=ZONE[i])
        s.path(rrect_above_d(1, 1, 126, 30, 6, 16), fill=ZONE_L[i])
        s.path("M7 6H121", stroke=WHITE, sw=2, sop=0.6)
        s.path(d, stroke=INK, sw=2)
        save_sprite(UI + "ObjectBarBg_%02d" % i, s, border=[8, 0, 8, 0])
    s = Svg(400, 64)
    s.path(rrect_d(2, 2, 396, 60, 24), fill=UMBER, stroke=INK, sw=4)
    s.path(rrect_below_d(2, 2, 396, 60, 24, 48), fill=UMBER_S)
    s.path("M24 8H376", stroke=C("Umber", "light"), sw=2, sop=0.6)
    s.path(rrect_d(8, 16, 384, 32, 6), fill=INK)
    for x in (14, 386):
        for y in (9, 55):
            s.circle(x, y, 3, fill=BRASS, stroke=INK, sw=1.5)
    save_sprite(UI + "ObjectBarBoard", s, border=[24, 0, 24, 0])
    s = Svg(384, 32)
    s.open(op=0.55)
    s.path(rrect_d(0, 0, 384, 32, 6), fill=C("FeverTop"))
    for k in range(-2, 26):
        x = k * 18
        pts = [(x, 32), (x + 9, 32), (x + 9 + 16, 0), (x + 16, 0)]
        pts = [(min(max(px, 0), 384), py) for px, py in pts]
        s.path(poly_d(pts), fill=C("FeverDown"))
    s.close()
    save_sprite(UI + "ObjectBarFg", s)
    s = Svg(16, 52)
    s.path(rrect_d(5, 6, 6, 40, 3), fill=CREAM, stroke=INK, sw=2)
    for cy in (7, 45):
        s.path(poly_d([(8, cy - 6.5), (14.5, cy), (8, cy + 6.5), (1.5, cy)]), fill=YELLOW, stroke=INK, sw=2)
    save_sprite(UI + "ObjectBarHandle", s)


# ---- panels, plates and lines ------------------------------------------------------

def framed(s, w, h, frame, frame_s, width, inner, inner_s, frame_shade_at, inner_band, shadow=True):
    """A frame (radius 24, shaded below frame_shade_at) round an inset card
    (radius 16) whose band inner_band units tall is shaded, at the bottom when
    positive and at the top when negative. With a shadow the frame stands 4
    units above it."""
    fh = h - 4 if shadow else h
    if shadow:
        s.path(rrect_d(2, 2, w - 4, h - 4, 24), fill=INK, fop=0.35, tf="translate(0 4)")
    s.path(rrect_d(2, 2, w - 4, fh - 4, 24), fill=frame, stroke=INK, sw=4)
    s.path(rrect_below_d(2, 2, w - 4, fh - 4, 24, frame_shade_at), fill=frame_s)
    x, y, iw, ih = 2 + width, 2 + width, w - 4 - 2 * width, fh - 4 - 2 * width
    card = rrect_d(x, y, iw, ih, 16)
    s.path(card, fill=inner)
    if inner_band > 0:
        s.path(rrect_below_d(x, y, iw, ih, 16, y + ih - inner_band), fill=inner_s)
    else:
        s.path(rrect_above_d(x, y, iw, ih, 16, y - inner_band), fill=inner_s)
    s.path(card, stroke=INK, sw=3)


def panels():
    s = Svg(64, 64)
    s.path(rrect_d(2, 2, 60, 60, 12), fill=OAK, stroke=INK, sw=4)
    s.path(rrect_d(9, 9, 46, 46, 6), fill=UMBER, stroke=INK, sw=3)
    s.path("M10 5.5H54", stroke=OAK_L, sw=2)
    save_sprite(UI + "PanelBg10A", s, border=[12, 12, 12, 12])

    s = Svg(200, 200)
    framed(s, 200, 200, OAK, OAK_S, 12, CREAM, PARCH_S, frame_shade_at=176, inner_band=20, shadow=False)
    save_sprite(UI + "PanelBg20A", s, border=[48, 48, 48, 48])

    s = Svg(200, 200)
    framed(s, 200, 200, UMBER, UMBER_S, 10, CREAM, PARCH_S, frame_shade_at=184, inner_band=18)
    for x, y in ((7, 7), (193, 7), (7, 189), (193, 189)):
        s.circle(x, y, 3, fill=BRASS, stroke=INK, sw=1.5)
    save_sprite(UI + "PopupWindow", s, border=[56, 56, 56, 56])

    s = Svg(200, 200)
    s.path(rrect_d(2, 2, 196, 196, 24), fill=UMBER, stroke=INK, sw=4)
    s.path(rrect_d(14, 14, 172, 172, 14), fill=INK, fop=0.4)
    s.path(rrect_d(14, 14, 172, 172, 14), stroke=INK, sw=3)
    s.path("M24 8H176", stroke=C("Umber", "light"), sw=2, sop=0.6)
    save_sprite(UI + "RecordBoard", s, border=[40, 40, 40, 40])

    s = Svg(540, 200)
    framed(s, 540, 200, OAK, OAK_S, 14, DUSK, C("Dusk", "shade"), frame_shade_at=176, inner_band=-24)
    s.path("M26 8H514", stroke=OAK_L, sw=2)
    save_sprite(UI + "ScoreBoardBg", s, border=[40, 40, 40, 40])

    s = Svg(520, 60)
    s.path(rrect_d(2, 2, 516, 56, 12), fill=CREAM, fop=0.92)
    s.path(rrect_below_d(2, 2, 516, 56, 12, 48), fill=PARCH_S, fop=0.92)
    save_sprite(UI + "RecordListBg", s, border=[20, 0, 20, 0])

    s = Svg(520, 60)
    s.path(rrect_d(2.5, 2.5, 515, 55, 12), fill=YELLOW, fop=0.25, stroke=YELLOW, sw=3)
    save_sprite(UI + "SelectRecord", s, border=[20, 0, 20, 0])

    s = Svg(500, 4)
    s.rect(0, 0, 500, 4, 2, fill=OAK)
    save_sprite(UI + "RecordPartitionLine", s)

    s = Svg(190, 14)
    s.path("M4 7Q90 9 168 11.5V2.5Q90 5 4 7Z", fill=OAK, stroke=INK, sw=2)
    s.path(poly_d([(179, 1.5), (186, 7), (179, 12.5), (172, 7)]), fill=YELLOW, stroke=INK, sw=2)
    save_sprite(UI + "PopupLine", s)

    s = Svg(96, 96)
    s.path(rrect_d(4, 4, 88, 88, 20), stroke=YELLOW, sw=6, sop=0.3)
    s.path(rrect_d(11, 11, 74, 74, 16), stroke=YELLOW, sw=4)
    save_sprite(UI + "TutorialFocusLine", s, border=[24, 24, 24, 24])


def tiles():
    for name, colour in (("GameTile_Black", C("Black")), ("GameTile_White", WHITE)):
        s = Svg(8, 8)
        s.rect(0, 0, 8, 8, fill=colour)
        save_sprite(UI + name, s)
    for folder, name in ((UI, "Empty"), (TI, "TitleEmpty")):
        save_sprite(folder + name, Svg(4, 4))


def light_bg():
    s = Svg(660, 200)
    # Clear inside, rising to full White over the outer 40 % towards each edge.
    g = s.rad([(0, WHITE, 0), (0.54, WHITE, 0), (1, WHITE, 0.95)], r=0.56)
    s.rect(0, 0, 660, 200, fill=g)
    save_sprite(UI + "LightBg", s)


def message_balloon():
    s = Svg(176, 116)
    body = rrect_d(4, 6, 160, 100, 40)
    tail = Spline([(118, 8), (174, 1, "c"), (162, 52)])
    s.path(body, fill=INK, fop=0.35, tf="translate(0 6)")
    s.path(tail.d(), fill=INK, fop=0.35, tf="translate(0 6)")
    s.path(tail.d(), fill=CREAM, stroke=INK, sw=4)
    s.path(body, fill=CREAM, stroke=INK, sw=4)
    s.path(rrect_below_d(4, 6, 160, 100, 40, 86), fill=PARCH_S)
    s.path(body, stroke=INK, sw=4)
    s.path(tail.region(0, 2, [(146, 28)]), fill=CREAM)
    s.path("M24 24Q30 16 42 14", stroke=WHITE, sw=5)
    save_sprite(UI + "MessageBalloon", s)


def new_record_icon():
    s = Svg(140, 90)
    cx, cy = 70, 42
    for side in (-1, 1):
        s.path(poly_d([(cx + side * 6, cy + 18), (cx + side * 24, cy + 20), (cx + side * 30, cy + 44),
                       (cx + side * 21, cy + 38), (cx + side * 13, cy + 46)]),
               fill=C("Potion_Red", "shade"), stroke=INK, sw=3)
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        r = 36 if i % 2 == 0 else 31
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    ros = Spline(pts)
    s.path(ros.d(), fill=INK, fop=0.35, tf="translate(0 4)")
    part(s, ros, C("Potion_Red"), [], sw=3)
    s.circle(cx, cy, 25, fill=C("Potion_Red", "light"), stroke=INK, sw=2)
    s.path(poly_d(star_pts(cx, cy + 1, 22, 10)), fill=YELLOW, stroke=INK, sw=3)
    s.path(poly_d(star_pts(cx - 3, cy - 3, 7, 3)), fill=C("YellowDown"))
    for x, y, r in ((18, 22, 9), (122, 20, 8), (124, 60, 6), (16, 62, 6)):
        s.path(sparkle_d(x, y, r), fill=YELLOW, stroke=INK, sw=2)
    save_sprite(UI + "NewRecordIcon", s)


def result_label():
    s = Svg(520, 110)
    # Folded tails behind, then the band.
    for side in (-1, 1):
        x0 = 260 + side * 210
        tail = [(x0, 34), (x0 + side * 46, 34), (x0 + side * 30, 62), (x0 + side * 46, 92), (x0, 92)]
        s.path(poly_d(tail), fill=C("Potion_Red", "shade"), stroke=INK, sw=4)
        s.path(poly_d([(x0 - side * 10, 80), (x0 + side * 8, 92), (x0 - side * 10, 92)]), fill=INK, fop=0.6)
    band = Spline([(40, 14, "c"), (260, 4), (480, 14, "c"), (480, 82, "c"), (260, 72), (40, 82, "c")])
    s.path(band.d(), fill=INK, fop=0.35, tf="translate(0 6)")
    shade = band.region(3, 5, [(40, 70), (260, 60), (480, 70)])
    part(s, band, C("Potion_Red"), [(shade, C("Potion_Red", "shade"))], sw=4)
    s.path("M56 22Q260 12 464 22", stroke=C("Potion_Red", "light"), sw=4)
    save_sprite(UI + "ResultLabel", s)


def wave_image():
    s = Svg(540, 96)
    sky, sky_s, sky_l = C("SkyBlue"), C("SkyBlue", "shade"), C("SkyBlue", "light")
    for side in (-1, 1):
        x0 = 270 + side * 200
        tail = [(x0, 30), (x0 + side * 62, 30), (x0 + side * 48, 52), (x0 + side * 62, 80), (x0, 80)]
        s.path(poly_d(tail), fill=sky_s, stroke=INK, sw=4)
    # Scalloped band: bumps along both edges.
    top, bottom = [], []
    n = 8
    for i in range(n + 1):
        x = 44 + i * (452 / n)
        top.append((x, 12 if i % 2 == 0 else 8))
        bottom.append((x, 76 if i % 2 == 0 else 80))
    pts = [(p[0], p[1]) for p in top] + [(p[0], p[1]) for p in reversed(bottom)]
    pts[0] = pts[0] + ("c",)
    pts[n] = pts[n] + ("c",)
    pts[n + 1] = pts[n + 1] + ("c",)
    pts[-1] = pts[-1] + ("c",)
    band = Spline(pts)
    s.path(band.d(), fill=INK, fop=0.35, tf="translate(0 6)")
    part(s, band, sky, [(band.region(n + 1, 2 * n + 1, [(44, 64), (270, 62), (496, 64)]), sky_s)], sw=4)
    s.path("M60 20Q270 14 480 20", stroke=sky_l, sw=4)
    save_sprite(UI + "WaveImage", s)


def shot_bottle():
    s = Svg(72, 88)
    glass = C("Potion_Blue")
    body = Spline([(28, 30), (16, 40), (10, 56), (14, 72), (24, 80), (36, 82), (48, 80), (58, 72), (62, 56), (56, 40),
                   (44, 30)])
    brew, brew_s = C("Potion_Green"), C("SoundOn")
    s.path(body.d(), fill=INK, fop=0.35, tf="translate(0 4)")
    s.path(body.d(), fill=glass, fop=0.5)
    liquid = Spline([(12, 58, "c"), (60, 58, "c"), (58, 72), (48, 79), (36, 81), (24, 79), (14, 72)])
    s.path(liquid.d(), fill=brew)
    s.path("M16 62Q26 54 36 62T56 62", stroke=brew_s, sw=3)
    s.path("M22 70q6 4 12 0", stroke=C("Potion_Green", "light"), sw=3)
    s.path(body.d(), stroke=INK, sw=3)
    s.path("M17 50Q18 42 24 37", stroke=WHITE, sw=4, sop=0.8)
    neck = rrect_d(28, 8, 16, 26, 4)
    s.path(neck, fill=glass, fop=0.5)
    s.path("M30 26V32", stroke=WHITE, sw=2)
    s.path(neck, stroke=INK, sw=3)
    s.path(rrect_d(25, 24, 22, 8, 4), fill=BRASS, stroke=INK, sw=3)
    s.path("M29 26.5H40", stroke=YELLOW, sw=2)
    s.path(rrect_d(29, 2, 14, 10, 3), fill=OAK, stroke=INK, sw=3)
    save_sprite(UI + "Shot_Bottle", s)


def main():
    back_button()
    pause_button()
    option_button()
    ranking_button()
    tutorial_button()
    more_game_button()
    show_buttons()
    pill_button("H099Button", 380, 100, [50, 0, 50, 0], YELLOW, BRASS, True, folder=TI)
    pill_button("H150Button", 180, 76, [38, 0, 38, 0], WHITE, GREY_BAND, False)
    pill_button("PopupButton", 320, 92, [46, 0, 46, 0], WHITE, GREY_BAND, False)
    mail_button()
    contine_ads_icon()
    fever_bar_bg()
    fever_bar_fg()
    time_bar_bg()
    time_bar_fg()
    partition_line()
    bottom_bar()
    object_bar()
    panels()
    tiles()
    light_bg()
    message_balloon()
    new_record_icon()
    result_label()
    wave_image()
    shot_bottle()


if __name__ == "__main__":
    main()
