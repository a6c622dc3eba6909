#!/usr/bin/env python3
"""Remakes the MP3 files in this folder. Needs `lame`; the build uses the files as they are committed."""

import io
import math
import random
import struct
import subprocess
import wave
from itertools import zip_longest
from pathlib import Path

RATE = 44100
SILENT_AFTER = 7  # time constants, by which a decay has fallen 60 dB


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def mix(*tracks):
    return [sum(samples) for samples in zip_longest(*tracks, fillvalue=0.0)]


def delayed(seconds, track):
    return [0.0] * int(seconds * RATE) + track


def at_peak(peak, track):
    gain = peak / max(map(abs, track))
    return [sample * gain for sample in track]


def partial(hertz, decay, level, attack=0.001):
    """One ringing mode of a struck body."""
    return [
        level * min(1.0, t / attack) * math.exp(-t / decay) * math.sin(math.tau * hertz * t)
        for t in times(decay * SILENT_AFTER)
    ]


def air(seconds, from_hertz, to_hertz):
    """Noise that swells and fades while its band glides from one pitch to another."""
    noise = random.Random(1)
    low = band = smooth = 0.0
    track = []
    for t in times(seconds):
        progress = t / seconds
        step = math.tau * from_hertz * (to_hertz / from_hertz) ** progress / RATE
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - 0.6 * band)
        smooth += step * (band - smooth)
        track.append(smooth * math.sin(math.pi * progress**0.65) ** 2)
    return at_peak(1.0, track)


def knock(hertz, decay):
    """Wood on wood. The upper modes carry it on small speakers, which can't play the lowest."""
    modes = [(1, 1, 1), (2.3, 0.6, 0.7), (3.9, 0.4, 0.5), (6.2, 0.25, 0.3), (9.4, 0.15, 0.15)]
    body = [partial(hertz * ratio, decay * length, level) for ratio, length, level in modes]
    return mix(*body, at_peak(0.35, air(0.012, 2400, 1200)))


def chime(hertz):
    return mix(partial(hertz, 0.09, 1, attack=0.004), partial(hertz * 2, 0.05, 0.25, attack=0.004))


def tumble():
    """A toppled piece: bounces that come ever sooner and softer."""
    bounces = [(0, 430, 1), (0.12, 520, 0.6), (0.21, 470, 0.42), (0.275, 560, 0.26), (0.32, 510, 0.14)]
    return mix(*(delayed(start, at_peak(level, knock(hertz, 0.016))) for start, hertz, level in bounces))


def sounds():
    return {
        "whoosh": at_peak(0.14, air(0.16, 500, 1700)),
        "whoosh_slide": at_peak(0.16, air(0.32, 1200, 420)),
        "thud_soft": at_peak(0.32, knock(280, 0.018)),
        "thud_mid": at_peak(0.45, knock(190, 0.028)),
        "thud_big": at_peak(0.6, mix(knock(130, 0.042), partial(68, 0.065, 0.8, attack=0.004))),
        "wood_fall": at_peak(0.4, tumble()),
        "check_snd": at_peak(0.26, mix(chime(659.3), delayed(0.11, chime(880)))),
    }


def write_mp3(path, track):
    wav = io.BytesIO()
    with wave.open(wav, "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(b"".join(struct.pack("<h", round(sample * 32767)) for sample in track))
    subprocess.run(["lame", "--quiet", "-b", "96", "-", str(path)], input=wav.getvalue(), check=True)


if __name__ == "__main__":
    for name, track in sounds().items():
        write_mp3(Path(__file__).with_name(f"{name}.mp3"), track)
