"""Drawing sets of the battle units.

Every unit gets five drawings, one per facing step (0 up, 1 up-right, 2 right,
3 down-right, 4 down), written to assets/Units/<Id>/<step>.svg. Each drawing is
split into parts, one top-level group per part inside the group "rig":

    <g id="p3" data-role="weapon" data-pivot="62,54" data-phase="0"> ... </g>

The sprite provider moves the parts by role (legs step, body bobs and
breathes, weapons wind up and strike, tails sway, wings flap) to make the
frames, so the drawings themselves stay still and simple. The canvas is
100 x 100 with the feet on y = 91; the rig's scale sizes the unit.
"""

import math
from svgkit import Doc, group, fmt, lighten, darken, mix, OUTLINE, OUTLINE_UNIT, star_points

SIDE = [0.0, 0.7, 1.0, 0.7, 0.0]        # how much of the profile shows
FRONT = [-1.0, -0.7, 0.0, 0.7, 1.0]     # + faces the viewer, - turns away
GROUND = 91.0

WHITE = "#fdfbf5"
EYE = "#2b2135"

# -- the catalogue's units ---------------------------------------------------
# plan: humanoid | quad | spider | ghost ; scale sizes the whole unit.
UNITS = {
    "Peasant": dict(plan="humanoid", scale=0.95, skin="#f2c29b", hair="#8a5a2b", torso="tunic", cloth="#b5793f",
                    pants="#6b5a44", boots="#5a3b22", hat="straw", weapon="pitchfork", offhand=None, accent="#e8c25a"),
    "Paladin": dict(plan="humanoid", scale=1.05, skin="#f2c29b", hair="#c9a15a", torso="armor", cloth="#c9d3e0",
                    pants="#8c97a8", boots="#6c7585", hat="helmet", plume="#3a7bd5", weapon="sword",
                    offhand="shield", shield="#3a7bd5", emblem="#f2c94c", accent="#3a7bd5"),
    "HumanLeader": dict(plan="humanoid", scale=1.12, skin="#f2c29b", hair="#7a4a25", beard="#7a4a25", torso="armor",
                        cloth="#e0b84a", pants="#3a5fb0", boots="#5a3b22", hat="crown", cape="#3a6fd8",
                        weapon="greatsword", offhand=None, accent="#3a6fd8"),
    "Mage": dict(plan="humanoid", scale=1.0, skin="#f2c29b", hair="#e8e8f0", beard="#e8e8f0", torso="robe",
                 cloth="#6a52d0", pants="#4b3aa0", boots="#4b3aa0", hat="wizard", weapon="staff", orb="#ff8a2a",
                 offhand=None, accent="#f2c94c"),
    "Archer": dict(plan="humanoid", scale=0.98, skin="#f2c29b", hair="#a0642e", torso="leather", cloth="#4f8f3a",
                   pants="#6b5034", boots="#4a3322", hat="hood", hood="#3f7a2e", weapon="bow", offhand=None,
                   quiver=True, accent="#c98f4a"),
    "Dwarf": dict(plan="humanoid", scale=0.88, head=1.12, wide=1.18, skin="#f0b890", hair="#d9792b", beard="#d9792b",
                  torso="armor", cloth="#8b8f99", pants="#6b4a2e", boots="#4a3322", hat="horned", weapon="axe",
                  offhand=None, accent="#d9a02b"),
    "ElfArcher": dict(plan="humanoid", scale=1.0, skin="#f6d2b0", hair="#f2d675", ears="elf", torso="leather",
                      cloth="#2f9a6a", pants="#3f6a4a", boots="#5a3b22", hat=None, weapon="longbow", offhand=None,
                      quiver=True, accent="#f2d675"),
    "ElfLeader": dict(plan="humanoid", scale=1.08, skin="#f6d2b0", hair="#ecefff", ears="elf", torso="robe",
                      cloth="#ecf3e6", pants="#5fae6a", boots="#5fae6a", hat="circlet", cape="#2f9a6a",
                      weapon="spear", offhand=None, accent="#2f9a6a"),
    "ElfPrincess": dict(plan="humanoid", scale=1.0, skin="#f6d2b0", hair="#f5c542", ears="elf", long_hair=True,
                        torso="dress", cloth="#f08cc8", pants="#f08cc8", boots="#c9559a", hat="tiara",
                        weapon="wand", orb="#7fe3ff", offhand=None, accent="#ffffff"),
    "Ent": dict(plan="humanoid", scale=1.3, head=0.95, skin="#8a6138", hair="#4caf50", torso="bark", cloth="#7a5533",
                pants="#6a4a2b", boots="#5a3d22", hat="leaves", weapon="branch", offhand=None, face="wood",
                accent="#8bd46a"),
    "Fairy": dict(plan="humanoid", scale=0.9, head=1.15, float=True, skin="#fde0c8", hair="#ff8fc8", torso="dress",
                  cloth="#7fd8ff", pants="#7fd8ff", boots="#5ab8e8", hat=None, wings="#bff3ff", weapon="wand",
                  orb="#4aa8ff", offhand=None, accent="#ffffff"),
    "Ghost": dict(plan="ghost", scale=1.0, float=True, skin="#dfeaff", accent="#8fb0ff"),
    "Golem": dict(plan="humanoid", scale=1.25, head=0.8, wide=1.3, skin="#9c9a94", hair=None, torso="stone",
                  cloth="#8d8b86", pants="#7d7b76", boots="#6d6b66", hat=None, weapon="fist", offhand="fist",
                  face="golem", accent="#6fe3ff"),
    "Griffin": dict(plan="quad", scale=1.1, fur="#c99a4a", belly="#e8c98a", head_kind="eagle", headc="#f5f1e6",
                    wings="#b98a3a", tail_kind="lion"),
    "Horror": dict(plan="humanoid", scale=1.05, head=1.05, skin="#7a4aa0", hair=None, torso="bare", cloth="#5e3585",
                   pants="#4a2a6a", boots="#3a2055", hat=None, weapon="claw", offhand="claw", face="cyclops",
                   horns="#e9dcc9", accent="#c6ff5a"),
    "Orc": dict(plan="humanoid", scale=1.06, wide=1.12, skin="#6fa83c", hair="#2b2b2b", ears="orc", tusks=True,
                torso="leather", cloth="#7a4b2a", pants="#5a4a3a", boots="#3a2a20", hat=None, weapon="axe",
                offhand=None, accent="#c0392b"),
    "OrcBard": dict(plan="humanoid", scale=1.0, skin="#7fb24a", hair="#3a2a20", ears="orc", tusks=True,
                    torso="tunic", cloth="#b03a5a", pants="#5a4a3a", boots="#3a2a20", hat="feather",
                    weapon="lute", offhand=None, accent="#f2c94c"),
    "OrcRider": dict(plan="quad", scale=1.1, fur="#80848f", belly="#c4c7cf", head_kind="wolf", headc="#80848f",
                     tail_kind="bushy", rider=dict(skin="#6fa83c", ears="orc", tusks=True, torso="leather",
                                                   cloth="#7a4b2a", hair="#2b2b2b", hat=None, weapon="axe")),
    "RiderZombie": dict(plan="quad", scale=1.12, fur="#5a5468", belly="#8a8498", head_kind="horse", headc="#5a5468",
                        mane="#2b2135", tail_kind="horse", bony=True,
                        rider=dict(skin="#8fae7a", torso="rags", cloth="#5f5a7a", hair="#3a3a3a", hat=None,
                                   weapon="spear", face="zombie")),
    "Skeleton": dict(plan="humanoid", scale=0.98, skin="#ece6d2", hair=None, torso="bones", cloth="#ece6d2",
                     pants="#ece6d2", boots="#d8d0b8", hat=None, weapon="sword", offhand="shield", shield="#8a5a2b",
                     emblem="#ece6d2", face="skull", thin=True, accent="#ece6d2"),
    "Unicorn": dict(plan="quad", scale=1.08, fur="#f7f4ff", belly="#ffffff", head_kind="horse", headc="#f7f4ff",
                    mane="#ff7fc8", horn="#f5c542", tail_kind="horse"),
    "Zombie": dict(plan="humanoid", scale=1.0, skin="#93b27c", hair="#4a4a3a", torso="rags", cloth="#6d6a8a",
                   pants="#4f5a6a", boots="#3a3a3a", hat=None, weapon="claw", offhand="claw", face="zombie",
                   accent="#b5d98a"),
    "Goblin": dict(plan="humanoid", scale=0.8, head=1.15, skin="#8cc84b", hair=None, ears="goblin", torso="leather",
                   cloth="#8a5a2b", pants="#5a4a3a", boots="#3a2a20", hat="cap", hood="#a83a2a", weapon="dagger",
                   offhand=None, accent="#f2c94c"),
    "Troll": dict(plan="humanoid", scale=1.28, wide=1.2, head=0.95, skin="#5f9e9a", hair="#3a5a4a", ears="orc",
                  tusks=True, torso="bare", cloth="#7a5a3a", pants="#6a4a2a", boots="#4a3a2a", hat=None,
                  weapon="club", offhand=None, accent="#c9a15a"),
    "Aazang": dict(plan="humanoid", scale=1.1, skin="#c8463a", hair="#2b2135", torso="bare", cloth="#6a1f2a",
                   pants="#3a1a2a", boots="#2b2135", hat=None, horns="#f0e0c0", wings="#5a2a4a",
                   weapon="trident", offhand=None, face="demon", accent="#ffb02e"),
    "Wacool": dict(plan="quad", scale=1.05, fur="#8a8f9c", belly="#d8dbe2", head_kind="raccoon", headc="#8a8f9c",
                   tail_kind="ringed"),
    "Basilisk": dict(plan="quad", scale=1.25, low=True, fur="#5a9a3a", belly="#c9d98a", head_kind="lizard",
                     headc="#5a9a3a", tail_kind="lizard", spikes="#e0b030"),
    "Dragon": dict(plan="quad", scale=1.22, fur="#d8453a", belly="#f2b36a", head_kind="dragon", headc="#d8453a",
                   wings="#a8302a", horn="#f0e0c0", tail_kind="lizard", spikes="#f2c94c"),
    "Bear": dict(plan="quad", scale=1.12, fur="#8b5a35", belly="#c48e5e", head_kind="bear", headc="#8b5a35",
                 tail_kind="stub"),
    "Spider": dict(plan="spider", scale=1.0, fur="#4a3a5c", mark="#e0403a"),
}


class Part:
    def __init__(self, role, pivot, content, phase=None):
        self.role, self.pivot, self.content, self.phase = role, pivot, content, phase


def rig_transform(scale):
    return "translate(50 %s) scale(%s) translate(-50 -%s)" % (fmt(GROUND), fmt(scale), fmt(GROUND))


def write_parts(doc, parts, f, u):
    out = []
    for i, p in enumerate(parts):
        extra = ' data-role="%s" data-pivot="%s,%s"' % (p.role, fmt(p.pivot[0]), fmt(p.pivot[1]))
        if p.phase is not None:
            extra += ' data-phase="%d"' % p.phase
        out.append(group(p.content, gid="p%d" % i, extra=extra))
    return out


# -- weapons, drawn at the hand pointing up (0, 0 is the grip) ---------------
def weapon_shapes(d, kind, u):
    metal, wood, gold = "#dfe6ef", "#9a6a3a", "#f2c94c"
    if kind == "sword":
        return [d.rect(-2.2, -26, 4.4, 24, d.shade(metal), r=1.5), d.rect(-6, -3.5, 12, 3.5, gold, r=1.2),
                d.rect(-1.6, -1, 3.2, 5, wood, r=1)]
    if kind == "greatsword":
        return [d.path("M-3 -3 L-3 -30 L0 -35 L3 -30 L3 -3 Z", d.shade(metal)), d.rect(-7.5, -4, 15, 4, gold, r=1.5),
                d.rect(-1.8, -0.5, 3.6, 6, "#5a3b22", r=1), d.circle(0, 6.5, 2, gold)]
    if kind == "dagger":
        return [d.path("M-2 -2 L-2 -14 L0 -17 L2 -14 L2 -2 Z", d.shade(metal)), d.rect(-4.5, -3, 9, 3, "#8a5a2b", r=1)]
    if kind == "axe":
        return [d.rect(-1.8, -26, 3.6, 30, wood, r=1.5),
                d.path("M1 -25 Q11 -27 12 -17 Q11 -9 1 -12 Z", d.shade(metal))]
    if kind == "club":
        return [d.path("M-2 3 L-4.5 -22 Q0 -29 4.5 -22 L2 3 Z", d.shade("#8a5a32")),
                d.circle(-2, -20, 1.2, darken("#8a5a32", 0.3), stroke=False),
                d.circle(2, -14, 1.2, darken("#8a5a32", 0.3), stroke=False)]
    if kind == "branch":
        return [d.path("M-2.5 4 L-3.5 -24 Q0 -30 3.5 -24 L2.5 4 Z", d.shade("#7a5533")),
                d.path("M1 -16 L9 -22", None, "#7a5533", 3.5), d.circle(9, -24, 5, d.shade("#4caf50")),
                d.circle(0, -29, 6, d.shade("#5cbf5a"))]
    if kind == "pitchfork":
        return [d.rect(-1.5, -30, 3, 34, wood, r=1.2),
                d.path("M-6 -30 L-6 -37 M0 -30 L0 -39 M6 -30 L6 -37 M-6 -30 L6 -30", None, "#b8bec8", 2.6)]
    if kind == "spear":
        return [d.rect(-1.5, -32, 3, 38, wood, r=1.2), d.path("M-3.5 -31 L0 -41 L3.5 -31 Z", d.shade(metal))]
    if kind == "trident":
        return [d.rect(-1.5, -30, 3, 36, "#3a2a3a", r=1.2),
                d.path("M-7 -36 L-7 -29 L7 -29 L7 -36 M0 -29 L0 -39", None, "#f2a23a", 3),
                d.path("M-7 -36 L-7 -29 L7 -29 L7 -36 M0 -29 L0 -39", None, OUTLINE, 0.8)]
    if kind == "staff":
        return [d.rect(-1.6, -30, 3.2, 36, "#8a5a2b", r=1.2), d.circle(0, -33, 5.5, d.shade(u.get("orb", "#ff8a2a"), 0.5)),
                d.circle(-1.5, -35, 1.6, "#ffffff", stroke=False, opacity=0.8)]
    if kind == "wand":
        return [d.rect(-1.1, -16, 2.2, 18, "#f2e2b0", r=1), d.poly(star_points(0, -19, 5.5, 2.4), u.get("orb", "#7fe3ff"))]
    if kind in ("bow", "longbow"):
        h = 17 if kind == "bow" else 21
        return [d.path("M0 %s Q9 0 0 %s" % (fmt(-h), fmt(h)), None, "#9a6a3a", 3.2),
                d.path("M0 %s Q9 0 0 %s" % (fmt(-h), fmt(h)), None, OUTLINE, 0.9),
                d.line(0, -h, 0, h, "#f5f1e6", 0.9)]
    if kind == "lute":
        return [d.rect(-1.3, -22, 2.6, 14, "#7a4a25", r=1), d.ellipse(0, -3, 7, 8.5, d.shade("#c98a3a")),
                d.circle(0, -4, 2, "#4a2a1a", stroke=False)]
    if kind in ("fist", "claw"):
        return []
    return []


def hand_shape(d, kind, skin):
    if kind == "fist":
        return [d.circle(0, 0, 6, d.shade(skin))]
    if kind == "claw":
        return [d.circle(0, 0, 4.2, d.shade(skin)),
                d.path("M-3 2 L-4 7 M0 3 L0 8 M3 2 L4 7", None, "#f5efe0", 1.6)]
    return [d.circle(0, 0, 3.6, d.shade(skin))]


# -- humanoid ------------------------------------------------------------------
def humanoid_parts(d, u, f, dy=0.0, scale_arms=1.0):
    s, fr = SIDE[f], FRONT[f]
    wide = u.get("wide", 1.0)
    hs = u.get("head", 1.0)
    cx = 50 + 1.0 * s
    tw = 13.0 * wide * (1 - 0.28 * s) * (0.82 if u.get("thin") else 1)
    bw = tw + (1.5 if u.get("torso") in ("robe", "dress") else 0.5)
    top, bottom = 49 + dy, 77 + dy
    skin = u["skin"]
    parts = []

    # legs
    if not u.get("float") and u.get("plan") != "rider":
        spread = [6.5, 4.8, 2.5, 4.8, 6.5][f] * wide
        for i, sign in enumerate((-1, 1)):
            lx = cx + sign * spread
            far = (f == 2 and i == 0)
            pc = darken(u["pants"], 0.18) if far else u["pants"]
            bc = darken(u["boots"], 0.18) if far else u["boots"]
            leg_w = 8.5 * (0.7 if u.get("thin") else 1) * wide ** 0.5
            c = [d.rect(lx - leg_w / 2, 69 + dy, leg_w, GROUND - 71 - dy, d.shade(pc), r=3),
                 d.ellipse(lx + 2.2 * s, GROUND - 1.5, 5.6 + 1.6 * s, 3.1, d.shade(bc))]
            parts.append(Part("leg", (lx, 70 + dy), c, phase=i))
    elif u.get("float"):
        # floating figures let short legs dangle under the skirt
        for i, sign in enumerate((-1, 1)):
            lx = cx + sign * 3.5
            c = [d.rect(lx - 2.5, 73 + dy, 5, 9, d.shade(skin), r=2.5)]
            parts.append(Part("leg", (lx, 74 + dy), c, phase=i))

    # arm positions
    if f == 2:
        wx, ox = cx + 2.5, cx - 4
    else:
        wx, ox = cx + tw - 1.5, cx - tw + 1.5
    shoulder_y = top + 5

    def arm(x, kind, out_sign, behind):
        sleeve = darken(u["cloth"], 0.15 if behind else 0.0)
        if u.get("torso") in ("bare", "stone", "bones", "bark"):
            sleeve = darken(skin, 0.1 if behind else 0.0)
        hx, hy = x + out_sign * 2.5, shoulder_y + 13
        aw = 7 * wide ** 0.5 * (0.6 if u.get("thin") else 1) * scale_arms
        c = [d.path("M%s %s L%s %s" % (fmt(x), fmt(shoulder_y), fmt(hx), fmt(hy)), None, OUTLINE, aw + 2.2),
             d.path("M%s %s L%s %s" % (fmt(x), fmt(shoulder_y), fmt(hx), fmt(hy)), None, sleeve, aw)]
        return c, (hx, hy)

    # offhand arm (behind)
    oc, (ohx, ohy) = arm(ox, u.get("offhand"), -1 if f != 2 else 1, True)
    off = u.get("offhand")
    if off == "shield":
        sc = u.get("shield", "#3a7bd5")
        if f >= 3:
            oc += [d.path("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(ohx - 8), fmt(ohy - 9), fmt(ohx + 8), fmt(ohy - 9), fmt(ohx + 8), fmt(ohy - 1),
                fmt(ohx + 7), fmt(ohy + 8), fmt(ohx), fmt(ohy + 11), fmt(ohx - 7), fmt(ohy + 8), fmt(ohx - 8),
                fmt(ohy - 1)), d.shade(sc)),
                d.path("M%s %s L%s %s M%s %s L%s %s" % (fmt(ohx), fmt(ohy - 6), fmt(ohx), fmt(ohy + 7),
                                                        fmt(ohx - 5), fmt(ohy - 1), fmt(ohx + 5), fmt(ohy - 1)),
                       None, u.get("emblem", "#f2c94c"), 2.4)]
        elif f == 2:
            oc += [d.ellipse(ohx - 1, ohy - 1, 3.5, 10, d.shade(darken(sc, 0.1)))]
        else:
            oc += [d.ellipse(ohx, ohy - 1, 8, 10, d.shade(darken(sc, 0.35)))]
    else:
        oc.append(group(hand_shape(d, off, skin), transform="translate(%s %s)" % (fmt(ohx), fmt(ohy))))
    parts.append(Part("offhand", (ox, shoulder_y), oc))

    # body
    bc = []
    cloth = u["cloth"]
    if u.get("cape") and f >= 2:
        bc.append(d.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - tw - 1), fmt(top + 2), fmt(cx + tw + 1),
                                                         fmt(top + 2), fmt(cx + bw + 4), fmt(bottom + 8),
                                                         fmt(cx - bw - 4), fmt(bottom + 8)),
                         d.shade(darken(u["cape"], 0.15))))
    if u.get("wings") and f >= 2:
        bc += wings_shapes(d, u, f, cx, top + 6)
    if u.get("long_hair") and f >= 2:
        bc.append(d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx - 11 * hs), fmt(top - 8), fmt(cx - 14 * hs), fmt(top + 8), fmt(cx - 10 * hs), fmt(top + 14),
            fmt(cx + 10 * hs), fmt(top + 14), fmt(cx + 14 * hs), fmt(top + 8), fmt(cx + 11 * hs), fmt(top - 8)),
            d.shade(u["hair"])))
    torso_fill = d.shade(cloth)
    if u.get("torso") in ("bare", "stone", "bark"):
        torso_fill = d.shade(skin if u["torso"] != "bark" else cloth)
    low = bottom + (10 if u.get("torso") in ("robe", "dress") else 0)
    if u.get("float") and u.get("torso") == "dress":
        low = bottom + 6
    bc.append(d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(cx - tw), fmt(top + 4), fmt(cx - tw), fmt(top), fmt(cx - tw + 4), fmt(top),
        fmt(cx + tw - 4), fmt(top), fmt(cx + tw), fmt(top), fmt(cx + tw), fmt(top + 4),
        fmt(cx + bw), fmt(low - 3), fmt(cx + bw), fmt(low), fmt(cx + bw - 4), fmt(low),
        fmt(cx - bw + 4), fmt(low), fmt(cx - bw), fmt(low), fmt(cx - bw), fmt(low - 3)), torso_fill))
    kind = u.get("torso")
    if kind == "armor":
        bc.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx - tw + 4), fmt(top + 5), fmt(cx), fmt(top + 13),
                                                 fmt(cx + tw - 4), fmt(top + 5)), None, lighten(cloth, 0.5), 1.6))
        bc.append(d.rect(cx - bw, bottom - 9, bw * 2, 4.5, u.get("accent", "#8a5a2b"), r=1.5))
        if fr > 0:
            bc.append(d.circle(cx + 2 * s, top + 12, 3.2, u.get("accent", "#f2c94c")))
    elif kind in ("tunic", "leather", "rags"):
        bc.append(d.rect(cx - bw, bottom - 9, bw * 2, 4, "#5a3b22", r=1.5))
        if fr > 0:
            bc.append(d.rect(cx - 2 + 3 * s, bottom - 9.5, 4, 5, "#f2c94c", r=1, sw=1.2))
        if kind == "rags":
            bc.append(d.path("M%s %s L%s %s L%s %s L%s %s L%s %s" % (
                fmt(cx - bw), fmt(bottom), fmt(cx - bw + 4), fmt(bottom + 4), fmt(cx - 2), fmt(bottom),
                fmt(cx + 3), fmt(bottom + 5), fmt(cx + bw), fmt(bottom)), d.shade(cloth)))
            bc.append(d.circle(cx - 4 + 3 * s, top + 10, 2, darken(cloth, 0.35), stroke=False))
        if kind == "leather" and fr > 0:
            bc.append(d.path("M%s %s L%s %s" % (fmt(cx - tw + 3), fmt(top + 2), fmt(cx + tw - 4), fmt(bottom - 10)),
                             None, "#5a3b22", 2.2))
    elif kind == "robe":
        bc.append(d.path("M%s %s L%s %s" % (fmt(cx + 2 * s), fmt(top + 2), fmt(cx + 2 * s), fmt(low - 1)), None,
                         u.get("accent", "#f2c94c"), 2.4))
        bc.append(d.rect(cx - bw, bottom - 10, bw * 2, 3.5, u.get("accent", "#f2c94c"), r=1.2))
    elif kind == "dress":
        bc.append(d.rect(cx - tw, top + 11, tw * 2, 3, u.get("accent", "#ffffff"), r=1.2))
    elif kind == "bare":
        bc.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx - tw + 5), fmt(top + 9), fmt(cx), fmt(top + 13),
                                                 fmt(cx + tw - 5), fmt(top + 9)), None, darken(skin, 0.25), 1.4))
        bc.append(d.rect(cx - bw, bottom - 8, bw * 2, 8, d.shade(cloth), r=2))
    elif kind == "stone":
        bc.append(d.path("M%s %s L%s %s L%s %s" % (fmt(cx - 6), fmt(top + 6), fmt(cx - 1), fmt(top + 13),
                                                   fmt(cx + 5), fmt(top + 9)), None, darken(skin, 0.35), 1.5))
        if fr >= 0:
            bc.append(d.circle(cx + 3 * s, top + 15, 3, u.get("accent", "#6fe3ff"), sw=1.2))
    elif kind == "bark":
        for k in range(3):
            xk = cx - tw + 6 + k * (tw - 3)
            bc.append(d.path("M%s %s Q%s %s %s %s" % (fmt(xk), fmt(top + 4), fmt(xk + 2), fmt(top + 14),
                                                      fmt(xk - 1), fmt(bottom - 3)), None, darken(cloth, 0.3), 1.5))
        bc.append(d.circle(cx + tw - 3, top + 3, 3, d.shade("#5cbf5a"), sw=1.2))
    elif kind == "bones":
        for k in range(3):
            yk = top + 7 + k * 5
            bc.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx - tw + 3), fmt(yk), fmt(cx), fmt(yk + 2),
                                                      fmt(cx + tw - 3), fmt(yk)), None, darken(cloth, 0.35), 1.5))
    if u.get("quiver"):
        qx = cx - tw + 2 if f >= 2 else cx + tw - 6
        q = [d.rect(qx - 3, top - 5, 6, 16, d.shade("#8a5a2b"), r=2, rot=-15 if f >= 2 else 15),
             d.path("M%s %s L%s %s M%s %s L%s %s" % (fmt(qx - 1), fmt(top - 5), fmt(qx - 3), fmt(top - 10),
                                                     fmt(qx + 1.5), fmt(top - 5), fmt(qx + 1), fmt(top - 11)),
                    None, "#f5f1e6", 1.6)]
        bc = (q + bc) if f >= 2 else (bc + q)
    if u.get("cape") and f < 2:
        bc.append(d.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - tw - 1), fmt(top), fmt(cx + tw + 1), fmt(top),
                                                         fmt(cx + bw + 3), fmt(bottom + 7), fmt(cx - bw - 3),
                                                         fmt(bottom + 7)), d.shade(u["cape"])))
    if u.get("wings") and f < 2:
        wparts = wings_shapes(d, u, f, cx, top + 6)
        parts.append(Part("body", (50, GROUND), bc))
        parts.append(Part("wings", (cx, top + 6), wparts))
        bc = None
    if bc is not None:
        parts.append(Part("body", (50, GROUND), bc))

    # head
    hcx, hcy, r = cx + 2.0 * s, top - 11 * hs + 1, 12.5 * hs
    parts.append(Part("head", (hcx, hcy + r), head_shapes(d, u, f, hcx, hcy, r)))

    # weapon arm (in front)
    wc, (whx, why) = arm(wx, u.get("weapon"), 1, False)
    wk = u.get("weapon")
    tilt = [12, 18, 28, 22, 14][f]
    if wk in ("bow", "longbow"):
        tilt = [0, 10, 0, -8, -10][f]
    shapes = weapon_shapes(d, wk, u)
    if shapes:
        wc.append(group(shapes, transform="translate(%s %s) rotate(%s)" % (fmt(whx), fmt(why), fmt(tilt))))
    wc += hand_shape(d, wk, skin)[:1] if wk not in ("fist", "claw") else []
    if wk in ("fist", "claw"):
        wc.append(group(hand_shape(d, wk, skin), transform="translate(%s %s)" % (fmt(whx), fmt(why))))
    else:
        wc[-1] = d.circle(whx, why, 3.6, d.shade(skin))
    parts.append(Part("weapon", (wx, shoulder_y), wc))
    return parts


def wings_shapes(d, u, f, cx, y):
    wc = u["wings"]
    translucent = u.get("float")
    op = 0.8 if translucent else None
    out = []
    spread = [1.0, 0.85, 0.45, 0.85, 1.0][f]
    for sign in (-1, 1):
        if f == 2 and sign < 0:
            continue
        x0 = cx + sign * 2
        x1 = cx + sign * 22 * spread
        if u.get("plan") == "quad" or not translucent:
            dpath = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(x0), fmt(y), fmt(x0 + sign * 10 * spread), fmt(y - 22), fmt(x1), fmt(y - 16),
                fmt(x1 - sign * 3 * spread), fmt(y - 4), fmt(x1 - sign * 6 * spread), fmt(y + 4),
                fmt(x0 + sign * 6 * spread), fmt(y + 6), fmt(x0), fmt(y + 3))
        else:
            dpath = "M%s %s Q%s %s %s %s Q%s %s %s %s Z M%s %s Q%s %s %s %s Z" % (
                fmt(x0), fmt(y), fmt(x1), fmt(y - 22), fmt(x1 + sign * 2), fmt(y - 6),
                fmt(x1), fmt(y + 2), fmt(x0), fmt(y + 2),
                fmt(x0), fmt(y + 3), fmt(x1 - sign * 2), fmt(y + 6), fmt(x0 + sign * 4), fmt(y + 14))
        out.append(d.path(dpath, d.shade(wc), opacity=op))
    return out


def head_shapes(d, u, f, cx, cy, r):
    s, fr = SIDE[f], FRONT[f]
    skin = u["skin"]
    face = u.get("face")
    hair = u.get("hair")
    out = []
    # ears behind the head
    ears = u.get("ears")
    if ears:
        size = {"elf": (4, 9), "orc": (4, 6), "goblin": (6, 10)}[ears]
        for sign in (-1, 1):
            if f == 2 and sign > 0:
                continue
            ex = cx + sign * r * (0.95 - 0.35 * s) - (3 * s if f == 2 else 0)
            tip = (ex + sign * size[1] if f != 2 else ex - size[1] * 0.6, cy - 6 - (3 if ears == "elf" else 0))
            out.append(d.poly([(ex, cy - 2.5), tip, (ex, cy + 4)], d.shade(skin)))
    if u.get("horns"):
        hc = u["horns"]
        for sign in (-1, 1):
            if f == 2 and sign < 0:
                continue
            hx = cx + sign * r * 0.55 - (4 * s if f == 2 else 0)
            out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(hx - 3), fmt(cy - r * 0.7), fmt(hx + sign * 6), fmt(cy - r - 5), fmt(hx + sign * 8),
                fmt(cy - r - 10), fmt(hx + sign * 1), fmt(cy - r - 2), fmt(hx + 3), fmt(cy - r * 0.8)), d.shade(hc)))
    if u.get("long_hair") and f < 2:
        out.append(d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx - r), fmt(cy), fmt(cx - r - 3), fmt(cy + r + 6), fmt(cx - r + 2), fmt(cy + r + 12),
            fmt(cx + r - 2), fmt(cy + r + 12), fmt(cx + r + 3), fmt(cy + r + 6), fmt(cx + r), fmt(cy)),
            d.shade(hair)))
    # the head itself
    if face == "golem":
        out.append(d.rect(cx - r, cy - r * 0.9, r * 2, r * 1.8, d.shade(skin), r=4))
    elif face == "wood":
        out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - r), fmt(cy + r * 0.8), fmt(cx - r * 1.05), fmt(cy - r * 1.2), fmt(cx), fmt(cy - r * 1.1),
            fmt(cx + r * 1.05), fmt(cy - r * 1.2), fmt(cx + r), fmt(cy + r * 0.8)), d.shade(skin)))
    else:
        out.append(d.circle(cx, cy, r, d.shade(skin)))
    # beard under the face
    if u.get("beard") and fr > -0.5:
        bx = cx + 4 * s
        out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(bx - r * 0.75), fmt(cy + 2), fmt(bx - r * 0.6), fmt(cy + r + 8), fmt(bx), fmt(cy + r + 9),
            fmt(bx + r * 0.6), fmt(cy + r + 8), fmt(bx + r * 0.75), fmt(cy + 2)), d.shade(u["beard"])))
    # face
    if fr > -0.5:
        out += face_shapes(d, u, f, cx, cy, r)
    # hair
    if hair and face not in ("skull", "golem", "wood") and u.get("hat") not in ("hood", "helmet", "wizard"):
        if fr > -0.5:
            off = 2.5 * s
            out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(cx - r), fmt(cy - 1), fmt(cx - r + 1), fmt(cy - r - 2), fmt(cx + off), fmt(cy - r - 1),
                fmt(cx + r - 1), fmt(cy - r - 2), fmt(cx + r), fmt(cy - 2),
                fmt(cx + off + 2), fmt(cy - r * 0.45), fmt(cx - r), fmt(cy - 1)), d.shade(hair)))
        else:
            out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(cx - r), fmt(cy + 2), fmt(cx - r), fmt(cy - r - 2), fmt(cx), fmt(cy - r - 1),
                fmt(cx + r), fmt(cy - r - 2), fmt(cx + r), fmt(cy + 2),
                fmt(cx), fmt(cy + r * 0.85), fmt(cx - r), fmt(cy + 2)), d.shade(hair)))
    if face == "skull" and fr <= -0.5:
        out.append(d.circle(cx, cy + 1, r * 0.4, darken(skin, 0.12), stroke=False))
    out += hat_shapes(d, u, f, cx, cy, r)
    return out


def face_shapes(d, u, f, cx, cy, r):
    s = SIDE[f]
    face = u.get("face")
    out = []
    if f == 4:
        eyes = [cx - r * 0.36, cx + r * 0.36]
    elif f == 3:
        eyes = [cx - r * 0.1, cx + r * 0.52]
    else:
        eyes = [cx + r * 0.55]
    ey = cy + 0.5
    look = 1.0 * s
    if face == "skull":
        for ex in eyes:
            out.append(d.ellipse(ex, ey, r * 0.22, r * 0.26, "#2b2135", stroke=False))
        out.append(d.path("M%s %s L%s %s" % (fmt(cx + 3 * s - 3), fmt(cy + r * 0.6), fmt(cx + 3 * s + 3),
                                             fmt(cy + r * 0.6)), None, "#2b2135", 1.4))
        return out
    if face == "cyclops":
        ex = cx + r * 0.4 * s
        out.append(d.circle(ex, ey - 1, r * 0.45, "#f5ffe0"))
        out.append(d.circle(ex + look * 1.5, ey - 1, r * 0.22, u.get("accent", "#c6ff5a"), stroke=False))
        out.append(d.circle(ex + look * 1.5, ey - 1, r * 0.1, "#2b2135", stroke=False))
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(ex - 4), fmt(cy + r * 0.62), fmt(ex), fmt(cy + r * 0.45),
                                                   fmt(ex + 4), fmt(cy + r * 0.62)), None, "#2b2135", 1.4))
        return out
    glow = face == "golem"
    for ex in eyes:
        if glow:
            out.append(d.rect(ex - 2.6, ey - 1.3, 5.2, 2.6, u.get("accent", "#6fe3ff"), r=1.2, sw=1))
        elif face == "wood":
            out.append(d.ellipse(ex, ey, 1.8, 2.6, "#2b2135", stroke=False))
        elif face == "zombie":
            out.append(d.circle(ex, ey, 2.4, "#f5f5d5", sw=1))
            out.append(d.circle(ex, ey, 0.8, "#2b2135", stroke=False))
        elif face == "demon":
            out.append(d.ellipse(ex, ey, 2.3, 2.7, "#ffd23a", sw=1))
            out.append(d.ellipse(ex + look * 0.6, ey, 0.7, 1.9, "#2b2135", stroke=False))
        else:
            out.append(d.ellipse(ex, ey, 2.2, 2.8, WHITE, sw=1))
            out.append(d.circle(ex + look * 0.8, ey + 0.3, 1.35, EYE, stroke=False))
    mx = cx + r * 0.25 * s + (r * 0.35 if f == 2 else 0)
    my = cy + r * 0.55
    if u.get("tusks"):
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(mx - 4), fmt(my), fmt(mx), fmt(my + 2), fmt(mx + 4), fmt(my)),
                          None, "#2b2135", 1.4))
        for tx in ((mx - 3, mx + 3) if f != 2 else (mx + 2,)):
            out.append(d.poly([(tx - 1.3, my + 0.5), (tx, my - 3.5), (tx + 1.3, my + 0.5)], "#fff6dc", sw=0.9))
    elif face == "demon":
        out.append(d.path("M%s %s L%s %s L%s %s L%s %s" % (fmt(mx - 3.5), fmt(my), fmt(mx - 1), fmt(my + 1.5),
                                                           fmt(mx + 1), fmt(my), fmt(mx + 3.5), fmt(my + 1.5)),
                          None, "#2b2135", 1.3))
    elif face == "zombie":
        out.append(d.path("M%s %s L%s %s" % (fmt(mx - 3), fmt(my + 0.5), fmt(mx + 3), fmt(my - 0.5)), None,
                          "#2b2135", 1.5))
    elif not u.get("beard") and face != "golem":
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(mx - 2.6), fmt(my), fmt(mx), fmt(my + 2), fmt(mx + 2.6),
                                                   fmt(my)), None, "#2b2135", 1.3))
    if f >= 3 and face is None:
        out.append(d.circle(cx - r * 0.55 + 2 * s, cy + r * 0.35, 1.8, "#ff9a8a", stroke=False, opacity=0.6))
    return out


def hat_shapes(d, u, f, cx, cy, r):
    hat = u.get("hat")
    s, fr = SIDE[f], FRONT[f]
    out = []
    if hat == "straw":
        out.append(d.ellipse(cx, cy - r * 0.55, r * 1.45, r * 0.38, d.shade("#e8c25a")))
        out.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(cx - r * 0.75), fmt(cy - r * 0.6), fmt(cx),
                                                    fmt(cy - r * 1.65), fmt(cx + r * 0.75), fmt(cy - r * 0.6)),
                          d.shade("#f0d070")))
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.7), fmt(cy - r * 0.68), fmt(cx), fmt(cy - r * 0.5),
                                                   fmt(cx + r * 0.7), fmt(cy - r * 0.68)), None, "#c0392b", 2))
    elif hat == "helmet":
        out.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(cx - r * 1.05), fmt(cy - 0.5), fmt(cx), fmt(cy - r * 1.55),
                                                    fmt(cx + r * 1.05), fmt(cy - 0.5)), d.shade("#c9d3e0")))
        if fr > -0.5:
            out.append(d.rect(cx - r * 0.95 + r * 0.3 * s, cy - 2, r * 1.9 - r * 0.6 * s, 2.6, "#aab4c4", r=1, sw=1))
        if fr <= -0.5:
            out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(cx - r), fmt(cy - 1), fmt(cx - r), fmt(cy + r * 0.8), fmt(cx), fmt(cy + r * 0.9),
                fmt(cx + r), fmt(cy + r * 0.8), fmt(cx + r), fmt(cy - 1)), d.shade("#b3bece")))
        pc = u.get("plume", "#c0392b")
        out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - 1.5), fmt(cy - r * 1.15), fmt(cx - 3 - 3 * s), fmt(cy - r * 2.0), fmt(cx - 9 * s - 2),
            fmt(cy - r * 1.7), fmt(cx - 6 * s), fmt(cy - r * 1.35), fmt(cx + 2), fmt(cy - r * 1.1)), d.shade(pc)))
    elif hat == "horned":
        out.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(cx - r * 1.05), fmt(cy - 1), fmt(cx), fmt(cy - r * 1.5),
                                                    fmt(cx + r * 1.05), fmt(cy - 1)), d.shade("#9aa1ad")))
        out.append(d.rect(cx - r * 1.05, cy - 3, r * 2.1, 3, "#d9a02b", r=1, sw=1))
        for sign in (-1, 1):
            if f == 2 and sign < 0:
                continue
            hx = cx + sign * r * 0.85
            out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(hx), fmt(cy - r * 0.6), fmt(hx + sign * 8), fmt(cy - r * 0.9), fmt(hx + sign * 7),
                fmt(cy - r * 1.75), fmt(hx + sign * 4), fmt(cy - r * 1.05), fmt(hx - sign * 1), fmt(cy - r * 0.95)),
                d.shade("#f5efe0")))
    elif hat == "hood":
        hc = u.get("hood", "#3f7a2e")
        out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(cx - r * 1.1), fmt(cy + 3), fmt(cx - r * 1.15), fmt(cy - r * 1.3), fmt(cx - 3 * s), fmt(cy - r * 1.25),
            fmt(cx + r * 1.2 - 6 * s), fmt(cy - r * 1.3), fmt(cx + r * 1.1), fmt(cy + 3),
            fmt(cx + r * 0.8), fmt(cy + 2), fmt(cx), fmt(cy - r * 1.05 if fr > -0.5 else cy + r),
            fmt(cx - r * 0.8), fmt(cy + 2)), d.shade(hc)))
        if fr <= -0.5:
            out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx - r), fmt(cy), fmt(cx), fmt(cy + r + 3), fmt(cx + r),
                                                       fmt(cy)), d.shade(hc)))
    elif hat == "wizard":
        hc = u["cloth"]
        out.append(d.ellipse(cx, cy - r * 0.55, r * 1.45, r * 0.35, d.shade(hc)))
        out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - r * 0.9), fmt(cy - r * 0.6), fmt(cx - 2), fmt(cy - r * 1.6), fmt(cx + 4 - 8 * s),
            fmt(cy - r * 2.5), fmt(cx + 2), fmt(cy - r * 1.5), fmt(cx + r * 0.9), fmt(cy - r * 0.6)), d.shade(hc)))
        out.append(d.poly(star_points(cx + 1 - 2 * s, cy - r * 1.1, 3.4, 1.4), "#f2c94c", sw=0.9))
    elif hat == "crown":
        y0 = cy - r * 0.75
        pts = [(cx - r * 0.8, y0), (cx - r * 0.8, y0 - 8), (cx - r * 0.4, y0 - 4), (cx, y0 - 10),
               (cx + r * 0.4, y0 - 4), (cx + r * 0.8, y0 - 8), (cx + r * 0.8, y0)]
        out.append(d.poly(pts, d.shade("#f5c542", 0.4)))
        out.append(d.circle(cx + 2 * s, y0 - 3, 1.8, "#e0403a", sw=0.9))
    elif hat in ("circlet", "tiara"):
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.95), fmt(cy - r * 0.35), fmt(cx),
                                                   fmt(cy - r * 0.75), fmt(cx + r * 0.95), fmt(cy - r * 0.35)),
                          None, "#f5c542", 2.2))
        if fr > -0.5:
            gem = "#7fe3ff" if hat == "tiara" else "#5fd08a"
            out.append(d.poly([(cx + 3 * s, cy - r * 0.95), (cx + 3 * s + 2.5, cy - r * 0.65),
                               (cx + 3 * s, cy - r * 0.4), (cx + 3 * s - 2.5, cy - r * 0.65)], gem, sw=0.9))
    elif hat == "leaves":
        for i, (dx, dy, rr) in enumerate(((-8, -9, 7), (0, -13, 8), (8, -9, 7), (-11, -2, 5), (11, -2, 5))):
            out.append(d.circle(cx + dx, cy + dy, rr, d.shade(["#4caf50", "#5cbf5a", "#43a047"][i % 3])))
        out.append(d.circle(cx + 5, cy - 14, 2, "#ff7fa8", sw=0.8))
    elif hat == "feather":
        out.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(cx - r * 0.95), fmt(cy - r * 0.3), fmt(cx),
                                                    fmt(cy - r * 1.45), fmt(cx + r * 0.95), fmt(cy - r * 0.3)),
                          d.shade("#2f6fb0")))
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(cx + 3), fmt(cy - r * 0.95), fmt(cx + 12 - 4 * s),
                                                   fmt(cy - r * 1.9), fmt(cx + 16), fmt(cy - r * 1.6)),
                          None, "#f2c94c", 2.6))
    elif hat == "cap":
        hc = u.get("hood", "#a83a2a")
        out.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(cx - r * 0.95), fmt(cy - r * 0.25), fmt(cx - r * 0.6), fmt(cy - r * 1.3), fmt(cx + 6 - 10 * s),
            fmt(cy - r * 1.75), fmt(cx + r * 0.7), fmt(cy - r * 1.1), fmt(cx + r * 0.95), fmt(cy - r * 0.25)),
            d.shade(hc)))
    return out


# -- ghost -------------------------------------------------------------------
def ghost_parts(d, u, f):
    s, fr = SIDE[f], FRONT[f]
    cx = 50 + 2 * s
    skin = u["skin"]
    body = d.path("M%s 40 Q%s 22 %s 22 Q%s 22 %s 40 L%s 78 L%s 73 L%s 80 L%s 73 L%s 80 L%s 73 L%s 80 Z" % (
        fmt(cx - 16), fmt(cx - 16), fmt(cx), fmt(cx + 16), fmt(cx + 16), fmt(cx + 16), fmt(cx + 10), fmt(cx + 5),
        fmt(cx), fmt(cx - 5), fmt(cx - 10), fmt(cx - 16)), d.shade(skin, 0.3, 0.25), opacity=0.92)
    parts = [Part("offhand", (cx - 15, 50), [d.ellipse(cx - 17, 55, 4, 7, d.shade(skin), rot=25, opacity=0.9)]),
             Part("body", (50, GROUND), [body])]
    face = []
    if fr > -0.5:
        eyes = [cx - 6, cx + 6] if f == 4 else ([cx - 2, cx + 8] if f == 3 else [cx + 9])
        for ex in eyes:
            face.append(d.ellipse(ex, 38, 3, 4.5, "#2b2135", stroke=False))
            face.append(d.circle(ex - 0.8, 36.5, 1, "#8fb0ff", stroke=False))
        mx = cx + 4 * s
        face.append(d.ellipse(mx, 48, 3, 3.8, "#2b2135", stroke=False))
    parts.append(Part("head", (cx, 45), face))
    parts.append(Part("weapon", (cx + 15, 50), [d.ellipse(cx + 17, 55, 4, 7, d.shade(skin), rot=-25, opacity=0.9)]))
    return parts


# -- four-legged -------------------------------------------------------------
QUAD = {
    # body centre, radii, head centre, head radius, tail root, leg feet (far2, near2) as (x, bottom)
    0: dict(body=(50, 71, 16, 12.5), head=(50, 57, 10), tail=(50, 78), head_first=True,
            far=[(43, 87), (57, 87)], near=[(42, 91), (58, 91)]),
    1: dict(body=(49, 66, 18, 13), head=(61, 51, 10), tail=(37, 65), head_first=True,
            far=[(42, 86), (61, 85)], near=[(40, 91), (57, 90)]),
    2: dict(body=(47, 66, 21, 12.5), head=(70, 54, 10.5), tail=(26, 61), head_first=False,
            far=[(33, 89), (59, 89)], near=[(38, 91), (64, 91)]),
    3: dict(body=(48, 66, 18, 13), head=(62, 62, 11), tail=(33, 60), head_first=False,
            far=[(43, 85), (62, 85)], near=[(37, 90), (57, 91)]),
    4: dict(body=(50, 69, 16, 13), head=(50, 64, 11.5), tail=(50, 58), head_first=False,
            far=[(43, 87), (57, 87)], near=[(42, 91), (58, 91)]),
}


def quad_parts(d, u, f):
    g = QUAD[f]
    bx, by, brx, bry = g["body"]
    hx, hy, hr = g["head"]
    low = u.get("low")
    if low:
        by += 6
        bry -= 2
        hy += 8
    fur, belly = u["fur"], u["belly"]
    parts = []
    leg_top = by + 3

    def leg(x, bottom, far, phase):
        c = darken(fur, 0.2) if far else fur
        w = 7.5 if not u.get("bony") else 5
        if low:
            w += 1
        items = [d.rect(x - w / 2, leg_top, w, bottom - leg_top, d.shade(c), r=3)]
        paw = darken(fur, 0.35) if u.get("head_kind") in ("horse",) else lighten(c, 0.1)
        items.append(d.ellipse(x + 1.2 * SIDE[f], bottom - 1.2, w / 2 + 1.2, 2.6, d.shade(paw)))
        return Part("leg", (x, leg_top), items, phase=phase)

    tail = Part("tail", g["tail"], tail_shapes(d, u, f, g["tail"]))
    wings = Part("wings", (bx, by - bry + 4), quad_wings(d, u, f, bx, by - bry + 4)) if u.get("wings") else None

    body_items = [d.ellipse(bx, by, brx, bry, d.shade(fur))]
    if f >= 2:
        body_items.append(d.ellipse(bx + 2 * SIDE[f], by + bry * 0.45, brx * 0.7, bry * 0.42, belly, stroke=False))
    if u.get("spikes"):
        for k in range(4):
            t = (k + 0.5) / 4
            sx = bx - brx * 0.8 + t * brx * 1.6 if f in (1, 2, 3) else bx
            sy = by - bry + (0 if f in (1, 2, 3) else -1 + k * 5)
            if f in (0, 4):
                sy = by - bry + 2 + k * 5
            body_items.append(d.poly([(sx - 2.5, sy + 1.5), (sx, sy - 5), (sx + 2.5, sy + 1.5)], u["spikes"], sw=1))
    if u.get("bony") and f >= 1:
        for k in range(3):
            rx = bx - 8 + k * 7
            body_items.append(d.path("M%s %s Q%s %s %s %s" % (fmt(rx), fmt(by - bry + 3), fmt(rx + 2), fmt(by),
                                                              fmt(rx), fmt(by + bry - 3)), None, "#d8d0b8", 1.6))
    body = Part("body", (50, GROUND), body_items)
    head = Part("head", (hx, hy + hr * 0.6), quad_head(d, u, f, hx, hy, hr))

    far = [leg(x, b, True, i % 2) for i, (x, b) in enumerate(g["far"])]
    near = [leg(x, b, False, (i + 1) % 2) for i, (x, b) in enumerate(g["near"])]

    rider_parts = []
    if u.get("rider"):
        ru = dict(u["rider"])
        ru.setdefault("pants", ru["cloth"])
        ru.setdefault("boots", "#3a2a20")
        ru["plan"] = "rider"
        ru.setdefault("offhand", None)
        ru.setdefault("accent", "#c0392b")
        ru["wide"] = 0.95
        drop = by - bry - 75 + 6
        seat = (bx, by - bry + 4)
        small = 0.78
        raw = humanoid_parts(d, ru, f, dy=drop)
        rider_parts = []
        for p in raw:
            t = "translate(%s %s) scale(%s) translate(%s %s)" % (fmt(seat[0]), fmt(seat[1]), fmt(small),
                                                               fmt(-seat[0]), fmt(-seat[1]))
            pivot = (seat[0] + (p.pivot[0] - seat[0]) * small, seat[1] + (p.pivot[1] - seat[1]) * small)
            rider_parts.append(Part(p.role, pivot, [group(p.content, transform=t)], p.phase))
        # the rider's legs hang over the mount's flanks
        leg_c = [d.rect(bx - 2 + 3 * SIDE[f] - 4, by - bry + 2, 8, 12, d.shade(ru["pants"]), r=3)]
        rider_parts.insert(0, Part("body", (50, GROUND), leg_c))

    order = []
    if f in (0, 1):
        order = far + ([head] if g["head_first"] else []) + [body] + near + [tail] + ([wings] if wings else [])
    elif f == 2:
        order = [tail] + far + ([wings] if wings else []) + [body] + near + [head]
    else:
        order = [tail] + far + ([wings] if wings else []) + [body] + near + [head]
    if rider_parts:
        # the rider sits on the body, in front of the body and behind a head that faces the viewer
        idx = order.index(body) + 1
        if f in (3, 4):
            order = order[:idx] + rider_parts + order[idx:]
        else:
            order = order + rider_parts
    return order


def tail_shapes(d, u, f, root):
    tx, ty = root
    kind = u.get("tail_kind")
    fur = u["fur"]
    away = -1 if f in (1, 2, 3) else 0
    if kind == "stub":
        return [d.circle(tx + away * 1, ty, 4, d.shade(fur))]
    if kind in ("horse",):
        mc = u.get("mane", lighten(fur, 0.2))
        if f == 4:
            return [d.ellipse(tx, ty - 2, 3, 5, d.shade(mc))]
        if f == 0:
            return [d.ellipse(tx, ty + 3, 4, 7, d.shade(mc))]
        return [d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(tx), fmt(ty - 2), fmt(tx + away * 10), fmt(ty), fmt(tx + away * 8), fmt(ty + 20),
            fmt(tx + away * 3), fmt(ty + 8), fmt(tx), fmt(ty + 3)), d.shade(mc))]
    if kind == "bushy":
        return [d.ellipse(tx + away * 7, ty - 3, 9, 4.5, d.shade(fur), rot=-25 * (1 if away else 0))]
    if kind == "ringed":
        items = [d.ellipse(tx + away * 8, ty - 4, 10, 5, d.shade(fur), rot=-30 if away else 0)]
        for k in range(2):
            items.append(d.ellipse(tx + away * (5 + k * 6), ty - 3 - k * 3, 1.8, 4.2, "#3a3a44", stroke=False,
                                   rot=-30 if away else 0))
        return items
    if kind == "lion":
        return [d.path("M%s %s Q%s %s %s %s" % (fmt(tx), fmt(ty), fmt(tx + away * 10), fmt(ty + 6),
                                                fmt(tx + away * 12), fmt(ty - 8)), None, darken(fur, 0.2), 2.6),
                d.circle(tx + away * 12, ty - 9, 3, d.shade(darken(fur, 0.3)))]
    if kind == "lizard":
        if f == 4:
            return []  # hidden behind the body
        if f in (0, 4):
            return [d.poly([(tx - 5, ty - 2), (tx + 5, ty - 2), (tx, ty + (14 if f == 0 else -10))], d.shade(fur))]
        return [d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(tx + 4), fmt(ty - 4), fmt(tx + away * 8), fmt(ty + 2), fmt(tx + away * 18), fmt(ty + 14),
            fmt(tx + away * 12), fmt(ty + 14), fmt(tx + away * 4), fmt(ty + 8), fmt(tx + 4), fmt(ty + 6)),
            d.shade(fur))]
    return []


def quad_wings(d, u, f, x, y):
    wc = u["wings"]
    out = []
    spread = [1.0, 0.8, 0.5, 0.8, 1.0][f]
    for sign in (-1, 1):
        if f == 2 and sign > 0:
            sign_eff = 1
        else:
            sign_eff = sign
        if f == 2 and sign < 0:
            continue
        x1 = x + sign_eff * 26 * spread
        if u.get("head_kind") == "dragon":
            dpath = "M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(x), fmt(y), fmt(x + sign_eff * 10 * spread), fmt(y - 26), fmt(x1), fmt(y - 20),
                fmt(x1 - sign_eff * 4 * spread), fmt(y - 10), fmt(x1 - sign_eff * 2 * spread), fmt(y - 2),
                fmt(x + sign_eff * 10 * spread), fmt(y - 6), fmt(x), fmt(y + 4))
        else:
            dpath = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(x), fmt(y), fmt(x + sign_eff * 8 * spread), fmt(y - 24), fmt(x1), fmt(y - 22),
                fmt(x1 - sign_eff * 2 * spread), fmt(y - 12), fmt(x1 - sign_eff * 8 * spread), fmt(y - 4),
                fmt(x + sign_eff * 8 * spread), fmt(y + 2), fmt(x), fmt(y + 4))
        out.append(d.path(dpath, d.shade(wc)))
        if u.get("head_kind") == "dragon":
            out.append(d.path("M%s %s L%s %s M%s %s L%s %s" % (
                fmt(x + sign_eff * 10 * spread), fmt(y - 26), fmt(x1 - sign_eff * 6 * spread), fmt(y - 4),
                fmt(x + sign_eff * 10 * spread), fmt(y - 26), fmt(x + sign_eff * 6 * spread), fmt(y - 2)),
                None, darken(wc, 0.35), 1.2))
    return out


def quad_head(d, u, f, x, y, r):
    kind = u["head_kind"]
    hc = u["headc"]
    s, fr = SIDE[f], FRONT[f]
    out = []
    # ears / horns / mane behind
    if kind in ("bear", "raccoon", "wolf"):
        for sign in (-1, 1):
            if f == 2 and sign > 0:
                continue
            ex = x + sign * r * 0.65 - (3 if f == 2 else 0)
            if kind == "bear":
                out.append(d.circle(ex, y - r * 0.75, r * 0.38, d.shade(hc)))
            else:
                out.append(d.poly([(ex - 4, y - r * 0.5), (ex + sign * 1.5, y - r * 1.45), (ex + 4, y - r * 0.55)],
                                  d.shade(hc)))
    if kind in ("horse",) and u.get("mane"):
        out.append(d.path("M%s %s Q%s %s %s %s L%s %s Z" % (
            fmt(x - 4 - 4 * s), fmt(y - r), fmt(x - 10 - 6 * s), fmt(y + 2), fmt(x - 8 - 8 * s), fmt(y + 16),
            fmt(x + 2 - 4 * s), fmt(y - r + 2)), d.shade(u["mane"])))
    if kind == "eagle":
        out.append(d.path("M%s %s L%s %s L%s %s Z" % (fmt(x - 5 - 5 * s), fmt(y - r * 0.6), fmt(x - 12 - 6 * s),
                                                      fmt(y - r * 1.2), fmt(x - 4 - 4 * s), fmt(y - r * 0.1)),
                          d.shade(lighten(hc, 0.0))))
    if kind == "dragon":
        for sign in (-1, 1):
            if f == 2 and sign > 0:
                continue
            hx = x + sign * r * 0.5 - (4 if f == 2 else 0)
            out.append(d.poly([(hx - 2.5, y - r * 0.6), (hx + sign * 3 - (3 if f == 2 else 0), y - r * 1.7),
                               (hx + 2.5, y - r * 0.6)], d.shade(u.get("horn", "#f0e0c0"))))
    # head shape with snout toward the facing
    snout_len = {"bear": 0.55, "wolf": 0.8, "horse": 0.95, "eagle": 0.7, "raccoon": 0.6, "lizard": 1.0,
                 "dragon": 0.95}[kind]
    if kind == "horse":
        out.append(d.ellipse(x, y, r * 0.85, r, d.shade(hc)))
    else:
        out.append(d.circle(x, y, r, d.shade(hc)))
    if fr >= 0:
        # snout
        if f == 2:
            sx, sy = x + r * (0.4 + snout_len * 0.6), y + r * 0.3
            if kind == "eagle":
                out.append(d.path("M%s %s Q%s %s %s %s L%s %s Z" % (fmt(x + r * 0.6), fmt(y - r * 0.35),
                                                                    fmt(x + r * 1.8), fmt(y - r * 0.2),
                                                                    fmt(x + r * 1.3), fmt(y + r * 0.75),
                                                                    fmt(x + r * 0.6), fmt(y + r * 0.35)),
                                  d.shade("#f2b636")))
            else:
                out.append(d.ellipse(sx, sy, r * snout_len * 0.75, r * 0.45, d.shade(lighten(hc, 0.12))))
                out.append(d.circle(sx + r * snout_len * 0.6, sy - r * 0.15, 1.8, "#2b2135", stroke=False))
        else:
            sx = x + r * 0.35 * s
            sy = y + r * 0.4
            if kind == "eagle":
                out.append(d.poly([(sx - 3.5, sy - 2), (sx + 3.5, sy - 2), (sx + 1.5 * s, sy + 6)],
                                  d.shade("#f2b636")))
            else:
                k = 0.7 if f == 3 else 0.6
                out.append(d.ellipse(sx, sy, r * k * (0.8 if kind != "horse" else 0.6), r * 0.42,
                                     d.shade(lighten(hc, 0.12))))
                out.append(d.ellipse(sx + s * r * 0.2, sy - r * 0.12, 2, 1.4, "#2b2135", stroke=False))
        if kind == "raccoon":
            mask_y = y - r * 0.1
            out.append(d.ellipse(x + r * 0.3 * s + (r * 0.2 if f == 2 else 0), mask_y, r * 0.8 if f != 2 else r * 0.45,
                                 r * 0.28, "#3a3a44", stroke=False))
        # eyes
        if f == 4:
            eyes = [x - r * 0.42, x + r * 0.42]
        elif f == 3:
            eyes = [x - r * 0.05, x + r * 0.55]
        else:
            eyes = [x + r * 0.35]
        ey = y - r * 0.15
        eye_c = "#ffd23a" if kind in ("lizard", "dragon", "eagle") else WHITE
        for ex in eyes:
            out.append(d.ellipse(ex, ey, 2.1, 2.5, eye_c, sw=0.9))
            out.append(d.circle(ex + 0.6 * s, ey + 0.2, 1.2, EYE, stroke=False))
    if kind == "horse" and u.get("horn"):
        hx = x + r * 0.3 * s + (r * 0.3 if f == 2 else 0)
        out.append(d.poly([(hx - 2.4, y - r * 0.8), (hx + 4 * s, y - r * 2.0), (hx + 2.4, y - r * 0.8)],
                          d.shade(u["horn"], 0.4)))
    if kind == "dragon" and fr >= 0 and f == 2:
        out.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x + r * 0.6), fmt(y + r * 0.7), fmt(x + r * 1.1),
                                                   fmt(y + r * 0.9), fmt(x + r * 1.5), fmt(y + r * 0.6)),
                          None, "#2b2135", 1.2))
    return out


# -- spider ------------------------------------------------------------------
def spider_parts(d, u, f):
    s, fr = SIDE[f], FRONT[f]
    fur = u["fur"]
    cx = 50
    ab_dy = {0: 6, 1: 2, 2: 0, 3: -5, 4: -8}[f]
    ab_dx = {0: 0, 1: -5, 2: -12, 3: -6, 4: 0}[f]
    legs = [[], []]
    for k in range(4):
        for sign in (-1, 1):
            phase = (k + (0 if sign < 0 else 1)) % 2
            bxx = cx + sign * 6
            byy = 70 + (k - 1.5) * 2.5
            kx = cx + sign * (16 + k * 2) * (1 - 0.3 * s)
            ky = 58 + k * 3
            fx_ = cx + sign * (22 + k * 3) * (1 - 0.35 * s) + (k - 1.5) * 4 * s
            fy = GROUND - (k % 2) * 2 - (3 - k) * 1.2
            dd = "M%s %s Q%s %s %s %s" % (fmt(bxx), fmt(byy), fmt(kx), fmt(ky - 10), fmt(fx_), fmt(fy))
            legs[phase].append(d.path(dd, None, OUTLINE, 5.2))
            legs[phase].append(d.path(dd, None, lighten(fur, 0.1), 3))
    parts = [Part("leg", (cx, 70), legs[0], phase=0), Part("leg", (cx, 70), legs[1], phase=1)]
    abdomen = [d.ellipse(cx + ab_dx, 68 + ab_dy, 15, 13, d.shade(fur)),
               d.poly([(cx + ab_dx - 4, 65 + ab_dy), (cx + ab_dx, 60 + ab_dy), (cx + ab_dx + 4, 65 + ab_dy),
                       (cx + ab_dx, 72 + ab_dy)], u["mark"], sw=1)]
    head = [d.circle(cx + 8 * s, 71 - 2 * fr, 9.5, d.shade(lighten(fur, 0.08)))]
    if fr >= 0:
        hx = cx + 8 * s + 3 * s
        for (ex, ey, rr) in ((-3, -2, 2.2), (3, -2, 2.2), (-5.5, 1, 1.4), (5.5, 1, 1.4)):
            if f == 2 and ex < 0:
                continue
            out_x = hx + ex * (1 - 0.5 * s)
            head.append(d.circle(out_x, 69 - 2 * fr + ey, rr, "#e0403a", sw=0.8))
        head.append(d.path("M%s %s L%s %s M%s %s L%s %s" % (fmt(hx - 2.5), fmt(76), fmt(hx - 1.5), fmt(81),
                                                           fmt(hx + 2.5), fmt(76), fmt(hx + 1.5), fmt(81)),
                           None, "#f5efe0", 1.8))
    if f in (0, 1):
        parts += [Part("head", (cx, 78), head), Part("body", (50, GROUND), abdomen)]
    else:
        parts += [Part("body", (50, GROUND), abdomen), Part("head", (cx, 78), head)]
    return parts


def unit_doc(uid, f):
    u = UNITS[uid]
    d = Doc(100, 100, prefix=uid, outline_width=OUTLINE_UNIT)
    plan = u["plan"]
    if plan == "humanoid":
        parts = humanoid_parts(d, u, f)
    elif plan == "quad":
        parts = quad_parts(d, u, f)
    elif plan == "spider":
        parts = spider_parts(d, u, f)
    else:
        parts = ghost_parts(d, u, f)
    return d, parts


def unit_svg(uid, f):
    d, parts = unit_doc(uid, f)
    u = UNITS[uid]
    attrs = ' data-facing="%d"' % f
    if u.get("float"):
        attrs += ' data-float="1"'
    body = group(write_parts(d, parts, f, u), transform=rig_transform(u["scale"]), gid="rig", extra=attrs)
    return d.render(body)


def unit_rig(uid, f, doc):
    """The unit at rest as one group, drawn into another document (avatars, slides)."""
    u = UNITS[uid]
    _, parts = unit_doc_into(doc, uid, f)
    return group([group(p.content) for p in parts], transform=rig_transform(u["scale"]))


def unit_doc_into(doc, uid, f):
    u = UNITS[uid]
    plan = u["plan"]
    if plan == "humanoid":
        return doc, humanoid_parts(doc, u, f)
    if plan == "quad":
        return doc, quad_parts(doc, u, f)
    if plan == "spider":
        return doc, spider_parts(doc, u, f)
    return doc, ghost_parts(doc, u, f)
