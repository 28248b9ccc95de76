#!/usr/bin/env python3
"""Real X11 input for the end-to-end tests, as a desktop would send it.

  x11_input.py close PID [N]  asks the window of process PID to close, N times
                              back to back (WM_DELETE_WINDOW, what a close
                              button sends)
  x11_input.py keys SPEC   presses keys through XTEST, e.g. ctrl+q
  x11_input.py title PID   prints the title of the window of process PID
  x11_input.py count PID   prints how many windows of process PID are shown

WebDriver's own key actions go straight to the web view; these go through the
X server to the GTK window, like a person's.
"""
import ctypes
import ctypes.util
import sys

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = Atom
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                            ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                    Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_void_p)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XStringToKeysym.restype = ctypes.c_ulong
xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
IS_VIEWABLE = 2


def windows_of(display, pid):
    """Top-level windows whose _NET_WM_PID is pid (no window manager: children of the root), oldest first."""
    root = xlib.XDefaultRootWindow(display)
    wm_pid = xlib.XInternAtom(display, b"_NET_WM_PID", 0)
    cardinal = xlib.XInternAtom(display, b"CARDINAL", 0)
    root_ret, parent_ret = Window(), Window()
    children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    xlib.XQueryTree(display, root, ctypes.byref(root_ret), ctypes.byref(parent_ret), ctypes.byref(children),
                    ctypes.byref(count))
    found = []
    for i in range(count.value):
        window = children[i]
        kind, fmt, items, after, data = Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = xlib.XGetWindowProperty(display, window, wm_pid, 0, 1, 0, cardinal, ctypes.byref(kind),
                                         ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after),
                                         ctypes.byref(data))
        if status == 0 and data.value:
            if items.value == 1 and ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] == pid:
                found.append(window)
            xlib.XFree(data)
    if children:
        xlib.XFree(children)
    return found


def shown_windows_of(display, pid):
    """The windows of process pid that are on screen (GDK keeps an unmapped leader window too)."""
    shown = []
    for window in windows_of(display, pid):
        attributes = XWindowAttributes()
        if xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and \
                attributes.map_state == IS_VIEWABLE:
            shown.append(window)
    return shown


def window_of(display, pid):
    """The main window of process pid (the first one shown), or None."""
    shown = shown_windows_of(display, pid)
    return shown[0] if shown else None


def count(display, pid):
    sys.stdout.write(str(len(shown_windows_of(display, pid))))


def title(display, pid):
    window = window_of(display, pid)
    if window is None:
        sys.exit(f"no window for process {pid}")
    name = xlib.XInternAtom(display, b"_NET_WM_NAME", 0)
    utf8 = xlib.XInternAtom(display, b"UTF8_STRING", 0)
    kind, fmt, items, after, data = Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    xlib.XGetWindowProperty(display, window, name, 0, 1024, 0, utf8, ctypes.byref(kind), ctypes.byref(fmt),
                            ctypes.byref(items), ctypes.byref(after), ctypes.byref(data))
    text = ctypes.string_at(data, items.value).decode("utf-8") if data.value else ""
    if data.value:
        xlib.XFree(data)
    sys.stdout.write(text)


def close(display, pid, times):
    window = window_of(display, pid)
    if window is None:
        sys.exit(f"no window for process {pid}")
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    for _ in range(times):
        xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XSync(display, 0)


def keys(display, spec):
    # Without a window manager the focus follows the pointer: put it over the window.
    xtst.XTestFakeMotionEvent(display, -1, 640, 410, 0)
    names = ["Control_L" if k == "ctrl" else "Shift_L" if k == "shift" else k for k in spec.split("+")]
    codes = [xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(n.encode())) for n in names]
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    xlib.XSync(display, 0)


def main():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    command, argument = sys.argv[1], sys.argv[2]
    if command == "close":
        close(display, int(argument), int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    elif command == "count":
        count(display, int(argument))
    elif command == "title":
        title(display, int(argument))
    elif command == "keys":
        keys(display, argument)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
