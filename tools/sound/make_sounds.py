#!/usr/bin/env python3
"""Synthesises everything under assets/audio, then decodes each file and measures it.

Needs numpy, oggenc and oggdec (Debian: python3-numpy, vorbis-tools). The game's build does not.
"""
import subprocess
import sys
from pathlib import Path

import numpy as np

import synth
from effects import EFFECTS
from tunes import TUNES

AUDIO = Path(__file__).resolve().parents[2] / "assets/audio"
FULL_SCALE = 32767

# In dB of full scale. They leave room for several effects at once over the music.
MUSIC_LEVEL = -23
EFFECT_LEVEL = -20
HIGHEST_PEAK = -6
LEVEL_TOLERANCE = 1
LOUDEST_EFFECT_EDGE = -50

EFFECT_WINDOW = 0.1  # seconds over which an effect's level is taken
SHORTEST_TUNE = 30
SEAM_SAMPLES = 220  # 5 ms on each side of the loop point


def encode_and_decode(sound, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    channels = sound.size // len(sound)
    # A fixed serial number keeps an unchanged sound's file unchanged.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={synth.RATE}",
                    "--quality=4", "--serial=1", "--output", file, "-"],
                   input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(), check=True)
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", file], capture_output=True, check=True)
    return np.frombuffer(raw.stdout, "<i2").reshape(-1, channels) / FULL_SCALE


def make(folder, name, sound, target, window=None):
    """Writes one file at the target level. Returns its decoded samples and what is wrong with them."""
    sound = sound * 10 ** ((target - synth.level(sound, window)) / 20)
    decoded = encode_and_decode(sound, AUDIO / folder / f"{name}.ogg")
    level, peak = synth.level(decoded, window), synth.decibels(np.abs(decoded).max())
    print(f"{name:36} {len(decoded) / synth.RATE:6.2f} s  level {level:5.1f} dB  peak {peak:5.1f} dB", end="  ")
    return decoded, {"changed length": len(decoded) != len(sound),
                     "is off level": abs(level - target) > LEVEL_TOLERANCE,
                     "peaks too high": max(peak, synth.decibels(np.abs(sound).max())) > HIGHEST_PEAK}


def make_tune(name, sound):
    decoded, faults = make("BgmSound", name, sound, MUSIC_LEVEL)
    # A click is a step across the loop point that stands out from the steps around it.
    steps = np.abs(np.diff(np.concatenate([decoded[-SEAM_SAMPLES:], decoded[:SEAM_SAMPLES]]), axis=0)).max(axis=1)
    seam, nearby = steps[SEAM_SAMPLES - 1], np.delete(steps, SEAM_SAMPLES - 1).max()
    print(f"loop step {seam:.4f} (nearby up to {nearby:.4f})")
    return faults | {"clicks at the loop": seam > nearby, "is too short": len(decoded) < SHORTEST_TUNE * synth.RATE}


def make_effect(name, sound):
    decoded, faults = make("EffectSound", name, sound, EFFECT_LEVEL, EFFECT_WINDOW)
    edge = synth.decibels(np.abs(decoded[[0, -1]]).max())
    print(f"edges {edge:.0f} dB")
    return faults | {"starts or ends with a click": edge > LOUDEST_EFFECT_EDGE}


def main():
    problems = [f"{name} {fault}"
                for sounds, maker in ((TUNES, make_tune), (EFFECTS, make_effect))
                for name, compose in sounds.items()
                for fault, found in maker(name, compose()).items() if found]
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
