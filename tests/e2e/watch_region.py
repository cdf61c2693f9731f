"""Captures part of a window for the end-to-end scripts, straight from the X server: one
process that keeps its connection, so a busy machine slows each look only a little and no
change goes unseen for long.

  frame WINDOW X Y W H PPM
      one capture as an 8-bit PPM; PPM.began holds when it began (ms since the epoch)
  watch WINDOW X Y W H PREVIOUS_PPM WANTED TIMEOUT_S NAME_PREFIX
      captures until the region has changed WANTED times from PREVIOUS_PPM, each change saved
      as NAME_PREFIX-N.ppm (with its .began) and told on stdout as
      "began picture not_before not_after": the capture that showed it began at "began", and
      the change came after the capture before it began and before this one ended. Exits 1
      when a capture begun after the timeout still shows no further change.
  ping WINDOW TIMEOUT_S
      asks the window's program whether it answers, as a desktop does (_NET_WM_PING), and
      prints how long the answer took in ms: the question waits behind every event sent to
      the program before it, so the answer comes once they are all handled. Exits 1 when
      none has come within the timeout.
"""

import select
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

POLL_S = 0.005  # between captures: enough to see every change, little enough to leave the CPU


def now_ms():
    return time.time_ns() // 1_000_000


class Region:
    def __init__(self, window, x, y, w, h):
        self.display = display.Display()
        self.window = self.display.create_resource_object("window", int(window, 0))
        self.rect = (int(x), int(y), int(w), int(h))
        self.depth = self.window.get_geometry().depth

    def capture(self):
        """The region's pixels as RGB bytes, rows top to bottom."""
        x, y, w, h = self.rect
        image = self.window.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        if self.depth not in (24, 32) or len(data) < w * h * 4:
            sys.exit(f"watch_region: only 24-bit screens are read (depth {self.depth})")
        rgb = bytearray(w * h * 3)
        rgb[0::3] = data[2::4][: w * h]
        rgb[1::3] = data[1::4][: w * h]
        rgb[2::3] = data[0::4][: w * h]
        return bytes(rgb)

    def save(self, pixels, path, began):
        _, _, w, h = self.rect
        with open(path, "wb") as picture:
            picture.write(b"P6\n%d %d\n255\n" % (w, h) + pixels)
        with open(path + ".began", "w") as stamp:
            stamp.write(f"{began}\n")


def pixels_of(path):
    data = open(path, "rb").read()
    # The header is "P6\nW H\n255\n", as this tool and ImageMagick write it.
    return data.split(b"\n", 3)[3]


def frame(args):
    window, x, y, w, h, path = args
    region = Region(window, x, y, w, h)
    began = now_ms()
    region.save(region.capture(), path, began)


def watch(args):
    window, x, y, w, h, previous, wanted, timeout, prefix = args
    region = Region(window, x, y, w, h)
    deadline = now_ms() + int(float(timeout) * 1000)
    before = pixels_of(previous)
    not_before = int(open(previous + ".began").read())
    seen = 0
    while seen < int(wanted):
        began = now_ms()
        pixels = region.capture()
        if pixels != before:
            seen += 1
            path = f"{prefix}-{seen}.ppm"
            region.save(pixels, path, began)
            print(began, path, not_before, now_ms(), flush=True)
            before = pixels
        elif began >= deadline:
            sys.exit(1)
        not_before = began
        time.sleep(POLL_S)


def ping(args):
    window, timeout = args
    connection = display.Display()
    root = connection.screen().root
    # The answer goes to the root window, to whoever watches its structure.
    root.change_attributes(event_mask=X.StructureNotifyMask)
    target = connection.create_resource_object("window", int(window, 0))
    protocols = connection.intern_atom("WM_PROTOCOLS")
    ping_atom = connection.intern_atom("_NET_WM_PING")
    asked = now_ms()
    stamp = asked & 0xFFFFFFFF
    question = event.ClientMessage(
        window=target, client_type=protocols, data=(32, [ping_atom, stamp, target.id, 0, 0])
    )
    target.send_event(question, event_mask=0)
    connection.flush()
    deadline = asked + int(float(timeout) * 1000)
    while True:
        while connection.pending_events():
            answer = connection.next_event()
            if (
                answer.type == X.ClientMessage
                and answer.client_type == protocols
                and list(answer.data[1][:2]) == [ping_atom, stamp]
            ):
                print(now_ms() - asked, flush=True)
                return
        left = deadline - now_ms()
        if left <= 0:
            sys.exit(1)
        select.select([connection.fileno()], [], [], left / 1000)


COMMANDS = {"frame": frame, "watch": watch, "ping": ping}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.exit(__doc__)
    COMMANDS[sys.argv[1]](sys.argv[2:])
