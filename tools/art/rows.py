"""Brings assets/used-rows.txt up to date with the art in the pack: a sprite
row whose picture exists loses its "later" mark or is added under the sprite
section; an effect frame (a picture in a Textures_ folder) is added as a
texture row. Other rows are left alone.

    python3 tools/art/rows.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

USED = os.path.join(kit.REPO, "assets", "used-rows.txt")
TEXTURE_HEAD = "# Frames of the flipbook effects, and of the framework's sample touch effect."


def art_rows():
    sprites, textures = [], []
    for top, _, files in os.walk(os.path.join(kit.PACK, "R")):
        for name in files:
            if not name.endswith(".svg"):
                continue
            rel = os.path.relpath(os.path.join(top, name), kit.PACK)[:-4]
            if "/Textures_" in rel:
                textures.append(rel)
            else:
                sprites.append(rel)
    return sorted(sprites), sorted(textures)


def main():
    sprites, textures = art_rows()
    with open(USED) as src:
        lines = src.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    listed = {}
    for i, line in enumerate(lines):
        words = line.split("#")[0].split()
        if len(words) >= 2:
            listed[(words[0], words[1])] = i
    for rel in sprites:
        i = listed.get(("sprite", rel))
        if i is not None:
            lines[i] = "sprite    " + rel
    missing = [rel for rel in sprites if ("sprite", rel) not in listed]
    if missing:
        last = max(i for (kind, _), i in listed.items() if kind == "sprite")
        lines[last + 1 : last + 1] = ["sprite    " + rel for rel in missing]
    new_textures = [rel for rel in textures if ("texture", rel) not in listed]
    if new_textures:
        if TEXTURE_HEAD not in lines:
            lines += ["", TEXTURE_HEAD]
            at = len(lines)
        else:
            at = lines.index(TEXTURE_HEAD) + 1
            while at < len(lines) and lines[at].startswith("texture"):
                at += 1
        lines[at:at] = ["texture   " + rel for rel in new_textures]
    with open(USED, "w") as out:
        out.write("\n".join(lines) + "\n")
    print("%d sprites, %d textures; added %d sprite and %d texture rows"
          % (len(sprites), len(textures), len(missing), len(new_textures)))


if __name__ == "__main__":
    main()
