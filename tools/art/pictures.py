"""Every still picture of the game: avatars, icons, chests, chapters, slides,
field and map tiles, effects and the interface skin."""

import math
import random

from svgkit import Doc, group, fmt, lighten, darken, mix, OUTLINE, star_points, regular_points, PLAYER_BLUE, \
    ENEMY_RED, GOLD
import far_lands
import units

# rarity colours of the unit configuration (Common, Uncommon, Legendary)
RARITY = {"Common": "#b3b3ff", "Uncommon": "#ffcc33", "Legendary": "#ffb3b3"}

FACTION_BG = {
    "human": "#5b8fd9", "elf": "#4fae6a", "orc": "#b8743a", "undead": "#7a6a9a", "beast": "#3fa3a0",
    "demon": "#c4463a", "magic": "#8a6ad9",
}
UNIT_FACTION = {
    "Peasant": "human", "Paladin": "human", "HumanLeader": "human", "Mage": "magic", "Archer": "human",
    "Dwarf": "human", "ElfArcher": "elf", "ElfLeader": "elf", "ElfPrincess": "elf", "Ent": "elf", "Fairy": "magic",
    "Ghost": "undead", "Golem": "magic", "Griffin": "beast", "Horror": "demon", "Orc": "orc", "OrcBard": "orc",
    "OrcRider": "orc", "RiderZombie": "undead", "Skeleton": "undead", "Unicorn": "beast", "Zombie": "undead",
    "Goblin": "orc", "Troll": "orc", "Aazang": "demon", "Wacool": "beast", "Basilisk": "beast", "Dragon": "demon",
    "Bear": "beast", "Spider": "undead",
}

CHESTS = ["SmallChest", "MediumChest", "BigChest", "RareChest", "EpicChest", "LegendaryChest", "DailyChest"]
CHEST_LOOK = {  # wood, bands, gem
    "SmallChest": ("#b07a45", "#8c8f99", None, 0.85),
    "MediumChest": ("#a86a38", "#9aa1ad", None, 0.92),
    "BigChest": ("#9a5a30", GOLD, None, 1.0),
    "RareChest": ("#3a6fd8", "#dfe6ef", "#7fe3ff", 1.0),
    "EpicChest": ("#7a45c8", GOLD, "#ff7fe0", 1.0),
    "LegendaryChest": ("#e0902a", "#fff0a0", "#e0403a", 1.05),
    "DailyChest": ("#4caf50", GOLD, "#fff06a", 0.95),
}
SPELLS = ["IcePeaks", "MeteorFall", "LionShield", "Heal", "Rage", "BreakWeapons", "Bolt", "Control", "Stun",
          "TakeSouls"]
RESOURCES = ["Gold", "Gem", "Energy", "Time", "Glory", "Mana", "Scroll", "Part", "Premium", "BattlePoints", "Key"]
DECORS = ["Tree", "Wagon", "OrcHouse", "Tree2", "Rock1", "Rock2", "Rock3"]
# Obstacles of the snowy field pieces; not decoration ids, so no avatars.
FROST_DECORS = ["Pine", "Pine2", "IceRock", "SnowRock", "Igloo"]
WORLDS = ["Grimwald", "IceWorld", "Deserts", "HellWorld", "Den", "Bastion", "Tower", "Grave", "Shell"]
STATS = ["Health", "Attack", "Defense", "Damage", "CritChance", "CritValue", "Range", "Speed", "Healing", "Cooldown",
         "Duration", "Reflection"]
SHOP = {"dailychest": "DailyChest", "bigchest": "BigChest", "RareChest": "RareChest", "epicchest": "EpicChest",
        "legendarychest": "LegendaryChest"}


# -- shared bits --------------------------------------------------------------
def badge_bg(d, color, size=128, r=26):
    return [d.rect(4, 4, size - 8, size - 8, d.radial(lighten(color, 0.45), darken(color, 0.1)), r=r),
            d.rect(12, 10, size - 24, 20, "#ffffff", r=10, stroke=False, opacity=0.18)]


def coin(d, x, y, r, face=True):
    out = [d.ellipse(x, y + r * 0.18, r, r * 0.9, darken(GOLD, 0.25)), d.ellipse(x, y, r, r * 0.9, d.shade(GOLD, 0.4))]
    if face:
        out.append(d.ellipse(x, y, r * 0.62, r * 0.55, None, "#c98f1a", r * 0.12))
        out.append(d.poly(star_points(x, y, r * 0.36, r * 0.16), "#fff2b0", stroke=False))
    return out


def gem(d, x, y, r, color="#ff5fae"):
    top = [(x - r, y - r * 0.25), (x - r * 0.5, y - r * 0.8), (x + r * 0.5, y - r * 0.8), (x + r, y - r * 0.25)]
    pts = top + [(x, y + r)]
    return [d.poly(pts, d.shade(color, 0.35)),
            d.poly([(x - r * 0.5, y - r * 0.8), (x - r * 0.2, y - r * 0.25), (x + r * 0.2, y - r * 0.25),
                    (x + r * 0.5, y - r * 0.8)], lighten(color, 0.45), sw=1.5),
            d.poly([(x - r, y - r * 0.25), (x + r, y - r * 0.25), (x, y + r)], None, darken(color, 0.2), 1.2),
            d.poly([(x - r * 0.55, y - r * 0.6), (x - r * 0.35, y - r * 0.6), (x - r * 0.6, y - r * 0.3)], "#ffffff",
                   stroke=False, opacity=0.8)]


def bolt(d, x, y, s, color="#ffd23a"):
    pts = [(x + 4 * s, y - 20 * s), (x - 10 * s, y + 3 * s), (x - 1 * s, y + 3 * s), (x - 5 * s, y + 20 * s),
           (x + 10 * s, y - 4 * s), (x + 1 * s, y - 4 * s)]
    return [d.poly(pts, d.shade(color, 0.4))]


def chest_shapes(d, kind, cx=64, cy=74, scale=1.0, open_lid=False):
    wood, band, jewel, k = CHEST_LOOK[kind]
    s = scale * k
    w, h = 74 * s, 40 * s
    x0, y0 = cx - w / 2, cy - h / 2 + 6 * s
    out = [d.ellipse(cx, cy + h / 2 + 6 * s, w * 0.55, 6 * s, "#000000", stroke=False, opacity=0.2)]
    out.append(d.rect(x0, y0, w, h, d.shade(wood), r=5 * s))
    for bx in (x0 + 10 * s, x0 + w - 16 * s):
        out.append(d.rect(bx, y0, 6 * s, h, d.shade(band, 0.4), r=1.5 * s, sw=2))
    if open_lid:
        # the lid stands open behind the box, the inside glows
        out.insert(1, d.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
            fmt(x0 + 2 * s), fmt(y0 + 2 * s), fmt(x0 + w - 2 * s), fmt(y0 + 2 * s), fmt(x0 + w - 6 * s),
            fmt(y0 - 30 * s), fmt(cx), fmt(y0 - 38 * s), fmt(x0 + 6 * s), fmt(y0 - 30 * s)), d.shade(darken(wood, 0.1))))
        out.insert(2, d.rect(x0 + 10 * s, y0 - 30 * s, 6 * s, 32 * s, d.shade(band, 0.4), r=1.5 * s, sw=2))
        out.insert(3, d.rect(x0 + w - 16 * s, y0 - 30 * s, 6 * s, 32 * s, d.shade(band, 0.4), r=1.5 * s, sw=2))
        out.append(d.rect(x0 + 3 * s, y0 - 2 * s, w - 6 * s, 9 * s, "#3a2030", r=3 * s))
        out.append(d.ellipse(cx, y0 - 4 * s, w * 0.42, 12 * s, d.radial("#fff6b0", "#ffd23a", 1, 0), stroke=False))
        for i, a in enumerate((-50, -20, 15, 45)):
            ra = math.radians(a - 90)
            out.append(d.poly(star_points(cx + math.cos(ra) * 30 * s, y0 - 14 * s + math.sin(ra) * 26 * s, 5 * s,
                                          2 * s), "#fff6b0", stroke=False))
    else:
        lid = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x0), fmt(y0 + 2 * s), fmt(x0 + w), fmt(y0 + 2 * s), fmt(x0 + w), fmt(y0 - 24 * s), fmt(cx),
            fmt(y0 - 26 * s), fmt(x0), fmt(y0 - 24 * s), fmt(x0), fmt(y0 + 2 * s))
        out.append(d.path(lid, d.shade(lighten(wood, 0.1))))
        for bx in (x0 + 10 * s, x0 + w - 16 * s):
            out.append(d.rect(bx, y0 - 24 * s, 6 * s, 26 * s, d.shade(band, 0.4), r=1.5 * s, sw=2))
        out.append(d.rect(x0 - 1, y0 - 2 * s, w + 2, 6 * s, d.shade(band, 0.4), r=2 * s, sw=2))
    out.append(d.rect(cx - 8 * s, y0 + 2 * s, 16 * s, 16 * s, d.shade(band, 0.4), r=3 * s, sw=2))
    out.append(d.circle(cx, y0 + 9 * s, 2.8 * s, "#2b2135", stroke=False))
    if jewel:
        out += gem(d, cx, y0 - 10 * s if not open_lid else y0 + 26 * s, 7 * s, jewel)
    if kind == "DailyChest" and not open_lid:
        out.append(d.poly(star_points(cx, y0 + 27 * s, 6 * s, 2.6 * s), "#fff06a", sw=1.5))
    return out


# -- icons of resources -------------------------------------------------------
def resource_icon(name):
    d = Doc(128, 128, prefix="r" + name)
    b = []
    if name == "Gold":
        b += coin(d, 52, 76, 28) + coin(d, 78, 62, 28) + coin(d, 62, 44, 26)
    elif name == "Gem":
        b += gem(d, 64, 62, 44)
    elif name == "Energy":
        b += [d.circle(64, 64, 50, d.radial("#fff6b0", "#ffd23a", 0.9, 0), stroke=False)] + bolt(d, 64, 64, 2.4)
    elif name == "Time":
        b += [d.circle(64, 68, 46, d.shade("#f5f1e6")), d.circle(64, 68, 38, "#ffffff", sw=2),
              d.path("M64 68 L64 42 M64 68 L82 78", None, OUTLINE, 6), d.rect(54, 12, 20, 12, d.shade(GOLD), r=3)]
    elif name == "Glory":
        b += [d.path("M34 90 Q14 60 30 28 M94 90 Q114 60 98 28", None, "#4caf50", 10),
              d.path("M34 90 Q14 60 30 28 M94 90 Q114 60 98 28", None, OUTLINE, 2),
              d.poly(star_points(64, 60, 36, 16), d.shade(GOLD, 0.4))]
    elif name == "Mana":
        b += [d.path("M64 14 Q98 60 98 80 Q98 112 64 112 Q30 112 30 80 Q30 60 64 14 Z", d.shade("#4a8cff", 0.45)),
              d.ellipse(52, 78, 8, 14, "#ffffff", stroke=False, opacity=0.6)]
    elif name == "Scroll":
        b += [d.rect(26, 30, 76, 68, d.shade("#f5e6c0"), r=6), d.rect(18, 22, 92, 14, d.shade("#d9b880"), r=7),
              d.rect(18, 92, 92, 14, d.shade("#d9b880"), r=7)]
        for y in (50, 62, 74):
            b.append(d.line(38, y, 90, y, "#a07a4a", 4))
    elif name == "Part":
        b += [d.rect(30, 16, 68, 96, d.shade("#7a9ce0"), r=10, rot=-8),
              d.poly([(64, 28), (92, 38), (74, 62), (98, 96), (52, 104), (58, 70), (34, 60)], None, "#ffffff", 3),
              d.poly(star_points(64, 64, 18, 8), "#ffffff", sw=2)]
    elif name == "Premium":
        b += [d.poly([(18, 96), (24, 40), (46, 66), (64, 26), (82, 66), (104, 40), (110, 96)], d.shade(GOLD, 0.4)),
              d.rect(18, 92, 92, 14, d.shade("#e0a020"), r=4)] + gem(d, 64, 76, 10, "#e0403a")
    elif name == "BattlePoints":
        b += [d.path("M28 100 L96 26 M100 100 L32 26", None, OUTLINE, 14),
              d.path("M28 100 L96 26 M100 100 L32 26", None, "#dfe6ef", 8),
              d.path("M38 82 L50 94 M90 82 L78 94", None, GOLD, 9), d.poly(star_points(64, 62, 18, 8), GOLD)]
    elif name == "Key":
        b += [d.circle(44, 50, 24, d.shade(GOLD, 0.4)), d.circle(44, 50, 10, "#6a4a1a"),
              d.path("M60 64 L104 104 M88 90 L98 80 M96 98 L106 88", None, OUTLINE, 14),
              d.path("M60 64 L104 104 M88 90 L98 80 M96 98 L106 88", None, GOLD, 8)]
    return d.render("".join(b))


def gold_pack(n):
    d = Doc(128, 128, prefix="gold%d" % n)
    b = []
    rnd = random.Random(40 + n)
    count = [3, 5, 8, 11, 15, 20][n - 1]
    if n >= 5:
        b += chest_shapes(d, "BigChest", 64, 78, 0.95, open_lid=True)
    spots = []
    for i in range(count):
        row = i // 5
        x = 64 + (i % 5 - 2) * 15 + rnd.uniform(-3, 3)
        y = 100 - row * 13 + rnd.uniform(-2, 2)
        spots.append((y, x))
    for y, x in sorted(spots):
        b += coin(d, x, y, 14)
    return d.render("".join(b))


def rarity_icon(name):
    d = Doc(128, 128, prefix="rar" + name)
    c = RARITY[name]
    sides = {"Common": 4, "Uncommon": 6, "Legendary": 8}[name]
    b = [d.poly(regular_points(64, 64, 52, sides, rot=-90 + (45 if sides == 4 else 0)), d.shade(c, 0.4)),
         d.poly(regular_points(64, 64, 34, sides, rot=-90 + (45 if sides == 4 else 0)), lighten(c, 0.35), sw=2)]
    b.append(d.poly(star_points(64, 64, 20, 9, n={"Common": 4, "Uncommon": 5, "Legendary": 6}[name]), "#ffffff", sw=2))
    return d.render("".join(b))


# -- spells -------------------------------------------------------------------
def spell_icon(name):
    d = Doc(128, 128, prefix="sp" + name)
    bgc = {"IcePeaks": "#5ab8e8", "MeteorFall": "#e86a2a", "LionShield": "#e0b030", "Heal": "#5fc05a",
           "Rage": "#d8302a", "BreakWeapons": "#8c8f99", "Bolt": "#6a5ad9", "Control": "#a05ad9", "Stun": "#e0c030",
           "TakeSouls": "#5a4a7a"}[name]
    b = badge_bg(d, bgc)
    if name == "IcePeaks":
        for x, h, w in ((40, 56, 16), (88, 50, 15), (64, 80, 20)):
            b.append(d.poly([(x - w, 104), (x, 104 - h), (x + w, 104)], d.shade("#dff6ff", 0.2)))
            b.append(d.poly([(x, 104 - h), (x + w * 0.3, 104), (x + w, 104)], "#9ad8f5", stroke=False, opacity=0.7))
    elif name == "MeteorFall":
        b.append(d.path("M96 18 L52 62 L70 72 Z", d.radial("#fff0a0", "#ff8a2a", 1, 0.2), stroke=False))
        b.append(d.path("M104 28 L60 70 L66 58 Z", "#ffd23a", stroke=False, opacity=0.8))
        b.append(d.circle(50, 80, 24, d.shade("#8a5a3a", 0.3)))
        b.append(d.circle(42, 74, 5, darken("#8a5a3a", 0.3), stroke=False))
        b.append(d.circle(58, 88, 4, darken("#8a5a3a", 0.3), stroke=False))
        b.append(d.path("M30 96 Q50 112 74 96", None, "#ffb02e", 5))
    elif name == "LionShield":
        b.append(d.path("M64 14 L104 28 Q104 84 64 112 Q24 84 24 28 Z", d.shade(GOLD, 0.4)))
        b.append(d.circle(64, 58, 24, d.shade("#e08a2a")))
        b.append(d.circle(64, 60, 15, d.shade("#f5c542")))
        for ex in (58, 70):
            b.append(d.circle(ex, 57, 2.5, OUTLINE, stroke=False))
        b.append(d.path("M60 66 L64 70 L68 66", None, OUTLINE, 2.5))
    elif name == "Heal":
        b += [d.rect(52, 22, 24, 84, d.shade("#ffffff", 0.0, 0.1), r=6), d.rect(22, 52, 84, 24, d.shade("#ffffff", 0, 0.1), r=6),
              d.rect(56, 56, 16, 16, "#ff6a7a", stroke=False)]
    elif name == "Rage":
        b.append(d.path("M64 10 Q92 40 88 70 Q100 60 98 48 Q116 80 96 104 Q80 118 64 118 Q40 118 30 100 Q16 76 34 54 "
                        "Q34 70 44 74 Q36 40 64 10 Z", d.shade("#ff6a2a", 0.4)))
        b.append(d.path("M64 56 Q80 76 76 92 Q70 106 60 104 Q48 100 52 86 Q54 72 64 56 Z", "#ffd23a", sw=2))
        b.append(d.path("M42 36 L56 46 M86 36 L72 46", None, OUTLINE, 5))
    elif name == "BreakWeapons":
        b += [d.path("M30 98 L56 72", None, OUTLINE, 12), d.path("M30 98 L56 72", None, "#8a5a2b", 7),
              d.poly([(56, 60), (68, 72), (80, 56), (68, 48)], d.shade("#dfe6ef")),
              d.poly([(76, 46), (96, 22), (104, 26), (86, 54)], d.shade("#dfe6ef")),
              d.path("M62 40 L70 30 M88 68 L100 74 M80 62 L92 58", None, "#ffd23a", 4)]
    elif name == "Bolt":
        b += bolt(d, 64, 64, 2.6, "#ffe04a")
    elif name == "Control":
        b += [d.ellipse(64, 64, 46, 28, "#ffffff"), d.circle(64, 64, 20, d.shade("#a05ad9", 0.4)),
              d.circle(64, 64, 8, OUTLINE, stroke=False), d.circle(58, 58, 4, "#ffffff", stroke=False)]
    elif name == "Stun":
        for i in range(3):
            a = math.radians(-90 + i * 120)
            b.append(d.poly(star_points(64 + 30 * math.cos(a), 64 + 30 * math.sin(a), 20, 8), d.shade("#fff06a", 0.3)))
        b.append(d.ellipse(64, 64, 44, 16, None, "#ffffff", 4, opacity=0.7))
    elif name == "TakeSouls":
        b += [d.path("M36 104 L36 56 Q36 22 64 22 Q92 22 92 56 L92 104 L82 94 L73 104 L64 94 L55 104 L46 94 Z",
                     d.shade("#c8d8ff", 0.3)),
              d.ellipse(52, 56, 7, 10, OUTLINE, stroke=False), d.ellipse(76, 56, 7, 10, OUTLINE, stroke=False),
              d.ellipse(64, 78, 6, 8, OUTLINE, stroke=False)]
    return d.render("".join(b))


# -- avatars of units -----------------------------------------------------------
def unit_avatar(uid):
    d = Doc(128, 128, prefix="av" + uid, outline_width=2.2)
    u = units.UNITS[uid]
    b = badge_bg(d, FACTION_BG[UNIT_FACTION[uid]])
    b.append(d.ellipse(64, 112, 36, 7, "#000000", stroke=False, opacity=0.2))
    if u["plan"] == "humanoid" or u["plan"] == "ghost":
        k = 1.5 / u["scale"]
    else:
        k = 1.75 / u["scale"]
    k = min(k, 1.9)
    rig = units.unit_rig(uid, 3, d)
    b.append(group(rig, transform="translate(%s %s) scale(%s)" % (fmt(64 - 50 * k), fmt(114 - 91 * k), fmt(k))))
    return d.render("".join(b))


def chest_picture(kind, open_lid=False):
    d = Doc(128, 128, prefix=("cho" if open_lid else "ch") + kind)
    return d.render("".join(chest_shapes(d, kind, 64, 74, 1.0, open_lid)))


# -- stats ------------------------------------------------------------------------
def stat_icon(name):
    d = Doc(64, 64, prefix="st" + name, outline_width=2.2)
    b = []
    if name == "Health":
        b.append(d.path("M32 56 Q6 36 8 20 Q10 8 22 8 Q30 8 32 16 Q34 8 42 8 Q54 8 56 20 Q58 36 32 56 Z",
                        d.shade("#e8404a", 0.35)))
    elif name == "Attack":
        b += [d.path("M14 50 L46 14", None, OUTLINE, 9), d.path("M14 50 L46 14", None, "#dfe6ef", 5),
              d.path("M12 38 L26 52", None, GOLD, 6)]
    elif name in ("Defense", "Reflection"):
        b.append(d.path("M32 6 L54 14 Q54 42 32 58 Q10 42 10 14 Z", d.shade("#3a7bd5" if name == "Defense" else
                                                                          "#7fd8ff", 0.35)))
        if name == "Reflection":
            b.append(d.path("M22 22 L32 32 L22 42 M42 22 L32 32", None, "#ffffff", 3))
    elif name == "Damage":
        b.append(d.poly(star_points(32, 32, 27, 12, n=8), d.shade("#ff8a2a", 0.4)))
    elif name in ("CritChance", "CritValue"):
        b += [d.circle(32, 32, 24, "#ffffff"), d.circle(32, 32, 16, "#e8404a"), d.circle(32, 32, 8, "#ffffff"),
              d.circle(32, 32, 3, "#e8404a", stroke=False)]
    elif name == "Range":
        b += [d.path("M16 8 Q46 32 16 56", None, "#9a6a3a", 5), d.path("M16 8 L16 56", None, "#f5f1e6", 1.5),
              d.path("M12 32 L56 32", None, OUTLINE, 3), d.poly([(58, 32), (48, 26), (48, 38)], "#dfe6ef")]
    elif name == "Speed":
        b += [d.path("M20 14 L30 14 L30 40 L48 44 Q54 46 52 52 L20 52 Z", d.shade("#8a5a2b")),
              d.path("M4 24 L16 24 M2 34 L16 34 M6 44 L16 44", None, "#ffffff", 3)]
    elif name == "Healing":
        b += [d.rect(24, 8, 16, 48, "#5fc05a", r=4), d.rect(8, 24, 48, 16, "#5fc05a", r=4)]
    elif name == "Cooldown":
        b += [d.path("M16 6 L48 6 L34 32 L48 58 L16 58 L30 32 Z", d.shade("#f5e6c0")),
              d.poly([(22, 52), (42, 52), (32, 40)], "#e0b030", stroke=False)]
    elif name == "Duration":
        b += [d.circle(32, 34, 24, "#ffffff"), d.path("M32 34 L32 18 M32 34 L44 40", None, OUTLINE, 4)]
    return d.render("".join(b))


# -- decor and field --------------------------------------------------------------
def decor_picture(name):
    d = Doc(128, 128, prefix="dc" + name)
    b = [d.ellipse(64, 112, 40, 9, "#000000", stroke=False, opacity=0.22)]
    if name in ("Tree", "Tree2"):
        if name == "Tree":
            b += [d.rect(56, 70, 16, 42, d.shade("#8a5a32"), r=4)]
            for x, y, r, c in ((44, 62, 24, "#3f9a3a"), (84, 62, 24, "#3f9a3a"), (64, 40, 30, "#4caf50"),
                               (64, 66, 24, "#43a047")):
                b.append(d.circle(x, y, r, d.shade(c)))
            b += [d.circle(52, 36, 4, "#e0403a", sw=1.5), d.circle(78, 56, 4, "#e0403a", sw=1.5)]
        else:
            b += [d.rect(58, 86, 12, 26, d.shade("#7a4a2a"), r=3)]
            for i, (w, y) in enumerate(((46, 92), (38, 70), (28, 48))):
                b.append(d.poly([(64 - w, y), (64, y - 36), (64 + w, y)], d.shade(["#2f7a4a", "#358a52", "#3f9a5a"][i])))
    elif name == "Wagon":
        b += [d.rect(20, 52, 84, 34, d.shade("#b07a45"), r=4), d.path("M20 52 Q62 14 104 52 Z", d.shade("#f0e6d0")),
              d.line(20, 66, 104, 66, "#8a5a2b", 2.5), d.path("M104 78 L122 70", None, "#8a5a2b", 5)]
        for x in (38, 88):
            b += [d.circle(x, 92, 16, d.shade("#8a5a32")), d.circle(x, 92, 5, "#5a3b22")]
    elif name == "OrcHouse":
        b += [d.path("M18 110 L18 62 L64 24 L110 62 L110 110 Z", d.shade("#a0703a")),
              d.path("M8 66 L64 14 L120 66 L108 70 L64 32 L20 70 Z", d.shade("#6a4a2a")),
              d.path("M50 110 L50 80 Q64 68 78 80 L78 110 Z", "#3a2030"),
              d.path("M38 40 L30 12 M90 40 L98 12", None, "#f5efe0", 6),
              d.path("M38 40 L30 12 M90 40 L98 12", None, OUTLINE, 1.5),
              d.circle(64, 52, 8, d.shade("#e9dcc9"))]
        b += [d.rect(24, 84, 16, 6, ENEMY_RED, r=2), d.rect(88, 84, 16, 6, ENEMY_RED, r=2)]
    else:
        rnd = random.Random(name)
        n = {"Rock1": 1, "Rock2": 2, "Rock3": 3}[name]
        base = {"Rock1": "#9aa0aa", "Rock2": "#8a9098", "Rock3": "#a0a6b0"}[name]
        for i in range(n):
            x = 64 + (i - (n - 1) / 2) * 30 + rnd.uniform(-4, 4)
            w = 34 - i * 4 + rnd.uniform(-3, 3)
            h = 40 - i * 8 + rnd.uniform(-4, 4)
            y = 108
            b.append(d.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
                fmt(x - w), fmt(y), fmt(x - w * 0.8), fmt(y - h * 0.7), fmt(x - w * 0.2), fmt(y - h),
                fmt(x + w * 0.7), fmt(y - h * 0.8), fmt(x + w), fmt(y)), d.shade(base)))
            b.append(d.path("M%s %s L%s %s" % (fmt(x - w * 0.2), fmt(y - h), fmt(x), fmt(y - h * 0.4)), None,
                            lighten(base, 0.4), 2))
            b.append(d.ellipse(x - w * 0.4, y - 4, w * 0.35, 5, "#5fae4a", stroke=False))
    return d.render("".join(b))


# -- the frozen north -------------------------------------------------------------
PINE_GREEN = ["#2f6a5a", "#367a62", "#3f8a6a"]
SNOW = "#f7fbff"
ICE = "#bfe9ff"


def snowy_pine(d, x, y, s, sw=None):
    """A pine of three tiers with snow on every tier, standing on (x, y)."""
    b = [d.rect(x - 5 * s, y - 14 * s, 10 * s, 14 * s, d.shade("#7a4a2a"), r=2 * s, sw=sw)]
    for i, (w, top, base) in enumerate(((34, 62, 4), (27, 84, 30), (19, 104, 54))):
        yb, yt = y - base * s - 10 * s, y - top * s - 10 * s
        b.append(d.poly([(x - w * s, yb), (x, yt), (x + w * s, yb)], d.shade(PINE_GREEN[i]), sw=sw))
        # A cap of snow on the upper half of the tier, with a wavy lower edge.
        cy = yt + (yb - yt) * 0.5
        cw = w * s * 0.5
        b.append(d.path("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x - cw), fmt(cy), fmt(x), fmt(yt), fmt(x + cw), fmt(cy), fmt(x + cw * 0.5), fmt(cy + 5 * s),
            fmt(x), fmt(cy - 1 * s), fmt(x - cw * 0.5), fmt(cy + 5 * s), fmt(x - cw), fmt(cy)),
            d.shade(SNOW, 0.1, 0.12), sw=(sw * 0.6 if sw else 1.6)))
        b.append(d.ellipse(x - w * s * 0.55, yb - 1, w * s * 0.3, 3 * s, SNOW, stroke=False, opacity=0.9))
    return b


def ice_shard(d, x, y, w, h, lean=0, sw=None):
    """One tall crystal of ice standing on (x, y), lit from the top left."""
    top = (x + lean, y - h)
    pts = [(x - w, y), (x - w * 0.9 + lean * 0.6, y - h * 0.7), top, (x + w * 0.9 + lean * 0.6, y - h * 0.72),
           (x + w, y)]
    return [d.poly(pts, d.shade("#9fdcf8", 0.45, 0.2), sw=sw),
            d.path("M%s %s L%s %s L%s %s" % (fmt(x - w * 0.3), fmt(y - 2), fmt(x - w * 0.3 + lean * 0.6),
                                            fmt(y - h * 0.7), fmt(top[0]), fmt(top[1])), None, "#ffffff", 2.5,
                   opacity=0.85),
            d.path("M%s %s L%s %s" % (fmt(x + w * 0.35), fmt(y - h * 0.15), fmt(x + w * 0.45 + lean * 0.4),
                                      fmt(y - h * 0.5)), None, "#6fb8e0", 2, opacity=0.8)]


def igloo(d, cx, base, r, sw=None, banner=True):
    """A dome of snow blocks with its tunnel door, sitting on `base`."""
    b = [d.path("M%s %s A%s %s 0 0 1 %s %s Z" % (fmt(cx - r), fmt(base), fmt(r), fmt(r * 0.9), fmt(cx + r),
                                                  fmt(base)), d.shade(SNOW, 0.05, 0.16), sw=sw)]
    for k, frac in enumerate((0.3, 0.58, 0.82)):
        yy = base - r * 0.9 * frac
        half = r * math.sqrt(max(0.0, 1 - frac * frac))
        b.append(d.path("M%s %s L%s %s" % (fmt(cx - half), fmt(yy), fmt(cx + half), fmt(yy)), None, "#a8c0dc",
                        1.8))
        for j in range(-2, 3):
            xx = cx + (j + (0.5 if k % 2 else 0)) * r * 0.36
            if abs(xx - cx) < half * 0.9:
                b.append(d.path("M%s %s L%s %s" % (fmt(xx), fmt(yy), fmt(xx), fmt(yy + r * 0.9 * 0.26)), None,
                                "#a8c0dc", 1.6))
    b.append(d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(cx - r * 0.42), fmt(base), fmt(cx - r * 0.42), fmt(base - r * 0.3), fmt(cx), fmt(base - r * 0.62),
        fmt(cx + r * 0.42), fmt(base - r * 0.3), fmt(cx + r * 0.42), fmt(base)), d.shade(SNOW, 0.05, 0.2), sw=sw))
    b.append(d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        fmt(cx - r * 0.24), fmt(base), fmt(cx - r * 0.24), fmt(base - r * 0.22), fmt(cx), fmt(base - r * 0.44),
        fmt(cx + r * 0.24), fmt(base - r * 0.22), fmt(cx + r * 0.24), fmt(base)), "#2a3a5a", stroke=False))
    if banner:
        px = cx + r * 0.55
        py = base - r * 0.9 * 0.8
        b.append(d.path("M%s %s L%s %s" % (fmt(px), fmt(py), fmt(px), fmt(py - r * 0.7)), None, OUTLINE, 3))
        b.append(d.poly([(px, py - r * 0.7), (px + r * 0.45, py - r * 0.58), (px, py - r * 0.44)],
                        d.shade(ENEMY_RED), sw=2))
    return b


def frost_decor_picture(name):
    d = Doc(128, 128, prefix="fd" + name)
    b = [d.ellipse(64, 112, 40, 9, "#000000", stroke=False, opacity=0.22)]
    if name == "Pine":
        b += snowy_pine(d, 64, 112, 0.92)
    elif name == "Pine2":
        b[0] = d.ellipse(64, 112, 46, 10, "#000000", stroke=False, opacity=0.22)
        b += snowy_pine(d, 64, 112, 0.75)
        b.append(d.ellipse(40, 110, 16, 6, SNOW, sw=1.6))
        b.append(d.ellipse(90, 111, 12, 5, SNOW, sw=1.6))
    elif name == "IceRock":
        for x, w, h, lean in ((44, 14, 58, -6), (82, 13, 50, 7), (63, 17, 84, 2), (30, 9, 30, -4),
                              (98, 8, 26, 4)):
            b += ice_shard(d, x, 110, w, h, lean)
        b.append(d.ellipse(64, 110, 42, 6, SNOW, sw=1.6))
    elif name == "SnowRock":
        rnd = random.Random(name)
        for i, (x, w, h) in enumerate(((48, 32, 44), (84, 26, 34))):
            y = 108
            b.append(d.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
                fmt(x - w), fmt(y), fmt(x - w * 0.8), fmt(y - h * 0.7), fmt(x - w * 0.2), fmt(y - h),
                fmt(x + w * 0.7), fmt(y - h * 0.8), fmt(x + w), fmt(y)), d.shade("#8f98aa")))
            # The snow on top follows the rock's upper edge.
            b.append(d.path("M%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                fmt(x - w * 0.8), fmt(y - h * 0.7), fmt(x - w * 0.2), fmt(y - h), fmt(x + w * 0.7),
                fmt(y - h * 0.8), fmt(x + w * 0.78), fmt(y - h * 0.6), fmt(x + w * 0.3), fmt(y - h * 0.5 + rnd.uniform(0, 4)),
                fmt(x), fmt(y - h * 0.66), fmt(x - w * 0.4), fmt(y - h * 0.5), fmt(x - w * 0.8), fmt(y - h * 0.7)),
                d.shade(SNOW, 0.05, 0.14), sw=2))
        b.append(d.ellipse(64, 109, 48, 6, SNOW, sw=1.6))
    elif name == "Igloo":
        b[0] = d.ellipse(64, 110, 56, 12, "#000000", stroke=False, opacity=0.22)
        b += igloo(d, 64, 108, 52)
    return d.render("".join(b))


FLOORS = {"grass": ("#7cc35a", "#6ab44a"), "grass2": ("#86c860", "#74b850"), "meadow": ("#8fd06a", "#7cc35a"),
          "path": ("#d9b880", "#c9a56a"), "snow": ("#eef5ff", "#d6e4f4"), "stone": ("#a8acb4", "#989ca4"), "swamp": ("#6a8a4a", "#5a7a3a"),
          "ice": ("#c8e6f8", "#b4daf2"), "frost": ("#e2ecf8", "#ccdaec")}


def floor_tile(name):
    base, spot = FLOORS[name]
    d = Doc(128, 128, prefix="fl" + name)
    rnd = random.Random("floor" + name)
    b = [d.rect(0, 0, 128, 128, base, stroke=False)]
    for _ in range(14):
        x, y = rnd.uniform(8, 120), rnd.uniform(8, 120)
        b.append(d.ellipse(x, y, rnd.uniform(5, 12), rnd.uniform(3, 6), spot, stroke=False, opacity=0.8))
    for _ in range(8):
        x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
        if name.startswith("grass") or name == "meadow":
            b.append(d.path("M%s %s l-3 -7 M%s %s l0 -8 M%s %s l3 -7" % (fmt(x), fmt(y), fmt(x), fmt(y), fmt(x),
                                                                         fmt(y)), None, darken(base, 0.25), 1.8))
        else:
            b.append(d.circle(x, y, rnd.uniform(1.5, 3), darken(base, 0.18), stroke=False))
    if name == "meadow":
        for _ in range(6):
            x, y = rnd.uniform(12, 116), rnd.uniform(12, 116)
            b.append(d.circle(x, y, 3, rnd.choice(["#ffffff", "#ffd23a", "#ff8fc8"]), sw=1))
    elif name == "ice":
        # Cracks and bright streaks on the lake's face; they meet the tile's
        # edges only where the next tile can carry them on.
        for _ in range(3):
            x, y = rnd.uniform(20, 108), rnd.uniform(20, 108)
            pts = "M%s %s" % (fmt(x), fmt(y))
            for _ in range(3):
                x, y = x + rnd.uniform(-18, 18), y + rnd.uniform(-18, 18)
                pts += " L%s %s" % (fmt(x), fmt(y))
            b.append(d.path(pts, None, "#8cc4e6", 1.6, opacity=0.9))
        for _ in range(4):
            x, y = rnd.uniform(16, 100), rnd.uniform(16, 112)
            b.append(d.path("M%s %s l18 -8" % (fmt(x), fmt(y)), None, "#ffffff", 3, opacity=0.8))
    elif name in ("snow", "frost"):
        # Little drifts: a bright crest over a blue hollow.
        for _ in range(6):
            x, y = rnd.uniform(14, 106), rnd.uniform(14, 114)
            b.append(d.path("M%s %s q8 -6 16 0" % (fmt(x), fmt(y + 2)), None, "#b8cce6", 2.5, opacity=0.9))
            b.append(d.path("M%s %s q8 -6 16 0" % (fmt(x), fmt(y)), None, "#ffffff", 2.5))
    return d.render("".join(b))


def field_marker(name):
    d = Doc(128, 128, prefix="fm" + name)
    if name in ("team1marker", "team0marker"):
        c = PLAYER_BLUE if name == "team1marker" else ENEMY_RED
        b = [d.ellipse(64, 64, 54, 30, None, c, 9, opacity=0.85), d.ellipse(64, 64, 54, 30, None, "#ffffff", 2.5,
                                                                             opacity=0.7)]
    elif name == "shadow":
        b = [d.ellipse(64, 64, 56, 26, d.radial("#000000", "#000000", 0.45, 0), stroke=False)]
    elif name == "cell_ok":
        b = [d.rect(6, 6, 116, 116, "#7fe3ff", r=16, stroke="#ffffff", sw=5, opacity=0.55)]
    elif name == "cell_bad":
        b = [d.rect(6, 6, 116, 116, "#ff6a5a", r=16, stroke="#ffffff", sw=5, opacity=0.55)]
    elif name == "border":
        b = [d.rect(0, 52, 128, 24, d.vgrad("#7fe3ff", "#3a7bd5"), stroke=False, opacity=0.6),
             d.rect(0, 60, 128, 8, "#ffffff", stroke=False, opacity=0.9)]
    return d.render("".join(b))


# -- campaign map -------------------------------------------------------------
HEX = {"grass": ("#7cc35a", "#5a9a3a"), "forest": ("#4f9a4a", "#3a7a36"), "snow": ("#eef5ff", "#b8c8e0"),
       "stone": ("#a8acb4", "#7a7e88"),
       "swamp": ("#6a8a4a", "#4a6a3a"), "grey": ("#9a9aa6", "#70707c"), "hills": ("#8cc860", "#5a9a3a"),
       "camp": ("#b8c870", "#7a8a42"), "ice": ("#e4f0fb", "#9ab8d8"), "pine": ("#e8f1fb", "#a0b6d2"),
       "icecamp": ("#eaf2fc", "#a0b6d2"), "frostpeak": ("#dfe8f3", "#8a9ab8")}


def hex_tile(name):
    top, side = HEX[name]
    d = Doc(256, 256, prefix="hx" + name)
    w, hh = 128, 64
    face = [(128, 4), (252, 66), (252, 178), (128, 240), (4, 178), (4, 66)]
    b = [d.poly([(4, 190), (128, 252), (252, 190), (252, 178), (128, 240), (4, 178)], darken(side, 0.1), sw=4),
         d.poly(face, d.shade(top, 0.2, 0.1), sw=4)]
    rnd = random.Random("hex" + name)
    if name == "forest":
        for _ in range(5):
            x, y = rnd.uniform(60, 196), rnd.uniform(70, 170)
            b += [d.rect(x - 4, y, 8, 16, "#7a4a2a", r=2, sw=2), d.poly([(x - 20, y + 4), (x, y - 34), (x + 20, y + 4)],
                                                                        d.shade("#2f7a4a"), sw=2.5)]
    elif name == "hills":
        # Three rounded mounds, back to front, each lit from the top left.
        for x, y, r, c in ((92, 118, 46, "#6aae4a"), (170, 126, 52, "#5fa444"), (124, 176, 50, "#7cc35a")):
            b.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(x - r), fmt(y), fmt(x), fmt(y - r * 1.5), fmt(x + r), fmt(y)),
                            d.shade(c, 0.3, 0.15), sw=3))
            b.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x - r * 0.55), fmt(y - r * 0.35), fmt(x - r * 0.2),
                                                      fmt(y - r * 0.75), fmt(x + r * 0.1), fmt(y - r * 0.72)),
                            None, "#b8e890", 4, opacity=0.8))
    elif name == "camp":
        # A tent with its banner and a camp fire on trodden ground.
        b.append(d.ellipse(128, 150, 92, 42, darken(top, 0.12), stroke=False))
        b.append(d.poly([(64, 160), (120, 72), (176, 160)], d.shade("#c8463a", 0.3, 0.2), sw=4))
        b.append(d.poly([(104, 160), (120, 112), (136, 160)], "#5a3b22", sw=3))
        b.append(d.path("M120 72 L120 40", None, OUTLINE, 4))
        b.append(d.poly([(120, 40), (150, 48), (120, 58)], d.shade(GOLD), sw=2.5))
        b.append(d.rect(170, 166, 34, 8, "#8a5a2b", r=3, sw=2, rot=-18, rot_center=(187, 170)))
        b.append(d.rect(170, 166, 34, 8, "#9a6a3a", r=3, sw=2, rot=18, rot_center=(187, 170)))
        b.append(d.path("M187 166 Q176 150 187 132 Q198 150 187 166 Z", d.shade("#ff8a2a"), sw=2.5))
        b.append(d.path("M187 164 Q182 154 187 144 Q192 154 187 164 Z", "#ffd23a", stroke=False))
    elif name == "snow":
        # Soft drifts with blue shade on their lee side, and a few sparkles.
        for x, y, r in ((92, 112, 40), (168, 134, 46), (112, 176, 36)):
            b.append(d.path("M%s %s Q%s %s %s %s Z" % (fmt(x - r), fmt(y), fmt(x - r * 0.1), fmt(y - r * 0.9),
                                                        fmt(x + r), fmt(y)), d.shade("#ffffff", 0, 0.12), sw=2.5))
            b.append(d.path("M%s %s Q%s %s %s %s" % (fmt(x + r * 0.1), fmt(y - r * 0.3), fmt(x + r * 0.5),
                                                      fmt(y - r * 0.25), fmt(x + r * 0.8), fmt(y - 3)),
                            None, "#c4d6ee", 3))
        for x, y in ((64, 150), (196, 96), (150, 70)):
            b.append(d.poly(star_points(x, y, 7, 2.2, n=4), "#ffffff", sw=1.2))
    elif name == "ice":
        # A frozen lake with a snowy shore.
        b.append(d.ellipse(128, 124, 96, 62, d.vgrad("#d8f2ff", "#7cc4ec"), sw=3))
        b.append(d.ellipse(128, 124, 96, 62, None, "#ffffff", 5, opacity=0.6))
        for pts in ("M70 112 L96 124 L92 146", "M150 92 L170 118 L204 122", "M120 160 L146 140 L160 162"):
            b.append(d.path(pts, None, "#5aa8d8", 2.5))
        for x, y in ((84, 96), (118, 88), (168, 150)):
            b.append(d.path("M%s %s l26 -10" % (fmt(x), fmt(y)), None, "#ffffff", 5, opacity=0.85))
        b.append(d.path("M36 150 Q60 120 80 170 Z", d.shade("#ffffff", 0, 0.12), sw=2.5))
    elif name == "pine":
        for x, y, s in ((86, 112, 0.62), (170, 104, 0.66), (128, 128, 0.72), (72, 176, 0.6), (184, 172, 0.62),
                        (128, 204, 0.55)):
            b += snowy_pine(d, x, y, s, sw=2.5)
    elif name == "icecamp":
        b.append(d.ellipse(128, 164, 92, 40, "#d2e0f0", stroke=False))
        b += igloo(d, 112, 168, 64, sw=3.5)
        b += ice_shard(d, 200, 176, 14, 52, 3, sw=2.5)
        # The camp fire: crossed logs and a flame.
        b.append(d.rect(36, 186, 30, 7, "#8a5a2b", r=3, sw=2, rot=-18, rot_center=(51, 189)))
        b.append(d.rect(36, 186, 30, 7, "#9a6a3a", r=3, sw=2, rot=18, rot_center=(51, 189)))
        b.append(d.path("M51 186 Q41 172 51 156 Q61 172 51 186 Z", d.shade("#ff8a2a"), sw=2.5))
        b.append(d.path("M51 184 Q47 175 51 167 Q55 175 51 184 Z", "#ffd23a", stroke=False))
    elif name == "frostpeak":
        for x, base, w, hh in ((92, 170, 70, 116), (172, 178, 64, 96), (128, 206, 58, 70)):
            b.append(d.poly([(x - w, base), (x, base - hh), (x + w, base)], d.shade("#8f9fc0", 0.3, 0.2), sw=3))
            b.append(d.poly([(x - w * 0.36, base - hh * 0.64), (x, base - hh), (x + w * 0.36, base - hh * 0.64),
                             (x + w * 0.14, base - hh * 0.56), (x, base - hh * 0.68), (x - w * 0.16, base - hh * 0.56)],
                            d.shade(SNOW, 0.05, 0.1), sw=2.2))
    else:
        for _ in range(10):
            x, y = rnd.uniform(40, 216), rnd.uniform(60, 180)
            b.append(d.ellipse(x, y, rnd.uniform(6, 14), rnd.uniform(3, 6), darken(top, 0.08), stroke=False))
    return d.render("".join(b))


def water_tile():
    d = Doc(256, 256, prefix="water")
    b = [d.poly([(128, 0), (256, 64), (256, 192), (128, 256), (0, 192), (0, 64)], d.vgrad("#5ab8e8", "#3a8ad0"),
                stroke=False)]
    for y in (70, 120, 170):
        for x in (70, 150):
            b.append(d.path("M%s %s q10 -8 20 0 q10 8 20 0" % (fmt(x), fmt(y + (x % 3) * 6)), None, "#bfe8ff", 4,
                            opacity=0.8))
    return d.render("".join(b))


def cell_marker():
    d = Doc(128, 128, prefix="cellmark")
    b = [d.circle(64, 64, 60, d.radial("#fff6b0", "#ffd23a", 0.9, 0.0), stroke=False),
         d.path("M64 118 L38 84 Q20 60 34 38 Q48 18 64 18 Q80 18 94 38 Q108 60 90 84 Z", d.shade("#e8404a", 0.35),
                sw=4),
         d.path("M44 80 L80 36 M84 80 L48 36", None, OUTLINE, 11),
         d.path("M44 80 L80 36 M84 80 L48 36", None, "#f5f1e6", 6),
         d.path("M40 70 L50 80 M88 70 L78 80", None, GOLD, 7)]
    return d.render("".join(b))


# -- chapter pictures ---------------------------------------------------------
CHAPTER = {
    "Grimwald": dict(sky=("#8fd3ff", "#e0f5ff"), hills=["#5fae4a", "#4f9a3a", "#3f8a32"], sun="#fff06a",
                     props="trees"),
    "IceWorld": dict(sky=("#5a7ad0", "#cfe6ff"), hills=["#dfe9f5", "#c8d8ec", "#f5f9ff"], sun="#ffffff",
                     props="north"),
    # The two far worlds' own pictures are drawn in far_lands; their looks
    # still colour the slides that visit them.
    "Deserts": dict(sky=("#ffc86a", "#fff0c0"), hills=["#f0d070", "#e0b850", "#d0a040"], sun="#fff6b0",
                    props=None),
    "HellWorld": dict(sky=("#4a1a2a", "#d8402a"), hills=["#3a2020", "#2a1515", "#1a0a0a"], sun="#ffd23a",
                      props=None),
    "Den": dict(sky=("#2a2a3a", "#5a4a5a"), hills=["#4a3a3a", "#3a2a2a", "#2a1e1e"], sun="#ffb02e",
                props="cave"),
    "Bastion": dict(sky=("#7fb8ff", "#d8ecff"), hills=["#7cc35a", "#6ab44a", "#5aa03a"], sun="#fff06a",
                    props="castle"),
    "Tower": dict(sky=("#6a5ad9", "#d8c8ff"), hills=["#8a7ab0", "#6a5a90", "#4a3a70"], sun="#fff6ff",
                  props="tower"),
    "Grave": dict(sky=("#2a3050", "#6a7090"), hills=["#4a5a4a", "#3a4a3a", "#2a3a2a"], sun="#f5f5d5",
                  props="graves"),
    "Shell": dict(sky=("#7fe3ff", "#e0fbff"), hills=["#3a9ad0", "#f0d890", "#e0c070"], sun="#fff06a",
                  props="shell"),
}


def landscape(d, look, w, h, seed):
    rnd = random.Random(seed)
    b = [d.rect(0, 0, w, h, d.vgrad(look["sky"][0], look["sky"][1]), stroke=False)]
    b.append(d.circle(w * 0.8, h * 0.25, h * 0.12, d.radial("#ffffff", look["sun"], 1, 1), stroke=False))
    b.append(d.circle(w * 0.8, h * 0.25, h * 0.2, look["sun"], stroke=False, opacity=0.3))
    for i, c in enumerate(look["hills"]):
        base = h * (0.55 + i * 0.14)
        pts = "M0 %s" % fmt(h)
        x = 0
        pts += " L0 %s" % fmt(base)
        while x < w:
            nx = x + rnd.uniform(w * 0.12, w * 0.22)
            pts += " Q%s %s %s %s" % (fmt((x + nx) / 2), fmt(base - rnd.uniform(h * 0.05, h * 0.16)), fmt(nx),
                                      fmt(base))
            x = nx
        pts += " L%s %s Z" % (fmt(w), fmt(h))
        b.append(d.path(pts, c, stroke=True, sw=3))
    return b


def chapter_picture(world):
    w, h = 512, 256
    d = Doc(w, h, prefix="chap" + world)
    look = CHAPTER[world]
    b = landscape(d, look, w, h, world)
    p = look["props"]
    rnd = random.Random("props" + world)
    if p == "trees":
        for i in range(7):
            x, y = 40 + i * 70 + rnd.uniform(-10, 10), 200 + rnd.uniform(-20, 20)
            b += [d.rect(x - 5, y, 10, 26, "#7a4a2a", r=2, sw=2), d.circle(x, y - 8, 24, d.shade("#3f9a3a"), sw=2.5)]
    elif p == "peaks":
        for x, hh in ((120, 150), (260, 190), (400, 140)):
            b += [d.poly([(x - 110, 230), (x, 230 - hh), (x + 110, 230)], d.shade("#b8c8e0", 0.3), sw=3),
                  d.poly([(x - 30, 230 - hh + 40), (x, 230 - hh), (x + 30, 230 - hh + 40), (x, 230 - hh + 30)],
                         "#ffffff", sw=2)]
    elif p == "north":
        # Northern lights behind the peaks, a frozen lake before them, snowy
        # pines on its shores and the raiders' igloo.
        sky = [d.rect(0, 0, w, h, d.vgrad(look["sky"][0], look["sky"][1]), stroke=False)]
        for y0, c, op in ((40, "#7fffd0", 0.45), (62, "#7fe3ff", 0.35), (84, "#c8a0ff", 0.25)):
            sky.append(d.path("M-10 %s Q120 %s 256 %s Q390 %s 522 %s" % (fmt(y0 + 20), fmt(y0 - 30), fmt(y0 + 10),
                                                                     fmt(y0 + 40), fmt(y0 - 10)),
                              None, c, 16, opacity=op))
        b = sky
        for x, hh, wd in ((90, 150, 120), (250, 196, 140), (420, 160, 120)):
            b += [d.poly([(x - wd, 200), (x, 200 - hh), (x + wd, 200)], d.shade("#8fa4cc", 0.35, 0.2), sw=3),
                  d.poly([(x - wd * 0.34, 200 - hh * 0.66), (x, 200 - hh), (x + wd * 0.34, 200 - hh * 0.66),
                          (x + wd * 0.12, 200 - hh * 0.58), (x, 200 - hh * 0.7), (x - wd * 0.14, 200 - hh * 0.58)],
                         d.shade(SNOW, 0.05, 0.1), sw=2.5)]
        b.append(d.path("M0 190 Q130 170 256 186 Q390 200 512 180 L512 256 L0 256 Z", d.shade("#eef5ff", 0, 0.1),
                        sw=3))
        b.append(d.ellipse(250, 222, 150, 24, d.vgrad("#d8f2ff", "#7cc4ec"), sw=3))
        for x, y in ((190, 216), (268, 226), (320, 214)):
            b.append(d.path("M%s %s l30 -6" % (fmt(x), fmt(y)), None, "#ffffff", 4, opacity=0.85))
        for x, y, k in ((40, 236, 0.7), (82, 226, 0.55), (116, 244, 0.62), (430, 238, 0.72), (474, 226, 0.58)):
            b += snowy_pine(d, x, y, k, sw=2.5)
        b += igloo(d, 378, 234, 34, sw=2.5)
        for _ in range(18):
            x, y = rnd.uniform(12, 500), rnd.uniform(10, 170)
            b.append(d.poly(star_points(x, y, rnd.uniform(3, 5), 1.2, n=4), "#ffffff", stroke=False, opacity=0.9))
    elif p == "cave":
        b.append(d.path("M130 256 L130 150 Q256 20 382 150 L382 256 Z", "#1a1020", sw=4))
        for i in range(5):
            x = 160 + i * 48
            b.append(d.poly([(x - 10, 120 + (i % 2) * 20), (x, 150 + (i % 2) * 20), (x + 10, 120 + (i % 2) * 20)],
                            "#6a5a5a", sw=2))
        b += [d.circle(230, 200, 6, "#ffd23a", stroke=False), d.circle(282, 200, 6, "#ffd23a", stroke=False)]
    elif p == "castle":
        b.append(d.rect(150, 120, 212, 110, d.shade("#b8bcc8", 0.3), sw=3))
        for x in (150, 232, 314):
            b.append(d.rect(x, 80, 48, 150, d.shade("#c8ccd8", 0.3), sw=3))
            for k in range(3):
                b.append(d.rect(x + k * 17, 70, 12, 14, "#c8ccd8", sw=2))
            b.append(d.path("M%s 80 L%s 40 L%s 50 L%s 60" % (fmt(x + 24), fmt(x + 24), fmt(x + 44), fmt(x + 24)),
                            PLAYER_BLUE, sw=2))
        b.append(d.path("M236 230 L236 180 Q256 160 276 180 L276 230 Z", "#5a3b22", sw=3))
    elif p == "tower":
        b += [d.rect(226, 50, 60, 180, d.shade("#9a8ac8", 0.3), sw=3),
              d.poly([(216, 56), (256, 0), (296, 56)], d.shade("#5a3aa0"), sw=3),
              d.circle(256, 100, 10, "#fff06a", sw=2), d.circle(256, 150, 8, "#fff06a", sw=2)]
        for i in range(6):
            a = i * 60
            b.append(d.poly(star_points(256 + 100 * math.cos(math.radians(a)), 90 + 50 * math.sin(math.radians(a)),
                                        8, 3), "#ffffff", stroke=False, opacity=0.8))
    elif p == "graves":
        b.append(d.circle(120, 70, 34, "#f5f5d5", sw=3))
        for i in range(6):
            x, y = 60 + i * 75, 215 + (i % 2) * 14
            b += [d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (fmt(x - 18), fmt(y), fmt(x - 18), fmt(y - 34),
                                                                 fmt(x), fmt(y - 56), fmt(x + 18), fmt(y - 34),
                                                                 fmt(x + 18), fmt(y)), d.shade("#9aa0aa"), sw=3),
                  d.path("M%s %s L%s %s M%s %s L%s %s" % (fmt(x), fmt(y - 40), fmt(x), fmt(y - 16), fmt(x - 8),
                                                          fmt(y - 32), fmt(x + 8), fmt(y - 32)), None, "#5a5a6a", 3)]
    elif p == "shell":
        cx, cy = 256, 200
        b.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(cx - 90), fmt(cy + 20), fmt(cx - 80), fmt(cy - 110),
                                                               fmt(cx), fmt(cy - 110), fmt(cx + 80), fmt(cy - 110),
                                                               fmt(cx + 90), fmt(cy + 20)), d.shade("#ffb8c8", 0.3),
                        sw=3))
        for k in range(-3, 4):
            b.append(d.path("M%s %s L%s %s" % (fmt(cx), fmt(cy + 18), fmt(cx + k * 24), fmt(cy - 96 + abs(k) * 8)),
                            None, "#e08aa0", 3))
        b.append(d.circle(cx, cy - 10, 14, d.shade("#ffffff", 0.1, 0.1), sw=2))
    b.append(d.rect(2, 2, w - 4, h - 4, None, stroke=OUTLINE, sw=4))
    return d.render("".join(b))


# -- cutscene slides ------------------------------------------------------------
def place_unit(d, uid, f, x, y, k):
    return group(units.unit_rig(uid, f, d), transform="translate(%s %s) scale(%s)" % (fmt(x - 50 * k), fmt(y - 91 * k),
                                                                                       fmt(k)))


def house(d, x, y, s, roof="#c0392b", burning=False):
    b = [d.rect(x - 30 * s, y - 40 * s, 60 * s, 40 * s, d.shade("#f0e0c0"), r=2),
         d.poly([(x - 38 * s, y - 38 * s), (x, y - 72 * s), (x + 38 * s, y - 38 * s)], d.shade(roof)),
         d.rect(x - 8 * s, y - 24 * s, 16 * s, 24 * s, "#7a4a2a"),
         d.rect(x + 12 * s, y - 32 * s, 12 * s, 10 * s, "#8fd3ff", sw=2)]
    if burning:
        b.append(d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x - 26 * s), fmt(y - 50 * s), fmt(x - 20 * s), fmt(y - 100 * s), fmt(x), fmt(y - 120 * s),
            fmt(x + 5 * s), fmt(y - 90 * s), fmt(x + 20 * s), fmt(y - 110 * s), fmt(x + 34 * s), fmt(y - 70 * s),
            fmt(x + 26 * s), fmt(y - 50 * s)), d.shade("#ff8a2a", 0.45), opacity=0.95))
    return b


def tent(d, x, y, s, cloth="#8a5a3a"):
    return [d.poly([(x - 42 * s, y), (x, y - 60 * s), (x + 42 * s, y)], d.shade(cloth)),
            d.poly([(x - 10 * s, y), (x, y - 34 * s), (x + 10 * s, y)], "#3a2a20", sw=2)]


def banner(d, x, y, s, color):
    return [d.path("M%s %s L%s %s" % (fmt(x), fmt(y), fmt(x), fmt(y - 110 * s)), None, "#7a4a2a", 5 * s),
            d.poly([(x, y - 110 * s), (x + 56 * s, y - 98 * s), (x, y - 80 * s)], color)]


def campfire(d, x, y, s):
    def flame(k, color):
        return d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x - 14 * s * k), fmt(y - 4 * s), fmt(x - 16 * s * k), fmt(y - 22 * s * k), fmt(x - 2 * s * k),
            fmt(y - 34 * s * k), fmt(x + 16 * s * k), fmt(y - 20 * s * k), fmt(x + 14 * s * k), fmt(y - 4 * s)),
            color, sw=2)
    return [d.rect(x - 24 * s, y - 8 * s, 48 * s, 10 * s, "#7a4a2a", r=3, sw=2, rot=8),
            d.rect(x - 24 * s, y - 8 * s, 48 * s, 10 * s, "#6a3a20", r=3, sw=2, rot=-8),
            flame(1, d.shade("#ff7a2a", 0.45)), flame(0.55, "#ffd23a")]


def smoke(d, x, y, s):
    return [d.circle(x + k * 8 * s, y - k * 26 * s, (10 + k * 5) * s, "#9a9aa8", stroke=False, opacity=0.55 - k * 0.1)
            for k in range(4)]


def cutscene_slide(name):
    w, h = 512, 384
    d = Doc(w, h, prefix="cs" + name, outline_width=3)
    b = []
    if name == "intro1":      # a quiet village in Grimwald
        b += landscape(d, CHAPTER["Grimwald"], w, h, "intro1")
        b += house(d, 150, 300, 1.2) + house(d, 300, 320, 1.0, "#3a7bd5") + house(d, 420, 290, 0.9)
        b.append(place_unit(d, "Peasant", 3, 230, 350, 1.2))
    elif name == "intro2":    # orcs gather on the hills
        look = dict(CHAPTER["Grimwald"], sky=("#d86a4a", "#ffd0a0"))
        b += landscape(d, look, w, h, "intro2")
        for i, (uid, x) in enumerate((("Orc", 120), ("Goblin", 200), ("Troll", 290), ("Goblin", 370), ("Orc", 440))):
            b.append(place_unit(d, uid, 4, x, 250 + (i % 2) * 20, 1.0))
    elif name == "intro3":    # the village burns
        look = dict(CHAPTER["HellWorld"], hills=["#5a3a2a", "#4a2a20", "#3a2018"])
        b += landscape(d, look, w, h, "intro3")
        b += house(d, 150, 320, 1.3, burning=True) + house(d, 360, 330, 1.1, "#3a7bd5", burning=True)
        b.append(place_unit(d, "Orc", 3, 260, 360, 1.3))
    elif name == "intro4":    # the king calls for heroes
        b += [d.rect(0, 0, w, h, d.vgrad("#5a4a8a", "#a08ad0"), stroke=False),
              d.rect(0, 280, w, 104, d.shade("#8a5a3a"), stroke=False)]
        for x in (80, 432):
            b += [d.rect(x - 22, 40, 44, 260, d.shade("#c8ccd8", 0.3)), d.rect(x - 30, 30, 60, 16, "#c8ccd8")]
        b += [d.rect(190, 60, 132, 180, PLAYER_BLUE), d.poly(star_points(256, 140, 30, 12), GOLD)]
        b.append(place_unit(d, "HumanLeader", 4, 256, 360, 2.2))
    elif name == "intro5":    # heroes answer
        b += landscape(d, CHAPTER["Bastion"], w, h, "intro5")
        for uid, x, k in (("Archer", 110, 1.5), ("Paladin", 210, 1.6), ("Mage", 310, 1.6), ("Peasant", 410, 1.4)):
            b.append(place_unit(d, uid, 4, x, 360, k))
    elif name == "intro6":    # march to the map
        b += landscape(d, CHAPTER["Grimwald"], w, h, "intro6")
        b.append(d.path("M200 384 Q260 300 250 250 Q240 210 300 190", None, "#d9b880", 40))
        b.append(d.path("M200 384 Q260 300 250 250 Q240 210 300 190", None, OUTLINE, 2))
        for uid, x, y, k in (("Paladin", 230, 350, 1.4), ("Archer", 270, 300, 1.1), ("Mage", 250, 262, 0.9)):
            b.append(place_unit(d, uid, 1, x, y, k))
        b += [d.path("M330 250 L330 150", None, "#7a4a2a", 5), d.poly([(330, 150), (390, 165), (330, 185)],
                                                                      PLAYER_BLUE)]
    elif name == "foresters1":  # the forest folk
        look = dict(CHAPTER["Grimwald"], hills=["#3f8a3a", "#2f7a32", "#1f6a2a"])
        b += landscape(d, look, w, h, "foresters1")
        for i in range(6):
            x = 40 + i * 90
            b += [d.rect(x - 8, 160, 16, 120, "#6a4a2a", sw=3), d.circle(x, 150, 46, d.shade("#2f8a3a"), sw=3)]
        for uid, x, k in (("ElfArcher", 140, 1.5), ("Ent", 260, 1.5), ("ElfPrincess", 380, 1.5)):
            b.append(place_unit(d, uid, 4, x, 370, k))
    elif name == "afterbattle1":  # the village cheers its defenders
        b += landscape(d, CHAPTER["Grimwald"], w, h, "afterbattle1")
        b += house(d, 90, 290, 1.0) + house(d, 430, 300, 1.1, "#3a7bd5")
        b += banner(d, 256, 250, 1.2, PLAYER_BLUE)
        rnd = random.Random("confetti")
        for _ in range(14):
            x, y = rnd.uniform(40, 330), rnd.uniform(30, 200)
            b.append(d.poly(star_points(x, y, 9, 4), rnd.choice([GOLD, "#ffffff", "#8fd3ff"]), sw=1.5))
        for uid, x, k in (("Peasant", 110, 1.2), ("Archer", 205, 1.4), ("Paladin", 310, 1.5), ("Peasant", 410, 1.2)):
            b.append(place_unit(d, uid, 4, x, 365, k))
    elif name == "afterbattle2":  # the goblins run to their camp with a captive
        look = dict(CHAPTER["Grimwald"], sky=("#6a4a8a", "#f0a070"), hills=["#5a7a4a", "#4a6a3a", "#3a5a30"],
                    sun="#ffb060")
        b += landscape(d, look, w, h, "afterbattle2")
        b += tent(d, 300, 250, 1.2) + tent(d, 400, 240, 1.0, "#6a4a3a") + tent(d, 470, 262, 0.9)
        b += banner(d, 446, 268, 1.0, ENEMY_RED) + campfire(d, 360, 300, 1.2) + smoke(d, 362, 252, 1.0)
        for uid, x, y, k in (("Goblin", 120, 360, 1.3), ("Peasant", 205, 350, 1.2), ("Goblin", 270, 340, 1.1)):
            b.append(place_unit(d, uid, 1, x, y, k))
    elif name == "afterbattle3":  # the heroes set out for the camp
        look = dict(CHAPTER["Grimwald"], sky=("#8fd3ff", "#fff0d0"))
        b += landscape(d, look, w, h, "afterbattle3")
        b += tent(d, 400, 218, 0.5) + tent(d, 440, 222, 0.45, "#6a4a3a") + smoke(d, 420, 200, 0.7)
        b.append(d.path("M60 384 Q200 300 330 260 Q390 240 410 226", None, "#d9b880", 34))
        b.append(d.path("M60 384 Q200 300 330 260 Q390 240 410 226", None, OUTLINE, 2))
        b += banner(d, 70, 360, 1.3, PLAYER_BLUE)
        for uid, x, y, k in (("Paladin", 150, 375, 1.6), ("Archer", 240, 330, 1.3)):
            b.append(place_unit(d, uid, 1, x, y, k))
    b.append(d.rect(2, 2, w - 4, h - 4, None, stroke=OUTLINE, sw=4))
    return d.render("".join(b))


# -- effects -----------------------------------------------------------------
def effect_picture(name):
    d = Doc(128, 128, prefix="fx" + name)
    b = []
    if name == "spawn2":
        b += [d.ellipse(64, 88, 54, 22, d.radial("#bff3ff", "#3a7bd5", 0.9, 0), stroke=False),
              d.ellipse(64, 88, 44, 17, None, "#ffffff", 4, opacity=0.9),
              d.ellipse(64, 88, 30, 11, None, "#7fe3ff", 3, opacity=0.9)]
        for i in range(6):
            a = math.radians(i * 60)
            b.append(d.poly(star_points(64 + 46 * math.cos(a), 60 + 30 * math.sin(a) - 10, 7, 2.5), "#ffffff",
                            stroke=False))
        b.append(d.rect(52, 20, 24, 70, d.vgrad("#ffffff", "#7fe3ff"), r=12, stroke=False, opacity=0.5))
    elif name == "meteor":
        b += [d.path("M64 6 L40 72 L88 72 Z", d.vgrad("#fff0a0", "#ff6a2a"), stroke=False, opacity=0.85),
              d.circle(64, 86, 26, d.shade("#8a5a3a", 0.3)), d.circle(56, 80, 5, "#5a3a2a", stroke=False),
              d.circle(72, 94, 4, "#5a3a2a", stroke=False), d.path("M42 98 Q64 118 86 98", None, "#ffb02e", 5)]
    elif name == "meteorFall":
        b += [d.circle(64, 70, 58, d.radial("#fff6b0", "#ff6a2a", 1, 0), stroke=False),
              d.poly(star_points(64, 70, 50, 22, n=9), d.shade("#ff8a2a", 0.5), sw=3),
              d.poly(star_points(64, 70, 28, 12, n=7), "#fff06a", sw=2),
              d.ellipse(64, 108, 46, 10, "#5a3a2a", stroke=False, opacity=0.6)]
    elif name == "chest_flash":  # the burst when a chest's lid flies open
        b += [d.circle(64, 64, 63, d.radial("#ffffff", "#ffd23a", 1, 0), stroke=False),
              d.circle(64, 64, 34, d.radial("#ffffff", "#fff6b0", 1, 0.6), stroke=False)]
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            b.append(d.poly(star_points(64 + 44 * math.cos(a), 64 + 44 * math.sin(a), 6, 2), "#ffffff",
                            stroke=False, opacity=0.9))
    elif name == "chest_rays":  # light that turns behind an open chest
        for i in range(12):
            a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
            b.append(d.poly([(64, 64), (64 + 64 * math.cos(a0), 64 + 64 * math.sin(a0)),
                             (64 + 64 * math.cos(a1), 64 + 64 * math.sin(a1))],
                            d.radial("#fff6b0", "#ffd23a", 1, 0), stroke=False, opacity=0.75))
    elif name == "icepeaks":
        for x, hgt, w in ((30, 50, 14), (98, 56, 14), (46, 74, 16), (82, 80, 16), (64, 100, 20)):
            b.append(d.poly([(x - w, 118), (x, 118 - hgt), (x + w, 118)], d.shade("#dff6ff", 0.1, 0.1)))
            b.append(d.poly([(x, 118 - hgt), (x + w * 0.35, 118), (x + w, 118)], "#8fd0f0", stroke=False, opacity=0.7))
    elif name == "rage":
        b += [d.ellipse(64, 98, 52, 20, d.radial("#ff6a4a", "#c0202a", 0.9, 0), stroke=False)]
        for i, x in enumerate((30, 52, 76, 98)):
            b.append(d.path("M%s 100 Q%s 60 %s 30 Q%s 66 %s 100 Z" % (fmt(x - 10), fmt(x - 14), fmt(x + 2),
                                                                     fmt(x + 12), fmt(x + 10)),
                            d.vgrad("#ffd23a", "#e0302a"), opacity=0.9))
    elif name == "destroy":
        for x, y, r in ((44, 74, 26), (84, 70, 28), (64, 50, 30), (64, 86, 24)):
            b.append(d.circle(x, y, r, d.shade("#f0ecf5", 0.1, 0.25)))
        for i in range(8):
            a = math.radians(i * 45 + 20)
            b.append(d.poly(star_points(64 + 56 * math.cos(a), 68 + 50 * math.sin(a), 6, 2.2), "#ffd23a",
                            stroke=False))
    elif name == "hit":
        b += [d.poly(star_points(64, 64, 54, 20, n=8), d.shade("#ffffff", 0, 0.1), sw=3),
              d.poly(star_points(64, 64, 30, 12, n=6), "#ffd23a", sw=2)]
    elif name == "spark":
        b += [d.poly(star_points(64, 64, 60, 12, n=4), "#ffffff", stroke=False),
              d.circle(64, 64, 22, d.radial("#ffffff", "#ffd23a", 1, 0), stroke=False)]
    elif name == "smoke":
        b += [d.circle(64, 64, 50, d.radial("#f0ecf5", "#b0a8c0", 0.9, 0), stroke=False)]
    return d.render("".join(b))


def buff_shield():
    d = Doc(128, 128, prefix="bshield")
    b = [d.ellipse(64, 64, 56, 60, d.radial("#fff6c0", "#f5c542", 0.05, 0.45), stroke="#ffe680", sw=4),
         d.path("M30 34 Q44 20 60 18", None, "#ffffff", 5, opacity=0.8),
         d.path("M64 86 L80 92 Q80 112 64 120 Q48 112 48 92 Z", d.shade(GOLD, 0.4), sw=2)]
    return d.render("".join(b))


def projectile(name):
    d = Doc(64, 64, prefix="pj" + name, outline_width=2)
    if name == "Arrow":
        b = [d.path("M6 32 L50 32", None, OUTLINE, 5), d.path("M6 32 L50 32", None, "#9a6a3a", 3),
             d.poly([(60, 32), (48, 25), (48, 39)], "#dfe6ef"),
             d.poly([(4, 24), (14, 32), (4, 40), (10, 32)], "#ffffff")]
    elif name == "Fireball":
        b = [d.path("M8 32 Q30 14 46 22 Q58 32 46 42 Q30 50 8 32 Z", d.vgrad("#fff0a0", "#ff6a2a"), opacity=0.9),
             d.circle(44, 32, 12, d.radial("#ffffff", "#ff8a2a", 1, 1), sw=2)]
    else:
        b = [d.path("M8 32 Q30 16 46 24 Q58 32 46 40 Q30 48 8 32 Z", d.vgrad("#e0fbff", "#4aa8ff"), opacity=0.85),
             d.circle(44, 32, 12, d.radial("#ffffff", "#4aa8ff", 1, 1), sw=2)]
    return d.render("".join(b))


# -- interface ------------------------------------------------------------------
def ui_picture(name):
    if name in ("panel", "popup"):
        d = Doc(256, 256, prefix="ui" + name, outline_width=5)
        top, bottom = ("#fff6e0", "#f0dcb0") if name == "panel" else ("#5a7ad0", "#3a5ab0")
        b = [d.rect(6, 10, 244, 240, "#000000", r=30, stroke=False, opacity=0.25),
             d.rect(4, 4, 248, 240, d.vgrad(top, bottom), r=30),
             d.rect(16, 14, 224, 30, "#ffffff", r=15, stroke=False, opacity=0.25)]
        if name == "popup":
            b.append(d.rect(20, 56, 216, 172, "#fff6e0", r=20, sw=3))
        return d.render("".join(b))
    if name.startswith("button_"):
        state = name[len("button_"):]
        col = {"normal": "#5fc05a", "pressed": "#4a9a46", "disabled": "#9a9aa6", "blue": "#4a8cff",
               "red": "#e8504a", "yellow": "#f5c542"}[state]
        d = Doc(256, 96, prefix="ui" + name, outline_width=5)
        dy = 6 if state == "pressed" else 0
        b = [d.rect(4, 14, 248, 78, darken(col, 0.3), r=26)]
        b.append(d.rect(4, 4 + dy, 248, 78 - dy, d.vgrad(lighten(col, 0.25), col), r=26))
        b.append(d.rect(20, 12 + dy, 216, 20, "#ffffff", r=10, stroke=False, opacity=0.3))
        return d.render("".join(b))
    if name.startswith("card_"):
        r = name[len("card_"):]
        c = RARITY[r]
        d = Doc(192, 256, prefix="ui" + name, outline_width=5)
        b = [d.rect(4, 4, 184, 248, d.vgrad(lighten(c, 0.3), darken(c, 0.15)), r=22),
             d.rect(16, 16, 160, 160, "#2b2135", r=14, stroke=False, opacity=0.15),
             d.rect(16, 188, 160, 52, "#ffffff", r=14, stroke=False, opacity=0.35)]
        if r == "Legendary":
            b.append(d.poly(star_points(96, 12, 14, 6), GOLD, sw=2))
        return d.render("".join(b))
    if name in ("bar_bg", "bar_fill", "bar_fill_red", "bar_fill_blue", "bar_fill_yellow"):
        d = Doc(256, 40, prefix="ui" + name, outline_width=4)
        if name == "bar_bg":
            b = [d.rect(3, 3, 250, 34, "#3a3048", r=17)]
        else:
            col = {"bar_fill": "#5fc05a", "bar_fill_red": "#e8504a", "bar_fill_blue": "#4a8cff",
                   "bar_fill_yellow": "#f5c542"}[name]
            b = [d.rect(3, 3, 250, 34, d.vgrad(lighten(col, 0.3), col), r=17, stroke=False),
                 d.rect(12, 7, 232, 9, "#ffffff", r=4.5, stroke=False, opacity=0.35)]
        return d.render("".join(b))
    if name in ("mana_box_empty", "mana_box_full"):
        d = Doc(64, 64, prefix="ui" + name, outline_width=3)
        if name == "mana_box_empty":
            b = [d.rect(4, 4, 56, 56, "#333333", r=12)]
        else:
            b = [d.rect(4, 4, 56, 56, d.vgrad("#9ab0ff", "#5a6aff"), r=12),
                 d.rect(10, 9, 44, 12, "#ffffff", r=6, stroke=False, opacity=0.4)]
        return d.render("".join(b))
    if name in ("tab_active", "tab_passive"):
        d = Doc(192, 80, prefix="ui" + name, outline_width=4)
        col = "#fff6e0" if name == "tab_active" else "#b8a888"
        b = [d.path("M4 80 L4 24 Q4 4 24 4 L168 4 Q188 4 188 24 L188 80", d.vgrad(lighten(col, 0.2), col))]
        return d.render("".join(b))
    if name.startswith("menu_"):
        return menu_icon(name[len("menu_"):])
    d = Doc(128, 128, prefix="ui" + name)
    if name == "badge":
        b = [d.circle(64, 64, 52, d.shade("#e8404a", 0.35), sw=6), d.rect(56, 28, 16, 46, "#ffffff", r=8, sw=2),
             d.circle(64, 92, 9, "#ffffff", sw=2)]
    elif name == "hand":
        b = [d.path("M52 118 L40 78 Q34 62 46 60 Q54 60 58 72 L58 20 Q58 8 68 8 Q78 8 78 20 L78 54 Q90 50 94 60 "
                    "Q106 58 108 70 Q120 70 118 86 L112 104 Q106 118 92 118 Z", d.shade("#fff0dc", 0.2, 0.15), sw=4),
             d.path("M78 60 L78 80 M94 64 L94 82 M108 76 L108 90", None, "#d8b8a0", 3)]
    elif name == "focus_hole":
        d = Doc(256, 256, prefix="uihole")
        # The square is filled to its corners, so it joins the dark panes around it.
        b = [d.rect(0, 0, 256, 256, d.radial("#000000", "#000000", 0.0, 0.75), stroke=False),
             d.circle(128, 128, 96, None, "#ffffff", 6, opacity=0.9)]
    elif name == "focus_nohole":
        d = Doc(256, 256, prefix="uinohole")
        b = [d.rect(0, 0, 256, 256, "#000000", stroke=False, opacity=0.75),
             d.circle(128, 128, 96, None, "#ffffff", 6, opacity=0.9)]
    elif name == "shadow":
        b = [d.rect(0, 0, 128, 128, "#000000", stroke=False, opacity=0.75)]
    elif name == "lock":
        b = [d.path("M40 60 L40 40 Q40 16 64 16 Q88 16 88 40 L88 60", None, OUTLINE, 16),
             d.path("M40 60 L40 40 Q40 16 64 16 Q88 16 88 40 L88 60", None, "#c8ccd8", 9),
             d.rect(26, 56, 76, 60, d.shade(GOLD, 0.4), r=12), d.circle(64, 82, 8, OUTLINE, stroke=False),
             d.rect(60, 84, 8, 18, OUTLINE, stroke=False)]
    elif name == "plus":
        b = [d.circle(64, 64, 54, d.shade("#5fc05a", 0.35)), d.rect(54, 28, 20, 72, "#ffffff", r=6, sw=2),
             d.rect(28, 54, 72, 20, "#ffffff", r=6, sw=2)]
    elif name == "close":
        b = [d.circle(64, 64, 54, d.shade("#e8504a", 0.35)), d.path("M42 42 L86 86 M86 42 L42 86", None, "#ffffff", 14)]
    elif name == "check":
        b = [d.circle(64, 64, 54, d.shade("#5fc05a", 0.35)), d.path("M36 66 L56 86 L94 42", None, OUTLINE, 18),
             d.path("M36 66 L56 86 L94 42", None, "#ffffff", 11)]
    elif name == "glow":
        b = [d.circle(64, 64, 62, d.radial("#fff6b0", "#ffd23a", 0.9, 0), stroke=False)]
    elif name == "cooldown_veil":
        b = [d.rect(0, 0, 128, 128, "#1a1226", r=16, stroke=False, opacity=0.6)]
    elif name == "settings":
        b = [d.poly(star_points(64, 64, 54, 40, n=8), d.shade("#aab4c4", 0.35), sw=4), d.circle(64, 64, 18, "#5a6070")]
    elif name == "pause":
        b = [d.circle(64, 64, 54, d.shade("#4a8cff", 0.35)), d.rect(44, 38, 14, 52, "#ffffff", r=4, sw=2),
             d.rect(70, 38, 14, 52, "#ffffff", r=4, sw=2)]
    elif name == "play":
        b = [d.circle(64, 64, 54, d.shade("#5fc05a", 0.35)), d.poly([(50, 36), (94, 64), (50, 92)], "#ffffff", sw=3)]
    elif name == "retreat":
        b = [d.circle(64, 64, 54, d.shade("#e8504a", 0.35)),
             d.path("M84 40 L84 86 L44 86 M44 86 L58 72 M44 86 L58 100", None, "#ffffff", 10)]
    elif name == "toast":
        d = Doc(256, 72, prefix="uitoast", outline_width=4)
        b = [d.rect(4, 4, 248, 64, "#2b2135", r=32, stroke="#ffffff", sw=3, opacity=0.9)]
    elif name == "curtain":
        d = Doc(128, 128, prefix="uicurtain")
        b = [d.rect(0, 0, 128, 128, d.vgrad("#3a2a5a", "#1a1226"), stroke=False)]
    elif name == "frame_locked":
        b = [d.rect(6, 6, 116, 116, "#6a6a7a", r=18, sw=4), d.rect(6, 6, 116, 116, "#000000", r=18, stroke=False,
                                                                    opacity=0.3)]
    elif name == "frame_unlocked":
        b = [d.rect(6, 6, 116, 116, d.vgrad("#fff6b0", "#f5c542"), r=18, sw=4)]
    elif name == "frame_taken":
        b = [d.rect(6, 6, 116, 116, d.vgrad("#c8f0c0", "#5fc05a"), r=18, sw=4)]
    elif name == "leader_frame":
        b = [d.circle(64, 64, 58, None, PLAYER_BLUE, 10), d.circle(64, 64, 58, None, OUTLINE, 3)]
    else:
        raise ValueError(name)
    return d.render("".join(b))


def menu_icon(kind):
    d = Doc(128, 128, prefix="menu" + kind)
    b = []
    if kind == "shop":
        b += [d.path("M20 52 L30 112 L98 112 L108 52 Z", d.shade("#c98a3a")),
              d.path("M44 52 Q44 18 64 18 Q84 18 84 52", None, OUTLINE, 9),
              d.path("M44 52 Q44 18 64 18 Q84 18 84 52", None, "#f5e6c0", 5)] + coin(d, 64, 82, 16)
    elif kind == "cards":
        b += [d.rect(20, 24, 56, 80, d.shade("#7a9ce0"), r=8, rot=-14), d.rect(52, 20, 56, 80, d.shade("#e07a9c"),
                                                                              r=8, rot=12),
              d.poly(star_points(80, 60, 14, 6), "#ffffff", sw=2)]
    elif kind == "battle":
        b += [d.path("M24 104 L96 24 M104 104 L32 24", None, OUTLINE, 16),
              d.path("M24 104 L96 24 M104 104 L32 24", None, "#dfe6ef", 9),
              d.path("M34 84 L46 96 M94 84 L82 96", None, GOLD, 11)]
    elif kind == "spells":
        b += [d.path("M28 110 L100 110 L84 40 L44 40 Z", d.shade("#8a6ad9")),
              d.circle(64, 34, 24, d.radial("#ffffff", "#7fe3ff", 1, 1)),
              d.poly(star_points(64, 34, 12, 5), "#ffffff", stroke=False)]
    elif kind == "rewards":
        b += [d.path("M36 20 L92 20 L88 60 Q64 84 40 60 Z", d.shade(GOLD, 0.4)),
              d.path("M36 28 Q14 28 20 46 Q26 58 40 58 M92 28 Q114 28 108 46 Q102 58 88 58", None, OUTLINE, 5),
              d.rect(56, 74, 16, 20, d.shade("#e0a020")), d.rect(36, 92, 56, 16, d.shade("#8a5a2b"), r=4)]
    return d.render("".join(b))


UI_NAMES = ["panel", "popup", "button_normal", "button_pressed", "button_disabled", "button_blue", "button_red",
            "button_yellow", "card_Common", "card_Uncommon", "card_Legendary", "bar_bg", "bar_fill", "bar_fill_red",
            "bar_fill_blue", "bar_fill_yellow", "mana_box_empty", "mana_box_full", "tab_active", "tab_passive",
            "menu_shop", "menu_cards", "menu_battle", "menu_spells", "menu_rewards", "badge", "hand", "focus_hole",
            "focus_nohole", "shadow", "lock", "plus", "close", "check", "glow", "cooldown_veil", "settings", "pause",
            "play", "retreat", "toast", "curtain", "frame_locked", "frame_unlocked", "frame_taken", "leader_frame"]
EFFECTS = ["spawn2", "meteor", "meteorFall", "icepeaks", "rage", "destroy", "hit", "spark", "smoke", "chest_flash", "chest_rays"]
FIELD_MARKERS = ["team1marker", "team0marker", "shadow", "cell_ok", "cell_bad", "border"]


def flag(code):
    d = Doc(128, 96, prefix="flag" + code, outline_width=4)
    if code == "ru-RU":
        b = [d.rect(4, 4, 120, 30, "#ffffff", stroke=False), d.rect(4, 34, 120, 29, "#2f5fd0", stroke=False),
             d.rect(4, 63, 120, 29, "#d8302a", stroke=False)]
    else:
        b = []
        for i in range(7):
            b.append(d.rect(4, 4 + i * 12.6, 120, 12.6, "#d8302a" if i % 2 == 0 else "#ffffff", stroke=False))
        b.append(d.rect(4, 4, 54, 46, "#2f4fa0", stroke=False))
        for i in range(3):
            for j in range(2):
                b.append(d.poly(star_points(14 + i * 16, 16 + j * 20, 5, 2), "#ffffff", stroke=False))
    b.append(d.rect(4, 4, 120, 88, None, r=8, stroke=OUTLINE, sw=4))
    return d.render("".join(b))


def write_all(write):
    for uid in units.UNITS:
        write("Avatars/" + uid, unit_avatar(uid))
    for sp in SPELLS:
        write("Avatars/" + sp, spell_icon(sp))
    for ch in CHESTS:
        pic = chest_picture(ch)
        write("Avatars/" + ch, pic)
        write("Chests/" + ch, pic)
        write("Chests/" + ch + "_open", chest_picture(ch, True))
    for entry, ch in SHOP.items():
        write("Avatars/" + entry, chest_picture(ch))
    for n in range(1, 7):
        write("Avatars/gold%d" % n, gold_pack(n))
    for res in RESOURCES:
        pic = resource_icon(res)
        write("Avatars/" + res, pic)
        write("Icons/" + res, pic)
    for r in RARITY:
        pic = rarity_icon(r)
        write("Avatars/" + r, pic)
        write("Icons/" + r, pic)
    for dc in DECORS:
        pic = decor_picture(dc)
        write("Decor/" + dc, pic)
        write("Avatars/" + dc, pic)
    for dc in FROST_DECORS:
        write("Decor/" + dc, frost_decor_picture(dc))
    for st in STATS:
        write("Stats/" + st, stat_icon(st))
    for wd in WORLDS:
        if wd not in far_lands.CHAPTERS:
            write("chapters/" + wd, chapter_picture(wd))
    for code in ("en-US", "ru-RU"):
        write("Localization/Icons/" + code, flag(code))
    for n in ["intro%d" % i for i in range(1, 7)] + ["foresters1"] + ["afterbattle%d" % i for i in range(1, 4)]:
        write("cutscenes/" + n, cutscene_slide(n))
    for fl in FLOORS:
        write("Field/" + fl, floor_tile(fl))
    for fm in FIELD_MARKERS:
        write("Field/" + fm, field_marker(fm))
    for hx in HEX:
        write("World/hex_" + hx, hex_tile(hx))
    write("World/water", water_tile())
    write("World/cell_marker", cell_marker())
    for fx in EFFECTS:
        write("Fx/" + fx, effect_picture(fx))
    write("Buffs/shield", buff_shield())
    for pj in ("Arrow", "Fireball", "Blueball"):
        write("Projectiles/" + pj, projectile(pj))
    for ui in UI_NAMES:
        write("UI/" + ui, ui_picture(ui))
    far_lands.write_all(write)
    write_splash(write)


# -- splash screen ---------------------------------------------------------------
SPLASH_W, SPLASH_H = 540, 960


def splash_vgrad(d, top, bottom, top_opacity=1.0, bottom_opacity=1.0):
    """A top-to-bottom gradient with a slight lean: the rasteriser paints a
    purely vertical one in its last colour."""
    key = "%s_sv_%s_%s_%d_%d" % (d.prefix, top.lstrip("#"), bottom.lstrip("#"), int(top_opacity * 100),
                                 int(bottom_opacity * 100))
    d.defs[key] = ('<linearGradient id="%s" x1="0" y1="0" x2="0.25" y2="1">'
                   '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                   '<stop offset="1" stop-color="%s" stop-opacity="%s"/></linearGradient>'
                   % (key, top, fmt(top_opacity), bottom, fmt(bottom_opacity)))
    return "url(#%s)" % key


def splash_background():
    """A portrait dusk over the home valley: castle, banners, drums in the grass."""
    w, h = SPLASH_W, SPLASH_H
    d = Doc(w, h, view=(0, 0, w, h), prefix="splashbg", outline_width=3)
    look = dict(sky=("#3a2a6a", "#ffb46a"), hills=["#6a5aa0", "#4f9a4a", "#3f8a3a"], sun="#ffe08a")
    rnd = random.Random("splash")
    # the sky in bands, since the rasteriser paints vertical gradients flat
    bands = 32
    # (each band runs to the bottom, so no seam shows between bands)
    b = [d.rect(0, h * i / bands, w, h * (1 - i / bands), mix(look["sky"][0], look["sky"][1], i / (bands - 1)),
                stroke=False) for i in range(bands)]
    for _ in range(40):  # the first stars of the evening
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.35)
        b.append(d.poly(star_points(x, y, rnd.uniform(2, 5), 1.2, 4), "#ffffff", stroke=False,
                        opacity=rnd.uniform(0.4, 0.9)))
    b.append(d.circle(w * 0.5, h * 0.5, 190, look["sun"], stroke=False, opacity=0.25))
    b.append(d.circle(w * 0.5, h * 0.5, 120, d.radial("#fffbe8", look["sun"]), stroke=False))
    # the castle on the far ridge
    cx, base = w * 0.5, h * 0.56
    b.append(d.rect(cx - 120, base - 90, 240, 90, d.shade("#7a6aa8", 0.3), sw=3))
    for x, th in ((cx - 150, 150), (cx - 40, 200), (cx + 70, 150)):
        b.append(d.rect(x, base - th, 80, th, d.shade("#8a7ab8", 0.3), sw=3))
        for k in range(4):
            b.append(d.rect(x + k * 20 + 2, base - th - 14, 14, 16, "#8a7ab8", sw=2))
        b.append(d.path("M%s %s L%s %s" % (fmt(x + 40), fmt(base - th - 14), fmt(x + 40), fmt(base - th - 64)),
                        None, OUTLINE, 3))
        b.append(d.poly([(x + 40, base - th - 64), (x + 78, base - th - 54), (x + 40, base - th - 42)],
                        d.shade(PLAYER_BLUE), sw=2))
        b.append(d.rect(x + 32, base - th + 40, 16, 24, "#ffd23a", r=8, sw=2))
    b.append(d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (fmt(cx - 24), fmt(base), fmt(cx - 24), fmt(base - 40),
                                                            fmt(cx), fmt(base - 66), fmt(cx + 24), fmt(base - 40),
                                                            fmt(cx + 24), fmt(base)), "#5a3b22", sw=3))
    # rolling hills in front
    for i, c in enumerate(look["hills"]):
        top = h * (0.55 + i * 0.09)
        pts = "M0 %s L0 %s" % (fmt(h), fmt(top))
        x = 0
        while x < w:
            nx = x + rnd.uniform(w * 0.25, w * 0.4)
            pts += " Q%s %s %s %s" % (fmt((x + nx) / 2), fmt(top - rnd.uniform(20, 60)), fmt(nx), fmt(top))
            x = nx
        pts += " L%s %s Z" % (fmt(w), fmt(h))
        b.append(d.path(pts, d.shade(c, 0.2, 0.25), sw=3))
    # trees on the near hills
    for i in range(6):
        x = 30 + i * 96 + rnd.uniform(-16, 16)
        y = h * 0.66 + (i % 2) * 30 + rnd.uniform(-10, 10)
        s = rnd.uniform(0.8, 1.2)
        b += [d.rect(x - 6 * s, y, 12 * s, 34 * s, "#7a4a2a", r=3, sw=2),
              d.circle(x, y - 10 * s, 30 * s, d.shade("#4f9a4a"), sw=2.5),
              d.circle(x - 10 * s, y - 20 * s, 10 * s, "#7cc35a", stroke=False, opacity=0.6)]
    # a war drum on each side of the foreground
    for x, y, s in ((78, h * 0.755, 1.0), (w - 78, h * 0.77, 0.85)):
        b += [d.ellipse(x, y + 44 * s, 60 * s, 12 * s, "#000000", stroke=False, opacity=0.22),
              d.rect(x - 44 * s, y - 30 * s, 88 * s, 72 * s, d.shade(ENEMY_RED), r=6, sw=3),
              d.path("M%s %s L%s %s L%s %s L%s %s L%s %s" % (
                  fmt(x - 44 * s), fmt(y - 24 * s), fmt(x - 22 * s), fmt(y + 36 * s), fmt(x), fmt(y - 24 * s),
                  fmt(x + 22 * s), fmt(y + 36 * s), fmt(x + 44 * s), fmt(y - 24 * s)), None, GOLD, 4 * s),
              d.ellipse(x, y - 30 * s, 44 * s, 12 * s, d.shade("#fff6e0", 0.1, 0.15), sw=3)]
    # dark fade at the bottom, where the loading bar sits
    for i in range(12):  # dark fade at the bottom, where the loading bar sits: veils stacked downwards
        top = h * (0.79 + 0.0175 * i)
        b.append(d.rect(0, top, w, h - top, "#1a1226", stroke=False, opacity=0.12))
    return d.render("".join(b))


def splash_logo():
    """The game's crest: a blue shield with a war drum and crossed drumsticks."""
    d = Doc(512, 512, prefix="splashlogo", outline_width=6)
    b = [d.ellipse(256, 470, 170, 26, "#000000", stroke=False, opacity=0.25)]
    shield = "M256 40 L430 96 Q432 300 256 452 Q80 300 82 96 Z"
    b.append(d.path(shield, d.shade(GOLD, 0.35, 0.25), sw=8))
    b.append(d.path("M256 70 L404 116 Q404 288 256 418 Q108 288 108 116 Z", d.shade(PLAYER_BLUE, 0.3, 0.3), sw=5))
    b.append(d.path("M256 70 L256 418 Q108 288 108 116 Z", "#ffffff", stroke=False, opacity=0.12))
    # crossed drumsticks behind the drum
    for a in (-38, 38):
        stick = d.rect(248, 96, 16, 250, d.shade("#c8915a"), r=8, sw=4)
        knob = d.circle(256, 96, 20, d.shade("#fff6e0", 0.1, 0.2), sw=4)
        b.append(group(stick + knob, transform="rotate(%d 256 260)" % a))
    # the drum
    b += [d.rect(166, 216, 180, 130, d.shade(ENEMY_RED, 0.3, 0.25), r=10, sw=6),
          d.path("M166 226 L211 336 L256 226 L301 336 L346 226", None, GOLD, 8),
          d.rect(160, 330, 192, 22, d.shade("#9a6a3a"), r=8, sw=5),
          d.ellipse(256, 216, 92, 28, d.shade("#fff6e0", 0.1, 0.15), sw=6),
          d.ellipse(256, 212, 60, 14, "#ffffff", stroke=False, opacity=0.35)]
    # stars on the rim
    for x, y in ((256, 112), (160, 150), (352, 150)):
        b.append(d.poly(star_points(x, y, 18, 8), d.shade(GOLD, 0.4), sw=3))
    return d.render("".join(b))


def splash_bar(kind):
    """The loading bar: a dark trough with a gold rim, and its glowing fill."""
    d = Doc(128, 48, prefix="splashbar" + kind, outline_width=4)
    if kind == "frame":
        b = [d.rect(3, 3, 122, 42, splash_vgrad(d, "#ffe08a", "#b8862a"), r=21, sw=4),
             d.rect(9, 9, 110, 30, splash_vgrad(d, "#1a1226", "#3a3048"), r=15, stroke=False)]
    else:
        b = [d.rect(2, 2, 124, 44, splash_vgrad(d, "#ffe88a", "#ff9a2a"), r=22, stroke=False),
             d.rect(10, 6, 108, 12, "#ffffff", r=6, stroke=False, opacity=0.45)]
    return d.render("".join(b))


def write_splash(write):
    write("Splash/background", splash_background())
    write("Splash/logo", splash_logo())
    write("Splash/bar_frame", splash_bar("frame"))
    write("Splash/bar_fill", splash_bar("fill"))
