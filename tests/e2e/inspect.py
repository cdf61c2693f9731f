"""Reads the game's screenshots and recorded tones for the end-to-end scripts.

Rectangles are "x y w h" in window coordinates; colors are "r,g,b".

  count IMAGE COLOUR X Y W H [skip X Y W H]...   pixels of exactly that color
  bbox IMAGE X Y W H [only COLOUR]... [except COLOUR]... [skip X Y W H]...
                                                 bounding box of the pixels of the colors
                                                 given by "only", or of all but those given
                                                 by "except"; "none" when there are none
  pixel IMAGE X Y                                color of one pixel
  same IMAGE IMAGE X Y W H [skip X Y W H]...     exit 0 when both show the same pixels there
  tones DIR                                      one line per tone: start_ns frames hertz
  recorded_tones WAV                             one line per tone in a recording:
                                                 onset_ms frames hertz first_loud_sample
"""

import pathlib
import re
import subprocess
import sys
import wave

TONE_RATE = 48000  # the sound device is asked for 16-bit mono at this rate


class Picture:
    def __init__(self, path):
        data = subprocess.run(
            ["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True
        ).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not header:
            sys.exit(f"inspect: {path} did not decode to an 8-bit picture")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end() :]

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i : i + 3])

    def points(self, rect, skips):
        x0, y0, w, h = rect
        for y in range(max(y0, 0), min(y0 + h, self.height)):
            for x in range(max(x0, 0), min(x0 + w, self.width)):
                if not any(sx <= x < sx + sw and sy <= y < sy + sh for sx, sy, sw, sh in skips):
                    yield x, y


def color(text):
    return tuple(int(part) for part in text.split(","))


def split_options(words):
    """Splits the "skip x y w h", "only r,g,b" and "except r,g,b" groups off the arguments."""
    head, skips, colors = [], [], {"only": [], "except": []}
    i = 0
    while i < len(words):
        if words[i] == "skip":
            skips.append(tuple(int(n) for n in words[i + 1 : i + 5]))
            i += 5
        elif words[i] in colors:
            colors[words[i]].append(color(words[i + 1]))
            i += 2
        else:
            head.append(words[i])
            i += 1
    return head, skips, colors


def count(args):
    (path, wanted, *rect), skips, _ = split_options(args)
    picture, wanted = Picture(path), color(wanted)
    rect = tuple(int(n) for n in rect)
    print(sum(1 for x, y in picture.points(rect, skips) if picture.at(x, y) == wanted))


def bbox(args):
    (path, *rect), skips, colors = split_options(args)
    picture = Picture(path)
    rect = tuple(int(n) for n in rect)

    def chosen(pixel):
        if colors["only"]:
            return pixel in colors["only"]
        return pixel not in colors["except"]

    found = [(x, y) for x, y in picture.points(rect, skips) if chosen(picture.at(x, y))]
    if not found:
        print("none")
        return
    xs, ys = [x for x, _ in found], [y for _, y in found]
    print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def pixel(args):
    path, x, y = args
    print(",".join(str(c) for c in Picture(path).at(int(x), int(y))))


def same(args):
    (first, second, *rect), skips, _ = split_options(args)
    a, b = Picture(first), Picture(second)
    rect = tuple(int(n) for n in rect)
    sys.exit(0 if all(a.at(x, y) == b.at(x, y) for x, y in a.points(rect, skips)) else 1)


def zero_crossings(samples):
    signs = [s >= 0 for s in samples]
    return sum(1 for before, after in zip(signs, signs[1:]) if before != after)


def samples_of(data):
    """Signed 16-bit little-endian samples."""
    return [int.from_bytes(data[i : i + 2], "little", signed=True)
            for i in range(0, len(data) - 1, 2)]


def pitch(samples, rate):
    return round(zero_crossings(samples) / 2 * rate / max(len(samples), 1))


def tones(args):
    (folder,) = args
    for path in sorted(pathlib.Path(folder).glob("tone-*.raw")):
        samples = samples_of(path.read_bytes())
        # The game pushes each tone through the device with silence, which is not the tone.
        sounding = [i for i, s in enumerate(samples) if s != 0] or [0]
        samples = samples[sounding[0] : sounding[-1] + 1]
        print(path.stem.removeprefix("tone-"), len(samples), pitch(samples, TONE_RATE))


def recorded_tones(args):
    (path,) = args
    with wave.open(path, "rb") as recording:
        rate = recording.getframerate()
        data = recording.readframes(recording.getnframes())
    samples = samples_of(data)
    # A tone is a run of loud samples; its own zero crossings are far shorter than this gap.
    loud = [i for i, s in enumerate(samples) if abs(s) > 1000]
    gap = rate // 50
    runs = []
    for i in loud:
        if runs and i - runs[-1][1] <= gap:
            runs[-1][1] = i
        else:
            runs.append([i, i])
    for first, last in runs:
        tone = samples[first : last + 1]
        # The first loud sample's size: a tone that fades in starts well below full swing.
        print(round(first * 1000 / rate), len(tone), pitch(tone, rate), abs(tone[0]))


COMMANDS = {"count": count, "bbox": bbox, "pixel": pixel, "same": same, "tones": tones,
            "recorded_tones": recorded_tones}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.exit(__doc__)
    COMMANDS[sys.argv[1]](sys.argv[2:])
