"""Shared pieces of the art generators: the palette, an SVG writer limited to
the shapes the pack's rasteriser draws the same everywhere, and the sprite
descriptor writer."""

import json
import math
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PACK = os.path.join(REPO, "assets", "pack")
VG = "R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup"
FX = "R/Effect_MiniGame/SpriteEffect/Textures_SpriteEffect"
SAMPLE_FX = "R/__BuiltIn__Samples/SpriteEffect/Textures_SpriteEffect"

# The game's colours plus the added neutrals. Every fill and stroke is one of
# these, a shade tone (x 0.7), a light tone (40 % towards White) or the shade
# of a light tone; see allowed_colours().
BASE = {
    "Potion_Red": "#FF7474",
    "RedTop": "#F1B8AE",
    "SoundOn": "#20DF68",
    "Potion_Green": "#CBFF99",
    "SkyBlue": "#23E1FD",
    "Potion_Blue": "#99EBFF",
    "Yellow": "#FDC523",
    "NormalTop": "#FDD602",
    "NormalDown": "#FA9500",
    "FeverTop": "#FFFF00",
    "FeverDown": "#00FF00",
    "SuperFeverTop": "#FF00FF",
    "SuperFeverDown": "#00FFFF",
    "RedDown": "#FFF6EF",
    "YellowTop": "#F1EFC2",
    "YellowDown": "#FAFEEE",
    "DisableTop": "#ECECEC",
    "DisableDown": "#B0AFAF",
    "SoundOff": "#7F7F7F",
    "ShadowPer15": "#D9D9D9",
    "ShadowPer30": "#B3B3B3",
    "ShadowPer45": "#8C8C8C",
    "ShadowPer60": "#666666",
    "White": "#FFFFFF",
    "Black": "#000000",
    "Ink": "#2B1D27",
    "Umber": "#5A3B2C",
    "Oak": "#A8713F",
    "Dusk": "#463453",
}


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def shade_of(hex_colour):
    return _hex(v * 0.7 for v in _rgb(hex_colour))


def light_of(hex_colour):
    return _hex(v * 0.6 + 255 * 0.4 for v in _rgb(hex_colour))


def C(name, tone="base"):
    """A palette colour by name; tone is base, shade, light or lightshade."""
    c = BASE[name]
    if tone == "shade":
        return shade_of(c)
    if tone == "light":
        return light_of(c)
    if tone == "lightshade":
        return shade_of(light_of(c))
    assert tone == "base", tone
    return c


def allowed_colours():
    out = set()
    for c in BASE.values():
        out.update({c, shade_of(c), light_of(c), shade_of(light_of(c))})
    return out


INK = C("Ink")
UMBER = C("Umber")
OAK = C("Oak")
OAK_S = C("Oak", "shade")
OAK_L = C("Oak", "light")
DUSK = C("Dusk")
DUSK_S = C("Dusk", "shade")
DUSK_L = C("Dusk", "light")
CREAM = C("RedDown")
PARCH_S = C("YellowTop")
WHITE = C("White")
YELLOW = C("Yellow")
BRASS = C("Yellow", "shade")
UMBER_S = C("Umber", "shade")

# Colour rows _00, _01, _02.
ZONE = [C("Potion_Red"), C("SoundOn"), C("SkyBlue")]
ZONE_S = [C("Potion_Red", "shade"), C("SoundOn", "shade"), C("SkyBlue", "shade")]
ZONE_L = [C("Potion_Red", "light"), C("SoundOn", "light"), C("SkyBlue", "light")]


def outline_for(w, h):
    size = max(w, h)
    if size >= 80:
        return 4
    if size >= 40:
        return 3
    return 2


def f(v):
    """A number as short SVG text."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), f(v)))
    return " ".join(out)


def style(fill=None, stroke=None, sw=None, op=None, fop=None, sop=None, tf=None, cap="round"):
    kw = {"fill": fill if fill is not None else "none"}
    if stroke is not None:
        kw["stroke"] = stroke
        kw["stroke_width"] = sw if sw is not None else 4
        kw["stroke_linejoin"] = "round"
        kw["stroke_linecap"] = cap
    if op is not None:
        kw["opacity"] = op
    if fop is not None:
        kw["fill_opacity"] = fop
    if sop is not None:
        kw["stroke_opacity"] = sop
    if tf is not None:
        kw["transform"] = tf
    return attrs(**kw)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self._n = 0

    def _id(self, prefix):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def _gradient(self, tag, prefix, geometry, stops, user):
        assert 2 <= len(stops) <= 3
        gid = self._id(prefix)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        body = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (f(s[0]), s[1], (' stop-opacity="%s"' % f(s[2])) if len(s) > 2 else "")
            for s in stops
        )
        self.defs.append('<%s id="%s" %s%s>%s</%s>' % (tag, gid, geometry, units, body, tag))
        return "url(#%s)" % gid

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour[, opacity]). Returns its url."""
        return self._gradient("linearGradient", "g", attrs(x1=x1, y1=y1, x2=x2, y2=y2), stops, user)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, fx=None, fy=None):
        return self._gradient("radialGradient", "r", attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy), stops, user)

    def add(self, text):
        self.items.append(text)

    def open(self, tf=None, op=None):
        self.items.append("<g %s>" % attrs(transform=tf, opacity=op))

    def close(self):
        self.items.append("</g>")

    def path(self, d, **st):
        self.items.append('<path d="%s" %s/>' % (d, style(**st)))

    def rect(self, x, y, w, h, r=0, **st):
        ra = ' rx="%s" ry="%s"' % (f(r), f(r)) if r else ""
        self.items.append(
            '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (f(x), f(y), f(w), f(h), ra, style(**st))
        )

    def circle(self, cx, cy, r, **st):
        self.items.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), style(**st)))

    def ellipse(self, cx, cy, rx, ry, **st):
        self.items.append(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), style(**st))
        )

    def line(self, x1, y1, x2, y2, **st):
        self.path("M%s %sL%s %s" % (f(x1), f(y1), f(x2), f(y2)), **st)

    def poly(self, pts, closed=True, **st):
        self.path(poly_d(pts, closed), **st)

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            self.w,
            self.h,
            self.w,
            self.h,
        )
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.items)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"

    def save(self, rel):
        """Writes R/<...>/<row>.svg under assets/pack."""
        path = os.path.join(PACK, rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(self.text())
        return path


def save_sprite(rel, svg, border=None, pivot=(0.5, 0.5)):
    """Writes the picture and its description, which declares the size the
    pack draws it at."""
    svg.save(rel)
    doc = {"size": [svg.w, svg.h], "pivot": [pivot[0], pivot[1]]}
    if border:
        doc["border"] = list(border)
    doc["pixelsPerUnit"] = 1
    with open(os.path.join(PACK, rel + ".sprite.json"), "w") as out:
        out.write(json.dumps(doc) + "\n")


# ---- geometry ---------------------------------------------------------------


def poly_d(pts, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + ("Z" if closed else "")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        "M{a} {y}H{b}A{r} {r} 0 0 1 {x2} {c}V{d}A{r} {r} 0 0 1 {b} {y2}"
        "H{a}A{r} {r} 0 0 1 {x} {d}V{c}A{r} {r} 0 0 1 {a} {y}Z"
    ).format(
        a=f(x + r), b=f(x + w - r), c=f(y + r), d=f(y + h - r), x=f(x), y=f(y), x2=f(x + w), y2=f(y + h), r=f(r)
    )


def rrect_below_d(x, y, w, h, r, y0):
    """The part of a rounded rectangle below the line y = y0."""
    r = min(r, w / 2, h / 2)
    if y0 >= y + h - r:
        dy = y0 - (y + h - r)
        dx = math.sqrt(max(0.0, r * r - dy * dy))
        return "M{lx} {y0}A{r} {r} 0 0 0 {a} {y2}H{b}A{r} {r} 0 0 0 {rx} {y0}Z".format(
            lx=f(x + r - dx), rx=f(x + w - r + dx), y0=f(y0), a=f(x + r), b=f(x + w - r), y2=f(y + h), r=f(r)
        )
    if y0 >= y + r:
        return "M{x} {y0}V{d}A{r} {r} 0 0 0 {a} {y2}H{b}A{r} {r} 0 0 0 {x2} {d}V{y0}Z".format(
            x=f(x), y0=f(y0), d=f(y + h - r), a=f(x + r), b=f(x + w - r), y2=f(y + h), x2=f(x + w), r=f(r)
        )
    raise ValueError("band reaches the top corners")


def rrect_above_d(x, y, w, h, r, y0):
    """The part of a rounded rectangle above the line y = y0 (mirror of rrect_below_d)."""
    r = min(r, w / 2, h / 2)
    if y0 <= y + r:
        dy = (y + r) - y0
        dx = math.sqrt(max(0.0, r * r - dy * dy))
        return "M{lx} {y0}A{r} {r} 0 0 1 {a} {y}H{b}A{r} {r} 0 0 1 {rx} {y0}Z".format(
            lx=f(x + r - dx), rx=f(x + w - r + dx), y0=f(y0), a=f(x + r), b=f(x + w - r), y=f(y), r=f(r)
        )
    if y0 <= y + h - r:
        return "M{x} {y0}V{c}A{r} {r} 0 0 1 {a} {y}H{b}A{r} {r} 0 0 1 {x2} {c}V{y0}Z".format(
            x=f(x), y0=f(y0), c=f(y + r), a=f(x + r), b=f(x + w - r), y=f(y), x2=f(x + w), r=f(r)
        )
    raise ValueError("band reaches the bottom corners")


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle_d(cx, cy, r, k=0.28):
    """A four-pointed sparkle with curved sides."""
    i = r * k
    return (
        "M{cx} {t}Q{a} {b} {rr} {cy}Q{a} {c} {cx} {bt}Q{d} {c} {l} {cy}Q{d} {b} {cx} {t}Z".format(
            cx=f(cx), cy=f(cy), t=f(cy - r), bt=f(cy + r), l=f(cx - r), rr=f(cx + r),
            a=f(cx + i), d=f(cx - i), b=f(cy - i), c=f(cy + i),
        )
    )


def circle_d(cx, cy, r):
    return "M{a} {cy}A{r} {r} 0 1 0 {b} {cy}A{r} {r} 0 1 0 {a} {cy}Z".format(
        a=f(cx - r), b=f(cx + r), cy=f(cy), r=f(r)
    )


def ellipse_d(cx, cy, rx, ry):
    return "M{a} {cy}A{rx} {ry} 0 1 0 {b} {cy}A{rx} {ry} 0 1 0 {a} {cy}Z".format(
        a=f(cx - rx), b=f(cx + rx), cy=f(cy), rx=f(rx), ry=f(ry)
    )


def smooth_d(pts, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return poly_d(pts, closed)
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[n - 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C%s %s %s %s %s %s" % tuple(f(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + ("Z" if closed else "")


def rotate_pts(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def shadow(svg, d, dy=6, op=0.35):
    """The hard drop shadow of a free-standing object: an Ink copy moved down."""
    svg.path(d, fill=INK, fop=op, tf="translate(0 %s)" % f(dy))


class Spline:
    """A smooth outline through points (Catmull-Rom as cubic Beziers). A point
    given as (x, y, "c") is a corner. part() and region() reuse the exact
    segments, so a shade region lies on its outline."""

    def __init__(self, pts, closed=True, tension=1.0):
        self.corner = [len(p) > 2 for p in pts]
        self.pts = [(p[0], p[1]) for p in pts]
        self.closed = closed
        n = len(self.pts)
        tang = []
        for i in range(n):
            if self.corner[i]:
                tang.append((0.0, 0.0))
                continue
            if closed:
                a, b = self.pts[(i - 1) % n], self.pts[(i + 1) % n]
            else:
                a, b = self.pts[max(i - 1, 0)], self.pts[min(i + 1, n - 1)]
            tang.append(((b[0] - a[0]) / 2 * tension, (b[1] - a[1]) / 2 * tension))
        self.segs = []
        for i in range(n if closed else n - 1):
            p1, p2 = self.pts[i], self.pts[(i + 1) % n]
            m1, m2 = tang[i], tang[(i + 1) % n]
            c1 = (p1[0] + m1[0] / 3, p1[1] + m1[1] / 3)
            c2 = (p2[0] - m2[0] / 3, p2[1] - m2[1] / 3)
            self.segs.append((c1, c2, p2))

    @staticmethod
    def _c(seg):
        (a, b), (c, d), (e, g) = seg
        return "C%s %s %s %s %s %s" % tuple(f(v) for v in (a, b, c, d, e, g))

    def d(self):
        p = self.pts[0]
        return "M%s %s" % (f(p[0]), f(p[1])) + "".join(self._c(s) for s in self.segs) + ("Z" if self.closed else "")

    def part(self, i, j, move=True):
        """The outline from point i forward to point j."""
        n = len(self.pts)
        out = "M%s %s" % (f(self.pts[i][0]), f(self.pts[i][1])) if move else ""
        k = i
        while k != j:
            out += self._c(self.segs[k])
            k = (k + 1) % n
        return out

    def region(self, i, j, inner):
        """Outline from i to j, then a smooth way back to i through the inner points."""
        back = Spline([self.pts[j]] + list(inner) + [self.pts[i]], closed=False)
        return self.part(i, j) + "".join(back._c(s) for s in back.segs) + "Z"


def part(svg, spline, base, shades=(), sw=4, stroke=INK):
    """A filled part with its shade regions and its outline on top."""
    d = spline.d() if isinstance(spline, Spline) else spline
    svg.path(d, fill=base)
    for sd, colour in shades:
        svg.path(sd, fill=colour)
    if sw:
        svg.path(d, stroke=stroke, sw=sw)
