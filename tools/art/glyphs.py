"""Letters as paths, from the project's two fonts: NanumGothicExtraBold for
Korean, the Korean Black face of Noto Sans CJK for everything else."""

from fontTools.misc.transform import Transform
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

NOTO = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc", 1)
NANUM = ("/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf", -1)

_fonts = {}


def font(which):
    if which not in _fonts:
        path, index = which
        tt = TTFont(path, fontNumber=index) if index >= 0 else TTFont(path)
        _fonts[which] = (tt, tt.getGlyphSet(), tt.getBestCmap(), tt["head"].unitsPerEm)
    return _fonts[which]


def advance(which, ch, size):
    tt, gs, cmap, upem = font(which)
    return gs[cmap[ord(ch)]].width * size / upem


def bounds(which, ch, size):
    """Ink box of a glyph at the origin, in font orientation (y up), scaled."""
    tt, gs, cmap, upem = font(which)
    pen = BoundsPen(gs)
    gs[cmap[ord(ch)]].draw(pen)
    if pen.bounds is None:
        return (0, 0, 0, 0)
    return tuple(v * size / upem for v in pen.bounds)


def glyph_d(which, ch, size, x, y, deg=0.0, pivot=None, sx=1.0):
    """The outline of ch with its baseline origin at (x, y) (SVG space, y down),
    turned by deg about pivot (default: the glyph's middle) and widened by sx."""
    tt, gs, cmap, upem = font(which)
    k = size / upem
    adv = gs[cmap[ord(ch)]].width * k * sx
    if pivot is None:
        pivot = (x + adv / 2, y - size * 0.36)
    t = Transform().translate(pivot[0], pivot[1]).rotate(deg * 3.141592653589793 / 180)
    t = t.translate(x - pivot[0], y - pivot[1]).scale(k * sx, -k)
    pen = SVGPathPen(gs, ntos=lambda v: ("%.1f" % v).rstrip("0").rstrip("."))
    gs[cmap[ord(ch)]].draw(TransformPen(pen, t))
    return pen.getCommands()


def line_d(which, text, size, x, y, tracking=0.0, sx=1.0):
    """A line of text starting at (x, y) on its baseline; returns (path, width)."""
    out, cx = [], x
    for ch in text:
        out.append(glyph_d(which, ch, size, cx, y, sx=sx))
        cx += advance(which, ch, size) * sx + tracking
    return " ".join(out), cx - x - tracking


def line_width(which, text, size, tracking=0.0, sx=1.0):
    return sum(advance(which, ch, size) * sx for ch in text) + tracking * (len(text) - 1)
