"""Instruments and mixing. A sound is an array of samples; a pitch is a MIDI note number."""
import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
HIGHEST_PARTIAL = 12000  # Hz; anything above only makes a sound harsh


def pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def pitch_of(name):
    """Middle C is "C4", 60; sharps and flats are written "F#5" and "Bb3"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def fade(sound, attack=0.003, release=0.03):
    t = np.arange(len(sound)) / RATE
    edges = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(edges * np.pi / 2) ** 2


def oscillate(frequency, harmonics=(1,)):
    """A tone that follows an array of frequencies, one for each sample."""
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, start=1)
               if number * frequency.max() < HIGHEST_PARTIAL)


def band_pass(sound, low, high):
    """Filters in a circle, so a loop stays a loop."""
    frequency = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high, seed=0):
    sound = band_pass(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return sound / np.abs(sound).max()


def struck(pitch, seconds, partials):
    """Partials are (frequency ratio, level, decay time)."""
    t = timeline(seconds)
    frequency = hertz(pitch)
    return fade(sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
                    for ratio, level, decay in partials if frequency * ratio < HIGHEST_PARTIAL),
                release=min(0.08, seconds / 3))


def vibrato(pitch, seconds, depth):
    t = timeline(seconds)
    return hertz(pitch + depth * np.clip((t - 0.12) / 0.25, 0, 1) * np.sin(2 * np.pi * 5.4 * t))


def music_box(pitch, seconds):
    return struck(pitch, seconds + 1, [(1, 1, 0.5), (2, 0.22, 0.25), (3, 0.08, 0.12), (5.4, 0.1, 0.04)])


def bell(pitch, seconds):
    return struck(pitch, seconds + 0.5, [(1, 1, 0.22), (2.76, 0.2, 0.07), (5.4, 0.06, 0.03)])


def marimba(pitch, seconds):
    return struck(pitch, seconds + 0.35, [(1, 1, 0.2), (2, 0.12, 0.1), (4, 0.35, 0.045), (9.2, 0.06, 0.012)])


def ukulele(pitch, seconds):
    partials = [(n, np.sin(n * 0.8) / n ** 1.2, 0.4 / n ** 0.7) for n in range(1, 11)]
    return struck(pitch, seconds + 0.05, partials)


def bass(pitch, seconds):
    """Rich enough in overtones to be heard on a small speaker."""
    return struck(pitch, seconds, [(1, 1, 0.6), (2, 0.6, 0.3), (3, 0.3, 0.18), (4, 0.14, 0.1), (5, 0.06, 0.06)])


def flute(pitch, seconds):
    return 0.6 * fade(oscillate(vibrato(pitch, seconds + 0.03, 0.14), (1, 0.22, 0.1, 0.03)), 0.03, 0.08)


def toy_organ(pitch, seconds):
    tone = oscillate(vibrato(pitch, seconds, 0.18), (1, 0.2, 0.33, 0.08, 0.15, 0.03, 0.06))
    return fade(tone * (0.45 + 0.35 * np.exp(-timeline(seconds) / 0.08)), 0.005, 0.04)


def pad(pitch, seconds):
    voices = (oscillate(vibrato(pitch + detune, seconds + 0.3, 0.04), (1, 0.35, 0.15, 0.06))
              for detune in (-0.06, 0.05))
    return 0.4 * fade(sum(voices), 0.25, 0.45)


def kick():
    t = timeline(0.22)
    return fade(oscillate(55 + 110 * np.exp(-t / 0.022)) * np.exp(-t / 0.06))


def snare():
    t = timeline(0.18)
    return 1.4 * fade((noise(0.18, 900, 6000) + 0.4 * np.sin(2 * np.pi * 200 * t)) * np.exp(-t / 0.04))


def shaker():
    return 1.1 * fade(noise(0.09, 4500, 9500) * np.exp(-timeline(0.09) / 0.025), attack=0.008)


def wood_block():
    return 0.4 * struck(81, 0.09, [(1, 1, 0.016), (1.63, 0.5, 0.01), (2.9, 0.2, 0.006)])


def reverberate(sound, amount, seed=1):
    """Adds a small room, in a circle: the tail of the end sounds over the start."""
    seconds = min(1.2, len(sound) / RATE)
    room = fade(noise(seconds, 250, 4500, seed) * np.exp(-timeline(seconds) / 0.2), attack=0.03)
    room /= np.sqrt(np.sum(room ** 2))
    return sound + amount * np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(room, len(sound)), len(sound))


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def level(sound, window=None):
    """RMS in dB of full scale: of the whole sound, or of its loudest `window` seconds."""
    power = (sound.reshape(len(sound), -1) ** 2).mean(axis=1)
    if window is None:
        return decibels(np.sqrt(power.mean()))
    size = round(window * RATE)
    energy = np.cumsum(np.pad(power, size))
    return decibels(np.sqrt((energy[size:] - energy[:-size]).max() / size))
