"""Checks every SVG of the pack against the drawing rules: only the shapes,
gradients and attributes the rasteriser draws alike everywhere, palette
colours only, a declared size equal to the view box, and a sprite descriptor
the strict reader accepts. Prints one line per fault; exit status 1 on any.

    python3 tools/art/check.py [--render OUT]    (--render also rasterises into OUT)
"""

import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
TAGS = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
        "linearGradient", "radialGradient", "stop"}
ATTRS = {"xmlns", "width", "height", "viewBox", "id", "d", "x", "y", "rx", "ry", "cx", "cy", "r", "fx", "fy",
         "x1", "y1", "x2", "y2", "points", "fill", "stroke", "stroke-width", "stroke-linejoin",
         "stroke-linecap", "opacity", "fill-opacity", "stroke-opacity", "transform", "offset",
         "stop-color", "stop-opacity", "gradientUnits", "fill-rule"}
SPRITE_KEYS = {"size", "pivot", "border", "pixelsPerUnit"}


def check_svg(path, allowed):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["%s: not XML (%s)" % (path, e)]
    w, h = root.get("width"), root.get("height")
    if root.get("viewBox") != "0 0 %s %s" % (w, h):
        faults.append("%s: viewBox %r is not 0 0 %s %s" % (path, root.get("viewBox"), w, h))
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in TAGS:
            faults.append("%s: element <%s>" % (path, tag))
        for a, v in el.attrib.items():
            if a not in ATTRS:
                faults.append("%s: attribute %s on <%s>" % (path, a, tag))
            if a in ("fill", "stroke", "stop-color"):
                if v == "none" or v.startswith("url(#"):
                    continue
                if v.upper() not in allowed:
                    faults.append("%s: colour %s is not in the palette" % (path, v))
        if tag in ("linearGradient", "radialGradient") and len(list(el)) > 3:
            faults.append("%s: gradient %s has more than 3 stops" % (path, el.get("id")))
    return faults


def check_sprite(path):
    faults = []
    with open(path) as src:
        doc = json.load(src)
    for k in doc:
        if k not in SPRITE_KEYS:
            faults.append("%s: member %s" % (path, k))
    if doc.get("pixelsPerUnit") != 1:
        faults.append("%s: pixelsPerUnit is not 1" % path)
    svg = path[: -len(".sprite.json")] + ".svg"
    if not os.path.exists(svg):
        faults.append("%s: no texture beside it" % path)
        return faults
    root = ET.parse(svg).getroot()
    if doc.get("size") != [int(root.get("width")), int(root.get("height"))]:
        faults.append("%s: size %s is not the picture's %sx%s" % (path, doc.get("size"), root.get("width"),
                                                                  root.get("height")))
    return faults


def main():
    render = None
    if len(sys.argv) > 2 and sys.argv[1] == "--render":
        render = sys.argv[2]
    allowed = kit.allowed_colours()
    faults = []
    count = 0
    for top, _, files in os.walk(os.path.join(kit.PACK, "R")):
        for name in sorted(files):
            full = os.path.join(top, name)
            if name.endswith(".svg"):
                count += 1
                found = check_svg(full, allowed)
                faults += found
                if render and not found:
                    rel = os.path.relpath(full, kit.PACK)
                    out = os.path.join(render, rel[:-4] + ".png")
                    os.makedirs(os.path.dirname(out), exist_ok=True)
                    subprocess.run(["rsvg-convert", "-o", out, full], check=True)
                if not os.path.exists(full[:-4] + ".sprite.json"):
                    faults.append("%s: no description beside it" % full)
            elif name.endswith(".sprite.json"):
                faults += check_sprite(full)
    for line in faults:
        print(line)
    print("%d SVG files, %d faults" % (count, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
