"""The one-shot effects. Pitched ones are in C, to agree with the store's tune."""
import numpy as np

import synth
from synth import bell, fade, hertz, marimba, music_box, oscillate, pitch_of, timeline, toy_organ


def together(*parts):
    """Mixes (start in seconds, gain, sound) parts."""
    starts = [round(seconds * synth.RATE) for seconds, _, _ in parts]
    mix = np.zeros(max(start + len(part[2]) for start, part in zip(starts, parts)))
    for start, (_, gain, sound) in zip(starts, parts):
        mix[start:start + len(sound)] += gain * sound
    return mix


def run(instrument, names, gap, seconds=0.1):
    return together(*[(index * gap, 1, instrument(pitch_of(name), seconds))
                      for index, name in enumerate(names.split())])


def slide(first, last, seconds, decay=1.0, harmonics=(1, 0.15), wobble=0.0):
    """A tone gliding between two notes, with a wobble of so many semitones."""
    t = timeline(seconds)
    pitch = np.linspace(pitch_of(first), pitch_of(last), len(t)) + wobble * np.sin(2 * np.pi * 16 * t)
    return fade(oscillate(hertz(pitch), harmonics) * np.exp(-t / decay))


def whoosh(seconds, low, high):
    return fade(synth.noise(seconds, low, high), seconds * 0.45, seconds * 0.55)


def in_room(sound):
    return fade(synth.reverberate(np.pad(sound, (0, round(0.3 * synth.RATE))), 0.2), release=0.25)


def blip(pitch, seconds):
    """A short chime that is over when its time is up."""
    return synth.struck(pitch, seconds, [(1, 1, seconds / 3), (2.76, 0.2, seconds / 8)])


def button():
    return together((0, 1, slide("C5", "C6", 0.08, decay=0.03)), (0.02, 0.4, blip(pitch_of("C6"), 0.12)))


def change_page():
    return together((0, 0.6, whoosh(0.16, 500, 1800)), (0.07, 0.6, whoosh(0.2, 1200, 3600)),
                    (0.03, 0.12, fade(slide("G4", "G5", 0.2), 0.08, 0.1)))


def merge():
    return in_room(together((0, 0.8, slide("G4", "G5", 0.07, decay=0.04)), (0.04, 0.7, run(bell, "C6 E6 G6", 0.055, 0))))


def new_toy():
    return in_room(together((0, 1, slide("E4", "E6", 0.1, decay=0.05)), (0.1, 0.7, slide("C5", "G6", 0.09, decay=0.04)),
                            (0.18, 0.3, run(bell, "G6 C7", 0.07))))


def build():
    knock = together((0, 1, synth.wood_block()), (0, 0.5, slide("G4", "C4", 0.09, decay=0.03)))
    return in_room(together((0, 1, knock), (0.12, 1, knock), (0.26, 0.35, run(marimba, "C5 G5 C6 E6", 0.035))))


def popup(notes, first, last):
    return together((0, 0.25, whoosh(0.14, 700, 2600)), (0, 0.4, slide(first, last, 0.12, decay=0.08)),
                    (0.04, 0.6, run(marimba, notes, 0.07, 0)))


def machine():
    click = fade(synth.noise(0.04, 1200, 4500) * np.exp(-timeline(0.04) / 0.008), 0.003, 0.01)
    return together((0, 0.5, click), (0, 0.8, slide("A4", "E4", 0.07, decay=0.03)),
                    (0.055, 0.3, click), (0.055, 1.4, synth.wood_block()))


def level_up():
    return in_room(together((0, 0.8, run(toy_organ, "G4 C5 E5 G5", 0.1)), (0.48, 0.8, run(toy_organ, "F5 A5 B5", 0.12, 0.11)),
                            (0.86, 0.45, run(toy_organ, "E5 G5 C6", 0, 0.65)), (0, 0.6, run(synth.bass, "C3 G2 C3", 0.43, 0.4)),
                            (0.86, 0.25, run(music_box, "C6 E6 G6 C7", 0.07, 0))))


def coins():
    return together((0, 0.7, run(blip, "G6 E6", 0.04, 0.15)), (0.085, 0.8, run(blip, "A6 C7", 0.045, 0.4)))


def whistle():
    return together((0, 1, fade(slide("G4", "E6", 0.36, wobble=0.25), 0.04, 0.09)), (0, 0.1, whoosh(0.36, 1500, 4000)))


def boing():
    return slide("G3", "G4", 0.42, decay=0.14, harmonics=(1, 0.6, 0.35, 0.15), wobble=2.6)


def reward():
    return in_room(together((0, 0.7, run(marimba, "C5 E5 G5 A5 C6", 0.045)), (0.22, 0.45, run(bell, "E6 G6 C7", 0.06))))


def jump():
    return slide("E4", "A5", 0.17, decay=0.12, harmonics=(1, 0.1, 0.22, 0, 0.06))


EFFECTS = {
    "Btn_Common": button,
    "IntroLogo_out": change_page,
    "CGM2_Star_Rating_2": merge,
    "button_water": new_toy,
    "RandomBoxTap": build,
    "Transition_in": lambda: popup("G5 C6", "C5", "G5"),
    "Transition_Out": lambda: popup("G5 C5", "G5", "C5"),
    "USER_INTERFACE_Button_Click_06": machine,
    "You Win": level_up,
    "ITEM_Coin Sell": coins,
    "LOTUS_FLUTE_Whistle_Up_01_mono": whistle,
    "CARTOON_Boing_mono": boing,
    "CARTOON_MOTION_SFX_19": reward,
    "CH_Jump": jump,
}
