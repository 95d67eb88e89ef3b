"""What the screen writers share: the pack's paths, the palette, the element
tables read from screens/definitions, and the builders of template objects,
animation clips and animator controllers.

Rectangles are given as design-canvas rectangles (cx, cy, w, h: centre and
size, origin lower left, y up) and turned into anchored positions relative to
the parent when a template is written, so the numbers in the writers are the
ones of the layout document."""

import json
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
PACK = ROOT / "assets" / "pack"
VIEWGROUP = "R/ViewGroup_MiniGame/ViewGroup"
PREFABS = VIEWGROUP + "/Prefabs_ViewGroup"
CLIPS = VIEWGROUP + "/AnimationClips_ViewGroup"
CONTROLLERS = VIEWGROUP + "/AnimatorControllers_ViewGroup"
SPRITES = VIEWGROUP + "/Sprites_ViewGroup"

CANVAS = (315, 560, 630, 1120)


def sprite(row):
    """A sprite by its folder and row, e.g. sprite("GameUI/PopupButton")."""
    return SPRITES + "/" + row


# ---- palette ---------------------------------------------------------------------------------------


def rgb(hexcode, alpha=1.0):
    value = int(hexcode.lstrip("#"), 16)
    return [round(((value >> s) & 255) / 255, 4) for s in (16, 8, 0)] + [alpha]


def grey(level, alpha=1.0):
    return [level, level, level, alpha]


WHITE = rgb("#FFFFFF")
INK = rgb("#2B1D27")
UMBER = rgb("#5A3B2C")
OAK = rgb("#A8713F")
YELLOW = rgb("#FDC523")
SKYBLUE = rgb("#23E1FD")
SOUND_ON = rgb("#20DF68")
SOUND_OFF = rgb("#7F7F7F")
RED_DOWN = rgb("#FFF6EF")
POTION_RED = rgb("#FF7474")
NORMAL_TOP = rgb("#FDD602")
NORMAL_DOWN = rgb("#FA9500")
SHADOW_15 = grey(0.85)
SHADOW_45 = grey(0.55)
CLEAR = [1, 1, 1, 0]


def alpha(colour, a):
    return colour[:3] + [a]


# ---- element tables ---------------------------------------------------------------------------------

KINDS = ["UIPanel", "UIButton", "UIImage", "UILabel", "UISlider", "Animation"]
# The control each kind's objects carry, and the platform widgets it wraps.
CONTROL = {
    "UIPanel": "UIPanelControl",
    "UIButton": "UIButtonControl",
    "UIImage": "UIImageControl",
    "UILabel": "UILabelControl",
    "UISlider": "UISliderControl",
    "Animation": "Animation",
}


def element_rows(screen):
    """{kind: [row name or None for a position without a name]} of one screen, in row order."""
    text = (ROOT / "screens" / "definitions" / (screen + "Elements.def")).read_text()
    tables, current = {}, None
    for line in text.splitlines():
        header = re.match(r"\[table K::View::" + screen + r"(\w+)\]", line)
        if header:
            current = tables.setdefault(header.group(1), [])
            continue
        row = re.match(r"\|\s*(\d+)\s*\|\s*(?:`(\w+)`|-)", line)
        if row and current is not None:
            assert int(row.group(1)) == len(current), line
            current.append(row.group(2))
    return {kind: tables[kind] for kind in KINDS if kind in tables}


# ---- template objects -------------------------------------------------------------------------------


class Node:
    """One object of a template. `rect` is on the design canvas; `local` is
    (x, y, w, h) with the centre relative to the parent's centre, in the
    parent's units (for children of scaled objects). `transform` overrides
    the computed placement member by member."""

    def __init__(self, name, rect=None, *children, local=None, components=(), active=True, pivot=(0.5, 0.5),
                 scale=None, transform=None, kinds=()):
        self.name = name
        self.rect = rect
        self.local = local
        self.children = list(children)
        self.components = list(components)
        self.active = active
        self.pivot = pivot
        self.scale = scale
        self.transform = dict(transform or {})
        self.kinds = set(kinds)


def _placement(node, parent_centre, parent_scale):
    """The node's transform members, and its own centre and scale on the canvas.
    Every object is anchored at its parent's centre unless `transform` says
    otherwise; that reference point is the parent's centre whatever its pivot."""
    w, h = (node.rect or node.local)[2:]
    if node.local is not None:
        lx, ly = node.local[0], node.local[1]
        centre = (parent_centre[0] + lx * parent_scale, parent_centre[1] + ly * parent_scale)
    else:
        centre = (node.rect[0], node.rect[1])
        lx, ly = (centre[0] - parent_centre[0]) / parent_scale, (centre[1] - parent_centre[1]) / parent_scale
    px, py = node.pivot
    t = {}
    if node.pivot != (0.5, 0.5):
        t["pivot"] = list(node.pivot)
    t["sizeDelta"] = [w, h]
    t["anchoredPosition"] = [round(lx + (px - 0.5) * w, 3), round(ly + (py - 0.5) * h, 3)]
    scale = 1
    if node.scale is not None:
        t["scale"] = list(node.scale)
        scale = abs(node.scale[0])
    t.update(node.transform)
    return t, centre, parent_scale * scale


def _write_node(node, parent_centre, parent_scale):
    transform, centre, scale = _placement(node, parent_centre, parent_scale)
    out = {"name": node.name}
    if not node.active:
        out["active"] = False
    out["transform"] = transform
    if node.components:
        out["components"] = node.components
    if node.children:
        out["children"] = [_write_node(c, centre, scale) for c in node.children]
    return out


def walk(node, path=""):
    """(path from the template root, node) of every object below `node`."""
    for child in node.children:
        child_path = child.name if not path else path + "/" + child.name
        yield child_path, child
        yield from walk(child, child_path)


def find(root, name):
    found = [(p, n) for p, n in walk(root) if n.name == name]
    assert len(found) == 1, f"{root.name}: {len(found)} objects named {name}"
    return found[0]


def write_template(screen, root, shell_properties, root_components=()):
    """Writes R/.../Prefabs_ViewGroup/<screen>__VG.template.json: the root of the
    canvas's size with its canvas and the shell, whose control arrays list the
    objects of each element table in row order."""
    tables = element_rows(screen)
    arrays = {}
    for kind, rows in tables.items():
        paths = []
        for position, row in enumerate(rows):
            path, node = find(root, row if row is not None else placeholder_name(kind, position))
            assert kind in node.kinds, f"{screen}: {node.name} lacks the {kind} control"
            paths.append(path)
        arrays[kind + "Controls" if kind != "Animation" else "AnimationControls"] = paths
    for path, node in walk(root):
        for kind in node.kinds:
            assert kind in tables, f"{screen}: {node.name} carries a {kind} control the screen has no table of"
    _resolve_names(root, root)
    order = shell_properties["sortingOrder"]
    root.components = [
        {"type": "Canvas", "properties": {"renderMode": "Camera", "sortingOrder": order}},
        {"type": screen + "__VG", "properties": dict(shell_properties, **arrays)},
        *root_components,
    ]
    document = _write_node(root, (315, 560), 1)
    document["transform"] = {"sizeDelta": [630, 1120], "anchoredPosition": [315, 560]}
    _save(PREFABS + "/" + screen + "__VG.template.json", document)


def _resolve_names(root, node):
    """Object references written "@Name" become the path of the one object of that name."""
    def resolve(value):
        if isinstance(value, str) and value.startswith("@"):
            return find(root, value[1:])[0]
        if isinstance(value, dict):
            return {k: resolve(v) for k, v in value.items()}
        if isinstance(value, list):
            return [resolve(v) for v in value]
        return value
    node.components = [resolve(c) for c in node.components]
    for child in node.children:
        _resolve_names(root, child)


def _save(pack_path, document):
    file = PACK / pack_path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(_dumps(document) + "\n")


def _tidy(value):
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, float):
        return round(value, 6)
    if isinstance(value, dict):
        return {k: _tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_tidy(v) for v in value]
    return value


def _dumps(value, indent=0):
    """JSON with short arrays and small objects on one line, so the files read well."""
    if indent == 0:
        value = _tidy(value)
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 110 and not (isinstance(value, dict) and ("children" in value)):
        return flat
    pad = "  " * (indent + 1)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + _dumps(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * indent + "}"
    if isinstance(value, list):
        items = [pad + _dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + "  " * indent + "]"
    return flat


# ---- components ------------------------------------------------------------------------------------

# Buttons tint at once: normal White, pressed ShadowPer15, disabled SoundOff.
BUTTON_COLOURS = {"normal": WHITE, "highlighted": WHITE, "pressed": SHADOW_15, "selected": WHITE,
                  "disabled": SOUND_OFF, "fadeDuration": 0}
SLICED = {"H099Button", "BottomBarBg", "ContineAdsIcon", "FeverBarBg", "H150Button", "ObjectBarBg_00",
          "ObjectBarBg_01", "ObjectBarBg_02", "ObjectBarBoard", "PanelBg10A", "PanelBg20A", "PopupButton",
          "PopupWindow", "RecordBoard", "RecordListBg", "ScoreBoardBg", "SelectRecord", "TimeBarBg",
          "TutorialFocusLine"}


def image_widget(row=None, colour=None, raycast=False, enabled=True, **extra):
    props = {}
    if row:
        props["sprite"] = sprite(row)
        if row.split("/")[-1] in SLICED and "type" not in extra:
            props["type"] = "Sliced"
    if colour is not None:
        props["color"] = colour
    props["raycastTarget"] = raycast
    props.update(extra)
    out = {"type": "Image", "properties": props}
    if not enabled:
        out["enabled"] = False
    return out


def panel(name, rect=None, *children, anim=None, **kw):
    components = [{"type": "UIPanelControl"}]
    kinds = {"UIPanel"}
    if anim is not None:
        components += anim
        kinds.add("Animation")
    return Node(name, rect, *children, components=components + kw.pop("extra", []), kinds=kinds, **kw)


def image(name, rect=None, row=None, *children, colour=None, raycast=False, enabled=True, image_props=None,
          extra=(), **kw):
    widget = image_widget(row, colour, raycast, enabled, **(image_props or {}))
    return Node(name, rect, *children, components=[widget, {"type": "UIImageControl"}, *extra],
                kinds={"UIImage"}, **kw)


def button(name, rect=None, row=None, *children, colour=None, ability="Click", **kw):
    components = [
        image_widget(row, colour, raycast=True),
        {"type": "Button", "properties": {"transition": "ColorTint", "colors": BUTTON_COLOURS}},
        {"type": "UIButtonControl", "properties": {"ButtonAbility": ability}},
    ]
    return Node(name, rect, *children, components=components, kinds={"UIButton"}, **kw)


def text_widget(text, size, colour, align="MiddleCenter", wrap=False, best=None, enabled=True):
    props = {"text": text, "fontSize": size, "color": colour, "alignment": align, "richText": True,
             "horizontalOverflow": "Wrap" if wrap else "Overflow", "verticalOverflow": "Overflow",
             "raycastTarget": False}
    if best:
        props.update({"bestFit": True, "minSize": best[0], "maxSize": best[1]})
    out = {"type": "Text", "properties": props}
    if not enabled:
        out["enabled"] = False
    return out


def outline(distance=3):
    return {"type": "Outline", "properties": {"effectColor": INK, "effectDistance": [distance, distance]}}


def shadow():
    return {"type": "Shadow", "properties": {"effectColor": alpha(INK, 0.5), "effectDistance": [0, -4]}}


def vertical_gradient(bottom, top):
    return {"type": "Gradient", "properties": {
        "gradientType": "Vertical", "blendMode": "Multiply",
        "colorKeys": [{"color": bottom, "time": 0}, {"color": top, "time": 1}]}}


def label(name, rect, text, size, colour=WHITE, *, effects=(), align="MiddleCenter", wrap=False, best=None,
          enabled=True, **kw):
    components = [text_widget(text, size, colour, align, wrap, best, enabled), *effects,
                  {"type": "UILabelControl"}]
    return Node(name, rect, components=components, kinds={"UILabel"}, **kw)


# The type roles of the layout document.
def caption(name, rect, text, size=36, best=(26, 36), **kw):
    """A button caption: White with an outline, fitted."""
    return label(name, rect, text, size, WHITE, effects=[outline()], best=best, **kw)


def title(name, rect, text, **kw):
    return label(name, rect, text, 46, WHITE, effects=[outline(), shadow()], **kw)


def group(name, *children, rect=CANVAS, **kw):
    """A full-canvas panel of images or labels."""
    return panel(name, rect, *children, **kw)


def placeholder_name(kind, position):
    return f"Unused{kind[2:] if kind.startswith('UI') else kind}_{position:02d}"


def placeholder(kind, position):
    """An inactive object at a position of an element table that has no name."""
    name = placeholder_name(kind, position)
    make = {"UIPanel": lambda: panel(name, (315, 560, 10, 10)),
            "UIButton": lambda: button(name, (315, 560, 10, 10), "GameUI/Empty"),
            "UIImage": lambda: image(name, (315, 560, 10, 10), "GameUI/Empty"),
            "UILabel": lambda: label(name, (315, 560, 10, 10), "", 20)}[kind]
    node = make()
    node.active = False
    return node


# ---- animation --------------------------------------------------------------------------------------


def clip_path(table, row):
    return CLIPS + "/" + table + "/" + row


def controller_path(folder, name):
    return CONTROLLERS + "/" + folder + "/" + name


def animated(folder, controller, clips):
    """The components of an animated object: its animator on the controller, and
    the framework's wrapper naming the controller and its clips."""
    infos = [{"clip": clip_path(t, r), "ClipName": r} for t, r in clips]
    return [
        {"type": "Animator", "properties": {"controller": controller_path(folder, controller)}},
        {"type": "Animation", "properties": {"StoreControllerName": controller, "AnimationClipInfos": infos}},
    ]


def curve(path, prop, keys, interpolation=None):
    out = {"path": path, "property": prop} if path else {"property": prop}
    if interpolation:
        out["interpolation"] = interpolation
    out["keys"] = keys
    return out


def hold(path, prop, value):
    return curve(path, prop, [[0, value]])


def eased(*spans):
    """Keys of a curve made of eased spans (t0, t1, a, b, ease): "out" leaves with
    three times the span's average slope and arrives flat (cubic out), "in" the
    reverse (cubic in); each span starts where the one before ended."""
    keys = []
    for t0, t1, a, b, ease in spans:
        slope = 3 * (b - a) / (t1 - t0)
        leave, arrive = (slope, 0) if ease == "out" else (0, slope)
        if keys:
            assert keys[-1]["time"] == t0 and keys[-1]["value"] == a, "spans must join"
            keys[-1].update({"interpolation": "cubic", "outTangent": round(leave, 4)})
        else:
            keys.append({"time": t0, "value": a, "interpolation": "cubic", "outTangent": round(leave, 4)})
        keys.append({"time": t1, "value": b, "inTangent": round(arrive, 4)})
    return keys


def ease_out(t0, t1, a, b):
    return eased((t0, t1, a, b, "out"))


def loop_wave(length, base, amplitude, samples=8):
    """A smooth loop around base: one sine period of the given amplitude."""
    keys = []
    for i in range(samples + 1):
        t = length * i / samples
        keys.append([round(t, 4), round(base + amplitude * math.sin(2 * math.pi * i / samples), 4)])
    return keys


def pulse(length, low=1.0, high=1.03, samples=8):
    keys = []
    for i in range(samples + 1):
        t = length * i / samples
        keys.append([round(t, 4), round(low + (high - low) * (0.5 - 0.5 * math.cos(2 * math.pi * i / samples)), 4)])
    return keys


def write_clip(table, row, length, curves, loop=False, events=()):
    document = {"length": length, "loop": loop, "curves": curves}
    if events:
        document["events"] = [{"time": t, "function": "AnimationEvent", "argument": a} for t, a in events]
    _save(clip_path(table, row) + ".anim.json", document)


def write_controller(folder, name, states, parameters=(), transitions=(), default=None):
    """states: [(state name, (clip table, clip row), an inline clip or None, speed parameter or None)]."""
    document = {}
    if parameters:
        document["parameters"] = list(parameters)
    out_states = []
    for state, clip, speed in states:
        s = {"name": state}
        if isinstance(clip, dict):
            s["clip"] = clip
        elif clip:
            s["clip"] = clip_path(*clip)
        if speed:
            s["speedParameter"] = speed
        out_states.append(s)
    document["states"] = out_states
    if default:
        document["defaultState"] = default
    if transitions:
        document["transitions"] = list(transitions)
    _save(controller_path(folder, name) + ".controller.json", document)


def write_triggered(folder, name, table, wait, show, trigger, speed=None, parameters=()):
    """A controller that waits in `wait` until `trigger` is set, plays `show` once
    (its speed times the float parameter `speed`, when given) and waits again."""
    write_controller(folder, name, [(wait, (table, wait), None), (show, (table, show), speed)],
                     parameters=[{"name": trigger, "type": "trigger"}, *parameters],
                     transitions=[on_trigger(wait, show, trigger), at_end(show, wait)])


def on_trigger(source, target, trigger):
    return {"from": source, "to": target, "conditions": [{"parameter": trigger, "mode": "trigger"}]}


def on_bool(source, target, parameter, value):
    return {"from": source, "to": target,
            "conditions": [{"parameter": parameter, "mode": "true" if value else "false"}]}


def at_end(source, target):
    return {"from": source, "to": target, "hasExitTime": True, "exitTime": 1}
