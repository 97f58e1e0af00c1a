"""Small SVG writing kit shared by every Drumfield art generator.

Everything written here stays inside what SDL2_image's rasteriser reads:
paths, circles, ellipses, rects, polygons, groups with transforms and
linear/radial gradients. No filters, clip paths, text or CSS classes.
"""

import math

OUTLINE = "#2b2135"          # one dark plum outline for the whole game
OUTLINE_UNIT = 2.2           # outline width on the 100-unit unit canvas
OUTLINE_ICON = 3.0           # outline width on the 128-unit icon canvas
PLAYER_BLUE = "#3a7bd5"      # the player's side: marker ring, banners, accents
ENEMY_RED = "#d8453a"        # the enemy's side: marker ring, banners, trims
GOLD = "#f5c542"


def fmt(v):
    """Compact, stable number text (no -0, at most two decimals)."""
    v = round(float(v), 2)
    if v == 0:
        v = 0.0
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in rgb)


def mix(a, b, t):
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#1a1226", t)


class Doc:
    """One SVG document: collects gradient definitions and body elements."""

    def __init__(self, width, height, view=None, prefix="g", outline_width=OUTLINE_ICON):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.prefix = prefix
        self.defs = {}
        self.outline_width = outline_width

    # -- paints -----------------------------------------------------------
    def shade(self, base, light=0.28, dark=0.18):
        """A fill lit from the top left: light tone, base, shaded tone."""
        key = "%s_%s_%d_%d" % (self.prefix, base.lstrip("#"), int(light * 100), int(dark * 100))
        if key not in self.defs:
            self.defs[key] = (
                '<linearGradient id="%s" x1="0" y1="0" x2="0.75" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>'
                % (key, lighten(base, light), base, darken(base, dark)))
        return "url(#%s)" % key

    def vgrad(self, top, bottom, name=None):
        key = name or "%s_v_%s_%s" % (self.prefix, top.lstrip("#"), bottom.lstrip("#"))
        if key not in self.defs:
            self.defs[key] = (
                '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                '</linearGradient>' % (key, top, bottom))
        return "url(#%s)" % key

    def radial(self, inner, outer, inner_opacity=1.0, outer_opacity=1.0, name=None):
        key = name or "%s_r_%s_%s_%d_%d" % (self.prefix, inner.lstrip("#"), outer.lstrip("#"),
                                           int(inner_opacity * 100), int(outer_opacity * 100))
        if key not in self.defs:
            self.defs[key] = (
                '<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%" fx="50%%" fy="50%%">'
                '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
                % (key, inner, fmt(inner_opacity), outer, fmt(outer_opacity)))
        return "url(#%s)" % key

    def defs_text(self):
        if not self.defs:
            return ""
        return "<defs>" + "".join(self.defs[k] for k in sorted(self.defs)) + "</defs>"

    def render(self, body):
        vx, vy, vw, vh = self.view
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                '%s%s</svg>\n' % (fmt(self.width), fmt(self.height), fmt(vx), fmt(vy), fmt(vw), fmt(vh),
                                  self.defs_text(), body))

    # -- shapes -----------------------------------------------------------
    def _paint(self, fill, stroke, sw, opacity):
        out = ' fill="%s"' % (fill if fill else "none")
        if stroke:
            out += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                OUTLINE if stroke is True else stroke, fmt(sw if sw is not None else self.outline_width))
        if opacity is not None and opacity < 1:
            out += ' opacity="%s"' % fmt(opacity)
        return out

    def circle(self, cx, cy, r, fill, stroke=True, sw=None, opacity=None):
        return '<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), self._paint(fill, stroke, sw, opacity))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=None, opacity=None, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy)) if rot else ""
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), t, self._paint(fill, stroke, sw, opacity))

    def rect(self, x, y, w, h, fill, r=0, stroke=True, sw=None, opacity=None, rot=0, rot_center=None):
        t = ""
        if rot:
            cx, cy = rot_center or (x + w / 2, y + h / 2)
            t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy))
        rr = ' rx="%s"' % fmt(r) if r else ""
        return '<rect x="%s" y="%s" width="%s" height="%s"%s%s%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), rr, t, self._paint(fill, stroke, sw, opacity))

    def poly(self, pts, fill, stroke=True, sw=None, opacity=None):
        p = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
        return '<polygon points="%s"%s/>' % (p, self._paint(fill, stroke, sw, opacity))

    def path(self, d, fill, stroke=True, sw=None, opacity=None):
        return '<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, opacity))

    def line(self, x1, y1, x2, y2, color=OUTLINE, sw=None, opacity=None):
        return self.path("M%s %sL%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), None, color, sw, opacity)


def group(content, transform=None, gid=None, extra=""):
    attrs = ""
    if gid:
        attrs += ' id="%s"' % gid
    if transform:
        attrs += ' transform="%s"' % transform
    return "<g%s%s>%s</g>" % (attrs, extra, "".join(content) if isinstance(content, (list, tuple)) else content)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]
