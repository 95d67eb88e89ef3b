"""The flask on the counter (clear glass with a cork and a number tag) and its
five liquids. A liquid is drawn full; the image's vertical fill cuts it from
the bottom, so its top is always the cut."""

from kit import C, CREAM, INK, OAK, OAK_S, PARCH_S, VG, WHITE, Spline, Svg, f, part, rrect_d, save_sprite

FL = VG + "/GameFlask/"

# Bulb centre and radius, neck span; the liquid lies 5 units inside the glass.
BX, BY, BR = 48, 80, 40
NECK_L, NECK_R, NECK_TOP = 33, 63, 12


def glass_d(inset=0.0):
    l, r = NECK_L + inset, NECK_R - inset
    top = NECK_TOP + inset
    rr = BR - inset
    # Where the neck meets the bulb.
    import math
    dx = (r - l) / 2
    dy = math.sqrt(max(0.0, rr * rr - dx * dx))
    join = BY - dy
    return ("M{l} {top}H{r}V{j}A{rr} {rr} 0 1 1 {l} {j}Z").format(
        l=f(l), r=f(r), top=f(top), j=f(join), rr=f(rr))


def flask_bottle():
    s = Svg(96, 124)
    s.ellipse(BX, 120, 34, 4, fill=INK, fop=0.35)
    d = glass_d()
    s.path(d, fill=C("Potion_Blue"), fop=0.25)
    # Lip, cork, highlight.
    s.path(d, stroke=INK, sw=4)
    s.path(rrect_d(NECK_L - 4, NECK_TOP - 2, NECK_R - NECK_L + 8, 10, 5), fill=C("Potion_Blue", "light"), stroke=INK,
           sw=3)
    cork = Spline([(37, 10, "c"), (36, 2), (48, 0), (60, 2), (59, 10, "c")])
    part(s, cork, OAK, [(cork.region(2, 4, [(54, 8)]), OAK_S)], sw=3)
    s.path("M20 66Q24 52 36 46", stroke=WHITE, sw=5, sop=0.85)
    s.path("M38 24V38", stroke=WHITE, sw=3, sop=0.85)
    # Number tag on a string round the neck.
    s.path("M38 48L20 74M58 48L76 74", stroke=OAK_S, sw=2)
    tag = rrect_d(13, 73, 70, 26, 8)
    s.path(tag, fill=CREAM, stroke=INK, sw=3)
    s.path("M16 94H80", stroke=PARCH_S, sw=4)
    s.path(tag, stroke=INK, sw=3)
    s.circle(20, 80, 2.5, fill=OAK_S)
    save_sprite(FL + "Flask_Bottle", s)


FILLS = [
    ("Potion_Red", "base"),
    ("Potion_Green", "base"),
    ("Potion_Blue", "base"),
    ("Yellow", "base"),
    ("SuperFeverTop", "light"),
]


def flask_fills():
    for i, (name, tone) in enumerate(FILLS):
        base = C(name, tone)
        shade = C(name, "lightshade" if tone == "light" else "shade")
        light = C(name, "light") if tone == "base" else C("White")
        s = Svg(96, 124)
        inner = glass_d(5)
        s.path(inner, fill=base)
        # Shade on the lower right of the bulb, bubbles on the left.
        s.path("M{a} {b}A35 35 0 0 1 {c} {d}Q{e} {g} {a} {b}Z".format(
            a=f(BX + 34), b=f(BY + 6), c=f(BX - 12), d=f(BY + 33), e=f(BX + 24), g=f(BY + 26)), fill=shade)
        s.path("M{a} {b}Q{c} {d} {e} {g}".format(a=f(BX - 28), b=f(BY + 6), c=f(BX - 26), d=f(BY + 22),
                                                  e=f(BX - 12), g=f(BY + 29)), stroke=light, sw=4)
        for x, y, r in ((30, 92, 4), (38, 102, 2.5), (26, 78, 2.5), (44, 60, 2), (46, 30, 2)):
            s.circle(x, y, r, fill=light)
        save_sprite(FL + "FlaskFill_%02d" % i, s)


def main():
    flask_bottle()
    flask_fills()


if __name__ == "__main__":
    main()
