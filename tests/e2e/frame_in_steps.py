"""A window manager that frames each window in the steps a real one takes, and lingers between
them: it puts the window at the corner of a frame that already has its full size, tells the
window where it now is, and only a while later announces the frame's edges, moves the window
into place and maps both. A window that takes the half-made frame for the finished one is
placed with the wrong one. Prints "ready" once it manages windows."""

import select
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

# Unlike each other, so that a frame measured half made shows.
LEFT, RIGHT, TOP, BOTTOM = 3, 3, 24, 3
# A window that answers the half-made frame asks to move within this time, even on a busy
# machine; one that waits for the finished frame asks nothing, which only time can show.
LINGER_S = 1.0

dpy = display.Display()
root = dpy.screen().root
atom = dpy.intern_atom
frames = {}  # client window id -> its frame


def start():
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
    check.change_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, b"frame-in-steps")
    for window in (root, check):
        window.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id])
    supported = ["_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_FRAME_EXTENTS"]
    root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32, [atom(a) for a in supported])
    dpy.sync()
    print("ready", flush=True)


# Where the window is on the screen, as the protocol has a window manager tell it.
def tell(client, x, y, width, height):
    notice = event.ConfigureNotify(window=client, event=client, above_sibling=X.NONE, x=x, y=y,
                                   width=width, height=height, border_width=0, override=0)
    client.send_event(notice, event_mask=X.StructureNotifyMask)


# The events that came while it lingered: a move the window asked for is obeyed once the
# frame is finished, as a real window manager would.
def linger(client):
    held = []
    deadline = time.monotonic() + LINGER_S
    while (left := deadline - time.monotonic()) > 0:
        if not dpy.pending_events():
            select.select([dpy], [], [], left)
            continue
        held.append(dpy.next_event())
        if held[-1].type == X.ConfigureRequest and held[-1].window == client:
            print("the window asked to move while its frame was half made", flush=True)
            break
    return held


def manage(client):
    geometry = client.get_geometry()
    x, y, width, height = geometry.x, geometry.y, geometry.width, geometry.height
    frame = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                               background_pixel=dpy.screen().white_pixel,
                               event_mask=X.SubstructureRedirectMask)
    client.reparent(frame, 0, 0)
    frame.configure(x=x - LEFT, y=y - TOP, width=width + LEFT + RIGHT,
                    height=height + TOP + BOTTOM)
    tell(client, x - LEFT, y - TOP, width, height)
    dpy.flush()
    held = linger(client)
    client.change_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32,
                           [LEFT, RIGHT, TOP, BOTTOM])
    client.configure(x=LEFT, y=TOP)
    client.map()
    frame.map()
    tell(client, x, y, width, height)
    frames[client.id] = frame
    dpy.flush()
    return held


def configure(request):
    client = request.window
    if client.id not in frames:
        changes = {name: getattr(request, name) for name, bit in
                   (("x", X.CWX), ("y", X.CWY), ("width", X.CWWidth), ("height", X.CWHeight))
                   if request.value_mask & bit}
        client.configure(**changes)
        return
    # The window keeps its size; its position is its own corner's (static gravity).
    geometry = client.get_geometry()
    frame_geometry = frames[client.id].get_geometry()
    x = request.x if request.value_mask & X.CWX else frame_geometry.x + LEFT
    y = request.y if request.value_mask & X.CWY else frame_geometry.y + TOP
    frames[client.id].configure(x=x - LEFT, y=y - TOP)
    tell(client, x, y, geometry.width, geometry.height)
    print(f"moved the window to {x},{y}", flush=True)


def handle(e):
    if e.type == X.MapRequest and e.window.id not in frames:
        for late in manage(e.window):
            handle(late)
    elif e.type == X.ConfigureRequest:
        configure(e)
    dpy.flush()


start()
while True:
    handle(dpy.next_event())
