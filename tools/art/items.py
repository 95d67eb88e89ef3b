"""The three ingredients, thrown (56 x 56, centred, since they spin) and asked
for in the balloon (76 x 76): a red toadstool, a green herb sprig and a blue
crystal droplet, whose silhouettes (dome, leaf, diamond) differ without
colour."""

from kit import C, CREAM, INK, PARCH_S, VG, WHITE, Spline, Svg, f, part, save_sprite, sparkle_d

UI = VG + "/GameUI/"


def toadstool(s, sw, shadow):
    # Drawn on a 56-unit grid centred at (28, 28); the caller scales it.
    cap = Spline([(4, 30, "c"), (6, 18), (16, 8), (28, 5), (40, 8), (50, 18), (52, 30, "c"), (40, 33), (28, 34),
                  (16, 33)])
    stem = Spline([(20, 31), (36, 31), (38, 42), (36, 50), (28, 52), (20, 50), (18, 42)])
    if shadow:
        s.path(cap.d(), fill=INK, fop=0.35, tf="translate(0 4)")
        s.path(stem.d(), fill=INK, fop=0.35, tf="translate(0 4)")
    part(s, stem, CREAM, [(stem.region(2, 4, [(31, 44)]), PARCH_S)], sw=sw)
    part(s, cap, C("Potion_Red"), [(cap.region(4, 8, [(44, 22), (36, 28)]), C("Potion_Red", "shade"))], sw=sw)
    for x, y, r in ((18, 18, 4.5), (31, 12, 3.5), (40, 22, 4), (27, 25, 3)):
        s.circle(x, y, r, fill=CREAM, stroke=INK, sw=sw * 0.5)
    s.path("M11 22Q13 14 20 10", stroke=WHITE, sw=3)


def herb(s, sw, shadow):
    green, green_s, vein = C("SoundOn"), C("SoundOn", "shade"), C("Potion_Green")
    leaves = [
        (Spline([(28, 50, "c"), (16, 40), (12, 26), (18, 12), (28, 4, "c"), (38, 12), (44, 26), (40, 40)]), 0),
        (Spline([(24, 44, "c"), (10, 46), (4, 38), (6, 30, "c"), (16, 32)]), 1),
        (Spline([(32, 44, "c"), (46, 46), (52, 38), (50, 30, "c"), (40, 32)]), 2),
    ]
    if shadow:
        for leaf, _ in leaves:
            s.path(leaf.d(), fill=INK, fop=0.35, tf="translate(0 4)")
    s.path("M28 52V30", stroke=INK, sw=sw + 3)
    s.path("M28 52V30", stroke=green_s, sw=3)
    for leaf, k in leaves[1:]:
        part(s, leaf, green, [(leaf.region(1, 3, [(14, 40)] if k == 1 else [(44, 40)]), green_s)], sw=sw)
    main = leaves[0][0]
    part(s, main, green, [(main.region(4, 0, [(34, 30), (30, 44)]), green_s)], sw=sw)
    s.path("M28 46Q27 28 28 12", stroke=vein, sw=2.5)
    for y, d in ((34, -1), (26, 1), (20, -1)):
        s.path("M28 %sL%s %s" % (f(y + 6), f(28 + d * 8), f(y)), stroke=vein, sw=2)
    s.path("M17 30Q16 20 21 13", stroke=WHITE, sw=2.5, sop=0.8)


def crystal(s, sw, shadow):
    blue, blue_s, blue_l = C("SkyBlue"), C("SkyBlue", "shade"), C("Potion_Blue")
    outer = Spline([(28, 3, "c"), (47, 24, "c"), (28, 53, "c"), (9, 24, "c")])
    if shadow:
        s.path(outer.d(), fill=INK, fop=0.35, tf="translate(0 4)")
    s.path(outer.d(), fill=blue)
    s.path("M28 3L47 24L28 53Z", fill=blue_s)
    s.path("M28 3L9 24L28 20Z", fill=blue_l)
    s.path("M9 24L28 20L47 24", stroke=INK, sw=sw * 0.6)
    s.path("M28 20V53", stroke=INK, sw=sw * 0.6)
    s.path(outer.d(), stroke=INK, sw=sw)
    s.path("M17 27L25 36", stroke=WHITE, sw=3)
    s.path(sparkle_d(41, 10, 5), fill=WHITE, stroke=INK, sw=1.5)


DRAW = [toadstool, herb, crystal]


def main():
    for i, draw in enumerate(DRAW):
        s = Svg(56, 56)
        draw(s, 3, False)
        save_sprite(UI + "ObjectThrow_%02d" % i, s)
        s = Svg(76, 76)
        s.open(tf="translate(2 0) scale(%s)" % f(72 / 56))
        draw(s, 3 * 56 / 72, True)
        s.close()
        save_sprite(UI + "ObjectUI_%02d" % i, s)


if __name__ == "__main__":
    main()
