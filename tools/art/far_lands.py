"""The two worlds past the frozen north: the Sunscorch Dunes (Deserts) and the
Emberpit (HellWorld). Their field obstacles, floor tiles, map tiles, chapter
pictures and story slides, in the style of the rest (see assets/STYLE.md)."""

import math
import random

from svgkit import Doc, group, fmt, lighten, darken, mix, OUTLINE, star_points, PLAYER_BLUE, ENEMY_RED, GOLD
import units

# -- palette ------------------------------------------------------------------
SAND = "#f0d890"
SAND_SHADE = "#d9b86a"
CANYON = "#d9824a"
PALM_GREEN = ["#3f9a3a", "#4caf50", "#5fbf4a"]
CACTUS = "#5a9e4a"
HIDE = "#b07a45"
BONE = "#ece6d2"
ASH = "#5e5560"
BASALT = "#3a2e34"
LAVA = "#ff8a2a"
LAVA_HOT = "#ffd23a"
OBSIDIAN = "#3a2a4a"

DESERT_DECORS = ["Cactus", "Cactus2", "Palm", "Palm2", "Sandstone", "Pond", "Caravan", "WarTent", "Totem"]
HELL_DECORS = ["DeadTree", "Obsidian", "LavaPool", "Tombstone", "Bones", "Brazier", "Spire", "Barricade"]

FLOORS = {"sand": ("#f0d890", "#e0c070"), "canyon": ("#d08a5a", "#c07a4c"), "dirt": ("#c9a574", "#b8925f"),
          "ash": ("#5e5560", "#51485a"), "basalt": ("#3e3238", "#342a30"), "cinder": ("#5a3e3a", "#4c3230")}

HEX = {"sand": ("#f5d98a", "#c9a25a"), "oasis": ("#e2d88e", "#a8a05a"), "cactus": ("#f0d286", "#c49e58"),
       "canyon": ("#e8a06a", "#a0583a"), "ruins": ("#ecd49a", "#bf9e5e"), "warcamp": ("#dcb87c", "#a8844e"),
       "caravan": ("#f2da92", "#c9a25a"), "mesa": ("#eaa46e", "#a0583a"), "pyramid": ("#f5dc92", "#c9a25a"),
       "lava": ("#8a5a50", "#4e3030"), "ashland": ("#948c98", "#5e5664"), "obsidian": ("#7a6a88", "#463a58"),
       "boneyard": ("#968478", "#5e4e48"), "spire": ("#8a5e60", "#50343a"), "outpost": ("#a09090", "#62585a"),
       "volcano": ("#7a5450", "#462e2e"), "chasm": ("#7a6058", "#463232")}

DESERT_TILES = ["sand", "oasis", "cactus", "canyon", "ruins", "warcamp", "caravan", "mesa", "pyramid"]
HELL_TILES = ["lava", "ashland", "obsidian", "boneyard", "spire", "outpost", "volcano", "chasm"]

SLIDES = ["deserts1", "deserts2", "deserts3", "hellworld1", "hellworld2", "hellworld3"]
CHAPTERS = ["Deserts", "HellWorld"]


# -- shared drawing bits --------------------------------------------------------
def vgrad(d, top, bottom):
    """A top-to-bottom gradient over the shape. Its ends are given in
    percentages: the rasteriser reads bare numbers as pixels, not as
    fractions of the shape, and would paint the shape in the last colour."""
    key = "%s_pv_%s_%s" % (d.prefix, top.lstrip("#"), bottom.lstrip("#"))
    d.defs[key] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
                   '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                   % (key, top, bottom))
    return "url(#%s)" % key


def jagged(x, base, w, h, rnd, points=4):
    """The outline of a rock standing on `base`, as a path."""
    pts = [(x - w, base)]
    for i in range(points):
        t = (i + 0.5) / points
        px = x - w + 2 * w * t
        top = h * (0.7 + 0.3 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.0)
        pts.append((px, base - top))
    pts.append((x + w, base))
    return "M" + " L".join("%s %s" % (fmt(px), fmt(py)) for px, py in pts) + " Z"


def flame(d, x, base, w, h, sw=2.0):
    """A two-tone flame standing on (x, base)."""
    outer = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x - w), fmt(base), fmt(x - w * 1.1), fmt(base - h * 0.55), fmt(x - w * 0.2), fmt(base - h),
        fmt(x + w * 0.05), fmt(base - h * 0.6), fmt(x + w * 0.35), fmt(base - h * 0.8), fmt(x + w * 1.2),
        fmt(base - h * 0.45), fmt(x + w), fmt(base), fmt(x), fmt(base + h * 0.06), fmt(x - w), fmt(base))
    inner = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x - w * 0.5), fmt(base - 1), fmt(x - w * 0.55), fmt(base - h * 0.4), fmt(x), fmt(base - h * 0.62),
        fmt(x + w * 0.6), fmt(base - h * 0.35), fmt(x + w * 0.5), fmt(base - 1))
    return [d.path(outer, d.shade(LAVA, 0.45, 0.1), sw=sw), d.path(inner, LAVA_HOT, stroke=False)]


def pennant(d, x, y, h, color, sw=2.5, flip=False):
    """A pole standing on (x, y) with a swallow-tailed flag."""
    k = -1 if flip else 1
    top = y - h
    return [d.path("M%s %s L%s %s" % (fmt(x), fmt(y), fmt(x), fmt(top)), None, OUTLINE, sw + 1),
            d.poly([(x, top), (x + k * h * 0.5, top + h * 0.1), (x + k * h * 0.36, top + h * 0.2),
                    (x + k * h * 0.5, top + h * 0.3), (x, top + h * 0.32)], d.shade(color), sw=sw * 0.8)]


def palm(d, x, y, s, lean=1.0, sw=None):
    """A palm on (x, y): a curved ringed trunk and a crown of drooping fronds."""
    tx, ty = x + 16 * s * lean, y - 70 * s
    trunk = "M%s %s Q%s %s %s %s" % (fmt(x), fmt(y), fmt(x - 2 * s * lean), fmt(y - 40 * s), fmt(tx), fmt(ty))
    width = 9 * s
    out = [d.path(trunk, None, OUTLINE, width + 2 * (sw or 2.6)), d.path(trunk, None, "#b07a45", width)]
    for k in range(1, 7):
        t = k / 7
        # A point on the trunk's curve and a short ring across it.
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * (x - 2 * s * lean) + t * t * tx
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y - 40 * s) + t * t * ty
        out.append(d.path("M%s %s L%s %s" % (fmt(px - width * 0.5), fmt(py + 2 * s), fmt(px + width * 0.5),
                                             fmt(py - 1 * s)), None, "#7a5030", 1.6))
    for i, (angle, length) in enumerate(((200, 34), (160, 36), (240, 28), (300, 30), (130, 30), (340, 34),
                                         (20, 30))):
        a = math.radians(angle)
        ex, ey = tx + math.cos(a) * length * s, ty + math.sin(a) * length * s * 0.75 + 10 * s
        mx, my = tx + math.cos(a) * length * s * 0.5, ty + math.sin(a) * length * s * 0.4 - 8 * s
        nx, ny = -math.sin(a) * 7 * s, math.cos(a) * 7 * s
        leaf = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(tx), fmt(ty), fmt(mx + nx), fmt(my + ny), fmt(ex),
                                                       fmt(ey), fmt(mx - nx), fmt(my - ny), fmt(tx), fmt(ty))
        out.append(d.path(leaf, d.shade(PALM_GREEN[i % 3], 0.3, 0.2), sw=sw or 2.2))
    for cx, cy in ((tx - 4 * s, ty + 4 * s), (tx + 4 * s, ty + 5 * s)):
        out.append(d.circle(cx, cy, 4 * s, d.shade("#8a5a2b"), sw=1.6))
    return out


def saguaro(d, x, y, s, sw=None):
    """A tall cactus with two arms, standing on (x, y)."""
    w = 10 * s
    g = d.shade(CACTUS, 0.3, 0.2)
    out = [d.rect(x - 26 * s, y - 56 * s, 10 * s, 26 * s, g, r=5 * s, sw=sw),
           d.rect(x - 26 * s, y - 36 * s, 22 * s, 10 * s, g, r=5 * s, sw=sw),
           d.rect(x + 14 * s, y - 70 * s, 10 * s, 30 * s, g, r=5 * s, sw=sw),
           d.rect(x + 2 * s, y - 46 * s, 22 * s, 10 * s, g, r=5 * s, sw=sw),
           d.rect(x - w, y - 88 * s, 2 * w, 88 * s, g, r=w, sw=sw)]
    for dx in (-4, 0, 4):
        out.append(d.path("M%s %s L%s %s" % (fmt(x + dx * s), fmt(y - 80 * s), fmt(x + dx * s), fmt(y - 6 * s)),
                          None, "#7cc35a" if dx < 0 else "#3f7a36", 1.4, opacity=0.9))
    out.append(d.circle(x, y - 88 * s, 4.5 * s, "#ff8fc8", sw=1.4))
    return out


def barrel_cactus(d, x, y, r, sw=None):
    out = [d.ellipse(x, y - r * 0.85, r, r * 0.9, d.shade("#4f9a4a", 0.3, 0.2), sw=sw)]
    for k in (-0.5, 0, 0.5):
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x + k * r * 0.2), fmt(y - r * 1.7), fmt(x + k * r * 1.4),
                                                    fmt(y - r * 0.85), fmt(x + k * r * 0.3), fmt(y - 1)),
                          None, "#3a7a36", 1.4))
    out.append(d.circle(x, y - r * 1.72, r * 0.28, "#ffd23a", sw=1.2))
    return out


def skull(d, x, y, s, color=BONE, sw=1.8):
    """A skull whose chin rests on (x, y)."""
    return [d.circle(x, y - 14 * s, 11 * s, d.shade(color, 0.2, 0.2), sw=sw),
            d.rect(x - 6 * s, y - 7 * s, 12 * s, 7 * s, d.shade(color, 0.2, 0.2), r=2 * s, sw=sw),
            d.ellipse(x - 4.5 * s, y - 14 * s, 3.2 * s, 3.6 * s, OUTLINE, stroke=False),
            d.ellipse(x + 4.5 * s, y - 14 * s, 3.2 * s, 3.6 * s, OUTLINE, stroke=False),
            d.path("M%s %s L%s %s M%s %s L%s %s" % (fmt(x - 2 * s), fmt(y - 5 * s), fmt(x - 2 * s), fmt(y),
                                                    fmt(x + 2 * s), fmt(y - 5 * s), fmt(x + 2 * s), fmt(y)),
                   None, OUTLINE, 1.2)]


def war_tent(d, cx, base, w, h, sw=None):
    """An orc war tent of hides, trimmed with the horde's red, tusks crossed on top."""
    out = [d.poly([(cx - w, base), (cx - w * 0.15, base - h), (cx + w * 0.15, base - h), (cx + w, base)],
                  d.shade(HIDE, 0.25, 0.2), sw=sw)]
    # Hide patches and stitches.
    out.append(d.poly([(cx - w * 0.7, base - h * 0.18), (cx - w * 0.35, base - h * 0.55), (cx - w * 0.1,
                                                                                           base - h * 0.3)],
                      "#9a6a3a", sw=1.5))
    out.append(d.path("M%s %s L%s %s" % (fmt(cx + w * 0.3), fmt(base - h * 0.7), fmt(cx + w * 0.6),
                                         fmt(base - h * 0.2)), None, "#6a4a2a", 1.5))
    # The red trim along the hem.
    out.append(d.poly([(cx - w, base), (cx - w * 0.88, base - h * 0.14), (cx + w * 0.88, base - h * 0.14),
                       (cx + w, base)], d.shade(ENEMY_RED), sw=sw))
    out.append(d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(cx - w * 0.24), fmt(base), fmt(cx - w * 0.2), fmt(base - h * 0.42), fmt(cx), fmt(base - h * 0.56),
        fmt(cx + w * 0.2), fmt(base - h * 0.42), fmt(cx + w * 0.24), fmt(base)), "#3a2030", sw=sw))
    for k in (-1, 1):
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx), fmt(base - h + 4), fmt(cx + k * w * 0.2),
                                                    fmt(base - h - h * 0.3), fmt(cx + k * w * 0.46),
                                                    fmt(base - h - h * 0.24)), None, OUTLINE, 8))
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx), fmt(base - h + 4), fmt(cx + k * w * 0.2),
                                                    fmt(base - h - h * 0.3), fmt(cx + k * w * 0.46),
                                                    fmt(base - h - h * 0.24)), None, "#f5efe0", 4.5))
    return out


def caravan(d, cx, base, s, sw=None):
    """The heroes' wagon: a canopy striped in the player's blue, crates and a pennant."""
    out = [d.rect(cx - 44 * s, base - 34 * s, 88 * s, 22 * s, d.shade("#b07a45"), r=3 * s, sw=sw)]
    canopy = "M%s %s Q%s %s %s %s Z" % (fmt(cx - 40 * s), fmt(base - 34 * s), fmt(cx), fmt(base - 92 * s),
                                       fmt(cx + 40 * s), fmt(base - 34 * s))
    out.append(d.path(canopy, d.shade("#f5efe0", 0.1, 0.15), sw=sw))
    for k in (-0.5, 0.5):
        out.append(d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx + (k - 0.14) * 40 * s), fmt(base - 34 * s), fmt(cx + (k - 0.1) * 28 * s), fmt(base - 66 * s),
            fmt(cx + (k - 0.06) * 18 * s), fmt(base - 62 * s), fmt(cx + (k + 0.06) * 18 * s),
            fmt(base - 62 * s), fmt(cx + (k + 0.1) * 28 * s), fmt(base - 66 * s), fmt(cx + (k + 0.14) * 40 * s),
            fmt(base - 34 * s)), d.shade(PLAYER_BLUE), stroke=False))
    out.append(d.path(canopy, None, OUTLINE, sw or 3))
    for x in (cx - 26 * s, cx + 26 * s):
        out += [d.circle(x, base - 12 * s, 12 * s, d.shade("#8a5a32"), sw=sw),
                d.circle(x, base - 12 * s, 3.5 * s, "#5a3b22", sw=1.4)]
    out.append(d.rect(cx + 36 * s, base - 30 * s, 20 * s, 18 * s, d.shade("#c8945a"), r=2, sw=sw))
    out.append(d.path("M%s %s L%s %s M%s %s L%s %s" % (
        fmt(cx + 36 * s), fmt(base - 30 * s), fmt(cx + 56 * s), fmt(base - 12 * s), fmt(cx + 56 * s),
        fmt(base - 30 * s), fmt(cx + 36 * s), fmt(base - 12 * s)), None, "#8a5a2b", 1.5))
    out += pennant(d, cx - 46 * s, base - 30 * s, 46 * s, PLAYER_BLUE, sw=2.2, flip=True)
    return out


def pool(d, cx, cy, rx, ry, sw=None):
    """An oasis pool seen at a slant, with a sandy rim."""
    return [d.ellipse(cx, cy, rx + 6, ry + 4, d.shade("#e8cc80", 0.2, 0.15), sw=sw),
            d.ellipse(cx, cy + 1, rx, ry, vgrad(d, "#8fe0f6", "#3a9ad0"), sw=sw or 2),
            d.path("M%s %s l%s %s" % (fmt(cx - rx * 0.5), fmt(cy - ry * 0.2), fmt(rx * 0.35), fmt(-ry * 0.2)),
                   None, "#ffffff", 3, opacity=0.85),
            d.path("M%s %s l%s %s" % (fmt(cx + rx * 0.1), fmt(cy + ry * 0.35), fmt(rx * 0.3), fmt(-ry * 0.15)),
                   None, "#ffffff", 2.5, opacity=0.7)]


def reeds(d, x, y, s):
    out = []
    for k, lean in ((-1, -5), (0, 1), (1, 5)):
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x + k * 4 * s), fmt(y), fmt(x + k * 4 * s + lean * 0.3 * s),
                                                    fmt(y - 14 * s), fmt(x + k * 4 * s + lean * s), fmt(y - 24 * s)),
                          None, "#4f8a3a", 2.2))
    out.append(d.rect(x - 2 * s, y - 24 * s, 4 * s, 9 * s, "#8a5a2b", r=2 * s, sw=1.2))
    return out


def sandstone(d, x, base, w, h, rnd, sw=None):
    """A layered sandstone boulder."""
    out = [d.path(jagged(x, base, w, h, rnd), d.shade("#d9a066", 0.3, 0.2), sw=sw)]
    for k in (0.3, 0.55):
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x - w * 0.85), fmt(base - h * k), fmt(x),
                                                    fmt(base - h * k - 4), fmt(x + w * 0.85), fmt(base - h * k + 2)),
                          None, "#b8804a", 2))
    out.append(d.path("M%s %s L%s %s" % (fmt(x - w * 0.55), fmt(base - h * 0.75), fmt(x - w * 0.1),
                                         fmt(base - h * 0.88)), None, "#f5d0a0", 2.5))
    return out


def dead_tree(d, x, y, s, sw=None):
    """A charred tree with crooked branches and a glowing crack."""
    trunk = "M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(x - 9 * s), fmt(y), fmt(x - 5 * s), fmt(y - 44 * s), fmt(x - 16 * s), fmt(y - 66 * s),
        fmt(x - 30 * s), fmt(y - 74 * s), fmt(x - 26 * s), fmt(y - 78 * s), fmt(x - 6 * s), fmt(y - 66 * s),
        fmt(x + 1 * s), fmt(y - 84 * s), fmt(x + 9 * s), fmt(y))
    out = [d.path(trunk, d.shade("#3a2e30", 0.25, 0.2), sw=sw)]
    for path in ("M%s %s Q%s %s %s %s" % (fmt(x + 3 * s), fmt(y - 52 * s), fmt(x + 16 * s), fmt(y - 60 * s),
                                          fmt(x + 28 * s), fmt(y - 80 * s)),
                 "M%s %s Q%s %s %s %s" % (fmt(x + 16 * s), fmt(y - 60 * s), fmt(x + 26 * s), fmt(y - 58 * s),
                                          fmt(x + 34 * s), fmt(y - 64 * s)),
                 "M%s %s Q%s %s %s %s" % (fmt(x - 4 * s), fmt(y - 30 * s), fmt(x - 18 * s), fmt(y - 36 * s),
                                          fmt(x - 24 * s), fmt(y - 48 * s))):
        out.append(d.path(path, None, OUTLINE, 7 * s + 2.5))
        out.append(d.path(path, None, "#4a3a3c", 7 * s))
    out.append(d.path("M%s %s L%s %s L%s %s" % (fmt(x - 1 * s), fmt(y - 6 * s), fmt(x + 2 * s), fmt(y - 20 * s),
                                                fmt(x - 1 * s), fmt(y - 32 * s)), None, LAVA, 2.5))
    return out


def obsidian_spikes(d, x, base, s, rnd, sw=None):
    out = []
    for dx, w, h, lean in ((-22, 10, 46, -8), (20, 11, 40, 7), (0, 14, 70, 2), (-34, 7, 24, -4), (34, 7, 22, 5)):
        px = x + dx * s
        top = (px + lean * s, base - h * s)
        out.append(d.poly([(px - w * s, base), top, (px + w * s, base)], d.shade(OBSIDIAN, 0.35, 0.2), sw=sw))
        out.append(d.path("M%s %s L%s %s" % (fmt(px - w * 0.35 * s), fmt(base - 3), fmt(top[0] - 1),
                                             fmt(top[1] + 6)), None, "#8a7ab8", 2, opacity=0.8))
    out.append(d.ellipse(x, base, 44 * s, 5 * s, LAVA, sw=1.6, opacity=0.9))
    return out


def lava_pool(d, cx, cy, rx, ry, rnd, sw=None):
    """A pool of lava ringed by dark rock, bubbling."""
    out = [d.ellipse(cx, cy, rx + 8, ry + 6, d.shade("#4a3a3a", 0.25, 0.2), sw=sw),
           d.ellipse(cx, cy + 1, rx, ry, d.radial(LAVA_HOT, LAVA, 1, 1), sw=sw or 2)]
    for _ in range(3):
        bx, by = cx + rnd.uniform(-rx * 0.6, rx * 0.6), cy + rnd.uniform(-ry * 0.4, ry * 0.4)
        out.append(d.circle(bx, by, rnd.uniform(2.5, 4.5), "#fff0a0", sw=1.2))
    for k in (-1, 1):
        out.append(d.path(jagged(cx + k * rx * 0.9, cy + ry * 0.6, rx * 0.28, ry * 1.1, rnd, 3),
                          d.shade("#5a4a4a", 0.3, 0.2), sw=sw or 2))
    return out


def tombstone(d, x, base, s, sw=None):
    out = [d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(x - 18 * s), fmt(base), fmt(x - 18 * s), fmt(base - 40 * s), fmt(x), fmt(base - 64 * s),
        fmt(x + 18 * s), fmt(base - 40 * s), fmt(x + 18 * s), fmt(base)), d.shade("#8a8690", 0.3, 0.2), sw=sw)]
    out.append(d.path("M%s %s L%s %s M%s %s L%s %s" % (
        fmt(x), fmt(base - 50 * s), fmt(x), fmt(base - 24 * s), fmt(x - 9 * s), fmt(base - 40 * s),
        fmt(x + 9 * s), fmt(base - 40 * s)), None, "#5a5662", 3.5))
    out.append(d.path("M%s %s L%s %s L%s %s" % (fmt(x + 8 * s), fmt(base - 56 * s), fmt(x + 4 * s),
                                                fmt(base - 46 * s), fmt(x + 10 * s), fmt(base - 38 * s)),
                      None, OUTLINE, 1.6))
    return out


def demon_spire(d, cx, base, s, sw=None):
    """The fortress spire of the pit: dark stone, glowing windows, the horde's red banner."""
    out = [d.poly([(cx - 34 * s, base), (cx - 22 * s, base - 70 * s), (cx - 10 * s, base - 112 * s),
                   (cx, base - 124 * s), (cx + 10 * s, base - 112 * s), (cx + 22 * s, base - 70 * s),
                   (cx + 34 * s, base)], d.shade("#4a3438", 0.3, 0.2), sw=sw)]
    for k in (-1, 1):
        out.append(d.poly([(cx + k * 26 * s, base - 52 * s), (cx + k * 46 * s, base - 74 * s),
                           (cx + k * 30 * s, base - 66 * s)], d.shade("#3a2a2e", 0.3, 0.2), sw=sw))
        out.append(d.poly([(cx + k * 16 * s, base - 92 * s), (cx + k * 32 * s, base - 108 * s),
                           (cx + k * 18 * s, base - 102 * s)], d.shade("#3a2a2e", 0.3, 0.2), sw=sw))
    for y in (38, 66, 92):
        out.append(d.rect(cx - 4.5 * s, base - (y + 14) * s, 9 * s, 14 * s, d.shade(LAVA_HOT, 0.3, 0.25), r=4.5 * s,
                          sw=1.6))
    out.append(d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(cx - 12 * s), fmt(base), fmt(cx - 12 * s), fmt(base - 16 * s), fmt(cx), fmt(base - 26 * s),
        fmt(cx + 12 * s), fmt(base - 16 * s), fmt(cx + 12 * s), fmt(base)), "#2a1a20", sw=sw))
    out += pennant(d, cx, base - 122 * s, 34 * s, ENEMY_RED, sw=2.2)
    return out


def barricade(d, cx, base, s, sw=None):
    """The heroes' barricade: sharpened stakes and shields in the player's blue."""
    out = []
    for k in range(-2, 3):
        x = cx + k * 14 * s
        out.append(d.poly([(x - 5 * s, base), (x - 5 * s, base - 40 * s), (x, base - 50 * s),
                           (x + 5 * s, base - 40 * s), (x + 5 * s, base)], d.shade("#9a6a3a"), sw=sw or 2))
    out.append(d.rect(cx - 36 * s, base - 30 * s, 72 * s, 8 * s, d.shade("#7a5030"), r=3, sw=sw or 2))
    for k in (-1, 1):
        x = cx + k * 18 * s
        out.append(d.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
            fmt(x - 11 * s), fmt(base - 40 * s), fmt(x + 11 * s), fmt(base - 40 * s), fmt(x + 11 * s),
            fmt(base - 20 * s), fmt(x), fmt(base - 12 * s), fmt(x - 11 * s), fmt(base - 20 * s), fmt(x - 11 * s),
            fmt(base - 40 * s), fmt(x - 11 * s), fmt(base - 40 * s)), d.shade(PLAYER_BLUE), sw=sw or 2))
        out.append(d.poly(star_points(x, base - 28 * s, 5 * s, 2 * s), GOLD, stroke=False))
    return out


# -- field obstacles -------------------------------------------------------------
def shadow(d, rx=40, ry=9, y=112):
    return d.ellipse(64, y, rx, ry, "#000000", stroke=False, opacity=0.22)


def desert_decor_picture(name):
    d = Doc(128, 128, prefix="dd" + name)
    rnd = random.Random("desert" + name)
    b = [shadow(d)]
    if name == "Cactus":
        b[0] = shadow(d, 34, 8)
        b += saguaro(d, 64, 114, 1.15)
    elif name == "Cactus2":
        b[0] = shadow(d, 46, 9)
        b.append(d.ellipse(64, 110, 44, 7, d.shade(SAND, 0.2, 0.2), sw=1.6))
        # A prickly pear: flat pads stacked, and two barrel cacti.
        for x, y, rx, ry, rot in ((52, 84, 13, 18, -20), (72, 70, 12, 16, 15), (60, 98, 15, 14, 0)):
            b.append(d.ellipse(x, y, rx, ry, d.shade("#6aae4a", 0.3, 0.2), rot=rot))
            for k in range(3):
                b.append(d.circle(x + rnd.uniform(-rx * 0.5, rx * 0.5), y + rnd.uniform(-ry * 0.5, ry * 0.5), 1.3,
                                  "#f5efe0", stroke=False))
        b.append(d.circle(78, 56, 4, "#ff6a8a", sw=1.3))
        b += barrel_cactus(d, 92, 110, 14)
        b += barrel_cactus(d, 30, 110, 10)
    elif name == "Palm":
        b[0] = shadow(d, 38, 8)
        b += palm(d, 50, 116, 1.15, lean=1)
    elif name == "Palm2":
        b[0] = shadow(d, 48, 9)
        b += palm(d, 36, 112, 0.95, lean=-0.6)
        b += palm(d, 76, 114, 1.1, lean=0.8)
        b.append(d.ellipse(60, 110, 22, 6, d.shade("#6aae4a", 0.3, 0.2), sw=1.6))
    elif name == "Sandstone":
        b[0] = shadow(d, 54, 10)
        b += sandstone(d, 50, 112, 40, 72, rnd)
        b += sandstone(d, 96, 112, 26, 44, rnd)
        b.append(d.ellipse(64, 110, 50, 5, d.shade(SAND, 0.2, 0.2), sw=1.4))
    elif name == "Pond":
        b[0] = shadow(d, 58, 12, 100)
        b += pool(d, 64, 88, 48, 20)
        b += reeds(d, 20, 94, 1.0) + reeds(d, 108, 90, 0.9)
        b += [d.path(jagged(96, 104, 10, 12, rnd, 3), d.shade("#c8a070"), sw=2),
              d.path(jagged(34, 106, 8, 9, rnd, 3), d.shade("#c8a070"), sw=2)]
    elif name == "Caravan":
        b[0] = shadow(d, 56, 11)
        b += caravan(d, 60, 112, 1.0)
    elif name == "WarTent":
        b[0] = shadow(d, 58, 12, 110)
        b += war_tent(d, 60, 110, 50, 72)
        b += pennant(d, 108, 110, 62, ENEMY_RED)
    elif name == "Totem":
        b[0] = shadow(d, 24, 7)
        b.append(d.rect(60, 38, 8, 74, d.shade("#8a5a2b"), r=3))
        b.append(d.poly([(68, 52), (96, 58), (84, 64), (98, 72), (68, 70)], d.shade(ENEMY_RED), sw=2))
        for k, c in ((-1, "#f5efe0"), (1, "#3a2030")):
            b.append(d.path("M%s 40 Q%s 28 %s 22" % (fmt(64 + k * 4), fmt(64 + k * 14), fmt(64 + k * 18)),
                            None, c, 4))
        b += skull(d, 64, 48, 1.3)
    return d.render("".join(b))


def hell_decor_picture(name):
    d = Doc(128, 128, prefix="hd" + name)
    rnd = random.Random("hell" + name)
    b = [shadow(d)]
    if name == "DeadTree":
        b[0] = shadow(d, 38, 9)
        b += dead_tree(d, 60, 114, 1.3)
        b.append(d.ellipse(60, 112, 24, 4, "#4a3a3c", sw=1.4))
    elif name == "Obsidian":
        b[0] = shadow(d, 52, 10)
        b += obsidian_spikes(d, 64, 112, 1.4, rnd)
    elif name == "LavaPool":
        b[0] = shadow(d, 58, 12, 106)
        b += lava_pool(d, 64, 92, 50, 22, rnd)
        b += flame(d, 38, 88, 8, 26, sw=1.8) + flame(d, 86, 96, 7, 20, sw=1.8) + flame(d, 62, 84, 5, 16, sw=1.6)
    elif name == "Tombstone":
        b[0] = shadow(d, 44, 9)
        b += tombstone(d, 56, 112, 1.45)
        b += skull(d, 98, 112, 1.1)
        for x in (32, 80):
            b.append(d.path("M%s 110 l-3 -10 M%s 110 l2 -12 M%s 110 l6 -8" % (fmt(x), fmt(x + 3), fmt(x + 5)),
                            None, "#7a6a4a", 2))
    elif name == "Bones":
        b[0] = shadow(d, 44, 9)
        for x1, y1, x2, y2 in ((30, 104, 80, 92), (44, 90, 96, 106), (58, 108, 100, 98)):
            b.append(d.path("M%s %s L%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), None, OUTLINE, 9))
            b.append(d.path("M%s %s L%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), None, BONE, 5.5))
            for x, y in ((x1, y1), (x2, y2)):
                b.append(d.circle(x, y, 4.5, BONE, sw=1.8))
        b += skull(d, 60, 96, 1.9)
        b += [d.path("M80 56 Q92 42 108 44", None, OUTLINE, 8), d.path("M80 56 Q92 42 108 44", None, BONE, 5)]
    elif name == "Brazier":
        b[0] = shadow(d, 30, 8)
        b += [d.path("M52 112 L60 70 M76 112 L68 70 M48 112 L80 112", None, OUTLINE, 5),
              d.path("M52 112 L60 70 M76 112 L68 70", None, "#6a6a78", 2.5),
              d.path("M38 60 L90 60 L82 76 L46 76 Z", d.shade("#6a6a78", 0.3, 0.2))]
        b += flame(d, 64, 62, 20, 44)
        for x in (50, 64, 78):
            b.append(d.circle(x, 68, 2, "#ffd23a", stroke=False))
    elif name == "Spire":
        b[0] = shadow(d, 46, 10, 114)
        b += demon_spire(d, 64, 114, 0.72)
    elif name == "Barricade":
        b[0] = shadow(d, 44, 9)
        b += barricade(d, 64, 110, 1.2)
    return d.render("".join(b))


# -- floor tiles -------------------------------------------------------------------
def floor_tile(name):
    base, spot = FLOORS[name]
    d = Doc(128, 128, prefix="fl" + name)
    rnd = random.Random("floor" + name)
    b = [d.rect(0, 0, 128, 128, base, stroke=False)]
    for _ in range(12):
        x, y = rnd.uniform(8, 120), rnd.uniform(8, 120)
        b.append(d.ellipse(x, y, rnd.uniform(5, 12), rnd.uniform(3, 6), spot, stroke=False, opacity=0.8))
    if name == "sand":
        # Ripples the wind left: a shaded trough under a bright crest.
        for _ in range(5):
            x, y = rnd.uniform(10, 96), rnd.uniform(12, 116)
            b.append(d.path("M%s %s q6 -5 12 0 t12 0" % (fmt(x), fmt(y + 2)), None, SAND_SHADE, 2.5, opacity=0.8))
            b.append(d.path("M%s %s q6 -5 12 0 t12 0" % (fmt(x), fmt(y)), None, "#fbeab8", 2))
    elif name == "canyon":
        for _ in range(2):
            x, y = rnd.uniform(24, 104), rnd.uniform(24, 104)
            pts = "M%s %s" % (fmt(x), fmt(y))
            for _ in range(3):
                x, y = x + rnd.uniform(-14, 14), y + rnd.uniform(-14, 14)
                pts += " L%s %s" % (fmt(x), fmt(y))
            b.append(d.path(pts, None, "#a8643c", 1.6, opacity=0.7))
        for _ in range(7):
            x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
            b.append(d.ellipse(x, y, rnd.uniform(2.5, 4.5), rnd.uniform(2, 3), "#e8a878", "#9a5a34", 1))
    elif name == "dirt":
        # Trodden ground of a camp: hoof prints and scattered straw.
        for _ in range(5):
            x, y = rnd.uniform(14, 110), rnd.uniform(14, 110)
            b.append(d.path("M%s %s a4 5 0 1 1 8 0" % (fmt(x), fmt(y)), None, "#8a6a44", 2.2, opacity=0.8))
        for _ in range(6):
            x, y = rnd.uniform(10, 112), rnd.uniform(10, 118)
            b.append(d.path("M%s %s l%s %s" % (fmt(x), fmt(y), fmt(rnd.uniform(6, 10)), fmt(rnd.uniform(-4, 4))),
                            None, "#e8c870", 2))
    elif name == "ash":
        for _ in range(6):
            x, y = rnd.uniform(14, 106), rnd.uniform(14, 114)
            b.append(d.path("M%s %s q8 -5 16 0" % (fmt(x), fmt(y)), None, "#7a7080", 2.5, opacity=0.9))
        for _ in range(9):
            x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
            b.append(d.circle(x, y, rnd.uniform(1.2, 2.2), rnd.choice([LAVA, LAVA_HOT, "#ff6a3a"]), stroke=False))
    elif name == "basalt":
        # Glowing cracks stay inside the tile, so tiles join without seams.
        for _ in range(2):
            x, y = rnd.uniform(26, 102), rnd.uniform(26, 102)
            pts = "M%s %s" % (fmt(x), fmt(y))
            for _ in range(3):
                x = min(112, max(16, x + rnd.uniform(-9, 9)))
                y = min(112, max(16, y + rnd.uniform(-9, 9)))
                pts += " L%s %s" % (fmt(x), fmt(y))
            b.append(d.path(pts, None, "#8a3a2a", 2.6, opacity=0.5))
            b.append(d.path(pts, None, LAVA, 1, opacity=0.55))
        for _ in range(6):
            x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
            b.append(d.circle(x, y, rnd.uniform(1.5, 3), "#5a4a52", stroke=False))
    elif name == "cinder":
        for _ in range(8):
            x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
            b.append(d.ellipse(x, y, rnd.uniform(2.5, 4), rnd.uniform(2, 3), "#3a2426", sw=1))
        for _ in range(5):
            x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
            b.append(d.circle(x, y, 1.4, LAVA, stroke=False))
    return d.render("".join(b))


# -- map tiles -----------------------------------------------------------------------
def hex_base(d, name):
    top, side = HEX[name]
    face = [(128, 4), (252, 66), (252, 178), (128, 240), (4, 178), (4, 66)]
    return [d.poly([(4, 190), (128, 252), (252, 190), (252, 178), (128, 240), (4, 178)], darken(side, 0.1), sw=4),
            d.poly(face, d.shade(top, 0.2, 0.1), sw=4)]


def dunes(d, rows, color):
    """Rounded dunes, each lit on its left flank and shaded on its right."""
    out = []
    for x, y, r in rows:
        out.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(x - r), fmt(y), fmt(x - r * 0.2), fmt(y - r * 0.85),
                                                      fmt(x + r), fmt(y)), d.shade(color, 0.3, 0.12), sw=2.5))
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x - r * 0.05), fmt(y - r * 0.4), fmt(x + r * 0.45),
                                                    fmt(y - r * 0.3), fmt(x + r * 0.8), fmt(y - 3)),
                          None, darken(color, 0.2), 3.5))
    return out


def hex_tile(name):
    d = Doc(256, 256, prefix="hx" + name)
    b = hex_base(d, name)
    rnd = random.Random("hex" + name)
    if name == "sand":
        b += dunes(d, ((88, 124, 50), (172, 140, 54), (120, 192, 44)), "#f0c470")
        for x, y in ((150, 88), (70, 170), (196, 186)):
            b.append(d.path("M%s %s q7 -5 14 0 t14 0" % (fmt(x), fmt(y)), None, "#c9a25a", 2.5))
    elif name == "oasis":
        b += pool(d, 132, 140, 58, 28, sw=3)
        b += palm(d, 62, 150, 0.78, lean=0.7, sw=2.4) + palm(d, 196, 124, 0.7, lean=-0.6, sw=2.4)
        b += reeds(d, 170, 170, 1.0)
    elif name == "caravan":
        # Where the heroes' caravan rests: a little pool and the striped wagon.
        b += pool(d, 84, 168, 34, 14, sw=3)
        b += palm(d, 56, 150, 0.7, lean=0.6, sw=2.4)
        b += caravan(d, 150, 158, 0.9, sw=3)
    elif name == "cactus":
        b += barrel_cactus(d, 150, 118, 14, sw=2.4)
        b += saguaro(d, 96, 168, 1.15, sw=2.8) + saguaro(d, 174, 190, 0.9, sw=2.8)
        b += barrel_cactus(d, 56, 186, 12, sw=2.4)
    elif name == "canyon":
        for x, base, w, h in ((92, 168, 46, 74), (170, 150, 40, 58)):
            b.append(d.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
                fmt(x - w), fmt(base), fmt(x - w * 0.8), fmt(base - h), fmt(x + w * 0.8), fmt(base - h),
                fmt(x + w), fmt(base), fmt(x - w), fmt(base)), d.shade(CANYON, 0.3, 0.2), sw=3))
            for k in (0.33, 0.66):
                b.append(d.path("M%s %s L%s %s" % (fmt(x - w * (0.8 + 0.2 * k)), fmt(base - h * (1 - k)),
                                                   fmt(x + w * (0.8 + 0.2 * k)), fmt(base - h * (1 - k))),
                                None, "#a85a30", 2.5))
            b.append(d.ellipse(x, base - h, w * 0.8, 6, "#f0b080", sw=2.5))
        b.append(d.path("M60 200 Q110 180 150 196 Q190 210 216 188", None, "#c06a3a", 5))
    elif name == "ruins":
        for x, base, h, broken in ((80, 176, 96, False), (132, 150, 72, True), (184, 184, 84, True)):
            b.append(d.rect(x - 15, base - h, 30, h, d.shade("#e8c88a", 0.3, 0.22), sw=3))
            for k in (0.33, 0.66):
                b.append(d.path("M%s %s L%s %s" % (fmt(x - 15), fmt(base - h * k), fmt(x + 15), fmt(base - h * k)),
                                None, "#b8945a", 2))
            b.append(d.rect(x - 20, base - h - 10, 40, 11, d.shade("#f0d49a"), sw=3) if not broken else
                     d.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(x - 15), fmt(base - h), fmt(x - 5),
                                                               fmt(base - h - 10), fmt(x + 5), fmt(base - h + 2),
                                                               fmt(x + 15), fmt(base - h - 6)), "#e0c488", sw=2.5))
            b.append(d.rect(x - 19, base - 5, 38, 10, d.shade("#d8b87a"), sw=2.5))
        b += sandstone(d, 118, 206, 22, 18, rnd, sw=2.5)
    elif name == "warcamp":
        b.append(d.ellipse(128, 160, 96, 40, darken(HEX[name][0], 0.1), stroke=False))
        b += war_tent(d, 110, 168, 52, 78, sw=3.5)
        b += pennant(d, 176, 176, 78, ENEMY_RED, sw=3)
        b.append(d.rect(46, 184, 30, 7, "#8a5a2b", r=3, sw=2, rot=-18, rot_center=(61, 187)))
        b.append(d.rect(46, 184, 30, 7, "#9a6a3a", r=3, sw=2, rot=18, rot_center=(61, 187)))
        b += flame(d, 61, 184, 8, 24)
    elif name == "mesa":
        for x, base, w, h in ((88, 178, 52, 110), (176, 168, 42, 80), (136, 206, 34, 44)):
            b.append(d.path("M%s %s L%s %s L%s %s L%s %s Z" % (
                fmt(x - w), fmt(base), fmt(x - w * 0.7), fmt(base - h), fmt(x + w * 0.7), fmt(base - h),
                fmt(x + w), fmt(base)), d.shade(CANYON, 0.3, 0.22), sw=3))
            b.append(d.path("M%s %s L%s %s" % (fmt(x - w * 0.84), fmt(base - h * 0.5), fmt(x + w * 0.84),
                                               fmt(base - h * 0.5)), None, "#a85a30", 2.5))
    elif name == "pyramid":
        b.append(d.poly([(40, 190), (128, 64), (216, 190)], d.shade("#e8c070", 0.3, 0.1), sw=3.5))
        b.append(d.poly([(128, 64), (216, 190), (150, 190)], "#c09040", stroke=False, opacity=0.55))
        for k in range(1, 5):
            y = 64 + k * 25
            half = (y - 64) * 88 / 126
            b.append(d.path("M%s %s L%s %s" % (fmt(128 - half), fmt(y), fmt(128 + half), fmt(y)), None,
                            "#b8904a", 2))
        b.append(d.path("M118 190 L118 172 Q128 164 138 172 L138 190 Z", "#3a2a20", sw=2.5))
    elif name == "lava":
        river = "M30 140 Q90 100 130 134 Q170 168 226 116"
        b += [d.path(river, None, "#ff6a2a", 40, opacity=0.35), d.path(river, None, OUTLINE, 30),
              d.path(river, None, LAVA, 24), d.path(river, None, LAVA_HOT, 9)]
        for x, y, w, hh in ((80, 186, 24, 28), (172, 90, 20, 22), (160, 200, 18, 20), (56, 104, 14, 16)):
            b.append(d.path(jagged(x, y, w, hh, rnd, 3), d.shade("#5a4040", 0.3, 0.2), sw=2.5))
    elif name == "ashland":
        b += dead_tree(d, 168, 128, 0.72, sw=2.6) + dead_tree(d, 80, 150, 0.8, sw=2.6)
        b += dead_tree(d, 134, 200, 0.95, sw=2.6)
        for _ in range(10):
            b.append(d.circle(rnd.uniform(50, 206), rnd.uniform(80, 200), rnd.uniform(2, 3.5), LAVA, stroke=False))
    elif name == "obsidian":
        b += obsidian_spikes(d, 176, 128, 0.8, rnd, sw=2.4) + obsidian_spikes(d, 70, 150, 0.7, rnd, sw=2.4)
        b += obsidian_spikes(d, 128, 198, 1.15, rnd, sw=2.8)
    elif name == "boneyard":
        b += tombstone(d, 162, 124, 0.75, sw=2.6) + tombstone(d, 76, 150, 0.85, sw=2.6)
        b += tombstone(d, 190, 190, 0.8, sw=2.6)
        b += skull(d, 118, 198, 1.3, sw=2.2)
        b += [d.path("M62 196 L100 184", None, OUTLINE, 9), d.path("M62 196 L100 184", None, BONE, 5)]
    elif name == "spire":
        b.append(d.ellipse(128, 190, 70, 18, "#3a2428", stroke=False, opacity=0.6))
        b += demon_spire(d, 124, 196, 1.25, sw=3)
        b += lava_pool(d, 194, 186, 18, 7, rnd, sw=2.4)
    elif name == "outpost":
        # The heroes' camp on the rim of the pit: a tent in their blue and a barricade.
        b.append(d.poly([(70, 168), (110, 100), (150, 168)], d.shade(PLAYER_BLUE, 0.3, 0.2), sw=3.5))
        b.append(d.poly([(98, 168), (110, 136), (122, 168)], "#2a2a4a", sw=2.5))
        b += pennant(d, 110, 102, 36, PLAYER_BLUE, sw=2.6)
        b += barricade(d, 176, 186, 0.9, sw=2.4)
        b.append(d.rect(40, 190, 28, 7, "#8a5a2b", r=3, sw=2, rot=-18, rot_center=(54, 193)))
        b.append(d.rect(40, 190, 28, 7, "#9a6a3a", r=3, sw=2, rot=18, rot_center=(54, 193)))
        b += flame(d, 54, 190, 7, 22)
    elif name == "volcano":
        b.append(d.poly([(34, 196), (100, 70), (156, 70), (222, 196)], d.shade("#6a4440", 0.35, 0.25), sw=3.5))
        b.append(d.poly([(128, 72), (156, 70), (222, 196), (150, 196)], "#2a1a1e", stroke=False, opacity=0.35))
        b.append(d.ellipse(128, 70, 28, 8, LAVA, sw=3))
        b.append(d.path("M112 72 Q104 110 116 140 Q122 160 110 190", None, OUTLINE, 12))
        b.append(d.path("M112 72 Q104 110 116 140 Q122 160 110 190", None, LAVA, 7))
        for x, y, r in ((118, 48, 12), (138, 30, 16), (120, 12, 10)):
            b.append(d.circle(x, y, r, "#6a5a5a", stroke=False, opacity=0.7))
    elif name == "chasm":
        b.append(d.path("M54 120 L96 104 L120 128 L160 110 L204 134 L170 150 L132 146 L96 160 Z",
                        d.radial(LAVA_HOT, "#a02a1a", 1, 1), sw=3))
        b.append(d.path("M60 122 L96 110 L120 134 L160 116", None, LAVA_HOT, 2.5, opacity=0.8))
    return d.render("".join(b))


# -- chapter pictures ---------------------------------------------------------------
def sky(d, w, h, top, bottom):
    return [d.rect(0, 0, w, h, vgrad(d, top, bottom), stroke=False)]


def sun(d, x, y, r, color):
    return [d.circle(x, y, r * 1.7, color, stroke=False, opacity=0.3),
            d.circle(x, y, r, d.radial("#ffffff", color, 1, 1), stroke=False)]


def ridge(d, w, base, height, color, seed, sw=3):
    rnd = random.Random(seed)
    pts = "M0 %s L0 %s" % (fmt(base + 200), fmt(base))
    x = 0
    while x < w:
        nx = x + rnd.uniform(w * 0.14, w * 0.24)
        pts += " Q%s %s %s %s" % (fmt((x + nx) / 2), fmt(base - rnd.uniform(height * 0.4, height)), fmt(nx),
                                  fmt(base))
        x = nx
    pts += " L%s %s Z" % (fmt(w), fmt(base + 200))
    return d.path(pts, d.shade(color, 0.2, 0.12), sw=sw)


def pyramid(d, x, base, s, sw=3):
    return [d.poly([(x - 80 * s, base), (x, base - 92 * s), (x + 80 * s, base)], d.shade("#ecc272", 0.3, 0.1), sw=sw),
            d.poly([(x, base - 92 * s), (x + 80 * s, base), (x + 18 * s, base)], "#c09040", stroke=False,
                   opacity=0.55)]


def desert_scene(d, w, h, seed, sky_colors=("#ff9a4a", "#fff0c0")):
    b = sky(d, w, h, *sky_colors)
    b += sun(d, w * 0.78, h * 0.24, h * 0.1, "#fff6b0")
    b += pyramid(d, w * 0.26, h * 0.72, 0.9) + pyramid(d, w * 0.42, h * 0.74, 0.6)
    b.append(ridge(d, w, h * 0.76, h * 0.12, "#f0c870", seed + "a"))
    b.append(ridge(d, w, h * 0.86, h * 0.14, "#f6dc98", seed + "b"))
    return b


def hell_scene(d, w, h, seed):
    b = sky(d, w, h, "#3a1020", "#e0502a")
    for x, hh, ww in ((w * 0.2, h * 0.46, w * 0.2), (w * 0.72, h * 0.6, w * 0.26)):
        top = h * 0.8 - hh
        b.append(d.poly([(x - ww, h * 0.8), (x - ww * 0.22, top), (x + ww * 0.22, top), (x + ww, h * 0.8)],
                        d.shade("#4a2a2a", 0.3, 0.2), sw=3))
        b.append(d.ellipse(x, top, ww * 0.22, h * 0.025, LAVA, sw=2.5))
        b.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x - ww * 0.08), fmt(top + 2), fmt(x - ww * 0.2),
                                                  fmt(top + hh * 0.4), fmt(x - ww * 0.05), fmt(h * 0.8)),
                        None, LAVA, 5))
        for k in range(3):
            b.append(d.circle(x + k * ww * 0.08, top - (k + 1) * h * 0.07, h * (0.035 + k * 0.012), "#5a3a40",
                              stroke=False, opacity=0.6))
    b.append(ridge(d, w, h * 0.82, h * 0.1, "#3a2424", seed + "a"))
    return b


def chapter_picture(world):
    w, h = 512, 256
    d = Doc(w, h, prefix="chap" + world)
    rnd = random.Random("props" + world)
    if world == "Deserts":
        # Dunes under a hot sky, pyramids far off, an oasis with palms and
        # the horde's war camp flying red.
        b = desert_scene(d, w, h, "chapDeserts")
        b += pool(d, 150, 226, 70, 12, sw=3)
        b += palm(d, 70, 238, 0.9, lean=0.8, sw=2.5) + palm(d, 222, 232, 0.72, lean=-0.7, sw=2.5)
        b += war_tent(d, 390, 226, 44, 62, sw=3) + war_tent(d, 462, 236, 34, 48, sw=3)
        b += pennant(d, 430, 222, 70, ENEMY_RED, sw=3)
        b += saguaro(d, 300, 240, 0.55, sw=2.5)
        for _ in range(4):
            x = rnd.uniform(260, 500)
            b.append(d.path("M%s %s q5 -4 10 0 q5 -4 10 0" % (fmt(x), fmt(rnd.uniform(40, 90))), None, OUTLINE, 2))
    else:
        # Volcanoes under a burning sky, a lava river and the pit's dark spire.
        b = hell_scene(d, w, h, "chapHell")
        b.append(d.path("M0 236 Q130 206 250 228 Q380 252 512 214 L512 256 L0 256 Z", "#4a2a2a", sw=3))
        b.append(d.path("M0 246 Q120 220 250 240 Q380 262 512 230", None, OUTLINE, 14))
        b.append(d.path("M0 246 Q120 220 250 240 Q380 262 512 230", None, LAVA, 10))
        b.append(d.path("M0 246 Q120 220 250 240 Q380 262 512 230", None, LAVA_HOT, 3.5))
        b += demon_spire(d, 300, 226, 1.35, sw=3)
        b += dead_tree(d, 80, 232, 0.9, sw=2.6) + tombstone(d, 150, 232, 0.7, sw=2.5)
        b += obsidian_spikes(d, 430, 226, 0.9, rnd, sw=2.6)
        for _ in range(14):
            b.append(d.circle(rnd.uniform(10, 500), rnd.uniform(20, 190), rnd.uniform(1.5, 3),
                              rnd.choice([LAVA, LAVA_HOT]), stroke=False, opacity=0.9))
    b.append(d.rect(2, 2, w - 4, h - 4, None, stroke=OUTLINE, sw=4))
    return d.render("".join(b))


# -- story slides ----------------------------------------------------------------------
def place_unit(d, uid, f, x, y, k):
    return group(units.unit_rig(uid, f, d), transform="translate(%s %s) scale(%s)" % (fmt(x - 50 * k), fmt(y - 91 * k),
                                                                                       fmt(k)))


def road(d, near, far, color):
    """A road that narrows into the distance: (x, y, half width) at each end."""
    (nx, ny, nw), (fx, fy, fw) = near, far
    mx, my = (nx + fx) / 2 + 30, (ny + fy) / 2 + 10
    return d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(nx - nw), fmt(ny), fmt(mx - (nw + fw) / 2), fmt(my), fmt(fx - fw), fmt(fy), fmt(fx + fw), fmt(fy),
        fmt(mx + (nw + fw) / 2), fmt(my), fmt(nx + nw), fmt(ny)), d.shade(color, 0.2, 0.1), sw=2.5)


def cutscene_slide(name):
    w, h = 512, 384
    d = Doc(w, h, prefix="cs" + name, outline_width=3)
    rnd = random.Random(name)
    if name == "deserts1":    # the caravan leaves the snow for the dunes
        b = desert_scene(d, w, h, name)
        b.append(d.path("M0 300 Q60 280 120 300 L120 384 L0 384 Z", d.shade("#eef5ff", 0, 0.1), sw=3))
        b += pool(d, 300, 330, 90, 16, sw=3)
        b += palm(d, 420, 346, 1.1, lean=-0.8, sw=3) + palm(d, 200, 340, 0.9, lean=0.7, sw=3)
        b += caravan(d, 120, 370, 1.1, sw=3)
        b.append(place_unit(d, "Paladin", 3, 236, 376, 1.2))
        b.append(place_unit(d, "Archer", 3, 300, 380, 1.1))
    elif name == "deserts2":  # the orc warlords gather their riders
        b = desert_scene(d, w, h, name, ("#c8502a", "#ffc070"))
        b += war_tent(d, 90, 290, 70, 96, sw=3) + war_tent(d, 430, 280, 60, 84, sw=3)
        b += pennant(d, 170, 290, 110, ENEMY_RED, sw=3) + pennant(d, 360, 280, 96, ENEMY_RED, sw=3, flip=True)
        b.append(d.rect(232, 294, 48, 10, "#7a4a2a", r=3, sw=2, rot=8))
        b.append(d.rect(232, 294, 48, 10, "#6a3a20", r=3, sw=2, rot=-8))
        b += flame(d, 256, 296, 20, 50)
        for uid, x, y, k in (("OrcRider", 150, 370, 1.4), ("Goblin", 230, 376, 1.1), ("OrcBard", 300, 372, 1.3),
                             ("Troll", 390, 376, 1.3)):
            b.append(place_unit(d, uid, 4, x, y, k))
    elif name == "deserts3":  # a warband that is beaten may join the heroes
        b = desert_scene(d, w, h, name, ("#ffb060", "#fff4d0"))
        b += war_tent(d, 440, 268, 50, 70, sw=3)
        b.append(road(d, (120, 386, 70), (430, 268, 8), "#f5dca0"))
        b += pennant(d, 70, 370, 120, PLAYER_BLUE, sw=3)
        for uid, x, y, k in (("HumanLeader", 170, 376, 1.5), ("Mage", 260, 340, 1.2), ("Orc", 350, 344, 1.2)):
            b.append(place_unit(d, uid, 1 if uid != "Orc" else 3, x, y, k))
    elif name == "hellworld1":  # the warlords flee into the burning pit
        b = hell_scene(d, w, h, name)
        b.append(d.path("M0 300 L512 300 L512 384 L0 384 Z", d.shade("#5a4444", 0.2, 0.1), sw=3))
        b.append(d.path("M150 318 L230 304 L280 326 L350 306 L420 330 L350 352 L260 344 L190 358 Z",
                        d.radial(LAVA_HOT, "#a02a1a", 1, 1), sw=3))
        b.append(place_unit(d, "OrcRider", 1, 300, 330, 1.0))
        for uid, x, k in (("Paladin", 90, 1.5), ("Archer", 460, 1.4)):
            b.append(place_unit(d, uid, 0, x, 380, k))
    elif name == "hellworld2":  # the dark power raises the dead
        b = hell_scene(d, w, h, name)
        b += demon_spire(d, 256, 300, 1.6, sw=3)
        b.append(d.path("M0 330 Q256 300 512 330 L512 384 L0 384 Z", d.shade("#4a3434", 0.2, 0.1), sw=3))
        b += tombstone(d, 60, 340, 1.0, sw=2.6) + tombstone(d, 460, 344, 0.9, sw=2.6)
        for uid, x, y, k in (("Skeleton", 120, 372, 1.3), ("Zombie", 200, 378, 1.3), ("Golem", 320, 380, 1.4),
                             ("RiderZombie", 420, 376, 1.2)):
            b.append(place_unit(d, uid, 4, x, y, k))
    else:                       # the heroes go down into the fire
        b = hell_scene(d, w, h, name)
        b.append(d.path("M0 280 Q200 300 512 270 L512 384 L0 384 Z", d.shade("#5a4040", 0.2, 0.1), sw=3))
        b.append(road(d, (200, 386, 80), (450, 290, 8), "#8a6a5e"))
        b += demon_spire(d, 460, 284, 0.7, sw=2.5)
        b += pennant(d, 110, 376, 120, PLAYER_BLUE, sw=3)
        for uid, x, y, k in (("HumanLeader", 190, 380, 1.5), ("Paladin", 270, 344, 1.2), ("Mage", 340, 318, 1.0)):
            b.append(place_unit(d, uid, 1, x, y, k))
    for _ in range(6 if name.startswith("hell") else 0):
        b.append(d.circle(rnd.uniform(10, 500), rnd.uniform(20, 260), rnd.uniform(1.5, 3), LAVA_HOT, stroke=False))
    b.append(d.rect(2, 2, w - 4, h - 4, None, stroke=OUTLINE, sw=4))
    return d.render("".join(b))


def write_all(write):
    for dc in DESERT_DECORS:
        write("Decor/" + dc, desert_decor_picture(dc))
    for dc in HELL_DECORS:
        write("Decor/" + dc, hell_decor_picture(dc))
    for fl in FLOORS:
        write("Field/" + fl, floor_tile(fl))
    for hx in HEX:
        write("World/hex_" + hx, hex_tile(hx))
    for world in CHAPTERS:
        write("chapters/" + world, chapter_picture(world))
    for slide in SLIDES:
        write("cutscenes/" + slide, cutscene_slide(slide))
