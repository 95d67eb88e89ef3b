"""Preview only: a contact sheet of rasterised sprites, each on the screen's
background colour with its name, so a family of sprites can be judged side by
side.

    python3 tools/art/sheet.py RENDER_DIR OUT.png [--scale K] [--width W] PATTERN...

PATTERN is a path under the render dir with shell wildcards, e.g.
'R/ViewGroup_MiniGame/ViewGroup/Sprites_ViewGroup/GameUI/*.png'.
"""

import glob
import os
import sys

from PIL import Image, ImageDraw, ImageFont

BACK = (0x46, 0x34, 0x53, 255)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def main():
    args = sys.argv[1:]
    src, out = args[0], args[1]
    scale, width = 1.0, 1400
    pats = []
    i = 2
    while i < len(args):
        if args[i] == "--scale":
            scale = float(args[i + 1])
            i += 2
        elif args[i] == "--width":
            width = int(args[i + 1])
            i += 2
        else:
            pats.append(args[i])
            i += 1
    files = []
    for p in pats:
        files += sorted(glob.glob(os.path.join(src, p)))
    font = ImageFont.truetype(FONT, 12)
    tiles = []
    for path in files:
        im = Image.open(path).convert("RGBA")
        w, h = max(1, int(im.size[0] * scale)), max(1, int(im.size[1] * scale))
        im = im.resize((w, h), Image.LANCZOS)
        tiles.append((os.path.basename(path)[:-4], im))
    pad = 12
    x = y = pad
    row_h = 0
    places = []
    for name, im in tiles:
        w, h = im.size[0], im.size[1] + 16
        if x + w + pad > width and x > pad:
            x = pad
            y += row_h + pad
            row_h = 0
        places.append((name, im, x, y))
        x += max(w, 60) + pad
        row_h = max(row_h, h)
    sheet = Image.new("RGBA", (width, y + row_h + pad), BACK)
    d = ImageDraw.Draw(sheet)
    for name, im, x, y in places:
        d.rectangle((x - 1, y - 1, x + im.size[0], y + im.size[1]), outline=(0x90, 0x85, 0x98, 255))
        sheet.alpha_composite(im, (x, y))
        d.text((x, y + im.size[1] + 2), name, fill=(255, 255, 255, 255), font=font)
    sheet.convert("RGB").save(out)
    print(out)


if __name__ == "__main__":
    main()
