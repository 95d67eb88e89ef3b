"""The cauldron in two layers (its back rim with the brew, and its front wall,
which hides the ingredients that sink) and the shadow under Mirelle.

The rim is one ellipse shared by both layers: centre at canvas (130, 730),
radii 96 x 24 on its centre line, a 12-unit Oak band."""

from kit import C, INK, OAK, OAK_S, VG, WHITE, Spline, Svg, f, part, save_sprite

CH = VG + "/GameCharacter/"
IRON = C("ShadowPer60")
IRON_S = C("ShadowPer60", "shade")
IRON_HI = C("ShadowPer45")
BREW = C("Potion_Green")
BREW_S = C("Potion_Green", "shade")
BREW_L = C("Potion_Green", "light")

RX, RY, BAND = 96, 24, 12


def half_band(svg, cx, cy, upper, fill, shade=None):
    """The upper or lower half of the rim band, outlined."""
    ro, ri = (RX + BAND / 2, RY + BAND / 2), (RX - BAND / 2, RY - BAND / 2)
    sweep_o, sweep_i = (1, 0) if upper else (0, 1)
    d = ("M{a} {cy}A{rxo} {ryo} 0 0 {so} {b} {cy}L{c} {cy}A{rxi} {ryi} 0 0 {si} {e} {cy}Z").format(
        a=f(cx - ro[0]), b=f(cx + ro[0]), c=f(cx + ri[0]), e=f(cx - ri[0]), cy=f(cy), rxo=f(ro[0]), ryo=f(ro[1]),
        rxi=f(ri[0]), ryi=f(ri[1]), so=1 if upper else 0, si=0 if upper else 1)
    svg.path(d, fill=fill)
    if shade:
        svg.path(shade, fill=OAK_S)
    svg.path(d, stroke=INK, sw=4)


def pot_bottom():
    s = Svg(210, 60)
    cx, cy = 105, 36
    # Inner wall, then the brew a little lower, then bubbles, then the back rim.
    s.ellipse(cx, cy, RX - 4, RY - 4, fill=IRON_S)
    s.ellipse(cx, cy + 3, RX - 6, RY - 8, fill=BREW)
    s.path("M%s %sA%s %s 0 0 0 %s %s" % (f(cx - RX + 8), f(cy + 5), f(RX - 6), f(RY - 8), f(cx + RX - 8),
                                        f(cy + 5)), stroke=BREW_S, sw=6)
    s.ellipse(cx - 34, cy - 2, 28, 5, fill=BREW_L)
    for x, y, r in ((70, 38, 6), (124, 36, 8), (150, 33, 4.5), (98, 44, 4), (48, 36, 3.5), (170, 40, 3)):
        s.circle(x, y, r, fill=BREW_L, stroke=BREW_S, sw=2)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=WHITE)
    half_band(s, cx, cy, True, OAK)
    s.path("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - RX + 18), f(cy - RY + 7), f(RX), f(RY), f(cx - 30), f(cy - RY - 3)),
           stroke=C("Oak", "light"), sw=3)
    save_sprite(CH + "PotBottom", s)


def pot_top():
    s = Svg(230, 124)
    cx, cy = 115, 8
    # Ellipse shadow on the counter, legs, the bowl, then the front half of the rim.
    s.ellipse(cx, 117, 92, 6, fill=INK, fop=0.35)
    for lx, tilt in ((48, -8), (115, 0), (182, 8)):
        leg = Spline([(lx - 12, 96), (lx + 12, 96), (lx + 10 + tilt * 0.5, 114), (lx + tilt * 0.3, 119),
                      (lx - 10 + tilt * 0.5, 114)])
        part(s, leg, IRON_S, [], sw=4)
    body = Spline([(cx - RX - 2, cy), (cx - 110, cy + 40), (cx - 94, cy + 78), (cx - 50, cy + 97), (cx, cy + 101),
                   (cx + 50, cy + 97), (cx + 94, cy + 78), (cx + 110, cy + 40), (cx + RX + 2, cy)], closed=False)
    # The wall's top edge is the rim's lower arc, so the brew shows through the mouth.
    mouth = "A%s %s 0 0 1 %s %sZ" % (f(RX), f(RY), f(cx - RX - 2), f(cy))
    d = body.d() + mouth
    shade = body.region(4, 8, [(cx + 92, cy + 52), (cx + 70, cy + 82), (cx + 30, cy + 94)])
    part(s, d, IRON, [(shade, IRON_S)], sw=4)
    # One hard highlight on the upper left of the bowl.
    s.path("M%s %sQ%s %s %s %s" % (f(cx - 90), f(cy + 36), f(cx - 86), f(cy + 62), f(cx - 62), f(cy + 78)),
           stroke=IRON_HI, sw=6)
    s.circle(cx - 50, cy + 86, 3, fill=IRON_HI)
    # Rivets along a band under the rim.
    for i in range(7):
        t = (i - 3) / 3.6
        x = cx + t * 96
        y = cy + 34 + (1 - t * t) * 12
        s.circle(x, y, 3.5, fill=IRON_S, stroke=INK, sw=2)
    half_band(s, cx, cy, False, OAK, shade=None)
    s.path("M%s %sA%s %s 0 0 0 %s %s" % (f(cx - RX + 4), f(cy + 8), f(RX), f(RY + 2), f(cx - 20), f(cy + RY + 4)),
           stroke=C("Oak", "light"), sw=3)
    save_sprite(CH + "PotTop", s)


def info_shadow():
    s = Svg(180, 28)
    for rx, ry in ((88, 13), (66, 10), (44, 7)):
        s.ellipse(90, 14, rx, ry, fill=INK, fop=0.12)
    save_sprite(CH + "InfoShadow", s)


def main():
    pot_bottom()
    pot_top()
    info_shadow()


if __name__ == "__main__":
    main()
