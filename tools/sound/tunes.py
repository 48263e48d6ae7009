"""The four tunes, and the band that plays them.

A melody is written in eighth notes with "|" between bars: "-" holds a note and "." is a rest.
Chords are one or two to a bar. Accompaniment patterns are one bar long, in the same eighths:
a bass plays the root (1), fifth (5) or octave (8) of the chord, "x" strikes the whole chord or a
drum, and an arpeggio's digits count up the chord's notes.
"""
import re
from dataclasses import dataclass

import numpy as np

import synth
from synth import bell, flute, kick, marimba, music_box, pad, shaker, snare, toy_organ, ukulele, wood_block

CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
BASS_STEPS = {"1": 0, "5": 7, "8": 12}
LOWEST_BASS = synth.pitch_of("E2")
LOWEST_CHORD_NOTE = synth.pitch_of("G3")
STRUM_SECONDS = 0.009


@dataclass
class Section:
    chords: str
    melody: str

    def bars(self):
        return [(chords.split(), melody.split())
                for chords, melody in zip(self.chords.split("|"), self.melody.split("|"), strict=True)]


def notes(steps):
    """Yields (first step, length in steps, symbol) for each note."""
    for start, symbol in enumerate(steps):
        if symbol not in ("-", "."):
            end = start + 1
            while end < len(steps) and steps[end] == "-":
                end += 1
            yield start, end - start, symbol


def chord_pitches(name):
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    return [synth.pitch_class(root) + interval for interval in CHORD_KINDS[kind]]


def in_octave_from(lowest, pitch):
    return lowest + (pitch - lowest) % 12


class Band:
    """Plays sections one after another into a stereo loop; what rings past its end wraps around."""

    def __init__(self, tempo, sections, swing=0.0):
        self.bars = [bar for section in sections for bar in section.bars()]
        self.bar_steps = len(self.bars[0][1])
        if any(len(melody) != self.bar_steps for _, melody in self.bars):
            raise ValueError("the melody's bars differ in length")
        self.step_seconds = 30 / tempo
        self.swing = swing
        self.loop = np.zeros((round(self.time(len(self.bars) * self.bar_steps) * synth.RATE), 2))
        self.touch = np.random.default_rng(tempo)

    def time(self, step):
        return (step + self.swing * (step % 2)) * self.step_seconds

    def add(self, sound, step, gain, pan=0.0, delay=0.0):
        gain *= self.touch.uniform(0.92, 1.05) * (0.85 if step % 2 else 1)
        start = round((self.time(step) + delay) * synth.RATE)
        places = (start + np.arange(len(sound))) % len(self.loop)
        self.loop[places] += np.outer(sound * gain, np.sqrt([1 - pan, 1 + pan]))

    def play(self, instrument, pitch, step, length, gain, pan=0.0, delay=0.0):
        seconds = 0.94 * (self.time(step + length) - self.time(step))
        self.add(instrument(pitch, seconds), step, gain, pan, delay)

    def follow(self, pattern, bars):
        """Yields (step, length, symbol, chord) for a pattern repeated over the given bars."""
        for bar in bars or range(len(self.bars)):
            chords = self.bars[bar][0]
            for start, length, symbol in notes(pattern):
                chord = chord_pitches(chords[start * len(chords) // self.bar_steps])
                yield bar * self.bar_steps + start, length, symbol, chord

    def melody(self, instrument, gain, bars, octave=0, pan=0.0):
        for bar in bars:
            for start, length, name in notes(self.bars[bar][1]):
                pitch = synth.pitch_of(name) + 12 * octave
                self.play(instrument, pitch, bar * self.bar_steps + start, length, gain, pan)

    def bass(self, pattern, gain, bars=None):
        for step, length, degree, chord in self.follow(pattern, bars):
            self.play(synth.bass, in_octave_from(LOWEST_BASS, chord[0]) + BASS_STEPS[degree], step, length, gain)

    def chords(self, instrument, pattern, gain, bars=None, pan=-0.4):
        for step, length, _, chord in self.follow(pattern, bars):
            for string, pitch in enumerate(sorted(in_octave_from(LOWEST_CHORD_NOTE, p) for p in chord)):
                self.play(instrument, pitch, step, length, gain, pan, string * STRUM_SECONDS)

    def arpeggio(self, instrument, pattern, gain, bars=None, octave=0, pan=0.45):
        for step, length, digit, chord in self.follow(pattern, bars):
            voicing = sorted(in_octave_from(LOWEST_CHORD_NOTE, p) for p in chord)
            higher, index = divmod(int(digit) - 1, len(voicing))
            self.play(instrument, voicing[index] + 12 * (octave + higher), step, length, gain, pan)

    def drum(self, drum, pattern, gain, bars=None, pan=0.0):
        sound = drum()
        for step, *_ in self.follow(pattern, bars):
            self.add(sound, step, gain, pan)

    def mix(self, room):
        channels = [synth.reverberate(self.loop[:, side], room, seed=side + 1) for side in range(2)]
        return np.stack([synth.band_pass(channel, 40, 10000) for channel in channels], axis=1)


def title():
    """A music-box waltz in F."""
    opening = "C5 - F5 - A5 - | C6 - - - A5 - | Bb5 - A5 G5 F5 - | A5 - - - C5 - | D5 - G5 - Bb5 - |"
    question = Section("F | Am | Bb | F | Gm | F | G7 | C7",
                       opening + "A5 - - G5 F5 - | D5 - F5 - B4 - | C5 - - - . .")
    answer = Section("F | Am | Bb | F | Gm | C7 | F | F7",
                     opening + "A5 - - G5 E5 - | F5 - - - - - | . . F5 G5 A5 C6")
    bridge = Section("Bb | C | Am | Dm | Gm | Bbm | F | C7", """
        D6 - - C6 Bb5 - | G5 - - - E5 G5  | C6 - - Bb5 A5 - | F5 - - - D5 F5 |
        Bb5 - - A5 G5 - | Db6 - - C6 Bb5 - | A5 - C6 - F5 -  | G5 - - - E5 -""")
    ending = Section("F | Am | Bb | F | Gm | C7 | F | C7",
                     opening + "C6 - - Bb5 G5 E5 | F5 - - - - - | . . G5 - E5 -")
    band = Band(138, [question, answer, bridge, ending])
    band.melody(music_box, 0.8, [*range(16), *range(24, 32)])
    band.melody(flute, 0.8, range(16, 24))
    band.melody(flute, 0.35, range(24, 32), octave=-1, pan=-0.2)
    band.bass("1---..", 0.7)
    band.chords(ukulele, "..x-x-", 0.25)
    band.arpeggio(music_box, "123432", 0.17, range(16, 32), octave=1)
    band.drum(kick, "x.....", 0.35, range(8, 32))
    band.drum(shaker, "..x.x.", 0.5, pan=0.3)
    return band.mix(room=0.35)


def store():
    """A swinging stroll in C for marimba and ukulele, light enough to hear all day."""
    hook = """
        E5 G5 . E5 G5 - A5 G5 | E5 - C5 - . . C5 D5 | F5 A5 . F5 A5 - C6 A5 | G5 - D5 - . . . . |
        E5 G5 . E5 G5 - C6 B5 | A5 - E5 - C#5 - E5 G5 |"""
    question = Section("C | Am | F | G | C | A7 | D7 | G7", hook + "F#5 - A5 F#5 D5 - E5 F#5 | G5 - - - . G4 B4 D5")
    answer = Section("C | Am | F | G | C | A7 | Dm G7 | C", hook + "F5 - A5 F5 D5 - B4 D5 | C5 - - - . . . .")
    bridge = Section("F | G | Em | Am | Dm | Em | F D7 | G7", """
        A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | G5 - - E5 G5 - B5 - | A5 - - G5 E5 - . . |
        F5 - - E5 F5 - A5 - | G5 - E5 - B4 - E5 G5 | A5 - C6 - A5 - F#5 A5 | G5 - - - F5 - D5 -""")
    interlude = Section("Am | Em | F | C | Dm | C | D7 | G7", """
        C5 . E5 . A5 . . . | B4 . E5 . G5 . . . | A4 C5 F5 A5 . G5 F5 . | E5 - - - . . . . |
        D5 . F5 . A5 . . . | C5 . E5 . G5 . . . | F#5 E5 D5 . A5 . C6 . | B5 . G5 . F5 . D5 .""")
    band = Band(116, [question, answer, bridge, answer, interlude], swing=0.26)
    band.melody(marimba, 1.0, [*range(16), *range(24, 32)])
    band.melody(bell, 0.14, range(8, 16), octave=1, pan=0.3)
    band.melody(flute, 0.7, range(16, 24))
    band.melody(flute, 0.3, range(24, 32), octave=-1, pan=0.2)
    band.melody(music_box, 0.65, range(32, 40))
    band.bass("1-.15-..", 0.65)
    band.chords(ukulele, "..x-.xx.", 0.25)
    band.arpeggio(marimba, "1.3.2.3.", 0.3, range(16, 24))
    band.drum(kick, "x...x...", 0.5, range(32))
    band.drum(snare, "..x...x.", 0.25, range(8, 32))
    band.drum(wood_block, "..x...xx", 0.9, [*range(8), *range(32, 40)], pan=0.4)
    band.drum(shaker, "x.xxx.xx", 0.4, pan=0.3)
    return band.mix(room=0.22)


def fever():
    """A sugar rush in D for toy organ, over a leaping bass."""
    hook = """
        A5 A5 . F#5 A5 - D6 - | C#6 - A5 - E5 - A5 - | B5 B5 . F#5 B5 - D6 - | B5 - A5 G5 D5 - . . |
        A5 A5 . F#5 A5 - D6 - | E6 - C#6 - A5 - B5 C#6 |"""
    question = Section("D | A | Bm | G | D | A | G | A", hook + "D6 - B5 G5 B5 - D6 B5 | A5 - - - . E5 F#5 G5")
    answer = Section("D | A | Bm | G | D | A | G A | D", hook + "D6 - B5 G5 E5 - A5 C#6 | D6 - A5 F#5 D5 - . .")
    climb = Section("G | A | F#m | Bm | Em | F#m | G | A", """
        G5 - - D5 G5 A5 B5 - | A5 - - E5 A5 B5 C#6 - | C#6 - A5 - F#5 - A5 C#6 | D6 - C#6 - B5 - . . |
        E5 G5 B5 . E5 G5 B5 . | F#5 A5 C#6 . F#5 A5 C#6 . | G5 B5 D6 . G5 B5 D6 . | E6 . E6 . C#6 B5 A5 .""")
    band = Band(168, [question, answer, climb, answer])
    band.melody(toy_organ, 0.75, range(32))
    band.melody(marimba, 0.4, range(8, 32), octave=-1, pan=-0.2)
    band.bass("18181858", 0.6)
    band.chords(toy_organ, ".x.x.x.x", 0.2)
    band.arpeggio(bell, "13243546", 0.14, [*range(8, 16), *range(24, 32)], octave=1)
    band.drum(kick, "x.x.x.x.", 0.85)
    band.drum(snare, "..x...x.", 0.6)
    band.drum(snare, "....xx.x", 0.5, range(7, 32, 8))
    band.drum(shaker, ".x.x.x.x", 0.9, pan=0.3)
    return band.mix(room=0.16)


def hub():
    """A slow daydream in E flat for flute and harp-like chimes."""
    verse = Section("Eb | Gm7 | Abmaj7 | Bb | Cm7 | Gm7 | Fm7 | Bb", """
        G5 - - Bb5 - - Eb5 F5 | G5 - - - D5 - . . | Eb5 - - G5 - - C6 Bb5 | F5 - - - - - . . |
        G5 - - Bb5 - - C6 D6 | Bb5 - - - G5 - F5 G5 | Ab5 - - G5 F5 - Eb5 - | F5 - - - . Bb4 D5 F5""")
    chorus = Section("Ab | Bb | Gm7 | Cm7 | Fm7 | Bb7 | Eb | Ab Bb", """
        C6 - - Bb5 Ab5 - Eb5 - | D5 - F5 - Bb5 - - - | Bb5 - - G5 D6 - Bb5 - | C6 - - - G5 - . . |
        Ab5 - - G5 F5 - C6 - | Bb5 - - Ab5 F5 - D5 - | Eb5 - - - - - . . | C5 - Eb5 - D5 - F5 -""")
    band = Band(92, [verse, chorus])
    band.melody(flute, 0.7, range(16))
    band.melody(bell, 0.12, range(8, 16), octave=1, pan=-0.3)
    band.bass("1--15-1-", 0.6)
    band.chords(pad, "x---x---", 0.2)
    band.arpeggio(music_box, "12345432", 0.25)
    band.drum(kick, "x..xx...", 0.4)
    band.drum(wood_block, "..x...x.", 0.7, pan=-0.3)
    band.drum(shaker, "xxxxxxxx", 0.35, range(8, 16), pan=0.3)
    return band.mix(room=0.42)


TUNES = {
    "Teddy": title,
    "storebgm_CGM2_Happy_Ktties_Var_Loop": store,
    "CEP_Candy_Land_FULL_Fast_Loop": fever,
    "CEP_Unicorn_Dream_Lite_Loop": hub,
}
