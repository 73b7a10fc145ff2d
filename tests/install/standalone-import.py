#!/usr/bin/python3
"""Imports a SOFA file in the Standalone app's window as a user does, through real X
pointer and key events: the HRTF menu's item IMPORT SOFA..., then the file dialog's
only file, double-clicked. The dialog opens in the app's working folder.

    standalone-import.py EDITOR_WIDTH EDITOR_HEIGHT FACTORY_SET_COUNT

Waits for the app's window, then for each menu and dialog it opens; exits 1 with a line
saying what did not come.
"""
import ctypes
import sys
import time

WINDOW_DEADLINE = 60.0
# Where the layouts put them (as in the bundle's import test): the HRTF split button's
# arrow from the editor's top left corner, the dialog's one file from the dialog's.
HRTF_MENU_ARROW = (824, 660)
DIALOG_FIRST_FILE = (120, 94)
XK_DOWN, XK_RETURN, XK_ESCAPE = 0xFF54, 0xFF0D, 0xFF1B
IS_VIEWABLE = 2


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x11 = ctypes.CDLL("libX11.so.6")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XFree.argtypes = [ctypes.c_void_p]
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
root = x11.XDefaultRootWindow(display)


def viewable_windows():
    """The viewable top-level windows: id -> (x, y, width, height)."""
    parent, root_return = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent),
                   ctypes.byref(children), ctypes.byref(count))
    found = {}
    for i in range(count.value):
        attributes = WindowAttributes()
        if x11.XGetWindowAttributes(display, children[i], ctypes.byref(attributes)) \
                and attributes.map_state == IS_VIEWABLE:
            found[children[i]] = (attributes.x, attributes.y, attributes.width, attributes.height)
    if children:
        x11.XFree(children)
    return found


def wait_for(condition, seconds=WINDOW_DEADLINE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return None


def click(x, y, times=1):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)
    time.sleep(0.08)
    for _ in range(times):
        xtest.XTestFakeButtonEvent(display, 1, 1, 0)
        xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XFlush(display)


def key(symbol):
    code = x11.XKeysymToKeycode(display, symbol)
    xtest.XTestFakeKeyEvent(display, code, 1, 0)
    xtest.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)


def new_window_after(action, before, seconds=10.0):
    action()
    return wait_for(lambda: next((w for w in viewable_windows() if w not in before), None), seconds)


def open_import_dialog(left, top, factory_sets):
    """The HRTF menu opened and its item IMPORT SOFA... chosen: the dialog, or None."""
    before = viewable_windows()
    menu = None
    for _ in range(5):
        menu = new_window_after(lambda: click(left + HRTF_MENU_ARROW[0], top + HRTF_MENU_ARROW[1]), before)
        if menu:
            break
    if menu is None:
        sys.exit("the HRTF menu did not open")
    # Down the factory sets to IMPORT SOFA... (the custom set's item is disabled: none
    # is installed yet); the HEAD TRACKING section follows it.
    for _ in range(factory_sets + 1):
        key(XK_DOWN)
    dialog = new_window_after(lambda: key(XK_RETURN), viewable_windows(), 10.0)
    if dialog is None and menu in viewable_windows():
        key(XK_ESCAPE)  # the keys were lost: close the menu, to open it again
        wait_for(lambda: menu not in viewable_windows(), 5.0)
    return dialog


def main():
    editor_width, editor_height, factory_sets = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    # The app's window is the first one on the screen that can hold the editor.
    app = wait_for(lambda: next(((w, g) for w, g in viewable_windows().items()
                                 if g[2] >= editor_width and g[3] >= editor_height), None))
    if app is None:
        sys.exit("the app's window did not open")
    x, y, width, height = app[1]
    # The editor fills the window below its title bar, inside an even border.
    border = (width - editor_width) // 2
    left, top = x + border, y + height - border - editor_height

    # A key or a click sent to a window just opened is now and then lost on a busy machine:
    # each step is tried again until what it opens is on the screen.
    dialog = None
    for _ in range(5):
        dialog = open_import_dialog(left, top, factory_sets)
        if dialog:
            break
    if dialog is None:
        sys.exit("the file dialog did not open")
    dialog_left, dialog_top = viewable_windows()[dialog][:2]
    for _ in range(10):
        click(dialog_left + DIALOG_FIRST_FILE[0], dialog_top + DIALOG_FIRST_FILE[1], 2)
        if wait_for(lambda: dialog not in viewable_windows(), 10.0):
            return
    sys.exit("the file dialog did not take the file")


if __name__ == "__main__":
    main()
