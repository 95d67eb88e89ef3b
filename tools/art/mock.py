"""Preview only: composes the screens from the rasterised sprites at their
layout rects, so the art can be judged in place. Needs the PNGs that
`check.py --render DIR` writes.

    python3 tools/art/mock.py DIR OUTDIR
"""

import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(__file__))
import kit  # noqa: E402

CANVAS = (630, 1120)
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc"


class Mock:
    def __init__(self, render_dir):
        self.dir = render_dir
        self.img = Image.new("RGBA", CANVAS, (0, 0, 0, 255))

    def sprite(self, rel):
        png = os.path.join(self.dir, rel + ".png")
        im = Image.open(png).convert("RGBA")
        meta = os.path.join(kit.PACK, rel + ".sprite.json")
        border = None
        if os.path.exists(meta):
            with open(meta) as src:
                border = json.load(src).get("border")
        return im, border

    def put(self, rel, cx, cy, w, h, tint=None, alpha=1.0, fill=None, flip=False, scale=1.0):
        """Draws a sprite into the canvas rect (centre and size, y up), sliced when it has borders."""
        im, border = self.sprite(rel)
        w, h = int(round(w * scale)), int(round(h * scale))
        if border and (w, h) != im.size:
            im = nine_slice(im, border, w, h)
        else:
            im = im.resize((w, h), Image.LANCZOS)
        if fill is not None:  # horizontal fill from the left
            kind, amount = fill
            cut = Image.new("RGBA", im.size, (0, 0, 0, 0))
            if kind == "h":
                keep = int(im.size[0] * amount)
                cut.paste(im.crop((0, 0, keep, im.size[1])), (0, 0))
            else:
                keep = int(im.size[1] * amount)
                cut.paste(im.crop((0, im.size[1] - keep, im.size[0], im.size[1])), (0, im.size[1] - keep))
            im = cut
        if flip:
            im = im.transpose(Image.FLIP_LEFT_RIGHT)
        if tint is not None or alpha != 1.0:
            r, g, b = tint if tint is not None else (255, 255, 255)
            px = im.load()
            for y in range(im.size[1]):
                for x in range(im.size[0]):
                    pr, pg, pb, pa = px[x, y]
                    px[x, y] = (pr * r // 255, pg * g // 255, pb * b // 255, int(pa * alpha))
        x0 = int(round(cx - w / 2))
        y0 = int(round(CANVAS[1] - (cy + h / 2)))
        self.img.alpha_composite(im, (x0, y0)) if x0 >= 0 and y0 >= 0 else self._paste(im, x0, y0)

    def _paste(self, im, x0, y0):
        layer = Image.new("RGBA", CANVAS, (0, 0, 0, 0))
        layer.paste(im, (x0, y0), im)
        self.img.alpha_composite(layer)

    def text(self, s, cx, cy, size, colour=(255, 255, 255), outline=True):
        font = ImageFont.truetype(FONT, size, index=1)
        d = ImageDraw.Draw(self.img)
        x, y = cx, CANVAS[1] - cy
        kw = {"stroke_width": 3, "stroke_fill": (0x2B, 0x1D, 0x27)} if outline else {}
        d.text((x, y), s, font=font, fill=colour, anchor="mm", **kw)

    def dim(self, alpha):
        layer = Image.new("RGBA", CANVAS, (0x2B, 0x1D, 0x27, int(255 * alpha)))
        self.img.alpha_composite(layer)

    def save(self, path):
        self.img.convert("RGB").save(path)


def nine_slice(im, border, w, h):
    l, b, r, t = border
    sw, sh = im.size
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs_src = [0, l, sw - r, sw]
    ys_src = [0, t, sh - b, sh]
    xs_dst = [0, l, w - r, w]
    ys_dst = [0, t, h - b, h]
    for i in range(3):
        for j in range(3):
            box = (xs_src[i], ys_src[j], xs_src[i + 1], ys_src[j + 1])
            size = (xs_dst[i + 1] - xs_dst[i], ys_dst[j + 1] - ys_dst[j])
            if box[2] <= box[0] or box[3] <= box[1] or size[0] <= 0 or size[1] <= 0:
                continue
            out.paste(im.crop(box).resize(size, Image.LANCZOS), (xs_dst[i], ys_dst[j]))
    return out


UI = kit.VG + "/GameUI/"
CH = kit.VG + "/GameCharacter/"
BG = kit.VG + "/GameBg/"
TI = kit.VG + "/GameTitle/"
FL = kit.VG + "/GameFlask/"
SE = kit.VG + "/GameStartEnd/"
BA = kit.VG + "/GameBanner/"
EF = kit.VG + "/UIEffect/"


def exists(m, rel):
    return os.path.exists(os.path.join(m.dir, rel + ".png"))


def game_main(m, pose="Mirelle_00", fever=False):
    m.put(BG + "GameTopBg", 315, 840, 630, 560)
    m.put(BG + "GameBottomBg", 315, 280, 630, 560)
    steps = [
        (UI + "GamePartitionLine", 315, 560, 630, 16),
        (UI + "BottomBarBg", 315, 596, 630, 52),
        (CH + "InfoShadow", 505, 624, 180, 28),
        (CH + pose, 505, 780, 230, 320),
        (CH + "PotBottom", 130, 736, 210, 60),
        (EF + "ParticlePotEffect_004", 130, 806, 150, 110),
        (UI + "ObjectThrow_00", 430, 845, 56, 56),
        (UI + "ObjectThrow_01", 260, 850, 56, 56),
        (CH + "PotTop", 130, 676, 230, 124),
        (UI + "Shot_Bottle", 404, 772, 72, 88),
    ]
    for st in steps:
        if exists(m, st[0]):
            m.put(*st)
    if exists(m, FL + "Flask_Bottle"):
        m.put(FL + "FlaskFill_01", 315, 676, 96, 124, fill=("v", 0.6))
        m.put(FL + "Flask_Bottle", 315, 676, 96, 124)
    if exists(m, UI + "TimeBarBg"):
        m.put(UI + "TimeBarBg", 315, 594, 600, 36)
        m.put(UI + "TimeBarFg", 333, 594, 548, 20, fill=("h", 0.7))
    if exists(m, UI + "MessageBalloon"):
        m.put(UI + "MessageBalloon", 315, 478, 176, 116)
        m.put(UI + "ObjectUI_00", 315, 484, 76, 76)
    if exists(m, UI + "ObjectBarBoard"):
        k = 1.5
        m.put(UI + "ObjectBarBoard", 315, 360, 400 * k, 64 * k)
        widths = [128, 128 * 0.95 ** 3, 128 * 0.95 ** 6]
        for i, x in enumerate((-128, 0, 128)):
            m.put(UI + "ObjectBarBg_0%d" % ((1, 0, 2)[i]), 315 + x * k, 360, widths[i] * k, 32 * k)
        if fever:
            m.put(UI + "ObjectBarFg", 315, 360, 384 * k, 32 * k)
        m.put(UI + "ObjectBarHandle", 315 + 40 * k, 360, 16 * k, 52 * k)
    if exists(m, UI + "FeverBarBg"):
        m.put(UI + "FeverBarBg", 315, 262, 540, 40)
        m.put(UI + ("FeverBarFg_Fever" if fever else "FeverBarFg_Normal"), 337, 262, 496, 24, fill=("h", 0.55))
    for rel, x in ((UI + "PauseButton", 56), (UI + "Show_Enable", 574)):
        if exists(m, rel):
            m.put(rel, x, 1060, 84, 84)
    m.text("12,350", 315, 1068, 52)
    m.text("#3", 236, 1012, 28, (0xFD, 0xC5, 0x23))
    m.text("15,000", 392, 1012, 26, (0xFF, 0xF6, 0xEF))
    m.text("1 / 1", 574, 1004, 24)
    m.text("12 Combo", 315, 196, 60, (0xFD, 0xD6, 0x02))
    m.text("No.3", 315, 652, 20, (0x5A, 0x3B, 0x2C), outline=False)


def game_title(m, logo="TitleLogo_US"):
    m.put(BG + "TitleBg", 315, 560, 630, 1120)
    for st in ((TI + "TitleCharacter", 315, 560, 420, 460), (TI + logo, 315, 900, 540, 260),
               (TI + "H099Button", 315, 250, 380, 100)):
        if exists(m, st[0]):
            m.put(*st)
    for name, x in (("OptionButton", 135), ("RankingButton", 255), ("TutorialButton", 375), ("MoreGameButton", 495)):
        if exists(m, TI + name):
            m.put(TI + name, x, 110, 96, 96)
    m.text("Game Start", 315, 252, 40)


def game_option(m):
    m.put(BG + "TitleBg", 315, 560, 630, 1120, tint=(0x8C, 0x8C, 0x8C))
    m.put(UI + "PanelBg20A", 315, 540, 560, 920)
    m.put(UI + "WaveImage", 315, 968, 540, 96)
    m.text("· Options ·", 315, 970, 46)
    for y, on, label in ((840, True, "BGM"), (730, False, "SFX")):
        m.put(UI + "H150Button", 430, y, 180, 76, tint=(0x20, 0xDF, 0x68) if on else (0x7F, 0x7F, 0x7F))
        m.text("ON" if on else "OFF", 430, y + 2, 34)
        m.text(label, 200, y, 36, (0x5A, 0x3B, 0x2C), outline=False)
    for x in (130, 500):
        m.put(UI + "H150Button", x, 620, 76, 76, tint=(0xFD, 0xC5, 0x23))
    m.text("◀", 130, 622, 36)
    m.text("▶", 500, 622, 36)
    m.text("English", 315, 620, 40, (0x5A, 0x3B, 0x2C), outline=False)
    m.text("· More Games ·", 315, 520, 32, (0x5A, 0x3B, 0x2C), outline=False)
    m.put(UI + "PanelBg10A", 315, 370, 524, 204)
    if exists(m, BA + "OptionBanner_01"):
        m.put(BA + "OptionBanner_01", 315, 370, 500, 180)
    m.put(UI + "MailToButton", 315, 190, 240, 84)
    m.put(UI + "BackButton", 62, 1058, 84, 84)


def popup(m, pause=False):
    game_main(m)
    m.dim(0.8)
    if pause:
        m.put(UI + "PopupWindow", 315, 600, 500, 420)
        m.text("Pause", 315, 746, 46)
        m.put(UI + "PopupButton", 315, 626, 340, 92, tint=(0xFD, 0xC5, 0x23))
        m.put(UI + "PopupButton", 315, 506, 340, 92, tint=(0x23, 0xE1, 0xFD))
        m.text("Continue", 315, 628, 36)
        m.text("Main Menu", 315, 508, 36)
        return
    m.put(UI + "PopupWindow", 315, 590, 560, 540)
    for x, y, flip in ((200, 822, False), (430, 822, True), (200, 540, False), (430, 540, True)):
        m.put(UI + "PopupLine", x, y, 190, 14, flip=flip)
    m.text("Do you want to stop", 315, 700, 30, (0x5A, 0x3B, 0x2C), outline=False)
    m.text("and go back to the title?", 315, 655, 30, (0x5A, 0x3B, 0x2C), outline=False)
    m.put(UI + "PopupButton", 315, 476, 320, 88, tint=(0xFD, 0xC5, 0x23))
    m.put(UI + "PopupButton", 315, 386, 320, 76, tint=(0x23, 0xE1, 0xFD))
    m.text("OK", 315, 478, 36)
    m.text("Cancel", 315, 388, 36)


def start_end(m, which):
    game_main(m)
    if which == "end":
        m.dim(0.5)
        m.put(SE + "GameEnd_00", 315, 700, 520, 300)
        m.put(UI + "ContineAdsIcon", 315, 480, 340, 96)
        m.text("Continue", 355, 482, 36)
        m.put(UI + "PopupButton", 315, 372, 340, 84, tint=(0x23, 0xE1, 0xFD))
        m.text("Exit", 315, 374, 36)
    else:
        m.put(SE + which, 315, 620, 520, 260)


def result(m):
    m.put(BG + "TitleBg", 315, 560, 630, 1120)
    m.put(UI + "ResultLabel", 315, 1010, 520, 110)
    m.text("RESULT", 315, 1014, 46)
    m.put(UI + "ScoreBoardBg", 315, 840, 540, 200)
    m.text("128,400", 315, 842, 80, (0xFD, 0xD6, 0x02))
    m.put(UI + "NewRecordIcon", 520, 900, 140, 90)
    m.text("NEW RECORD!", 315, 764, 30, (0xFF, 0x74, 0x74))
    m.text("My Records", 315, 694, 32)
    m.put(UI + "RecordBoard", 315, 410, 560, 500)
    top = 410 + 448 / 2 - 4
    for i in range(7):
        y = top - 2 - 30 - i * 64
        m.put(UI + "RecordListBg", 315, y, 520, 60)
        if i == 1:
            m.put(UI + "SelectRecord", 315, y, 520, 60)
        if i < 6:
            m.put(UI + "RecordPartitionLine", 315, y - 31, 500, 4)
        m.text("%d" % (i + 1), 90, y, 28, (0x5A, 0x3B, 0x2C), outline=False)
        m.text("%d" % (150000 - i * 13250), 300, y, 30, (0x5A, 0x3B, 0x2C), outline=False)
        m.text("2026.01.0%d" % (i + 1), 470, y, 22, (0xA8, 0x71, 0x3F), outline=False)
    m.put(UI + "PopupButton", 315, 88, 340, 92, tint=(0xFD, 0xC5, 0x23))
    m.text("Main Menu", 315, 90, 36)


def tutorial(m):
    game_main(m)
    for cx, cy, w, h, a in ((315, 1114, 630, 12, 0.72), (116, 1047, 37, 122, 0.72), (511, 1047, 33, 122, 0.72),
                            (315, 801, 630, 370, 0.72), (315, 557, 630, 30, 0.72), (315, 268, 630, 76, 0.72),
                            (315, 115, 630, 230, 0.45)):
        m.put(UI + "GameTile_Black", cx, cy, w, h, tint=(0x2B, 0x1D, 0x27), alpha=a)
    for st in ((315, 1046, 372, 116), (574, 1045, 100, 122), (56, 1060, 100, 100), (315, 594, 616, 48)):
        m.put(UI + "TutorialFocusLine", *st)
    m.put(UI + "BackButton", 572, 64, 96, 96)


def main():
    src, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shots = {
        "main": lambda m: game_main(m),
        "main_throw": lambda m: game_main(m, "Mirelle_01"),
        "main_fever": lambda m: game_main(m, "Mirelle_02", fever=True),
        "title": lambda m: game_title(m),
        "title_kr": lambda m: game_title(m, "TitleLogo_KR"),
        "option": game_option,
        "popup": lambda m: popup(m),
        "pause": lambda m: popup(m, True),
        "start": lambda m: start_end(m, "GameStart_00"),
        "go": lambda m: start_end(m, "GameStart_01"),
        "end": lambda m: start_end(m, "end"),
        "result": result,
        "tutorial": tutorial,
    }
    only = sys.argv[3:] or list(shots)
    for name in only:
        m = Mock(src)
        try:
            shots[name](m)
        except FileNotFoundError as e:
            print("%s: skipped (%s)" % (name, os.path.basename(str(e))))
            continue
        m.save(os.path.join(out, name + ".png"))
        print(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
