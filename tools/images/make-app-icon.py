#!/usr/bin/python3
"""Renders the app's icon in the hicolor sizes: a dark rack plate, the listener's head of
the window (listener-head.png) and a violet motion path around it, the source glowing on
its near side.

Procedural and seeded like the rack images, so a rebuild gives the same pixels.
Needs Debian's python3-numpy and python3-pil.

    /usr/bin/python3 tools/images/make-app-icon.py [output-dir]
"""

import os
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "Resources", "linux", "icons")
HEAD = os.path.join(ROOT, "Resources", "images", "listener-head.png")
SCREW = os.path.join(ROOT, "Resources", "images", "rack-screw-v2.png")
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)

# The window's palette (Source/ui/Palette.h).
SLATE = 0x0d0d0f
PANEL_EDGE = 0x36363b
ACCENT = 0x7040d8
ACCENT_BRIGHT = 0x9a76f2
CHALK = 0xeae7e0


def rgb(v):
    return np.array([(v >> 16) & 255, (v >> 8) & 255, v & 255], dtype=np.float64) / 255.0


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def over(dst, colour, alpha):
    """Paints colour (RGB or per-pixel RGB) with coverage alpha over an RGBA float image."""
    a = alpha[..., None]
    dst[..., :3] = dst[..., :3] * (1.0 - a) + np.broadcast_to(colour, dst[..., :3].shape) * a
    dst[..., 3] = dst[..., 3] * (1.0 - alpha) + alpha


def rounded_box(x, y, half, radius):
    """Signed distance to a square of half-width half centred on 0.5, corners rounded."""
    qx = np.abs(x - 0.5) - (half - radius)
    qy = np.abs(y - 0.5) - (half - radius)
    outside = np.hypot(np.maximum(qx, 0.0), np.maximum(qy, 0.0))
    return outside + np.minimum(np.maximum(qx, qy), 0.0) - radius


def plate(img, x, y, px, rng, size):
    """The rack's dark brushed plate, lit from above, with a bevelled edge."""
    d = rounded_box(x, y, 0.46, 0.2)
    cover = smoothstep(0.5 * px, -0.5 * px, d)
    shade = 0.75 + 0.45 * (1.0 - y)  # brighter towards the top edge
    brushed = np.ones_like(x)
    if size >= 48:
        rows = rng.standard_normal(x.shape[0])
        rows = np.convolve(rows, np.ones(5) / 5.0, mode="same")
        brushed += 0.05 * rows[:, None]
    base = rgb(0x17171b) * (shade * brushed)[..., None]
    over(img, base, cover)
    # A sheen near the top, as on the faceplate.
    sheen = np.exp(-((y - 0.2) / 0.16) ** 2) * 0.06 * cover
    img[..., :3] += sheen[..., None]
    # Bevel: a light rim at the top, a dark one at the bottom, both just inside the edge.
    rim = smoothstep(-2.5 * px, -0.5 * px, d) * cover
    light = np.clip(1.2 - 2.2 * y, 0.0, 1.0)
    over(img, rgb(PANEL_EDGE) * 1.6, rim * (0.35 + 0.55 * light))
    over(img, rgb(SLATE) * 0.4, rim * 0.6 * np.clip(2.2 * y - 1.2, 0.0, 1.0))
    return cover


def glow(img, x, y, cover):
    """The violet light the path sheds on the plate."""
    r = np.hypot((x - 0.5) / 1.25, y - 0.55)
    img[..., :3] += (rgb(ACCENT) * 0.55)[None, None, :] * (np.exp(-(r / 0.26) ** 2) * cover)[..., None]


ORBIT = (0.5, 0.56, 0.355, 0.175)  # centre x, y and radii: a circle seen from above and in front
SOURCE_ANGLE = np.radians(40.0)  # on the near side, to the right, moving towards the front


def orbit_field(x, y):
    """Distance to the ellipse (in icon units, approximately) and each pixel's angle on it,
    measured the way the source moves (counter-clockwise seen from above)."""
    cx, cy, a, b = ORBIT
    u, v = (x - cx) / a, (y - cy) / b
    angle = np.arctan2(v, u)
    rho = np.hypot(u, v)
    gradient = np.hypot(np.cos(angle) / a, np.sin(angle) / b)
    return np.abs(rho - 1.0) / np.maximum(gradient, 1e-9), angle


def path(img, x, y, px, near, size):
    """The motion path: a trail brightening towards the source, its far half behind the head."""
    dist, angle = orbit_field(x, y)
    width = max(0.026, 1.3 * px)
    stroke = smoothstep(width / 2 + 0.5 * px, width / 2 - 0.5 * px, dist)
    # How far behind the source each point of the path is, 0 at the source, 1 a full turn.
    behind = np.mod(SOURCE_ANGLE - angle, 2.0 * np.pi) / (2.0 * np.pi)
    strength = 0.28 + 0.72 * (1.0 - behind) ** 1.6
    is_near = np.sin(angle) > 0.0
    wanted = stroke * (is_near if near else ~is_near)
    colour = (rgb(ACCENT)[None, None, :] * (1.0 - strength[..., None])
              + rgb(ACCENT_BRIGHT)[None, None, :] * strength[..., None])
    halo = smoothstep(width * 2.8, width / 2, dist) * (is_near if near else ~is_near) * 0.35 * strength
    if size >= 32:
        img[..., :3] += (rgb(ACCENT) * 0.6)[None, None, :] * halo[..., None]
    over(img, colour, wanted * (0.55 + 0.45 * strength) * (1.0 if near else 0.8))


def head(img, size, ss):
    """The window's listener head, in the middle of the path."""
    side = int(round(0.42 * size * ss))
    picture = Image.open(HEAD).convert("RGBA").resize((side, side), Image.LANCZOS)
    layer = np.asarray(picture).astype(np.float64) / 255.0
    # The neck ends in the plate's shadow rather than at a cut.
    fade = 1.0 - smoothstep(0.62, 0.86, (np.arange(side) + 0.5) / side)
    layer[..., 3] *= fade[:, None]
    top = int(round(0.30 * size * ss))
    left = (size * ss - side) // 2
    region = img[top:top + side, left:left + side]
    over(region, layer[..., :3], layer[..., 3])


def screws(img, size, ss):
    """The rack's screws in the plate's corners, where there is room for them."""
    if size < 48:
        return
    side = int(round(0.085 * size * ss))
    picture = Image.open(SCREW).convert("RGBA").resize((side, int(round(side * 252 / 256))), Image.LANCZOS)
    layer = np.asarray(picture).astype(np.float64) / 255.0
    h = layer.shape[0]
    for cx, cy in ((0.135, 0.135), (0.865, 0.135), (0.135, 0.865), (0.865, 0.865)):
        top = int(round(cy * size * ss - h / 2))
        left = int(round(cx * size * ss - side / 2))
        region = img[top:top + h, left:left + side]
        over(region, layer[..., :3], layer[..., 3])


def source(img, x, y, px):
    """The moving source: a bright dot with a violet halo."""
    cx, cy, a, b = ORBIT
    sx, sy = cx + a * np.cos(SOURCE_ANGLE), cy + b * np.sin(SOURCE_ANGLE)
    r = np.hypot(x - sx, y - sy)
    radius = max(0.052, 1.6 * px)
    img[..., :3] += (rgb(ACCENT_BRIGHT) * 0.9)[None, None, :] * np.exp(-(r / (2.4 * radius)) ** 2)[..., None]
    img[..., 3] = np.maximum(img[..., 3], np.exp(-(r / (2.4 * radius)) ** 2) * 0.8)
    core = smoothstep(radius + 0.5 * px, radius - 0.5 * px, r)
    # Lit from above and left like the head, its rim tinted by its own violet light.
    lit = np.clip(1.0 - np.hypot(x - (sx - 0.35 * radius), y - (sy - 0.35 * radius)) / (1.6 * radius), 0.0, 1.0)
    colour = (rgb(ACCENT_BRIGHT)[None, None, :] * (1.0 - lit[..., None])
              + np.array([1.0, 1.0, 1.0])[None, None, :] * lit[..., None])
    over(img, 0.35 * colour + 0.65 * (rgb(CHALK) * (0.85 + 0.3 * lit[..., None])), core)


def icon(size):
    ss = 8 if size <= 64 else 4
    n = size * ss
    rng = np.random.default_rng(0x1C0 + size)
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float64)
    x, y = (xx + 0.5) / n, (yy + 0.5) / n
    px = 1.0 / size  # one pixel of the final icon
    img = np.zeros((n, n, 4))
    cover = plate(img, x, y, px, rng, size)
    screws(img, size, ss)
    glow(img, x, y, cover)
    path(img, x, y, px, near=False, size=size)
    head(img, size, ss)
    path(img, x, y, px, near=True, size=size)
    source(img, x, y, px)
    img = np.clip(img, 0.0, 1.0)
    # Average the supersamples with premultiplied colour.
    pre = img[..., :3] * img[..., 3:4]
    pre = pre.reshape(size, ss, size, ss, 3).mean(axis=(1, 3))
    alpha = img[..., 3].reshape(size, ss, size, ss).mean(axis=(1, 3))
    colour = np.where(alpha[..., None] > 0, pre / np.maximum(alpha[..., None], 1e-9), 0.0)
    out = np.dstack([colour, alpha])
    return Image.fromarray(np.round(np.clip(out, 0.0, 1.0) * 255.0).astype(np.uint8), "RGBA")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        icon(size).save(os.path.join(out, "orvane-%d.png" % size), optimize=True)


if __name__ == "__main__":
    main()
