"""Effect frames. The two clip-driven sprite series of the play screen
(UIEffect: the bubbles over the brew, the stream of the shot bottle) and the
frames of the flipbook effects, flat in two or three palette colours: the
nine effects of the play screen (Textures_SpriteEffect/<effect>/<effect>_NNN)
and the framework's sample tap ring (NormalTouch). Looping effects join their
last frame to their first."""

import math
import random

import glyphs
import words
from kit import (C, FX, INK, SAMPLE_FX, VG, WHITE, YELLOW, Spline, Svg, f, poly_d, save_sprite, sparkle_d,
                 star_pts)

UE = VG + "/UIEffect/"


def ease_out(t):
    return 1 - (1 - t) ** 3


def ease_back(t):
    c = 1.70158 * 1.0
    return 1 + (c + 1) * (t - 1) ** 3 + c * (t - 1) ** 2


def fade(t, start=0.65):
    """Group opacity that falls to 0 over the end of a one-shot; None while full."""
    op = 1 - max(0.0, (t - start) / (1 - start))
    return None if op >= 1 else round(op, 3)


def texture(svg, folder, name, i):
    # A frame row is a texture; its description only declares the drawn size.
    save_sprite("%s/%s/%s_%03d" % (folder, name, name, i), svg)


def one_shot(name, n, size, draw, folder=FX):
    """A flipbook that plays once: draw(svg, t, centre) for t from 0 to 1, the
    last third fading out."""
    for i in range(n):
        t = i / (n - 1)
        s = Svg(size, size)
        s.open(op=fade(t))
        draw(s, t, size / 2)
        s.close()
        texture(s, folder, name, i)


# ---- UIEffect sprites ----------------------------------------------------------------

def pot_particles():
    n = 15
    rnd = random.Random(21)
    bubbles = []
    for k in range(10):
        bubbles.append(dict(x=rnd.uniform(22, 128), off=k / 10 + rnd.uniform(0, 0.06), r=rnd.uniform(4, 8.5),
                            wob=rnd.uniform(2, 5), white=(k % 3 == 2), laps=1 if k % 4 else 2))
    green, green_s = C("Potion_Green"), C("Potion_Green", "shade")
    for i in range(n):
        s = Svg(150, 110)
        for b in bubbles:
            p = (i / n * b["laps"] + b["off"]) % 1.0
            y = 104 - p * 88
            x = b["x"] + math.sin(p * 2 * math.pi * 1.5 + b["x"]) * b["wob"]
            if p > 0.86:
                # Pop: four short strokes round where it burst.
                q = (p - 0.86) / 0.14
                rr = b["r"] * (1 + q)
                for a in range(4):
                    ang = math.radians(a * 90 + 45)
                    s.path("M%s %sL%s %s" % (f(x + rr * math.cos(ang)), f(y + rr * math.sin(ang)),
                                            f(x + (rr + 4) * math.cos(ang)), f(y + (rr + 4) * math.sin(ang))),
                           stroke=WHITE, sw=2, sop=1 - q)
                continue
            r = b["r"] * min(1.0, 0.35 + p * 1.6)
            if b["white"]:
                s.circle(x, y, r * 0.7, fill=WHITE, fop=0.85)
            else:
                s.circle(x, y, r, fill=green, fop=0.9, stroke=green_s, sw=2)
                s.circle(x - r * 0.35, y - r * 0.35, max(1.2, r * 0.3), fill=WHITE)
        save_sprite(UE + "ParticlePotEffect_%03d" % i, s)


def water_shot():
    """The stream from the tilted shot bottle into the flask's neck, drawn
    white: the code colours it with the shot's colour."""
    n = 19
    for i in range(n):
        s = Svg(40, 48)
        if i <= 3:
            top, bottom = 1.0, 10 + (i / 3) * 30
        elif i <= 14:
            top, bottom = 1.0, 40
        else:
            top, bottom = 1 + (i - 14) / 4 * 40, 40
        if top < bottom - 2:
            pts_l, pts_r = [], []
            steps = 8
            for k in range(steps + 1):
                y = top + (bottom - top) * k / steps
                wob = math.sin(y / 9 + i * 1.1) * 1.6
                half = 4.8 - (y / 48) * 1.6
                x = 10 + wob - (y / 48) * 2
                pts_l.append((x - half, y))
                pts_r.append((x + half, y))
            outline = Spline(pts_l + list(reversed(pts_r)))
            s.path(outline.d(), fill=WHITE)
            s.path(Spline(pts_r[1:-1], closed=False).d(), stroke=C("ShadowPer15"), sw=2.5)
            s.path(outline.d(), stroke=INK, sw=2)
        if 2 <= i <= 16:
            for k, (dx, dy) in enumerate(((-5, 42), (7, 40), (2, 45))):
                ph = (i + k * 3) % 6 / 6
                x, y = 9 + dx * (0.6 + ph), dy - ph * 6
                s.circle(x, y, 1.8 - ph, fill=WHITE, stroke=INK, sw=1)
        if i > 14:
            s.circle(9, min(46, top + 4), 2.2, fill=WHITE, stroke=INK, sw=1)
        save_sprite(UE + "WaterShotEffect_%03d" % i, s)


# ---- flipbook effects -----------------------------------------------------------------------

def focus_fever():
    """A pulsing frame of rays round the screen during a fever (shown x 2.2 over the canvas)."""
    n, W, H = 21, 288, 512
    rnd = random.Random(4)
    rays = []
    per = 2 * (W + H) / 40
    for k in range(40):
        d = k * per + rnd.uniform(-6, 6)
        rays.append((d, rnd.uniform(0, 1), rnd.uniform(40, 90), rnd.choice((0, 1))))

    def edge_point(d):
        d %= 2 * (W + H)
        if d < W:
            return (d, 0), (0, 1)
        d -= W
        if d < H:
            return (W, d), (-1, 0)
        d -= H
        if d < W:
            return (W - d, H), (0, -1)
        d -= W
        return (0, H - d), (1, 0)

    cols = [C("FeverTop"), C("FeverDown")]
    for i in range(n):
        s = Svg(W, H)
        s.open(op=0.75)
        for d, ph, length, col in rays:
            (x, y), (nx, ny) = edge_point(d)
            pulse = 0.55 + 0.45 * math.sin(2 * math.pi * (i / n + ph))
            L = length * pulse
            tx, ty = -ny, nx
            w = 8 + 5 * pulse
            pts = [(x + tx * w - nx * 2, y + ty * w - ny * 2), (x - tx * w - nx * 2, y - ty * w - ny * 2),
                   (x + nx * L, y + ny * L)]
            s.path(poly_d(pts), fill=cols[col])
        for x, y, w, h in ((0, 0, W, 5), (0, H - 5, W, 5), (0, 0, 5, H), (W - 5, 0, 5, H)):
            s.rect(x, y, w, h, fill=cols[1])
        s.close()
        texture(s, FX, "FocusFever", i)


def particle_super_fever():
    n, W, H = 15, 420, 420
    rnd = random.Random(9)
    sp = [dict(x=20 + (k * 0.618 % 1) * (W - 40), off=rnd.uniform(0, 1), r=rnd.uniform(9, 18), c=k % 3,
               sway=rnd.uniform(4, 14)) for k in range(26)]
    cols = [C("SuperFeverTop"), C("SuperFeverDown"), WHITE]
    for i in range(n):
        s = Svg(W, H)
        for p in sp:
            t = (i / n + p["off"]) % 1.0
            y = H - 10 - t * (H - 20)
            x = p["x"] + math.sin(t * 2 * math.pi + p["x"]) * p["sway"]
            r = p["r"] * math.sin(math.pi * t)
            if r < 1:
                continue
            s.path(sparkle_d(x, y, r), fill=cols[p["c"]], fop=0.9)
        texture(s, FX, "ParticleSuperFever", i)


def fever_text():
    """ "FEVER!" pops in, shines, then floats up and fades; at most 250 wide."""
    n, W, H = 20, 250, 120
    text = "FEVER!"
    size = words.fit_size(text, glyphs.NOTO, 214)
    asc = size * 0.74
    for i in range(n):
        s = Svg(W, H)
        if i < 6:
            k = 0.3 + 0.7 * ease_back(i / 5)
            dy, op = 0, min(1.0, 0.3 + i / 4)
        elif i < 16:
            k, dy, op = 1.0, 0, 1.0
        else:
            q = (i - 15) / 4
            k, dy, op = 1 + 0.08 * q, -18 * q, 1 - q
        baseline = H / 2 + asc / 2
        paths, _ = words.arc_glyphs(text, glyphs.NOTO, size, W / 2, baseline, 700)
        d = " ".join(paths)
        tf = "translate(%s %s) scale(%s) translate(%s %s)" % (f(W / 2), f(H / 2 + dy), f(k), f(-W / 2), f(-H / 2))
        s.open(tf=tf, op=op if op < 1 else None)
        s.path(d, fill=INK, stroke=INK, sw=10)
        top = baseline - asc
        lower = s.lin([(0.5, C("FeverDown"), 0), (0.5, C("FeverDown")), (1, C("FeverDown"))], 0, top, 0, baseline,
                      user=True)
        s.path(d, fill=C("FeverTop"))
        s.path(d, fill=lower)
        if 6 <= i < 16:
            # A shine band sweeping across.
            x = -40 + (i - 6) / 9 * (W + 80)
            band = s.lin([(0, C("FeverTop"), 0), (0.5, WHITE, 0.9), (1, C("FeverTop"), 0)], x - 24, 0, x + 24, 0,
                         user=True)
            s.path(d, fill=band)
        s.close()
        texture(s, FX, "FeverText", i)


def burst(s, cx, cy, t, rays, r0, r1, colour, width, deg0=0):
    for k in range(rays):
        a = math.radians(deg0 + k * 360 / rays)
        ra = r0 + (r1 - r0) * ease_out(t)
        rb = ra + (r1 - r0) * 0.35 * (1 - t)
        w = width * (1 - t) + 1
        s.path("M%s %sL%s %s" % (f(cx + ra * math.cos(a)), f(cy + ra * math.sin(a)), f(cx + rb * math.cos(a)),
                                f(cy + rb * math.sin(a))), stroke=colour, sw=w)


def normal_effect():
    def draw(s, t, c):
        s.circle(c, c, 14 + 52 * ease_out(t), stroke=WHITE, sw=max(1.5, 12 * (1 - t)))
        burst(s, c, c, t, 8, 18, 64, YELLOW, 7, 22.5)
        if t < 0.5:
            s.circle(c, c, 16 * (1 - 2 * t) + 2, fill=YELLOW)

    one_shot("NormalEffect", 10, 160, draw)


def critical_effect():
    def draw(s, t, c):
        burst(s, c, c, t, 12, 20, 80, WHITE, 10)
        s.circle(c, c, 20 + 66 * ease_out(t), stroke=C("NormalDown"), sw=max(1.5, 14 * (1 - t)))
        k = ease_back(min(1.0, t * 2.2)) * (1 - max(0.0, (t - 0.6) / 0.4))
        if k > 0.02:
            s.path(poly_d(star_pts(c, c, 42 * k, 18 * k, rot=-90 + 40 * t)), fill=YELLOW, stroke=C("NormalDown"),
                   sw=4 * k)
        for a in (30, 150, 270):
            rr = 30 + 50 * ease_out(t)
            x, y = c + rr * math.cos(math.radians(a + 60 * t)), c + rr * math.sin(math.radians(a + 60 * t))
            s.path(sparkle_d(x, y, 10 * (1 - t) + 1), fill=YELLOW)

    one_shot("CriticalEffect", 12, 200, draw)


def fever_effect():
    def draw(s, t, c):
        s.circle(c, c, 16 + 60 * ease_out(t), stroke=C("FeverDown"), sw=max(1.5, 14 * (1 - t)))
        s.circle(c, c, 10 + 44 * ease_out(t), stroke=C("FeverTop"), sw=max(1, 8 * (1 - t)))
        burst(s, c, c, t, 10, 16, 74, C("FeverTop"), 8, 18)
        for a in range(0, 360, 72):
            rr = 20 + 56 * ease_out(t)
            x = c + rr * math.cos(math.radians(a - 40 * t))
            y = c + rr * math.sin(math.radians(a - 40 * t))
            s.path(sparkle_d(x, y, 9 * (1 - t) + 1), fill=C("FeverDown"))

    one_shot("FeverEffect", 11, 180, draw)


def incorrect_effect():
    n, W = 8, 140
    grey, dark = C("SoundOff"), INK
    for i in range(n):
        t = i / (n - 1)
        s = Svg(W, W)
        c = W / 2
        k = ease_back(min(1.0, t * 2.5))
        shake = math.sin(t * 30) * 6 * (1 - t)
        op = 1 - max(0.0, (t - 0.6) / 0.4)
        for a in range(0, 360, 60):
            rr = 18 + 40 * ease_out(t)
            s.circle(c + rr * math.cos(math.radians(a + 30)), c + rr * math.sin(math.radians(a + 30)),
                     10 * (1 - t) + 1.5, fill=grey, fop=op)
        s.open(tf="translate(%s %s) rotate(%s) scale(%s)" % (f(c + shake), f(c), f(shake * 2), f(max(k, 0.05))),
               op=op if op < 1 else None)
        x_d = "M-22 -22L22 22M22 -22L-22 22"
        s.path(x_d, stroke=dark, sw=24)
        s.path(x_d, stroke=WHITE, sw=12)
        s.close()
        texture(s, FX, "IncorrectEffect", i)


def broken_effect():
    n, W = 11, 160
    light, mid = C("DisableTop"), C("DisableDown")
    rnd = random.Random(13)
    shards = [(rnd.uniform(0, 360), rnd.uniform(40, 70), rnd.uniform(5, 9)) for _ in range(7)]
    for i in range(n):
        t = i / (n - 1)
        s = Svg(W, W)
        c = W / 2
        op = 1 - max(0.0, (t - 0.55) / 0.45)
        # A puff of five round lobes.
        R = 16 + 30 * ease_out(t)
        lobes = [(c + R * 0.6 * math.cos(math.radians(a)), c + R * 0.45 * math.sin(math.radians(a)), R * 0.55)
                 for a in range(0, 360, 72)] + [(c, c, R * 0.6)]
        s.open(op=op if op < 1 else None)
        for x, y, r in lobes:
            s.circle(x, y, r + 3, fill=INK)
        for x, y, r in lobes:
            s.circle(x, y, r, fill=mid)
        for x, y, r in lobes:
            s.circle(x - r * 0.12, y - r * 0.16, r * 0.82, fill=light)
        for a, dist, size in shards:
            rr = 10 + dist * ease_out(t)
            x, y = c + rr * math.cos(math.radians(a)), c + rr * math.sin(math.radians(a)) + 20 * t * t
            pts = [(x, y - size), (x + size * 0.8, y + size * 0.5), (x - size * 0.6, y + size * 0.7)]
            pts = [(px, py) for px, py in pts]
            s.path(poly_d(pts), fill=light, stroke=INK, sw=2, tf="rotate(%s %s %s)" % (f(a + 200 * t), f(x), f(y)))
        s.close()
        texture(s, FX, "BrokenEffect", i)


def water_crown():
    """The brew splashing up round an ingredient that lands in it."""
    n, W = 14, 160
    green, green_s = C("Potion_Green"), C("SoundOn")
    cx, base = W / 2, 112
    for i in range(n):
        t = i / (n - 1)
        s = Svg(W, W)
        rise = math.sin(math.pi * min(1.0, t * 1.25))
        spread = 20 + 34 * ease_out(t)
        op = 1 - max(0.0, (t - 0.7) / 0.3)
        s.open(op=op if op < 1 else None)
        s.ellipse(cx, base + 4, spread + 8, 9 * (1 - t * 0.5), stroke=green_s, sw=4 * (1 - t) + 1.5)
        if rise > 0.05:
            # The crown: a ring of spikes with round droplets on their tips.
            pts = [(cx - spread, base)]
            for k in range(5):
                x = cx - spread + (k + 0.5) * (2 * spread / 5)
                h = 46 * rise * (0.75 + 0.25 * math.cos(k * 1.7))
                pts.append((x - spread / 10, base - h * 0.35))
                pts.append((x, base - h, "c"))
                pts.append((x + spread / 10, base - h * 0.35))
            pts.append((cx + spread, base, "c"))
            pts.append((cx, base + 6))
            crown = Spline(pts)
            s.path(crown.d(), fill=green, stroke=green_s, sw=3)
        for k in range(6):
            a = math.radians(-160 + k * 28)
            d = 30 + 40 * t
            x = cx + d * math.cos(a)
            y = base - 20 + d * math.sin(a) * 1.1 + 60 * t * t
            s.circle(x, y, 5 * (1 - t) + 1.5, fill=WHITE if k % 2 else green, stroke=green_s, sw=2)
        s.close()
        texture(s, FX, "WaterCrown", i)


def normal_touch():
    sky = C("SkyBlue")

    def draw(s, t, c):
        s.circle(c, c, 8 + 50 * ease_out(t), stroke=WHITE, sw=max(1, 10 * (1 - t)))
        if t < 0.8:
            s.circle(c, c, 4 + 34 * ease_out(t), stroke=sky, sw=max(1, 6 * (1 - t / 0.8)))
        if t < 0.3:
            s.circle(c, c, 10 * (1 - t / 0.3) + 1, fill=WHITE)

    one_shot("NormalTouch", 24, 128, draw, folder=SAMPLE_FX)


def main():
    pot_particles()
    water_shot()
    focus_fever()
    particle_super_fever()
    fever_text()
    normal_effect()
    critical_effect()
    fever_effect()
    incorrect_effect()
    broken_effect()
    water_crown()
    normal_touch()


if __name__ == "__main__":
    main()
