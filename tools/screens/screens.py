#!/usr/bin/python3
"""Writes the nine screen templates, the animation clips of the screens' clip
tables and their animator controllers into assets/pack/R/ViewGroup_MiniGame/.

    /usr/bin/python3 tools/screens/screens.py

The layouts are those of the design's screen list (rectangles in canvas
units); see README.md beside this file for the conventions the shells rely on."""

from kit import (
    CANVAS, CLEAR, INK, NORMAL_DOWN, NORMAL_TOP, OAK, POTION_RED, RED_DOWN, SHADOW_45, SKYBLUE, SOUND_ON, UMBER,
    WHITE, YELLOW, Node, alpha, animated, at_end, button, caption, curve, eased, ease_out, group, hold,
    image, label, loop_wave, on_bool, on_trigger, outline, panel, placeholder, pulse, shadow, title,
    vertical_gradient, write_clip, write_controller, write_template, write_triggered, controller_path)

# Sorting orders: 20 x depth - 100 (Main 5, Main_1 6, Main_2 7, Popup 15).
ORDER = {"GameTitle": 0, "GameMain": 20, "GameOption": 20, "GameTutorial": 40, "GameResult": 40,
         "GamePopup": 200, "GameEnd": 200, "GameStart": 200, "PausePopup": 200}

STILL = ("Common", "Still")
POPUP_IN = ("Common", "PopupIn")


def popping_in():
    """A popup's root grows in and fades in each time it is shown (an animator
    starts again from its default state whenever its object is shown)."""
    return [{"type": "CanvasGroup"},
            {"type": "Animator", "properties": {"controller": controller_path(*POPUP_IN)}}]


def still():
    """An animated object whose controller plays nothing (its clips are set by nobody)."""
    return animated(*STILL, [])


# ---- play screen and its still copy -------------------------------------------------------------------

# The throw anchor A = (210, 700) and the flask anchor F = (315, 910), as fractions of the full canvas.
THROW_ANCHOR = [1 / 3, 0.625]
FLASK_ANCHOR = [0.5, 0.8125]
START_POS = [380, 80]
CENTER_POS, LEFT_POS, RIGHT_POS = [0, -234], [-470, -234], [470, -234]


def anchored_at(anchor, position, size):
    return {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": position, "sizeDelta": size}


def flask_positions(count):
    # Flask 0 in the middle, the next one waiting on the right, the one before on the left.
    return [CENTER_POS, RIGHT_POS, LEFT_POS][:count]


def play_background():
    anim = animated("GameMain", "BackgroundPanel",
                    [("GameMain", c) for c in ("ShadowHideWait", "ShadowShow", "ShadowShowWait", "ShadowHide")])
    return panel("BackgroundPanel", CANVAS,
                 image("BgTop", (315, 840, 630, 560), "GameBg/GameTopBg", raycast=True),
                 image("BgBottom", (315, 280, 630, 560), "GameBg/GameBottomBg", raycast=True),
                 image("BgPartition", (315, 560, 630, 16), "GameUI/GamePartitionLine"),
                 anim=anim)


def flask_image(suffix, position, fill, fill_row):
    return panel("FlaskImageObject" + suffix, None,
                 image("FlaskFill" + suffix, None, "GameFlask/" + fill_row, local=(0, 0, 96, 124),
                       image_props={"type": "Filled", "fillMethod": "Vertical", "fillOrigin": 0,
                                    "fillAmount": fill}),
                 image("FlaskBottle" + suffix, None, "GameFlask/Flask_Bottle", local=(0, 0, 96, 124)),
                 local=(0, 0, 96, 124), transform=anchored_at(FLASK_ANCHOR, position, [96, 124]))


def flask_text(suffix, position, number):
    return panel("FlaskTextObject" + suffix, None,
                 label("FlaskNumber" + suffix, None, number, 20, UMBER, local=(0, -24, 84, 28)),
                 local=(0, 0, 96, 124), transform=anchored_at(FLASK_ANCHOR, position, [96, 124]))


def play_top(tutorial):
    """The scene on the counter: Mirelle, the pot, the thrown ingredients, the bottle and the flasks."""
    character = panel("CharacterPanel", (505, 780, 230, 320),
                      image("CharacterShadow", (505, 624, 180, 28), "GameCharacter/InfoShadow"),
                      image("CharacterImage", (505, 780, 230, 320), "GameCharacter/Mirelle_00"),
                      anim=None if tutorial else animated(
                          "GameMain", "CharacterPanel", [("GameMain", "Mirelle_Wait"), ("GameMain", "Mirelle_Throw")]))
    pot_children = [image("PotBottom", (130, 736, 210, 60), "GameCharacter/PotBottom")]
    if not tutorial:
        # The bubbles loop on their own animator, under the pot's.
        pot_children.append(image("PotParticle", (130, 806, 150, 110), "UIEffect/ParticlePotEffect_000",
                                  extra=animated("GameMain", "PotParticle", [("GameMain", "Pot_Particle")])))
    pot_bottom = panel("PotBottomPanel", (130, 770, 230, 200), *pot_children,
                       anim=None if tutorial else animated("GameMain", "PotBottomPanel",
                                                           [("GameMain", "PotBottomPanel")]))
    pot_top = panel("PotTopPanel", (130, 676, 230, 124), image("PotTop", (130, 676, 230, 124), "GameCharacter/PotTop"))
    # The bottle turns about its lower left when it pours; the stream is code-coloured.
    bottle_children = [image("ShotBottle", (404, 772, 72, 88), "GameUI/Shot_Bottle", pivot=(0.2, 0.2),
                             extra=[] if tutorial else animated("GameMain", "ShotBottle",
                                                                [("GameMain", "ShotBottlePanel")]))]
    if not tutorial:
        bottle_children.append(image("PotionEffect", (334, 752, 40, 48), "UIEffect/WaterShotEffect_000",
                                     colour=WHITE, enabled=False))
    bottle = panel("ShotBottlePanel", (404, 772, 72, 88), *bottle_children,
                   anim=None if tutorial else animated("GameMain", "ShotBottlePanel",
                                                       [("GameMain", "Bottle_Wait"), ("GameMain", "Bottle_Shot")]))
    children = [image("BottomBarImagePanel", (315, 596, 630, 52), "GameUI/BottomBarBg"), character, pot_bottom]
    if tutorial:
        children += [pot_top, bottle, flask_image("", CENTER_POS, 0.6, "FlaskFill_01")]
    else:
        for k in range(40):
            children.append(image(f"Object_{k:02d}", None, "GameUI/ObjectThrow_00", enabled=False,
                                  local=(0, 0, 56, 56), transform=anchored_at(THROW_ANCHOR, START_POS, [56, 56])))
        children += [pot_top, bottle]
        for k, position in enumerate(flask_positions(3)):
            children.append(flask_image(f"_{k:02d}", position, 0, "FlaskFill_00"))
    return panel("GameTopImagePanel", CANVAS, *children, anim=still())


BAR_RECT = (315, 360, 400, 64)  # in bar units, drawn at 1.5 times


def timing_bar(tutorial):
    """The board of three zones and the sweeping marker, drawn in bar units at 1.5 times."""
    # The code shuffles the zones at every request; the still copy shows green, red, blue.
    zones = ["ObjectBarBg_01", "ObjectBarBg_00", "ObjectBarBg_02"] if tutorial else ["ObjectBarBg_00", "ObjectBarBg_01", "ObjectBarBg_02"]
    board = panel("TimingBarBgPanel", BAR_RECT,
                  image("TimingBarBg", None, "GameUI/ObjectBarBoard", local=(0, 0, 400, 64)),
                  *[image(f"ObjectBg_{k:02d}", None, "GameUI/" + zones[k], local=(x, 0, 128, 32))
                    for k, x in enumerate((-128, 0, 128))],
                  *[image(f"CriticalZone_{k:02d}", None, "GameUI/GameTile_White", colour=alpha(WHITE, 0.65),
                          local=(x, 0, 8, 32)) for k, x in enumerate((-128, 0, 128))],
                  scale=[1.5, 1.5, 1])
    marker = panel("TimingBarPanel", BAR_RECT,
                   image("FeverTimingBarFg", None, "GameUI/ObjectBarFg", enabled=False, local=(0, 0, 384, 32)),
                   Node("TimingBar", None,
                        panel("FillArea", None,
                              image("Fill", None, "GameUI/Empty", colour=CLEAR,
                                    local=(0, 0, 0, 0), transform={"anchorMin": [0, 0], "anchorMax": [0.5, 1],
                                                                   "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}),
                              local=(0, 0, 0, 0), transform={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                             "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}),
                        image("SliderFg", None, "GameUI/ObjectBarHandle",
                              local=(0, 0, 16, 52), transform={"anchorMin": [0.5, 0], "anchorMax": [0.5, 1],
                                                               "sizeDelta": [16, 20], "anchoredPosition": [0, 0]}),
                        local=(0, 0, 384, 32),
                        components=[
                            {"type": "Slider", "properties": {
                                "interactable": False, "transition": "None", "direction": "LeftToRight",
                                "minValue": 0, "maxValue": 1, "value": 0.5,
                                "fillRect": "@Fill", "handleRect": "@SliderFg"}},
                            {"type": "UISliderControl", "properties": {
                                "Background": "@TimingBarBg", "FillArea": "@FillArea", "Fill": "@Fill",
                                "Foreground": "@SliderFg"}}],
                        kinds={"UISlider"}),
                   scale=[1.5, 1.5, 1])
    return board, marker


def play_bottom(tutorial):
    children = []
    if not tutorial:
        children.append(panel("LightImagePanel", (315, 360, 660, 200),
                              image("LightRed", (315, 360, 660, 200), "GameUI/LightBg", colour=alpha(POTION_RED, 0)),
                              image("LightBlue", (315, 360, 660, 200), "GameUI/LightBg", colour=alpha(SKYBLUE, 0)),
                              anim=animated("GameMain", "LightImagePanel",
                                            [("GameMain", c) for c in ("LightRedWait", "LightRedShow",
                                                                       "LightBlueWait", "LightBlueShow")])))
    children.append(image("MessageBalloon", (315, 478, 176, 116), "GameUI/MessageBalloon",
                          image("ObjectIcon", (315, 484, 76, 76), "GameUI/ObjectUI_00")))
    board, marker = timing_bar(tutorial)
    children += [board, marker,
                 panel("FeverBarPanel", (315, 262, 540, 40),
                       image("FeverBarBg", (315, 262, 540, 40), "GameUI/FeverBarBg"),
                       image("FeverBarFg", (337, 262, 496, 24), "GameUI/FeverBarFg_Normal",
                             image_props={"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0,
                                          "fillAmount": 0.35 if tutorial else 0}))]
    if not tutorial:
        # Last, over the whole lower half: every tap there is a tap of the game.
        children.append(button("TouchButton", (315, 280, 630, 560), "GameUI/Empty", colour=CLEAR, ability="Press"))
    return panel("GameBottomImagePanel", (315, 280, 630, 560), *children)


def play_images(tutorial):
    return group("Images",
                 play_top(tutorial),
                 panel("TimeBarPanel", (315, 594, 600, 36),
                       image("TimeBarBg", (315, 594, 600, 36), "GameUI/TimeBarBg"),
                       image("TimeBarFg", (333, 594, 548, 20), "GameUI/TimeBarFg",
                             image_props={"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0,
                                          "fillAmount": 0.7 if tutorial else 1})),
                 play_bottom(tutorial),
                 panel("HintBtnPanel", (574, 1060, 84, 84),
                       button("ShowHintButton", (574, 1060, 84, 84), "GameUI/Show_Enable")),
                 button("PauseButton", (56, 1060, 84, 84), "GameUI/PauseButton"))


def play_texts(tutorial):
    score = panel("ScoreTextPanel", (315, 1040, 360, 120),
                  label("CurrentScore", (315, 1068, 360, 64), "12,350", 52, effects=[outline(), shadow()]),
                  label("RecordRank", (236, 1012, 124, 36), "#3" if tutorial else "4th", 28, YELLOW,
                        effects=[outline()], align="MiddleRight"),
                  label("NextScore", (392, 1012, 180, 36), "15,000", 26, RED_DOWN, effects=[outline()],
                        align="MiddleLeft"))
    hint = panel("HintCountPanel", (574, 1004, 92, 30),
                 label("HintCountText", (574, 1004, 92, 30), "1 / 1", 24, effects=[outline()]))
    children = [score, hint]
    if not tutorial:
        children += [
            panel("ComboPanel", (315, 196, 460, 76),
                  label("ComboText", (315, 196, 460, 76), "12 Combo", 60,
                        effects=[vertical_gradient(NORMAL_DOWN, NORMAL_TOP), outline(), shadow()]),
                  anim=still()),
            panel("TimeCountTextPanel", (492, 478, 150, 116),
                  label("TimeCountText", (492, 478, 150, 116), "3", 88, effects=[outline(4), shadow()]),
                  anim=animated("GameMain", "TimeCountTextPanel",
                                [("GameMain", "TimeCountTextWait"), ("GameMain", "TimeCountTextShow")])),
            panel("NewHighScorePanel", (315, 912, 420, 72),
                  label("NewHighScoreText", (315, 912, 420, 72), "SPEED UP!!", 44,
                        effects=[vertical_gradient(SKYBLUE, WHITE), outline(4), shadow()]),
                  anim=animated("GameMain", "NewHighScorePanel",
                                [("GameMain", "NewRecordTextWait"), ("GameMain", "NewRecordTextShow")])),
            label("CurrentTime", (588, 594, 56, 28), "30", 20, effects=[outline()], enabled=False),
        ]
    flasks = ([flask_text("", CENTER_POS, "No.3")] if tutorial else
              [flask_text(f"_{k:02d}", p, f"No.{k + 1}") for k, p in enumerate(flask_positions(3))])
    return group("Texts", group("GameTextPanel", *children), group("BottomBarTextPanel", *flasks))


def game_main():
    root = Node("GameMain__VG", CANVAS, play_background(), play_images(False), play_texts(False))
    write_template("GameMain", root, {"sortingOrder": ORDER["GameMain"]})


TUTORIAL_TEXTS = [
    "▲\nCurrent Score & Rank",
    "▲\nITEMS",
    "▲\nPAUSE",
    "▲\nPress <color=#FF0000FF>[Touch]</color> button, while the block is going through "
    "<color=#0CFF00FF>[The Color Tile]</color> matched to the item.\n▼",
    "REMAINING HP\n▼",
]


def game_tutorial():
    ink = INK
    shadows = [((315, 1114, 630, 12), 0.72), ((116, 1047, 37, 122), 0.72), ((511, 1047, 33, 122), 0.72),
               ((315, 801, 630, 370), 0.72), ((315, 557, 630, 30), 0.72), ((315, 268, 630, 76), 0.72),
               ((315, 115, 630, 230), 0.45)]
    marks = [(315, 1046, 372, 116), (574, 1045, 100, 122), (56, 1060, 100, 100), (315, 594, 616, 48)]
    messages = [((315, 948, 330, 80), None), ((560, 944, 140, 80), None), ((72, 966, 140, 80), None),
                ((270, 130, 500, 200), (20, 24)), ((160, 660, 250, 80), None)]
    root = Node(
        "GameTutorial__VG", CANVAS,
        play_background(), play_images(True), play_texts(True),
        group("ShadowImagePanel", *[image(f"Shadow_{k:02d}", r, "GameUI/GameTile_Black", colour=alpha(ink, a))
                                    for k, (r, a) in enumerate(shadows)]),
        group("TutorialImages", *[image(f"TutorialMark_{k:02d}", r, "GameUI/TutorialFocusLine")
                                  for k, r in enumerate(marks)]),
        group("TutorialTexts", *[
            label(f"TutorialMessage_{k:02d}", r, TUTORIAL_TEXTS[k], 24 if best else 26, effects=[outline()],
                  wrap=bool(best), best=best) for k, (r, best) in enumerate(messages)]),
        button("BackButton", (572, 64, 96, 96), "GameUI/BackButton"))
    # The still copy has no animations of its own; its background shares the play screen's.
    write_template("GameTutorial", root, {"sortingOrder": ORDER["GameTutorial"]})


# ---- title, options and popups ------------------------------------------------------------------------


def game_title():
    icons = [("OptionButton", 135), ("RankingButton", 255), ("TutorialButton", 375), ("MoreGameButton", 495)]
    root = Node(
        "GameTitle__VG", CANVAS,
        group("Images",
              image("Background", CANVAS, "GameBg/TitleBg", raycast=True),
              image("Character", (315, 560, 420, 460), "GameTitle/TitleCharacter"),
              image("TitleLogo", (315, 900, 540, 260), "GameTitle/TitleLogo_US"),
              button("StartButton", (315, 250, 380, 100), "GameTitle/H099Button"),
              *[button(name, (x, 110, 96, 96), "GameTitle/" + name) for name, x in icons]),
        group("Texts",
              panel("StartBtnPanel", (315, 252, 330, 64),
                    caption("StartBtnText", (315, 252, 330, 64), "Game Start", 40, (28, 40)))))
    write_template("GameTitle", root, {"sortingOrder": ORDER["GameTitle"]})


def game_option():
    sound_row = lambda kind, y: panel(kind + "ImagePanel", (430, y, 180, 76),
                                      button(kind + "Button", (430, y, 180, 76), "GameUI/H150Button", colour=SOUND_ON))
    sound_texts = lambda kind, y, name: panel(
        kind + "TextPanel", (315, y, 500, 76),
        label(kind + "Name", (200, y, 200, 60), name, 36, UMBER, align="MiddleLeft"),
        panel(kind + "BtnPanel", (430, y + 2, 150, 56),
              caption(kind + "BtnText", (430, y + 2, 150, 56), "ON", 34, None)))
    root = Node(
        "GameOption__VG", CANVAS,
        panel("Background", CANVAS,
              image("BgImageA", CANVAS, "GameBg/TitleBg", colour=SHADOW_45, raycast=True),
              image("BgImageB", (315, 540, 560, 920), "GameUI/PanelBg20A")),
        group("Images",
              image("WaveImage", (315, 968, 540, 96), "GameUI/WaveImage"),
              sound_row("BGM", 840), sound_row("SFX", 730),
              panel("LanguagePanel", (315, 620, 446, 76),
                    button("LeftButton", (130, 620, 76, 76), "GameUI/H150Button", colour=YELLOW),
                    button("RightButton", (500, 620, 76, 76), "GameUI/H150Button", colour=YELLOW)),
              image("BannerFrame", (315, 370, 524, 204), "GameUI/PanelBg10A"),
              button("BannerImage", (315, 370, 500, 180), "GameBanner/OptionBanner_01"),
              button("MailToButton", (315, 190, 240, 84), "GameUI/MailToButton"),
              button("BackButton", (62, 1058, 84, 84), "GameUI/BackButton"),
              placeholder("UIButton", 5), placeholder("UIButton", 6), placeholder("UIImage", 3)),
        group("Texts",
              title("TitleText", (315, 970, 440, 64), "· Options ·"),
              sound_texts("BGM", 840, "BGM"), sound_texts("SFX", 730, "SFX"),
              label("LanguageText", (315, 620, 280, 64), "English", 40, UMBER),
              label("LeftArrow", (130, 620, 60, 60), "◀", 36, effects=[outline()]),
              label("RightArrow", (500, 620, 60, 60), "▶", 36, effects=[outline()]),
              panel("MoreGamesPanel", (315, 520, 460, 50),
                    label("MoreGames", (315, 520, 460, 50), "· More Games ·", 32, UMBER)),
              placeholder("UILabel", 5), placeholder("UILabel", 6),
              placeholder("UIPanel", 7), placeholder("UIPanel", 8)))
    write_template("GameOption", root, {"sortingOrder": ORDER["GameOption"]})


def popup_line(name, x, y, mirrored):
    return image(name, (x, y, 190, 14), "GameUI/PopupLine", scale=[-1, 1, 1] if mirrored else None)


def game_popup():
    root = Node(
        "GamePopup__VG", CANVAS,
        group("Images",
              panel("WindowImagePanel", (315, 590, 560, 540),
                    image("WindowImage", (315, 590, 560, 540), "GameUI/PopupWindow"),
                    popup_line("PopupTopLineA", 200, 822, False), popup_line("PopupTopLineB", 430, 822, True),
                    popup_line("PopupBottomLineA", 200, 540, False), popup_line("PopupBottomLineB", 430, 540, True),
                    # Stacked: the code hides Cancel and never moves Confirm.
                    button("ConfirmButton", (315, 476, 320, 88), "GameUI/PopupButton", colour=YELLOW),
                    button("CancelButton", (315, 386, 320, 76), "GameUI/PopupButton", colour=SKYBLUE))),
        group("Texts",
              panel("WindowTextPanel", (315, 676, 500, 220),
                    label("PopupMessage", (315, 676, 500, 220), "Do you want to Quit?", 30, UMBER, wrap=True,
                          best=(22, 30))),
              panel("ConfirmBtnPanel", (315, 478, 280, 60), caption("ConfirmBtnText", (315, 478, 280, 60), "Confirm")),
              panel("CancelBtnPanel", (315, 388, 280, 54), caption("CancelBtnText", (315, 388, 280, 54), "Cancel"))))
    write_template("GamePopup", root, {"sortingOrder": ORDER["GamePopup"]}, popping_in())


def pause_popup():
    root = Node(
        "PausePopup__VG", CANVAS,
        group("Images",
              panel("WindowPanel", (315, 600, 500, 420),
                    image("WindowImage", (315, 600, 500, 420), "GameUI/PopupWindow"),
                    button("ContinueButton", (315, 626, 340, 92), "GameUI/PopupButton", colour=YELLOW),
                    button("ExitButton", (315, 506, 340, 92), "GameUI/PopupButton", colour=SKYBLUE))),
        group("Texts",
              title("WindowTitle", (315, 746, 400, 64), "Pause"),
              panel("ContinueBtnPanel", (315, 628, 300, 60),
                    caption("ContinueBtnText", (315, 628, 300, 60), "Continue")),
              panel("ExitBtnPanel", (315, 508, 300, 60), caption("ExitBtnText", (315, 508, 300, 60), "Main Menu"))))
    write_template("PausePopup", root, {"sortingOrder": ORDER["PausePopup"]}, popping_in())


def game_start():
    root = Node(
        "GameStart__VG", CANVAS,
        panel("Images", (315, 620, 520, 300),
              image("GameImage", (315, 620, 520, 260), "GameStartEnd/GameStart_00"),
              anim=animated("GameStart", "Images", [("GameStart", "GameStart_Wait"), ("GameStart", "GameStart_Begin")])))
    write_template("GameStart", root, {"sortingOrder": ORDER["GameStart"]})


def game_end():
    root = Node(
        "GameEnd__VG", CANVAS,
        panel("Root", CANVAS,
              group("Images",
                    panel("AnimationImagePanel", (315, 700, 520, 300),
                          image("EndImage", (315, 700, 520, 300), "GameStartEnd/GameEnd_00")),
                    panel("ButtonImagePanel", (315, 426, 360, 220),
                          button("ContinueButton", (315, 480, 340, 96), "GameUI/ContineAdsIcon"),
                          button("ExitButton", (315, 372, 340, 84), "GameUI/PopupButton", colour=SKYBLUE))),
              group("Texts",
                    panel("AnimationTextPanel", (315, 700, 520, 300)),
                    panel("ButtonTextPanel", (315, 426, 360, 220),
                          panel("ContinueBtnPanel", (355, 482, 220, 60),
                                caption("ContinueBtnText", (355, 482, 220, 60), "Continue")),
                          panel("ExitBtnPanel", (315, 374, 300, 56),
                                caption("ExitBtnText", (315, 374, 300, 56), "Exit")))),
              anim=animated("GameEnd", "Root", [("GameEnd", "GameEnd_Wait"), ("GameEnd", "GameEnd_Begin")])))
    write_template("GameEnd", root, {"sortingOrder": ORDER["GameEnd"]})


# ---- result screen --------------------------------------------------------------------------------------

RECORD_ROWS = 9
ITEM = (520, 60)
START_TOP, TOP_BOTTOM = 4, 2


def row_y(k):
    return -(START_TOP + ITEM[1] / 2 + (ITEM[1] + 2 * TOP_BOTTOM) * k)


def result_row(kind, k, list_path):
    """One recycled line of a record list, placed where the list puts item k."""
    name = f"{kind}Row_{k:02d}"
    path = list_path + "/" + name
    if kind == "Image":
        children = [image("ListBg", None, "GameUI/RecordListBg", local=(0, 0, 520, 60)),
                    image("ListPartition", None, "GameUI/RecordPartitionLine", local=(0, -31, 500, 4)),
                    image("ListSelect", None, "GameUI/SelectRecord", enabled=k == 0, local=(0, 0, 520, 60))]
        fields = {"_listBg": path + "/ListBg", "_listPartition": path + "/ListPartition",
                  "_listSelect": path + "/ListSelect"}
    else:
        children = [label("RecordRank", None, str(k + 1), 28, UMBER, local=(-225, 0, 60, 44)),
                    label("RecordScore", None, f"{12350 - 1150 * k:,}", 30, UMBER, align="MiddleRight",
                          local=(-50, 0, 250, 44)),
                    label("RecordTime", None, f"26/01/{k + 1:02d} 09:{10 + 3 * k:02d}", 22, OAK,
                          align="MiddleRight", local=(165, 0, 176, 40))]
        fields = {"_recordRank": path + "/RecordRank", "_recordScore": path + "/RecordScore",
                  "_recordTime": path + "/RecordTime"}
    fields = {"_parent": list_path, "_size": list(ITEM), **fields}
    return Node(name, None, *children, local=(0, 0, *ITEM),
                transform={"anchoredPosition": [0, row_y(k)], "sizeDelta": list(ITEM)},
                components=[{"type": "GameResult__VG__MyRecordList" + kind, "properties": fields}])


def result_list(kind, content_path):
    name = "Scroll" + kind + "Panel"
    path = content_path + "/" + name
    settings = {"_contents": content_path, "_viewport": content_path.rsplit("/", 1)[0],
                "_scrollRect": content_path.rsplit("/", 1)[0], "_owner": "",
                "_displayLineCount": 7, "_itemCount": 0, "_perLineCount": 1, "_isAlignCenterScroll": False,
                "_isLeftRigthScroll": False, "_itemSize": list(ITEM), "_leftRightEmptySpace": 0,
                "_topBottomEmptySpace": TOP_BOTTOM, "_startLeftSpace": 0, "_startTopSpace": START_TOP}
    return panel(name, None, *[result_row(kind, k, path) for k in range(RECORD_ROWS)],
                 local=(0, 0, 520, 0),
                 transform={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                            "sizeDelta": [520, 0], "anchoredPosition": [0, 0]},
                 extra=[{"type": "ScrollGrowItems", "properties": settings}])


def game_result():
    content = "Root/Images/ScrollView/Content"
    height = 2 * START_TOP + ITEM[1] * RECORD_ROWS + 2 * TOP_BOTTOM * (RECORD_ROWS - 1)
    # Both lists live in one content, so a line's images and texts scroll together.
    scroll = panel("ScrollView", (315, 410, 520, 448),
                   panel("Content", None, result_list("Image", content), result_list("Text", content),
                         local=(0, 0, 520, height),
                         transform={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                    "sizeDelta": [520, height], "anchoredPosition": [0, 0]}),
                   extra=[{"type": "Image", "properties": {"color": CLEAR, "raycastTarget": True}},
                          {"type": "RectMask2D"},
                          {"type": "ScrollRect", "properties": {
                              "content": content, "viewport": "Root/Images/ScrollView", "horizontal": False,
                              "vertical": True, "movementType": "Clamped"}}])
    root = Node(
        "GameResult__VG", CANVAS,
        panel("Root", CANVAS,
              group("Images",
                    image("Background", CANVAS, "GameBg/TitleBg", raycast=True),
                    panel("TitlePanel", (315, 1010, 520, 110),
                          image("TitleBoard", (315, 1010, 520, 110), "GameUI/ResultLabel")),
                    image("ScoreBoard", (315, 840, 540, 200), "GameUI/ScoreBoardBg"),
                    image("NewRecordIcon", (520, 900, 140, 90), "GameUI/NewRecordIcon"),
                    image("ScrollBg", (315, 410, 560, 500), "GameUI/RecordBoard"),
                    scroll,
                    button("ConfirmButton", (315, 88, 340, 92), "GameUI/PopupButton", colour=YELLOW)),
              group("Texts",
                    title("TitleText", (315, 1014, 420, 64), "RESULT"),
                    panel("ScoreTextPanel", (315, 842, 480, 100),
                          label("CurrentScore", (315, 842, 480, 100), "12,350", 80, best=(56, 80),
                                effects=[vertical_gradient(NORMAL_DOWN, NORMAL_TOP), outline(), shadow()])),
                    panel("NewRecordTextPanel", (315, 764, 440, 40),
                          label("NewRecordText", (315, 764, 440, 40), "NEW RECORD!!", 30, POTION_RED,
                                effects=[outline()])),
                    label("MyScoreListText", (315, 694, 480, 48), "My Score Records", 32, effects=[outline()]),
                    panel("ConfirmBtnPanel", (315, 90, 300, 60),
                          caption("ConfirmBtnText", (315, 90, 300, 60), "Main Menu"))),
              anim=animated("GameResult", "Root", [("GameResult", "NewRecordMove")])))
    write_template("GameResult", root, {
        "sortingOrder": ORDER["GameResult"],
        "MyRecordListImage": content + "/ScrollImagePanel",
        "MyRecordListText": content + "/ScrollTextPanel"})


# ---- clips and controllers ------------------------------------------------------------------------------

BG = ("BgTop", "BgBottom", "BgPartition")


def tint(paths, keys):
    return [curve(p, "color." + c, keys) for p in paths for c in "rgb"]


def scale(path, keys):
    return [curve(path, "scale.x", keys), curve(path, "scale.y", keys)]


def clips_and_controllers():
    main = "GameMain"
    # Fever: the background darkens to ShadowPer45 and back.
    dark = SHADOW_45[0]
    write_clip(main, "ShadowShow", 0.25, tint(BG, ease_out(0, 0.25, 1, dark)))
    write_clip(main, "ShadowShowWait", 1.2, tint(BG, [[0, dark]]), loop=True)
    write_clip(main, "ShadowHide", 0.25, tint(BG, ease_out(0, 0.25, dark, 1)))
    write_clip(main, "ShadowHideWait", 1.2, tint(BG, [[0, 1]]), loop=True)
    write_controller(main, "BackgroundPanel",
                     [("ShadowHideWait", (main, "ShadowHideWait"), None), ("ShadowShow", (main, "ShadowShow"), None),
                      ("ShadowShowWait", (main, "ShadowShowWait"), None), ("ShadowHide", (main, "ShadowHide"), None)],
                     parameters=[{"name": "Shadow", "type": "bool", "default": False}],
                     transitions=[on_bool("ShadowHideWait", "ShadowShow", "Shadow", True),
                                  at_end("ShadowShow", "ShadowShowWait"),
                                  on_bool("ShadowShowWait", "ShadowHide", "Shadow", False),
                                  at_end("ShadowHide", "ShadowHideWait")])

    # A failure flashes the bar red, a speed-up blue.
    lights = ("LightRed", "LightBlue")
    for colour, path in (("Red", "LightRed"), ("Blue", "LightBlue")):
        write_clip(main, f"Light{colour}Show", 0.30,
                   [curve(path, "color.a", [[0, 0], [0.06, 0.9], [0.30, 0]])])
        write_clip(main, f"Light{colour}Wait", 1.2, [hold(p, "color.a", 0) for p in lights], loop=True)
    waits = ("LightRedWait", "LightBlueWait")
    write_controller(main, "LightImagePanel",
                     [(s, (main, s), None) for s in ("LightRedWait", "LightRedShow", "LightBlueWait", "LightBlueShow")],
                     parameters=[{"name": "Red", "type": "trigger"}, {"name": "Blue", "type": "trigger"}],
                     transitions=[t for w in waits for t in (on_trigger(w, "LightRedShow", "Red"),
                                                            on_trigger(w, "LightBlueShow", "Blue"))]
                     + [at_end("LightRedShow", "LightRedWait"), at_end("LightBlueShow", "LightBlueWait")])

    # Mirelle winds up, lets go at 0.18 (event 0) and may show the next request at 0.40 (event 1).
    write_clip(main, "Mirelle_Wait", 2.0,
               [curve("CharacterImage", "sprite", [[0, "Mirelle_00"]]),
                curve("CharacterImage", "anchoredPosition.y", loop_wave(2.0, 0, 3))], loop=True)
    write_clip(main, "Mirelle_Throw", 0.50,
               [curve("CharacterImage", "sprite", [[0, "Mirelle_01"], [0.18, "Mirelle_02"], [0.40, "Mirelle_00"]]),
                hold("CharacterImage", "anchoredPosition.y", 0)],
               events=[(0.18, 0), (0.40, 1)])
    write_triggered(main, "CharacterPanel", main, "Mirelle_Wait", "Mirelle_Throw", "Throw")

    # The bottle pours into the flask: the stream shows from the first frame (the code
    # fires "Shot" until it does), the shot lands at 0.25 (event 0), the stream stops at 0.45.
    frames = 19
    stream = [[round(0.45 * i / frames, 4), f"WaterShotEffect_{i:03d}"] for i in range(frames)]
    write_clip(main, "Bottle_Shot", 0.50,
               [curve("PotionEffect", "enabled", [[0, 1], [0.45, 0]], "constant"),
                curve("PotionEffect", "sprite", stream),
                curve("ShotBottle", "rotation.z", ease_out(0, 0.12, 0, 80) + [[0.38, 80], [0.50, 0]]),
                *scale("ShotBottle", [[0, 1]])],
               events=[(0.25, 0)])
    write_clip(main, "Bottle_Wait", 1.6,
               [hold("ShotBottle", "rotation.z", 0), *scale("ShotBottle", pulse(1.6))], loop=True)
    write_triggered(main, "ShotBottlePanel", main, "Bottle_Wait", "Bottle_Shot", "Shot", speed="Speed",
                    parameters=[{"name": "Speed", "type": "float", "default": 1}])
    # The bottle's own bob on its hook (its pivot is at its lower left: 21.6, 26.4 below its centre).
    write_clip(main, "ShotBottlePanel", 1.2, [curve("", "anchoredPosition.y", loop_wave(1.2, -26.4, 2))], loop=True)
    write_controller(main, "ShotBottle", [("ShotBottlePanel", (main, "ShotBottlePanel"), None)])

    # The brew simmers; its bubbles are a flipbook of 15 frames.
    write_clip(main, "PotBottomPanel", 2.0,
               [curve("PotBottom", "scale.y", pulse(2.0)),
                curve("PotParticle", "anchoredPosition.y", loop_wave(2.0, 36, 3))], loop=True)
    write_controller(main, "PotBottomPanel", [("PotBottomPanel", (main, "PotBottomPanel"), None)])
    write_clip(main, "Pot_Particle", 1.0,
               [curve("", "sprite", [[round(i / 15, 4), f"ParticlePotEffect_{i:03d}"] for i in range(15)])], loop=True)
    write_controller(main, "PotParticle", [("Pot_Particle", (main, "Pot_Particle"), None)])

    # One count step: the number punches in and fades from 0.75.
    write_clip(main, "TimeCountTextShow", 1.00,
               [*scale("TimeCountText", ease_out(0, 0.18, 1.5, 1)),
                curve("TimeCountText", "color.a", [[0, 1], [0.75, 1], [1.0, 0]])])
    write_clip(main, "TimeCountTextWait", 1.2,
               [hold("TimeCountText", "color.a", 0), *scale("TimeCountText", [[0, 1]])], loop=True)
    write_triggered(main, "TimeCountTextPanel", main, "TimeCountTextWait", "TimeCountTextShow", "Show")

    # "SPEED UP!!" slides in from the left and fades from 0.80.
    write_clip(main, "NewRecordTextShow", 1.00,
               [curve("", "anchoredPosition.x", ease_out(0, 0.18, -420, 0)),
                curve("NewHighScoreText", "color.a", [[0, 1], [0.80, 1], [1.0, 0]])])
    write_clip(main, "NewRecordTextWait", 1.2,
               [hold("", "anchoredPosition.x", 0), hold("NewHighScoreText", "color.a", 0)], loop=True)
    write_triggered(main, "NewHighScorePanel", main, "NewRecordTextWait", "NewRecordTextShow", "Show")

    write_controller(*STILL, [("Still", None, None)])
    # Popups grow from 0.86 past 1.04 to 1 in 0.22 s and fade in over the first 0.10 s.
    grow = eased((0, 0.15, 0.86, 1.04, "out"), (0.15, 0.22, 1.04, 1, "out"))
    write_controller(*POPUP_IN, [("PopupIn", {"length": 0.22, "loop": False, "curves": [
        *scale("", grow), curve("", "alpha", [[0, 0], [0.10, 1]])]}, None)])

    # "READY?" drops in with a small overshoot; at 0.90 the event turns it into "GO!", which punches in.
    start = "GameStart"
    write_clip(start, "GameStart_Begin", 1.60,
               [curve("GameImage", "anchoredPosition.y", eased((0, 0.26, 420, -42, "out"), (0.26, 0.35, -42, 0, "out"))),
                curve("GameImage", "color.a", [[0, 0], [0.10, 1]]),
                *scale("GameImage", [[0, 1], [0.90, 1]] + ease_out(0.90, 1.05, 1.3, 1))],
               events=[(0.90, 0)])
    write_clip(start, "GameStart_Wait", 1.2,
               [hold("GameImage", "color.a", 0), hold("GameImage", "anchoredPosition.y", 0),
                *scale("GameImage", [[0, 1]])], loop=True)
    write_triggered(start, "Images", start, "GameStart_Wait", "GameStart_Begin", "Show")

    # "TIME UP!" falls from 400 above its place, lands at 0.30 and bounces once by 0.50.
    end = "GameEnd"
    rest = 140  # its panel's place in the full-canvas group
    fall = "Images/AnimationImagePanel"
    write_clip(end, "GameEnd_Begin", 1.00,
               [curve(fall, "anchoredPosition.y",
                      eased((0, 0.30, rest + 400, rest, "in"), (0.30, 0.40, rest, rest + 36, "out"),
                            (0.40, 0.50, rest + 36, rest, "in")))])
    write_clip(end, "GameEnd_Wait", 1.6, [curve(fall, "anchoredPosition.y", loop_wave(1.6, rest, 3))], loop=True)
    write_triggered(end, "Root", end, "GameEnd_Wait", "GameEnd_Begin", "Show")

    # The new-best badge bobs and rocks.
    result = "GameResult"
    badge = "Images/NewRecordIcon"
    write_clip(result, "NewRecordMove", 1.2,
               [curve(badge, "anchoredPosition.y", loop_wave(1.2, 340, 6)),
                curve(badge, "rotation.z", loop_wave(1.2, 0, 4))], loop=True)
    write_controller(result, "Root", [("NewRecordMove", (result, "NewRecordMove"), None)])


if __name__ == "__main__":
    clips_and_controllers()
    for write in (game_title, game_main, game_option, game_tutorial, game_result, game_popup, game_end, game_start,
                  pause_popup):
        write()
