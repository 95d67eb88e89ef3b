"""Mirelle, the young witch: the three play poses (idle, wind-up, release),
230 x 320, facing left in three-quarter view with her throwing hand at
(+85, 0) from the centre. The same parts, moved, make every pose; the title
character (stirring the cauldron and waving) reuses them at a larger scale."""

import math

from kit import (BRASS, C, CREAM, INK, OAK, PARCH_S, UMBER, UMBER_S, VG, WHITE, YELLOW, Spline, Svg, f, part,
                 save_sprite, sparkle_d, star_pts, poly_d)

HAT = C("Dusk", "light")
HAT_S = C("Dusk", "lightshade")
SKIN = C("RedTop", "light")
SKIN_S = C("RedTop")
HAIR = C("Potion_Red", "shade")
HAIR_S = INK  # laid over the hair at 30 %, which darkens it like the shade rule
HAIR_HI = C("RedTop")
APRON = CREAM
APRON_S = PARCH_S
BLUSH = C("Potion_Red")
STOCK = C("Dusk", "shade")

OUT = 4
IN = 3


def rot(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for p in pts:
        x, y = p[0] - cx, p[1] - cy
        q = (cx + x * ca - y * sa, cy + x * sa + y * ca)
        out.append(q + tuple(p[2:]))
    return out


def move(pts, dx, dy):
    return [(p[0] + dx, p[1] + dy) + tuple(p[2:]) for p in pts]


# ---- parts, in the idle pose's coordinates -----------------------------------

def hair_part(s, sp, shades, sw):
    s.path(sp.d(), fill=HAIR)
    for d in shades:
        s.path(d, fill=INK, fop=0.3)
    s.path(sp.d(), stroke=INK, sw=sw)


def hair_back(s):
    sp = Spline([(64, 104), (58, 140), (62, 176), (80, 194), (112, 194), (146, 192), (170, 182), (180, 150),
                 (178, 116), (166, 92), (140, 78), (98, 78), (74, 88)])
    hair_part(s, sp, [sp.region(3, 8, [(164, 156), (140, 184), (104, 190)])], OUT)


def braid(s, swing=0):
    """The braid over her far shoulder, from behind the cheek to a cream ribbon."""
    top = (74, 166)
    lobes = [(76, 182, 11), (79, 200, 10.5), (81, 217, 9.5)]
    lobes = [rot([(x, y)], top[0], top[1], swing)[0] + (r,) for x, y, r in lobes]
    for x, y, r in lobes:
        sp = Spline([(x - r, y - 2), (x - r * 0.6, y - r), (x + r * 0.4, y - r * 1.05), (x + r, y - 1),
                     (x + r * 0.6, y + r * 0.9), (x - r * 0.5, y + r * 0.9)])
        hair_part(s, sp, [sp.region(3, 5, [(x + r * 0.1, y + r * 0.25)])], IN)
    end = rot([(82, 230), (84, 246)], top[0], top[1], swing)
    (rx, ry), (tx, ty) = end
    tuft = Spline([(rx - 7, ry), (rx + 7, ry), (tx + 6, ty - 2), (tx, ty + 4, "c"), (tx - 6, ty - 2)])
    hair_part(s, tuft, [], IN)
    # Ribbon: two loops and a knot.
    for side in (-1, 1):
        loop = Spline([(rx, ry - 1), (rx + side * 12, ry - 8), (rx + side * 14, ry + 2), (rx, ry + 2)])
        part(s, loop, APRON, [(loop.region(1, 3, [(rx + side * 6, ry + 1)]), APRON_S)] if side > 0 else (), sw=IN)
    s.circle(rx, ry, 4, fill=APRON, stroke=INK, sw=IN)


def face(s, expression):
    sp = Spline([(70, 112), (63, 134), (66, 156), (78, 172), (94, 182), (108, 185), (128, 180), (148, 168),
                 (161, 148), (165, 122), (158, 100), (138, 86), (108, 84), (82, 92)])
    part(s, sp, SKIN, [(sp.region(5, 9, [(152, 132), (146, 158), (126, 176)]), SKIN_S)], sw=OUT)
    # Near ear, half under the hair.
    ear = Spline([(158, 132), (168, 128), (172, 140), (166, 152), (158, 150)])
    part(s, ear, SKIN, [(ear.region(2, 4, [(163, 142)]), SKIN_S)], sw=IN)
    s.ellipse(77, 157, 8.5, 5, fill=BLUSH, fop=0.45)
    s.ellipse(134, 158, 10, 5.5, fill=BLUSH, fop=0.45)
    s.path("M89 146q3 4 7 2", stroke=SKIN_S, sw=3)
    eyes(s, expression)
    mouth(s, expression)


def eye_open(s, cx, cy, rx, ry, look=0, outer=1):
    """An eye; outer is the side (-1 left, 1 right) of its outer corner."""
    s.ellipse(cx, cy, rx, ry, fill=INK)
    s.ellipse(cx + look, cy + ry * 0.22, rx * 0.72, ry * 0.62, fill=OAK)
    s.ellipse(cx + look, cy + ry * 0.38, rx * 0.55, ry * 0.32, fill=C("Oak", "light"))
    s.ellipse(cx + look, cy + ry * 0.05, rx * 0.38, ry * 0.42, fill=INK)
    s.circle(cx - rx * 0.35 + look * 0.5, cy - ry * 0.35, rx * 0.38, fill=WHITE)
    s.circle(cx + rx * 0.35 + look * 0.5, cy + ry * 0.35, rx * 0.18, fill=WHITE)
    # Upper lash line with a small flick at the outer corner.
    s.path("M%s %sQ%s %s %s %s" % (f(cx - rx * 1.05), f(cy - ry * 0.5), f(cx), f(cy - ry * 1.32),
                                     f(cx + rx * 1.05), f(cy - ry * 0.5)), stroke=INK, sw=3.5)
    ox = cx + outer * rx * 1.02
    s.path("M%s %sl%s %s" % (f(ox), f(cy - ry * 0.52), f(outer * 4), f(-3)), stroke=INK, sw=3)


def eyes(s, expression):
    if expression == "cheer":
        expression = "idle"
    if expression == "happy":
        for cx, w in ((82, 9), (119, 11)):
            s.path("M%s 140Q%s 126 %s 140" % (f(cx - w), f(cx), f(cx + w)), stroke=INK, sw=5)
        return
    if expression == "focus":
        eye_open(s, 82, 137, 8, 11.5, look=-2, outer=-1)
        eye_open(s, 119, 137, 10, 12.5, look=-2)
        # Determined brows over the fringe.
        s.path("M73 119l16 5", stroke=UMBER, sw=4)
        s.path("M111 124l17 -5", stroke=UMBER, sw=4)
        return
    eye_open(s, 82, 136, 8.5, 13, outer=-1)
    eye_open(s, 119, 136, 10.5, 14)


def mouth(s, expression):
    if expression in ("happy", "cheer"):
        m = Spline([(86, 158, "c"), (110, 157, "c"), (106, 168), (96, 172), (88, 166)])
        s.path(m.d(), fill=INK, stroke=INK, sw=2)
        s.path(Spline([(91, 166), (98, 163), (104, 166), (97, 171)]).d(), fill=BLUSH)
        return
    if expression == "focus":
        s.path("M89 163q7 3 13 -1", stroke=INK, sw=3)
        return
    m = Spline([(89, 160, "c"), (105, 159, "c"), (102, 167), (96, 169), (91, 166)])
    s.path(m.d(), fill=INK, stroke=INK, sw=2)
    s.ellipse(97, 166.5, 4, 2, fill=BLUSH)


def fringe(s):
    # Locks sweep to her front (left); notches are corners, tips stay round.
    sp = Spline([(58, 88), (118, 74), (176, 86), (182, 116), (178, 146), (168, 174), (160, 150), (158, 124),
                 (152, 104, "c"), (148, 114), (140, 122), (132, 102, "c"), (122, 116), (110, 123), (106, 100, "c"),
                 (96, 114), (84, 121), (80, 102, "c"), (72, 124), (70, 146), (72, 166), (60, 150), (56, 120)])
    hair_part(s, sp, [sp.region(3, 7, [(170, 132), (174, 108)]), sp.region(19, 22, [(60, 126), (64, 104)])], OUT)
    # One hard highlight across the crown.
    s.path("M80 98q18 -8 40 -6", stroke=HAIR_HI, sw=4)
    s.path("M132 94q10 1 17 5", stroke=HAIR_HI, sw=4)


def hat(s):
    # Cone first, then the brim over its base, then the band.
    cone = Spline([(64, 86), (78, 54), (96, 28), (118, 10), (146, 4), (172, 12), (190, 30, "c"), (170, 30),
                   (154, 30), (146, 44), (152, 66), (168, 86)])
    part(s, cone, HAT, [(cone.region(8, 11, [(150, 70), (142, 48), (150, 36)]), HAT_S),
                        (cone.region(4, 7, [(170, 22), (152, 16)]), HAT_S)], sw=OUT)
    brim = Spline([(34, 94), (58, 78), (118, 72), (178, 76), (202, 88), (190, 102), (150, 108), (100, 110),
                   (54, 106)])
    part(s, brim, HAT, [(brim.region(4, 8, [(150, 96), (96, 98), (50, 100)]), HAT_S)], sw=OUT)
    band = Spline([(68, 72, "c"), (116, 66), (161, 70, "c"), (165, 84, "c"), (116, 80), (64, 86, "c")])
    part(s, band, YELLOW, [(band.region(2, 4, [(148, 80), (152, 74)]), BRASS)], sw=IN)
    s.path(poly_d(star_pts(92, 77, 7, 3.2)), fill=C("YellowDown"), stroke=INK, sw=2.5)


def legs(s):
    for x0 in (86, 118):
        s.rect(x0, 284, 16, 18, 4, fill=STOCK, stroke=INK, sw=IN)
        s.path("M%s 292h14" % f(x0 + 1), stroke=APRON, sw=3, cap="butt")
    # Boots, rounded toes pointing left.
    for x0, dark in ((80, True), (113, False)):
        b = Spline([(x0 + 6, 296), (x0 + 24, 296), (x0 + 26, 310), (x0 + 22, 316, "c"), (x0 - 6, 316, "c"),
                    (x0 - 8, 309), (x0, 304)])
        part(s, b, UMBER, [(b.region(2, 4, [(x0 + 10, 310)]), UMBER_S)], sw=IN)
        s.path("M%s 301q5 -2 10 0" % f(x0 + 9), stroke=C("Umber", "light"), sw=2.5)


def dress(s):
    body = Spline([(98, 186), (128, 184), (148, 194), (154, 214), (148, 236), (162, 258), (176, 286, "c"),
                   (148, 294), (116, 296), (82, 294), (50, 286, "c"), (68, 258), (82, 236), (78, 214), (84, 196)])
    part(s, body, HAT, [(body.region(3, 8, [(132, 286), (146, 262), (138, 232), (142, 212)]), HAT_S)], sw=OUT)


def apron(s):
    ap = Spline([(98, 204), (126, 202), (131, 232), (148, 280, "c"), (114, 288), (76, 280, "c"), (92, 232)])
    part(s, ap, APRON, [(ap.region(2, 4, [(132, 278), (124, 248)]), APRON_S)], sw=IN)
    # Straps to the shoulders, waist tie with the bow behind her right hip.
    s.path("M100 205l-10 -12M124 203l14 -10", stroke=INK, sw=8)
    s.path("M100 205l-10 -12M124 203l14 -10", stroke=APRON, sw=3)
    tie = Spline([(88, 228, "c"), (136, 226, "c"), (138, 236, "c"), (87, 238, "c")])
    part(s, tie, APRON, [], sw=IN)
    for d, sh in (("M138 230l16 -10l2 16z", False), ("M138 232l14 14l-10 4z", True)):
        s.path(d, fill=APRON_S if sh else APRON, stroke=INK, sw=IN)
    # Pocket with a stitched star.
    pk = Spline([(98, 250, "c"), (124, 249, "c"), (123, 266), (111, 270), (99, 266)])
    part(s, pk, APRON, [], sw=IN)
    s.path(poly_d(star_pts(111, 259, 5, 2.3)), fill=C("Yellow"), stroke=INK, sw=1.5)


def collar(s):
    for pts in ([(96, 186), (114, 190), (110, 200), (98, 198)], [(114, 190), (132, 184), (132, 196), (120, 200)]):
        part(s, Spline(pts), APRON, [], sw=IN)


def neck(s):
    s.rect(104, 176, 20, 16, 6, fill=SKIN_S, stroke=INK, sw=IN)


def hand(s, x, y, deg, open_=True, far=False):
    """A mitten hand at the wrist (x, y) pointing along deg (0 = right)."""
    if open_:
        pts = [(0, -6), (8, -7), (16, -7), (22, -4), (23, 0), (21, 4), (14, 7), (6, 7), (0, 6)]
    else:
        pts = [(0, -7), (9, -9), (16, -8), (19, -3), (19, 3), (15, 7), (6, 8), (0, 7)]
    thumb = [(5, -5), (8, -12), (12, -12), (13, -6)]
    s.open(tf="translate(%s %s) rotate(%s)" % (f(x), f(y), f(deg)))
    part(s, Spline(thumb), SKIN_S if far else SKIN, [], sw=IN)
    part(s, Spline(pts), SKIN_S if far else SKIN, [], sw=IN)
    if open_:
        s.path("M14 -2.5h6M14 2.5h6", stroke=SKIN_S, sw=2)
    s.close()


def arm(s, pts, far=False, cuff=True):
    """Sleeve from the shoulder through the elbow to the wrist, with a cream cuff."""
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1])) + "".join("L%s %s" % (f(x), f(y)) for x, y in pts[1:])
    s.path(d, stroke=INK, sw=16 + 2 * OUT)
    s.path(d, stroke=HAT_S if far else HAT, sw=16)
    # Puff at the shoulder.
    sx, sy = pts[0]
    puff = Spline([(sx - 13, sy + 2), (sx - 9, sy - 10), (sx + 4, sy - 13), (sx + 13, sy - 4), (sx + 11, sy + 10),
                   (sx - 2, sy + 14)])
    part(s, puff, HAT_S if far else HAT, [] if far else [(puff.region(3, 5, [(sx + 4, sy + 4)]), HAT_S)], sw=OUT)
    if cuff:
        (ax, ay), (bx, by) = pts[-2], pts[-1]
        L = math.hypot(bx - ax, by - ay)
        ux, uy = (bx - ax) / L, (by - ay) / L
        c = (bx - ux * 5, by - uy * 5)
        s.path("M%s %sL%s %s" % (f(c[0] - ux * 3), f(c[1] - uy * 3), f(c[0] + ux * 3), f(c[1] + uy * 3)),
               stroke=INK, sw=18 + OUT, cap="butt")
        s.path("M%s %sL%s %s" % (f(c[0] - ux * 1.5), f(c[1] - uy * 1.5), f(c[0] + ux * 1.5), f(c[1] + uy * 1.5)),
               stroke=APRON, sw=18, cap="butt")


def sparkles(s, spots):
    for x, y, r in spots:
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), stroke=INK, sw=2)


# ---- poses --------------------------------------------------------------------

POSES = {
    # idle: right hand held up at her side, palm up, ready; left hand on the apron.
    "Mirelle_00": dict(lean=0, face="idle", swing=0,
                       near=[(146, 200), (170, 226), (188, 178)], near_hand=(188, 174, -28, True),
                       far=[(88, 202), (68, 224), (84, 242)], far_hand=(86, 242, -10, False)),
    # wind-up: arm swung back and low behind her, left hand aiming at the pot.
    "Mirelle_01": dict(lean=7, face="focus", swing=10,
                       near=[(148, 198), (172, 220), (198, 226)], near_hand=(200, 226, 28, True),
                       far=[(88, 202), (64, 208), (46, 194)], far_hand=(44, 192, -150, True)),
    # release: arm swung forward and up, smiling, a swoosh along the swing.
    "Mirelle_02": dict(lean=-7, face="happy", swing=-12,
                       near=[(146, 200), (112, 194), (80, 178)], near_hand=(78, 177, 205, True),
                       far=[(88, 204), (80, 230), (86, 252)], far_hand=(86, 252, 80, False),
                       far_behind=True,
                       sparkles=[(52, 160, 9), (66, 144, 5), (44, 186, 5)]),
}


def draw_pose(s, p, far_arm=True):
    lean = p["lean"]
    pivot = (114, 262)
    legs(s)
    s.open(tf="rotate(%s %s %s)" % (f(lean), f(pivot[0]), f(pivot[1])))
    hair_back(s)
    if far_arm:
        arm(s, p["far"], far=True)
    fx, fy, fd, fo = p["far_hand"]
    if far_arm and p.get("far_behind"):
        hand(s, fx, fy, fd, fo, far=True)
    dress(s)
    apron(s)
    collar(s)
    neck(s)
    if far_arm and not p.get("far_behind"):
        hand(s, fx, fy, fd, fo, far=True)
    braid(s, p["swing"])
    arm(s, p["near"])
    hx, hy, hd, ho = p["near_hand"]
    hand(s, hx, hy, hd, ho)
    face(s, p["face"])
    fringe(s)
    hat(s)
    if "sparkles" in p:
        sparkles(s, p["sparkles"])
    s.close()


def title_character():
    """Mirelle beside a big cauldron, stirring with her left hand and waving with her right."""
    global OUT, IN
    from pot import IRON, IRON_HI, IRON_S
    W, H = 420, 460
    k = 1.4
    s = Svg(W, H)
    pose = dict(lean=-3, face="cheer", swing=-8,
                near=[(146, 200), (184, 190), (204, 152)], near_hand=(205, 148, -80, True),
                far=[(88, 202), (64, 214), (52, 226)], far_hand=(50, 228, 140, False))
    tx, ty = 252 - 115 * k, 6
    cx, cy, rx, ry, band = 136, 364, 120, 28, 14
    brew, brew_s, brew_l = C("Potion_Green"), C("Potion_Green", "shade"), C("Potion_Green", "light")

    def her(draw):
        global OUT, IN
        s.open(tf="translate(%s %s) scale(%s)" % (f(tx), f(ty), f(k)))
        OUT, IN = 4 / k, 3 / k
        draw()
        OUT, IN = 4, 3
        s.close()

    def wave_marks():
        for d in ("M216 124q8 7 5 18", "M223 112q13 9 10 29"):
            s.path(d, stroke=WHITE, sw=3, sop=0.8)

    s.ellipse(214, 450, 196, 9, fill=INK, fop=0.3)
    her(wave_marks)
    her(lambda: draw_pose(s, pose, far_arm=False))
    # The sleeve of the stirring arm, then the cauldron's back half and brew.
    her(lambda: (s.open(tf="rotate(-3 114 262)"), arm(s, pose["far"], far=False), s.close()))
    s.ellipse(cx, cy, rx - 6, ry - 6, fill=IRON_S)
    s.ellipse(cx, cy + 3, rx - 9, ry - 11, fill=brew)
    s.ellipse(cx - 44, cy - 2, 40, 6, fill=brew_l)
    for x, y, r in ((70, 366, 8), (170, 360, 11), (196, 370, 5), (110, 372, 5), (44, 362, 4), (214, 362, 4)):
        s.circle(x, y, r, fill=brew_l, stroke=brew_s, sw=2.5)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=WHITE)
    ro, ri = (rx + band / 2, ry + band / 2), (rx - band / 2, ry - band / 2)

    def band_d(upper):
        return ("M{a} {cy}A{rxo} {ryo} 0 0 {so} {b} {cy}L{c} {cy}A{rxi} {ryi} 0 0 {si} {e} {cy}Z").format(
            a=f(cx - ro[0]), b=f(cx + ro[0]), c=f(cx + ri[0]), e=f(cx - ri[0]), cy=f(cy), rxo=f(ro[0]),
            ryo=f(ro[1]), rxi=f(ri[0]), ryi=f(ri[1]), so=1 if upper else 0, si=0 if upper else 1)

    s.path(band_d(True), fill=OAK, stroke=INK, sw=4)
    # The spoon: from above her fist down into the brew, with ripples where it dips.
    fist = (tx + 58 * k, ty + 232 * k)
    top = (fist[0] + 30, fist[1] - 44)
    low = (cx + 10, cy + 6)
    s.ellipse(low[0], low[1], 22, 6, stroke=brew_s, sw=3)
    for w, col in ((14, INK), (7, OAK)):
        s.path("M%s %sL%s %s" % (f(top[0]), f(top[1]), f(low[0]), f(low[1])), stroke=col, sw=w)
    s.path("M%s %sL%s %s" % (f(top[0] - 1), f(top[1] + 2), f(top[0] - 12), f(top[1] + 19)),
           stroke=C("Oak", "light"), sw=3)
    her(lambda: (s.open(tf="rotate(-3 114 262)"), hand(s, *pose["far_hand"]), s.close()))
    # Front wall, legs and front rim.
    for lx in (cx - 84, cx + 84):
        leg = Spline([(lx - 15, cy + 74), (lx + 15, cy + 74), (lx + 12, cy + 88), (lx, cy + 93),
                      (lx - 12, cy + 88)])
        part(s, leg, IRON_S, [])
    body = Spline([(cx - rx - 4, cy), (cx - 132, cy + 36), (cx - 106, cy + 70), (cx - 56, cy + 84), (cx, cy + 86),
                   (cx + 56, cy + 84), (cx + 106, cy + 70), (cx + 132, cy + 36), (cx + rx + 4, cy)], closed=False)
    d = body.d() + "A%s %s 0 0 1 %s %sZ" % (f(rx), f(ry), f(cx - rx - 4), f(cy))
    part(s, d, IRON, [(body.region(4, 8, [(cx + 118, cy + 44), (cx + 84, cy + 72), (cx + 30, cy + 80)]), IRON_S)])
    s.path("M%s %sQ%s %s %s %s" % (f(cx - 118), f(cy + 30), f(cx - 112), f(cy + 56), f(cx - 82), f(cy + 70)),
           stroke=IRON_HI, sw=7)
    for i in range(7):
        t = (i - 3) / 3.5
        s.circle(cx + t * 120, cy + 36 + (1 - t * t) * 12, 4, fill=IRON_S, stroke=INK, sw=2)
    s.path(band_d(False), fill=OAK, stroke=INK, sw=4)
    s.path("M%s %sA%s %s 0 0 0 %s %s" % (f(cx - rx + 6), f(cy + 9), f(rx), f(ry + 2), f(cx - 30), f(cy + ry + 6)),
           stroke=C("Oak", "light"), sw=3)
    # Steam and sparkles over the brew.
    for x, y, r, o in ((70, 334, 13, 0.30), (56, 308, 10, 0.22), (46, 284, 7, 0.15), (186, 330, 12, 0.26)):
        s.circle(x, y, r, fill=CREAM, fop=o)
    for x, y, r in ((24, 322, 9), (100, 300, 6), (222, 318, 7), (40, 250, 5)):
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), stroke=INK, sw=2)
    save_sprite(VG + "/GameTitle/TitleCharacter", s)


def main():
    for name in POSES:
        s = Svg(230, 320)
        draw_pose(s, POSES[name])
        save_sprite(VG + "/GameCharacter/" + name, s)
    title_character()


if __name__ == "__main__":
    main()
