"""A program's first frame on the X display, read through Xlib itself (no X tools needed).

usage: first-frame.py NAME OUT.png TIMEOUT [WIDTHxHEIGHT] -- COMMAND...
Starts COMMAND with the pointer in the screen's far corner (resting on the window, it would
show an explanation), waits at most TIMEOUT seconds for a shown window named NAME (of that
size), then for its first painted frame (anything but one colour), saves it as a PNG, prints
the window's size and ends the program. Exits 1 when no such frame came.
"""

import ctypes
import signal
import struct
import subprocess
import sys
import time
import zlib

import numpy

Z_PIXMAP, IS_VIEWABLE, ALL_PLANES = 2, 2, 0xFFFFFFFFFFFFFFFF
POLL_SECONDS = 0.1
END_SECONDS = 30


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("klass", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class TextProperty(ctypes.Structure):
    _fields_ = [("value", ctypes.c_void_p), ("encoding", ctypes.c_ulong), ("format", ctypes.c_int),
                ("nitems", ctypes.c_ulong)]


class Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


# Windows come and go while a program starts: an error about one that has gone is no
# reason to stop (Xlib's own handler would end the process).
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_error = ERROR_HANDLER(lambda display, event: 0)


def xlib():
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    x.XSetErrorHandler(ignore_error)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWMName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(TextProperty)]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
    x.XGetImage.restype = ctypes.POINTER(Image)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
    x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    return x


def windows_below(x, display, window):
    """Every window under WINDOW, at any depth."""
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return []
    found = [children[i] for i in range(count.value)]
    if children:
        x.XFree(children)
    return [w for child in found for w in [child] + windows_below(x, display, child)]


def name_of(x, display, window):
    """The window's title, in whatever encoding it was set (JUCE and Wine set UTF-8)."""
    name = TextProperty()
    if not x.XGetWMName(display, window, ctypes.byref(name)) or not name.value:
        return ""
    text = ctypes.string_at(name.value, name.nitems).decode("utf-8", "replace")
    x.XFree(name.value)
    return text


def shown_windows(x, display, name):
    """(window, width, height) of each shown window named NAME."""
    found = []
    for window in windows_below(x, display, x.XDefaultRootWindow(display)):
        attributes = WindowAttributes()
        if (name_of(x, display, window) == name and x.XGetWindowAttributes(display, window, ctypes.byref(attributes))
                and attributes.map_state == IS_VIEWABLE):
            found.append((window, attributes.width, attributes.height))
    return found


def picture(x, display, window, width, height):
    """The window's pixels as rows of RGB, or None when they cannot be read (yet)."""
    image = x.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return None
    held = image.contents
    if held.bits_per_pixel != 32:
        sys.exit(f"x-window: {held.bits_per_pixel}-bit pixels; run on a 24-bit screen")
    raw = ctypes.string_at(held.data, held.bytes_per_line * height)
    x.XFree(held.data)
    x.XFree(image)
    # 32-bit little-endian pixels hold blue, green, red and a pad byte.
    pixels = numpy.frombuffer(raw, dtype=numpy.uint8).reshape(height, -1)[:, : width * 4].reshape(height, width, 4)
    return pixels[:, :, 2::-1]


def write_png(path, rgb):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    height, width, _ = rgb.shape
    rows = numpy.hstack([numpy.zeros((height, 1), dtype=numpy.uint8), rgb.reshape(height, -1)])
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(rows.tobytes(), 6)) + chunk(b"IEND", b""))


def grab(x, display, name, out, timeout, size):
    deadline = time.monotonic() + timeout
    seen = "no window"
    while time.monotonic() < deadline:
        for window, width, height in shown_windows(x, display, name):
            seen = f"a window of {width}x{height}"
            if size and (width, height) != size:
                continue
            rgb = picture(x, display, window, width, height)
            if rgb is None:
                continue
            if (rgb != rgb[0, 0]).any():
                write_png(out, rgb)
                print(f"{width}x{height}")
                return True
            seen = f"a window of {width}x{height} in one colour"
        time.sleep(POLL_SECONDS)
    wanted = f" of {size[0]}x{size[1]}" if size else ""
    print(f"first-frame: no painted window named {name}{wanted} within {timeout:g} s ({seen})", file=sys.stderr)
    return False


def end(program):
    program.send_signal(signal.SIGTERM)
    try:
        program.wait(END_SECONDS)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()


def main():
    split = sys.argv.index("--")
    name, out, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    size = tuple(int(n) for n in sys.argv[4].split("x")) if split > 4 else None
    x = xlib()
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("first-frame: no X display")
    # Held while the program runs: a server whose last client leaves resets, pointer and all.
    x.XWarpPointer(display, 0, x.XDefaultRootWindow(display), 0, 0, 0, 0,
                   x.XDisplayWidth(display, 0) - 1, x.XDisplayHeight(display, 0) - 1)
    x.XSync(display, 0)
    program = subprocess.Popen(sys.argv[split + 1 :])
    try:
        return 0 if grab(x, display, name, out, timeout, size) else 1
    finally:
        end(program)


if __name__ == "__main__":
    sys.exit(main())
