"""The option screen's four wordless banners, 500 x 180: Mirelle, the potion
shelf, the village and the cauldron, each with a Yellow crest."""

import random

import backgrounds
import items
import mirelle
from kit import (BRASS, C, CREAM, DUSK, DUSK_S, INK, OAK, OAK_S, UMBER, UMBER_S, VG, WHITE, YELLOW,
                 Spline, Svg, f, part, poly_d, rrect_d, save_sprite, smooth_d, sparkle_d, star_pts)

BA = VG + "/GameBanner/"
W, H = 500, 180
LIQUIDS = [C("Potion_Red"), C("Potion_Green"), C("Potion_Blue"), YELLOW, C("SuperFeverTop", "light")]


def crest(s, x=16, y=12):
    shield = Spline([(x, y + 4, "c"), (x + 20, y, "c"), (x + 40, y + 4, "c"), (x + 38, y + 30), (x + 20, y + 48, "c"),
                     (x + 2, y + 30)])
    s.path(shield.d(), fill=INK, fop=0.35, tf="translate(0 4)")
    part(s, shield, YELLOW, [(shield.region(1, 4, [(x + 20, y + 24)]), BRASS)], sw=4)
    s.path(poly_d(star_pts(x + 20, y + 22, 11, 5)), fill=CREAM, stroke=INK, sw=2.5)


def night_sky(s, seed):
    g = s.lin([(0, DUSK_S), (1, DUSK)])
    s.rect(0, 0, W, H, fill=g)
    rnd = random.Random(seed)
    for _ in range(26):
        s.circle(rnd.uniform(70, W - 6), rnd.uniform(6, 110), rnd.choice((1.5, 2, 2.5)), fill=C("YellowDown"),
                 fop=rnd.uniform(0.4, 0.9))


def item_at(s, kind, x, y, scale, deg=0):
    s.open(tf="translate(%s %s) rotate(%s) scale(%s) translate(-28 -28)" % (f(x), f(y), f(deg), f(scale)))
    items.DRAW[kind](s, 3 / scale, True)
    s.close()


def banner_mirelle():
    s = Svg(W, H)
    night_sky(s, 1)
    s.circle(360, 70, 64, fill=C("YellowDown"), fop=0.10)
    s.circle(360, 70, 46, fill=C("YellowTop"))
    s.circle(344, 58, 8, fill=C("YellowDown"))
    s.circle(376, 86, 5, fill=C("YellowDown"))
    s.path(smooth_d([(0, 150), (120, 132), (260, 150), (380, 128), (500, 146)], closed=False) + "L500 180L0 180Z",
           fill=UMBER, stroke=INK, sw=4)
    k = 0.82
    pose = dict(lean=-4, face="cheer", swing=-6,
                near=[(146, 200), (184, 190), (204, 152)], near_hand=(205, 148, -80, True),
                far=[(88, 202), (68, 224), (84, 242)], far_hand=(86, 242, -10, False))
    mirelle.OUT, mirelle.IN = 4 / k, 3 / k
    s.open(tf="translate(%s 2) scale(%s)" % (f(360 - 115 * k), f(k)))
    mirelle.draw_pose(s, pose)
    s.close()
    mirelle.OUT, mirelle.IN = 4, 3
    item_at(s, 0, 110, 104, 0.9, -12)
    item_at(s, 1, 182, 70, 0.8, 14)
    item_at(s, 2, 236, 118, 0.8, -8)
    for x, y, r in ((150, 130, 7), (212, 40, 6), (90, 60, 5), (268, 76, 5)):
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), stroke=INK, sw=2)
    crest(s)
    save_sprite(BA + "OptionBanner_01", s)


def bottle(s, x, base_y, kind, colour):
    """One potion bottle standing on base_y; kinds: round, tall, square."""
    shade = {C("Potion_Red"): C("Potion_Red", "shade"), C("Potion_Green"): C("Potion_Green", "shade"),
             C("Potion_Blue"): C("Potion_Blue", "shade"), YELLOW: BRASS}.get(colour, C("SuperFeverTop", "lightshade"))
    if kind == "round":
        body = Spline([(x - 6, base_y - 40), (x - 18, base_y - 26), (x - 16, base_y - 6), (x, base_y),
                       (x + 16, base_y - 6), (x + 18, base_y - 26), (x + 6, base_y - 40)])
        neck = (x - 6, base_y - 52, 12, 14)
    elif kind == "tall":
        body = Spline([(x - 12, base_y - 50, "c"), (x + 12, base_y - 50, "c"), (x + 13, base_y - 4), (x, base_y),
                       (x - 13, base_y - 4)])
        neck = (x - 5, base_y - 62, 10, 14)
    else:
        body = Spline([(x - 16, base_y - 34, "c"), (x + 16, base_y - 34, "c"), (x + 16, base_y - 2, "c"),
                       (x - 16, base_y - 2, "c")])
        neck = (x - 6, base_y - 44, 12, 12)
    s.path(rrect_d(*neck, 3), fill=C("Potion_Blue", "light"), stroke=INK, sw=3)
    s.rect(neck[0] - 1, neck[1] - 6, neck[2] + 2, 8, 3, fill=OAK, stroke=INK, sw=3)
    i, j = {"round": (3, 6), "tall": (1, 3), "square": (1, 2)}[kind]
    inner = [(x + 5, base_y - 24)] if kind != "square" else [(x + 6, base_y - 2), (x + 6, base_y - 34)]
    if kind == "square":
        s.path(body.d(), fill=colour)
        s.rect(x + 6, base_y - 34, 10, 32, fill=shade)
        s.path(body.d(), stroke=INK, sw=3)
    else:
        part(s, body, colour, [(body.region(i, j, inner), shade)], sw=3)
    s.path("M%s %sq-2 8 0 14" % (f(x - 8), f(base_y - 30)), stroke=WHITE, sw=3, sop=0.8)


def banner_shelf():
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=UMBER)
    for i, y in enumerate(range(0, H, 30)):
        s.rect(0, y, W, 30, fill=UMBER_S if i % 2 else UMBER)
        s.path("M0 %sH500" % f(y), stroke=INK, sw=2, sop=0.6)
    s.circle(250, 60, 150, fill=YELLOW, fop=0.06)
    rnd = random.Random(5)
    kinds = ["round", "tall", "square"]
    for row, base in enumerate((74, 160)):
        x = 90 + row * 18
        while x < 480:
            bottle(s, x, base, kinds[rnd.randrange(3)], LIQUIDS[rnd.randrange(5)])
            x += rnd.choice((40, 46, 52))
        s.rect(-4, base, W + 8, 12, 3, fill=OAK, stroke=INK, sw=4)
        s.rect(-4, base + 7, W + 8, 5, fill=OAK_S)
    # A candle on the lower shelf.
    s.rect(38, 118, 16, 42, 3, fill=CREAM, stroke=INK, sw=3)
    s.path("M46 118v-6", stroke=INK, sw=2)
    s.path(Spline([(46, 94, "c"), (53, 106), (46, 113), (39, 106)]).d(), fill=YELLOW, stroke=INK, sw=2.5)
    s.circle(46, 106, 22, fill=YELLOW, fop=0.12)
    crest(s)
    save_sprite(BA + "OptionBanner_02", s)


def banner_village():
    s = Svg(W, H)
    night_sky(s, 3)
    s.circle(430, 40, 20, fill=C("YellowTop"))
    s.circle(440, 34, 17, fill=DUSK_S)
    s.path(smooth_d([(0, 120), (100, 96), (220, 116), (340, 90), (500, 112)], closed=False) + "L500 180L0 180Z",
           fill=C("Dusk", "lightshade"), stroke=INK, sw=3)
    for x, k in ((130, 0.55), (250, 0.65), (380, 0.6)):
        s.open(tf="translate(%s %s) scale(%s)" % (f(x), f(150), f(k)))
        backgrounds.cottage(s, 0, 0)
        s.close()
    s.path(smooth_d([(0, 156), (160, 146), (330, 160), (500, 148)], closed=False) + "L500 180L0 180Z",
           fill=UMBER, stroke=INK, sw=4)
    for x, y, r in ((60, 150, 16), (190, 154, 13), (318, 156, 14), (460, 150, 16)):
        backgrounds.tree(s, x, y, r, C("Oak", "shade"), UMBER)
    for x, y in ((90, 130), (220, 100), (330, 124), (470, 100)):
        s.circle(x, y, 5, fill=YELLOW, fop=0.3)
        s.circle(x, y, 2, fill=YELLOW)
    crest(s)
    save_sprite(BA + "OptionBanner_03", s)


def banner_cauldron():
    from pot import IRON, IRON_HI, IRON_S
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=DUSK)
    for x in range(-20, W, 100):
        s.rect(x, 0, 8, 150, fill=DUSK_S)
    s.rect(0, 150, W, 30, fill=UMBER, stroke=INK, sw=4)
    cx, cy, rx, ry = 250, 104, 92, 20
    s.ellipse(cx, 156, 96, 7, fill=INK, fop=0.35)
    s.ellipse(cx, cy, rx - 4, ry - 4, fill=IRON_S)
    s.ellipse(cx, cy + 3, rx - 8, ry - 8, fill=C("Potion_Green"))
    for x, y, r in ((218, 106, 6), (270, 103, 8), (300, 108, 4), (240, 110, 3.5)):
        s.circle(x, y, r, fill=C("Potion_Green", "light"), stroke=C("Potion_Green", "shade"), sw=2)
    body = Spline([(cx - rx - 2, cy), (cx - 100, cy + 26), (cx - 76, cy + 46), (cx, cy + 54), (cx + 76, cy + 46),
                   (cx + 100, cy + 26), (cx + rx + 2, cy)], closed=False)
    d = body.d() + "A%s %s 0 0 1 %s %sZ" % (f(rx), f(ry), f(cx - rx - 2), f(cy))
    part(s, d, IRON, [(body.region(3, 6, [(cx + 84, cy + 30), (cx + 40, cy + 48)]), IRON_S)])
    s.path("M%s %sQ%s %s %s %s" % (f(cx - 88), f(cy + 20), f(cx - 80), f(cy + 38), f(cx - 56), f(cy + 44)),
           stroke=IRON_HI, sw=6)
    s.ellipse(cx, cy, rx, ry, stroke=INK, sw=16)
    s.ellipse(cx, cy, rx, ry, stroke=OAK, sw=8)
    item_at(s, 0, 150, 46, 0.8, -20)
    item_at(s, 1, 250, 30, 0.75, 10)
    item_at(s, 2, 352, 50, 0.75, 18)
    for x, y, r, o in ((210, 80, 12, 0.3), (296, 76, 14, 0.3), (252, 62, 9, 0.2)):
        s.circle(x, y, r, fill=CREAM, fop=o)
    for x, y, r in ((110, 90, 7), (400, 94, 7), (196, 20, 5), (316, 16, 5)):
        s.path(sparkle_d(x, y, r), fill=C("YellowDown"), stroke=INK, sw=2)
    crest(s)
    save_sprite(BA + "OptionBanner_04", s)


def main():
    banner_mirelle()
    banner_shelf()
    banner_village()
    banner_cauldron()


if __name__ == "__main__":
    main()
