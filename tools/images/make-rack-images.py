#!/usr/bin/python3
"""Renders the rack panel's bitmaps (faceplate, wood cheeks, screw, listener head).

Everything is procedural and seeded, so a rebuild gives the same pixels.
Needs Debian's python3-numpy and python3-pil.

    /usr/bin/python3 tools/images/make-rack-images.py [output-dir [faceplate|wood|screw|head ...]]
"""

import os
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "Resources", "images"))


# ---------------------------------------------------------------------------
# Helpers

def gauss1d(a, sigma, axis, wrap=False):
    """Gaussian blur along one axis via FFT; edges mirrored unless wrap."""
    if sigma <= 0:
        return a
    a = np.moveaxis(a, axis, -1)
    n = a.shape[-1]
    pad = 0 if wrap else min(int(3 * sigma) + 1, n - 1)
    if pad:
        a = np.concatenate([a[..., pad:0:-1], a, a[..., -2:-pad - 2:-1]], axis=-1)
    m = a.shape[-1]
    f = np.fft.rfftfreq(m)
    kernel = np.exp(-2.0 * (np.pi * f * sigma) ** 2)
    out = np.fft.irfft(np.fft.rfft(a, axis=-1) * kernel, n=m, axis=-1)
    if pad:
        out = out[..., pad:pad + n]
    return np.moveaxis(out, -1, axis)


def blur(a, sx, sy, wrap=False):
    return gauss1d(gauss1d(a, sx, 1, wrap), sy, 0, wrap)


def normalised(a):
    a = a - a.mean()
    return a / (a.std() + 1e-12)


def streaks(rng, h, w, sx, sy, wrap=False):
    """Unit-variance white noise smeared anisotropically."""
    return normalised(blur(rng.standard_normal((h, w)), sx, sy, wrap))


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def hexrgb(v):
    return np.array([(v >> 16) & 255, (v >> 8) & 255, v & 255], dtype=np.float64) / 255.0


def ramp(t, stops):
    """Piecewise-linear colour ramp; stops = [(pos, rgb01), ...]."""
    t = np.clip(t, 0.0, 1.0)
    pos = np.array([p for p, _ in stops])
    cols = np.array([c for _, c in stops])
    out = np.empty(t.shape + (3,))
    for ch in range(3):
        out[..., ch] = np.interp(t, pos, cols[:, ch])
    return out


def downsample(a, k):
    """Box-filter a supersampled (H*k, W*k, C) array."""
    h, w = a.shape[0] // k, a.shape[1] // k
    return a.reshape(h, k, w, k, *a.shape[2:]).mean(axis=(1, 3))


def to8(a, rng=None):
    """Quantise 0..1 to bytes with a little dither, so dark gradients do not band."""
    a = a * 255.0
    if rng is not None:
        a = a + rng.uniform(-0.5, 0.5, a.shape)
    return np.clip(np.round(a), 0, 255).astype(np.uint8)


def save_jpeg(rgb, path, rng):
    Image.fromarray(to8(rgb, rng), "RGB").save(
        path, "JPEG", quality=90, optimize=True, progressive=False, subsampling=0)


def save_rgba(rgb, alpha, path, rng):
    """rgb straight (not premultiplied); fully transparent pixels get black."""
    rgb = np.where(alpha[..., None] > 0, rgb, 0.0)
    a8 = to8(alpha)
    c8 = to8(rgb, rng)
    c8[a8 == 0] = 0
    Image.fromarray(np.dstack([c8, a8]), "RGBA").save(path, "PNG", optimize=True)


def normals_from_height(hgt, scale=1.0):
    gy, gx = np.gradient(hgt * scale)
    n = np.dstack([-gx, -gy, np.ones_like(hgt)])
    return n / np.linalg.norm(n, axis=2, keepdims=True)


def unit(v):
    v = np.asarray(v, dtype=np.float64)
    return v / np.linalg.norm(v)


# ---------------------------------------------------------------------------
# Faceplate: dark, horizontally brushed metal with a soft sheen near the top

def faceplate(out):
    rng = np.random.default_rng(0x0F4CE)
    h, w = 720, 1200
    y, x = np.mgrid[0:h, 0:w].astype(np.float64)
    u, v = x / (w - 1), y / (h - 1)

    # Brush marks: long fine streaks plus broader, fainter bands of grain.
    fine = streaks(rng, h, w, 90.0, 0.45)
    mid = streaks(rng, h, w, 28.0, 0.6)
    broad = streaks(rng, h, w, 320.0, 2.5)
    brush = 0.5 * fine + 0.25 * mid + 0.45 * broad
    mottling = streaks(rng, h, w, 140.0, 90.0)

    # A few longer single-row scratches, fading in and out, keep it from looking synthetic.
    scratches = np.zeros((h, w))
    for _ in range(160):
        row = rng.integers(0, h)
        x0 = rng.uniform(-200, w)
        length = rng.uniform(80, 700)
        t = np.clip((x[0] - x0) / length, 0.0, 1.0)
        scratches[row] += rng.choice([-1.0, 1.0], p=[0.35, 0.65]) * rng.uniform(0.4, 1.0) * np.sin(np.pi * t) ** 2
    scratches = blur(scratches, 3.0, 0.35)

    # Soft sheen: strongest just under the top edge, wider in the middle.
    sheen = np.exp(-((v - 0.02) / 0.2) ** 2) * (0.55 + 0.45 * np.cos((u - 0.5) * np.pi) ** 1.5)
    lower = smoothstep(0.55, 1.0, v)
    vignette = ((u - 0.5) ** 2 * 1.1 + (v - 0.45) ** 2 * 0.9)

    base = hexrgb(0x17171a)
    lum = (1.0
           + 0.75 * sheen
           - 0.18 * lower
           - 0.45 * vignette
           + 0.035 * mottling
           + (0.06 + 0.06 * sheen) * brush
           + (0.10 + 0.12 * sheen) * scratches)
    rgb = base[None, None, :] * lum[..., None]
    # The sheen is a cool reflection, a touch bluer than the metal itself.
    rgb += sheen[..., None] * np.array([0.010, 0.010, 0.012])[None, None, :]
    save_jpeg(np.clip(rgb, 0, 1), os.path.join(out, "rack-faceplate.jpg"), rng)


# ---------------------------------------------------------------------------
# Wood cheeks: dark walnut-like boards, grain running down the strip

def wood_board(seed, light_from_left):
    rng = np.random.default_rng(seed)
    h, w = 1536, 128
    y, x = np.mgrid[0:h, 0:w].astype(np.float64)

    # The board is a slice through slightly tilted growth rings; where the
    # slice passes close to the pith the rings open into tall arches.
    sway = 7.0 * normalised(gauss1d(rng.standard_normal(h), 260.0, 0))[:, None]
    wobble = 2.2 * streaks(rng, h, w, 9.0, 60.0)
    xx = x + sway + wobble
    pith_x = rng.uniform(40, 88)
    depth_curve = normalised(gauss1d(rng.standard_normal(h), 380.0, 0))
    depth = 60.0 + 13.0 * depth_curve[:, None] + 0.012 * (y - h / 2) * rng.choice([-1, 1])
    depth = np.maximum(depth, 6.0)
    radius = np.sqrt((xx - pith_x) ** 2 + depth ** 2)

    # Irregular ring widths: integrate 1/width over radius.
    rr = np.linspace(0.0, 260.0, 4000)
    width = np.clip(8.0 * np.exp(0.45 * normalised(gauss1d(rng.standard_normal(rr.size), 40.0, 0))), 4.0, 14.0)
    phase_of_r = np.cumsum(1.0 / width) * (rr[1] - rr[0])
    phase = np.interp(radius, rr, phase_of_r)
    f = phase - np.floor(phase)
    # Earlywood fades into dense latewood, then snaps back at the next ring.
    late = 0.25 * smoothstep(0.2, 0.8, f) + 0.75 * smoothstep(0.72, 0.92, f) * (1.0 - smoothstep(0.95, 1.0, f))
    ring_strength = 0.7 + 0.3 * np.interp(np.floor(phase), np.arange(200),
                                          rng.uniform(0.0, 1.0, 200))

    fibre = streaks(rng, h, w, 0.55, 22.0)
    fibre_long = streaks(rng, h, w, 1.2, 120.0)
    blotch = streaks(rng, h, w, 18.0, 90.0)

    # Pores: short dark dashes, mostly in the open earlywood.
    pores = np.zeros((h, w))
    count = 5200
    py = rng.integers(0, h, count)
    px = rng.integers(0, w, count)
    pores[py, px] = rng.uniform(0.5, 1.0, count)
    pores = blur(pores, 0.45, 3.5)
    pores = pores / pores.max()
    pores *= 1.0 - 0.7 * late

    dark = (0.62 * late * ring_strength
            + 0.07 * fibre + 0.05 * fibre_long + 0.06 * blotch
            + 0.9 * pores)
    tone = np.clip(0.72 - 0.55 * dark, 0.0, 1.0)

    rgb = ramp(tone, [
        (0.00, hexrgb(0x0b0706)),
        (0.35, hexrgb(0x1e130e)),
        (0.65, hexrgb(0x382419)),
        (0.85, hexrgb(0x4d3222)),
        (1.00, hexrgb(0x5e3f2b)),
    ])

    # Slow shifts between redder and browner heartwood.
    hue = streaks(rng, h, w, 40.0, 200.0)
    rgb *= (1.0 + 0.06 * hue[..., None] * np.array([1.0, -0.2, -0.6])[None, None, :])

    # A soft rounded-edge light: the outer edge catches the light, the inner
    # edge (next to the faceplate) falls into shadow.
    s = x / (w - 1)
    if not light_from_left:
        s = 1.0 - s
    light = 0.98 - 0.22 * smoothstep(0.25, 1.0, s) + 0.05 * np.exp(-((s - 0.18) / 0.12) ** 2)
    light = light * (1.0 - 0.10 * (np.abs(y / (h - 1) - 0.5) * 2) ** 3)
    rgb *= light[..., None]
    return np.clip(rgb, 0, 1), rng


def wood(out):
    left, rng = wood_board(0x3A1D, True)
    save_jpeg(left, os.path.join(out, "rack-wood-left-v3.jpg"), rng)
    right, rng = wood_board(0x3A2E, False)
    save_jpeg(right, os.path.join(out, "rack-wood-right-v3.jpg"), rng)


# ---------------------------------------------------------------------------
# Rack screw: spun-steel pan head with a cross recess, on a soft shadow

def polar_sample(field, r, phi, r_max):
    """Bilinear lookup of a (radius, angle) field; the angle wraps."""
    nr, nphi = field.shape
    fr = np.clip(r / r_max * (nr - 1), 0, nr - 1.001)
    fp = (phi / (2 * np.pi) % 1.0) * nphi
    r0 = fr.astype(int)
    p0 = fp.astype(int) % nphi
    p1 = (p0 + 1) % nphi
    tr = fr - r0
    tp = fp - np.floor(fp)
    a = field[r0, p0] * (1 - tp) + field[r0, p1] * tp
    b = field[r0 + 1, p0] * (1 - tp) + field[r0 + 1, p1] * tp
    return a * (1 - tr) + b * tr


def screw(out):
    rng = np.random.default_rng(0x5C4E)
    w, h, ss = 256, 252, 4
    cx, cy, radius = 128.0, 126.0, 104.0
    yy, xx = np.mgrid[0:h * ss, 0:w * ss].astype(np.float64)
    x = (xx + 0.5) / ss - cx
    y = (yy + 0.5) / ss - cy
    r = np.hypot(x, y)
    phi = np.arctan2(y, x)
    inside = r < radius
    rn = np.clip(r / radius, 0.0, 1.0)

    # Pan head: a low dome that rolls over steeply at the rim.
    dome = 10.0 * (1.0 - rn ** 2) + 16.0 * np.sqrt(np.clip(1.0 - rn ** 8, 0.0, 1.0))

    # Cross recess: four V-section arms whose floor climbs towards their ends,
    # meeting in a conical centre where the driver seats.
    ang = np.radians(14.0)
    along1 = x * np.cos(ang) + y * np.sin(ang)
    along2 = -x * np.sin(ang) + y * np.cos(ang)
    arm_len, arm_half, depth = 58.0, 11.0, 30.0
    carve = np.zeros_like(r)
    for a, b in ((along1, along2), (along2, along1)):
        across = np.clip(1.0 - np.abs(b) / arm_half, 0.0, 1.0) ** 0.3
        floor = np.clip((arm_len - np.abs(a)) / (arm_len * 0.7), 0.0, 1.0) ** 0.6
        carve = np.maximum(carve, depth * across * floor)
    cone = 34.0 * np.clip(1.0 - r / 24.0, 0.0, 1.0) ** 0.8
    carve = np.maximum(carve, cone)
    hgt = dome - carve

    gy, gx = np.gradient(hgt)
    n = np.dstack([-gx * ss, -gy * ss, np.ones_like(hgt)])
    n /= np.linalg.norm(n, axis=2, keepdims=True)

    light = unit([-0.55, -0.75, 0.95])
    half = unit(light + np.array([0.0, 0.0, 1.0]))
    ndl = np.clip(n @ light, 0.0, 1.0)
    ndh = np.clip(n @ half, 0.0, 1.0)
    refl_y = 2 * n[..., 2] * n[..., 1]          # y of the view ray mirrored about n

    # Circular lathe marks: streaks that run around the head.
    nphi, nr = 3072, 900
    rings = gauss1d(rng.standard_normal(nr), 0.7, 0)[:, None]
    arcs = gauss1d(rng.standard_normal((nr, nphi)), 260.0, 1, wrap=True)
    arcs = gauss1d(arcs, 0.6, 0)
    turn = normalised(normalised(rings) + 0.8 * normalised(arcs))
    marks = polar_sample(turn, r, phi, radius)

    # Spun metal throws a radial streak of light towards the lamp.
    tangent = np.dstack([-np.sin(phi), np.cos(phi), np.zeros_like(phi)])
    tdh = np.sum(tangent * half[None, None, :], axis=2)
    aniso = np.sqrt(np.clip(1.0 - tdh ** 2, 0.0, 1.0)) ** 40
    on_face = 1.0 - smoothstep(0.5, 3.0, carve)

    env = 0.42 + 0.35 * np.clip(-refl_y, -1.0, 1.0)        # brighter sky above
    lum = (0.16 + 0.42 * ndl + 0.38 * env
           + 0.55 * ndh ** 60 + 0.25 * ndh ** 12
           + on_face * (0.50 * aniso * (0.45 + 0.55 * (1 - rn)) + 0.07 * marks))
    # Inside the recess light hardly reaches the floor.
    lum *= 1.0 - 0.8 * np.clip(carve / 30.0, 0.0, 1.0) ** 0.7
    lum *= 1.0 - 0.35 * smoothstep(0.94, 1.0, rn)
    steel = hexrgb(0x8e9098)
    rgb = np.clip(steel[None, None, :] * lum[..., None], 0.0, 1.0)

    cover = inside.astype(np.float64)
    pre = downsample(rgb * cover[..., None], ss)
    alpha = downsample(cover, ss)
    rgb = np.where(alpha[..., None] > 0, pre / np.maximum(alpha[..., None], 1e-9), 0.0)

    # Drop shadow: a wide soft one and a tight contact one, both down-right.
    def shifted(a, dx, dy):
        return np.roll(np.roll(a, dy, axis=0), dx, axis=1)
    soft = blur(shifted(alpha, 3, 5), 5.0, 5.0)
    contact = blur(shifted(alpha, 1, 2), 1.6, 1.6)
    shadow = np.clip(0.62 * soft + 0.5 * contact, 0.0, 1.0)
    out_a = alpha + shadow * (1.0 - alpha)
    out_rgb = rgb * (alpha / np.maximum(out_a, 1e-9))[..., None]
    save_rgba(out_rgb, out_a, os.path.join(out, "rack-screw-v2.png"), rng)


# ---------------------------------------------------------------------------
# Listener head: seen from behind and above, ears at the sides, short hair

def ellipsoid(x, y, cx, cy, a, b, c, tilt=0.0):
    """Height of an ellipsoid standing on the image plane (0 outside)."""
    ct, st = np.cos(tilt), np.sin(tilt)
    dx, dy = x - cx, y - cy
    u = dx * ct + dy * st
    v = -dx * st + dy * ct
    q = (u / a) ** 2 + (v / b) ** 2
    return c * np.sqrt(np.clip(1.0 - q, 0.0, 1.0)), q < 1.0


def head(out):
    rng = np.random.default_rng(0x4EAD)
    size, ss = 360, 3
    yy, xx = np.mgrid[0:size * ss, 0:size * ss].astype(np.float64)
    x = (xx + 0.5) / ss
    y = (yy + 0.5) / ss
    cx, cy = 180.0, 162.0

    # Skull: widest across the crown, narrowing a little towards the nape.
    yn = (y - cy) / 128.0
    skull_a = 108.0 * (1.0 - 0.02 * np.clip(yn, -1, 1) - 0.05 * np.clip(yn, 0, 1) ** 2)
    skull, skull_in = ellipsoid(x, y, cx, cy, skull_a, 128.0, 120.0)
    skull = skull + 40.0 * skull_in
    # Neck flaring into the top of the shoulders.
    flare = 1.0 + 0.9 * smoothstep(285.0, 380.0, y) ** 1.5
    neck, neck_in = ellipsoid(x, y, cx, 340.0, 60.0 * flare, 90.0, 70.0)
    ear_l, ear_l_in = ellipsoid(x, y, cx - 104.0, 184.0, 20.0, 41.0, 34.0, np.radians(-16))
    ear_r, ear_r_in = ellipsoid(x, y, cx + 104.0, 184.0, 20.0, 41.0, 34.0, np.radians(16))
    ears = np.maximum(ear_l + 20.0 * ear_l_in, ear_r + 20.0 * ear_r_in)
    ears_in = ear_l_in | ear_r_in

    hgt = np.maximum.reduce([skull, neck * neck_in, ears])
    on_skull = skull_in & (skull >= ears) & (skull >= neck)
    cover = (skull_in | neck_in | ears_in).astype(np.float64)

    gy, gx = np.gradient(hgt)
    n = np.dstack([-gx * ss, -gy * ss, np.ones_like(hgt)])
    n /= np.linalg.norm(n, axis=2, keepdims=True)

    light = unit([-0.45, -0.7, 0.75])
    half = unit(light + np.array([0.0, 0.0, 1.0]))
    ndl = np.clip(n @ light, 0.0, 1.0)
    ndh = np.clip(n @ half, 0.0, 1.0)
    rim = (1.0 - np.clip(n[..., 2], 0.0, 1.0)) ** 2.5

    # Short hair combed away from the crown, with a slight swirl.
    crown_x, crown_y = cx + 10.0, 138.0
    dx, dy = x - crown_x, y - crown_y
    rho = np.hypot(dx, dy)
    theta = np.arctan2(dy, dx) + 0.8 * np.exp(-rho / 80.0)
    strands_field = rng.standard_normal((500, 2400))
    strands_field = normalised(gauss1d(gauss1d(strands_field, 10.0, 0), 1.4, 1, wrap=True))
    strands = polar_sample(strands_field, rho, theta, 260.0)
    clumps = polar_sample(normalised(gauss1d(gauss1d(rng.standard_normal((200, 600)), 6.0, 0), 3.0, 1, wrap=True)),
                          rho, theta, 260.0)
    hairline = 1.0 - smoothstep(232.0, 262.0, y)
    hair = on_skull * hairline
    hair_tex = hair * smoothstep(4.0, 60.0, rho) * (0.032 * strands + 0.04 * clumps)

    # Occlusion where the ears and the neck tuck in under the skull.
    crease = blur(skull_in.astype(np.float64), 9.0 * ss, 9.0 * ss)
    crease = np.clip(crease * 1.6, 0.0, 1.0) * (1.0 - on_skull)
    under = neck_in & ~skull_in & ~ears_in
    crease = np.maximum(crease, under * (0.55 + 0.4 * (1.0 - smoothstep(cy + 120.0, cy + 190.0, y))))

    lum = 0.05 + 0.68 * ndl ** 1.3 + 0.14 * ndh ** 16 + 0.22 * ndh ** 80
    lum = lum * (1.0 + hair_tex) * (1.0 - 0.75 * crease)

    hair_col = ramp(lum, [
        (0.00, hexrgb(0x0e0820)), (0.30, hexrgb(0x2c1a63)),
        (0.60, hexrgb(0x5a34b4)), (0.85, hexrgb(0x8a66ea)), (1.0, hexrgb(0xc4b2fa))])
    skin_col = ramp(lum, [
        (0.00, hexrgb(0x140d26)), (0.30, hexrgb(0x3e2c78)),
        (0.60, hexrgb(0x7a5cd0)), (0.85, hexrgb(0xa48af0)), (1.0, hexrgb(0xd8ccfb))])
    mix = smoothstep(0.0, 1.0, hair)[..., None]
    rgb = skin_col * (1.0 - mix) + hair_col * mix
    # Cool violet rim from the lamp in front of the listener.
    rgb += rim[..., None] * hexrgb(0x9a76f2)[None, None, :] * 0.22
    rgb = np.clip(rgb, 0.0, 1.0)

    # The neck fades out rather than ending at the image border.
    fade = 1.0 - smoothstep(300.0, 356.0, y) * (~skull_in)
    cover = cover * fade
    pre = downsample(rgb * cover[..., None], ss)
    alpha = downsample(cover, ss)
    rgb = np.where(alpha[..., None] > 0, pre / np.maximum(alpha[..., None], 1e-9), 0.0)
    save_rgba(rgb, alpha, os.path.join(out, "listener-head.png"), rng)


# ---------------------------------------------------------------------------

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    makers = {"faceplate": faceplate, "wood": wood, "screw": screw, "head": head}
    # Optional names after the folder rebuild only those images while tuning one.
    for name in sys.argv[2:] or list(makers):
        makers[name](out)


if __name__ == "__main__":
    main()
