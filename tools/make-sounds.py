#!/usr/bin/env python3
"""Synthesises the app's sound clips into assets/sounds (16-bit mono WAV).

Everything is in C major, so an effect never clashes with the music under it.
The output is the same on every run.
"""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

EFFECT_RATE = 44100
MUSIC_RATE = 22050

# Loudness is the RMS of a clip's loudest 100 ms, in dBFS. Sounds that repeat often sit lower.
SIGNAL_LEVEL = -17
TAP_LEVEL = -23
BACKGROUND_LEVEL = -28
MUSIC_LEVEL = -25
PEAK_LIMIT = 0.7

# An instrument is a list of partials: (frequency ratio, amplitude, decay time relative to the note's).
MARIMBA = [(1, 1.0, 1.0), (2, 0.12, 0.6), (4, 0.22, 0.3), (9.2, 0.03, 0.1)]
BELL = [(1, 1.0, 1.0), (2, 0.3, 0.6), (3, 0.1, 0.4), (4.2, 0.05, 0.2)]
WOOD = [(1, 1.0, 1.0), (2.4, 0.3, 0.5), (3.9, 0.1, 0.3)]
BASS = [(1, 1.0, 1.0), (2, 0.45, 0.7), (3, 0.15, 0.5)]

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

BEAT_SECONDS = 0.75
# One bar of four beats per row: bass note, broken chord, melody (a note or a rest per beat).
MUSIC_BARS = [
    ("C3", "G3 E4 C4 G4", "E5 - - G5"),
    ("A2", "A3 E4 C4 G4", "E5 - C5 -"),
    ("F2", "A3 F4 C4 A4", "D5 - C5 A4"),
    ("G2", "G3 D4 B3 G4", "D5 - - -"),
    ("C3", "G3 E4 C4 G4", "E5 - - G5"),
    ("E3", "G3 E4 B3 G4", "B5 - G5 -"),
    ("F2", "A3 F4 C4 A4", "A5 - G5 E5"),
    ("G2", "G3 D4 B3 G4", "D5 - - -"),
    ("A2", "A3 E4 C4 A4", "- - C5 E5"),
    ("E3", "G3 E4 B3 G4", "G5 - - -"),
    ("F2", "A3 F4 C4 A4", "- - A4 C5"),
    ("C3", "G3 E4 C4 G4", "E5 - - -"),
    ("D3", "A3 F4 D4 A4", "F5 - E5 D5"),
    ("A2", "A3 E4 C4 G4", "C5 - - E5"),
    ("F2", "A3 F4 C4 A4", "D5 - C5 -"),
    ("G2", "G3 D4 B3 G4", "D5 - - -"),
]
# Which chord note sounds on which beat of a bar, and how hard.
CHORD_PATTERN = [(0, 0, 0.3), (1, 1, 0.26), (1.5, 2, 0.2), (2, 3, 0.28), (3, 1, 0.24), (3.5, 2, 0.18)]
# Faint repeats that give the music some room: (delay in seconds, gain).
ECHOES = [(0.113, 0.14), (0.251, 0.1), (0.375, 0.12)]


def frequency(note):
    """The pitch in hertz of a note name such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def fade(samples, fade_in, fade_out):
    """Brings both ends to zero, over the given numbers of samples."""
    for i in range(fade_in):
        samples[i] *= math.sin(math.pi / 2 * i / fade_in) ** 2
    for i in range(fade_out):
        samples[-1 - i] *= math.sin(math.pi / 2 * i / fade_out) ** 2
    return samples


def strike(instrument, note, seconds, rate, attack=0.003):
    """One struck note that dies away within the given time."""
    samples = [0.0] * round(seconds * rate)
    for ratio, amplitude, decay in instrument:
        step = math.tau * frequency(note) * ratio / rate
        if step >= math.pi:  # Above half the sample rate it would alias.
            continue
        damping = 5 / (decay * len(samples))
        for i in range(len(samples)):
            samples[i] += amplitude * math.exp(-damping * i) * math.sin(step * i)
    return fade(samples, round(attack * rate), len(samples) // 4)


def mix(track, samples, start, gain):
    """Adds samples to a track. What runs past its end comes back in at its start."""
    for i, sample in enumerate(samples, start):
        track[i % len(track)] += gain * sample


def phrase(instrument, *notes):
    """An effect made of notes: (name, start in seconds, length in seconds, gain)."""
    track = [0.0] * (round(max(start + length for _, start, length, _ in notes) * EFFECT_RATE) + 1)
    for note, start, length, gain in notes:
        mix(track, strike(instrument, note, length, EFFECT_RATE), round(start * EFFECT_RATE), gain)
    return track


def woosh():
    """A breath of noise through a band-pass filter that sweeps up and down again."""
    noise = random.Random(1)
    count = round(0.35 * EFFECT_RATE)
    low = band = smooth = 0.0
    samples = []
    for i in range(count):
        centre = 350 + 1100 * math.sin(0.8 * math.pi * i / count) ** 2
        step = math.tau * centre / EFFECT_RATE
        low += step * band
        band += step * (2 * noise.random() - 1 - low - 0.5 * band)
        smooth += 0.25 * (band - smooth)
        samples.append(smooth)
    return fade(samples, count * 2 // 5, count * 3 // 5)


def thinking_music():
    """A slow loop of marimba, bass and a few bells. Its last notes ring on into its start."""
    beat = BEAT_SECONDS * MUSIC_RATE
    dry = [0.0] * round(len(MUSIC_BARS) * 4 * beat)

    def play(instrument, note, at_beat, seconds, gain):
        mix(dry, strike(instrument, note, seconds, MUSIC_RATE, attack=0.008), round(at_beat * beat), gain)

    for bar, (bass, chord, melody) in enumerate(MUSIC_BARS):
        play(BASS, bass, 4 * bar, 4.0, 0.36)
        for offset, index, gain in CHORD_PATTERN:
            play(MARIMBA, chord.split()[index], 4 * bar + offset, 1.6, gain)
        for offset, note in enumerate(melody.split()):
            if note != "-":
                play(BELL, note, 4 * bar + offset, 2.8, 0.26)

    track = list(dry)
    for delay, gain in ECHOES:
        mix(track, dry, round(delay * MUSIC_RATE), gain)
    # A dip of a few milliseconds before the first beat lets the clip start from silence without a click.
    return fade(track, MUSIC_RATE // 250, MUSIC_RATE // 100)


def effects():
    """The effect clips by name: (samples, loudness)."""
    correct = [("E5", 0, 0.4, 0.8), ("G5", 0.08, 0.45, 0.8), ("C6", 0.16, 0.64, 1)]
    timeout = [("G5", 0, 0.4, 1), ("E5", 0.17, 0.4, 0.9), ("A4", 0.34, 0.66, 1)]
    ending = [
        ("G4", 0, 0.6, 0.8),
        ("C5", 0.13, 0.6, 0.8),
        ("E5", 0.26, 0.7, 0.8),
        ("C4", 0.44, 1.56, 0.6),
        ("G5", 0.44, 1.56, 0.6),
        ("C6", 0.46, 1.54, 0.6),
    ]
    return {
        "ButtonClick": (phrase(MARIMBA, ("G5", 0, 0.12, 1)), TAP_LEVEL),
        "Click": (phrase(WOOD, ("C6", 0, 0.09, 1)), TAP_LEVEL),
        "LetterIn": (phrase(MARIMBA, ("E5", 0, 0.04, 1)), BACKGROUND_LEVEL - 3),
        "TimerTick": (phrase(WOOD, ("A5", 0, 0.07, 1)), BACKGROUND_LEVEL),
        "Woosh": (woosh(), TAP_LEVEL),
        "CountDownTick": (phrase(BELL, ("G4", 0, 0.45, 1)), SIGNAL_LEVEL),
        "CountDownLastTick": (phrase(BELL, ("C5", 0, 0.9, 1), ("G5", 0, 0.9, 0.6)), SIGNAL_LEVEL),
        "Correct": (phrase(BELL, *correct), SIGNAL_LEVEL),
        "TimerCorrect": (phrase(BELL, ("G5", 0, 0.4, 0.8), ("C6", 0.1, 0.6, 1)), SIGNAL_LEVEL),
        "Incorrect": (phrase(MARIMBA, ("F4", 0, 0.35, 1), ("D4", 0.16, 0.54, 1)), SIGNAL_LEVEL),
        "TimerTimeout": (phrase(BELL, *timeout), SIGNAL_LEVEL),
        "EndOfThinkingMusic": (phrase(BELL, *ending), SIGNAL_LEVEL),
    }


def loudest_rms(samples, rate):
    """The RMS of the loudest 100 ms; a shorter clip counts as followed by silence."""
    window = rate // 10
    energy = highest = 0.0
    for i, sample in enumerate(samples):
        energy += sample**2 - (samples[i - window] ** 2 if i >= window else 0)
        highest = max(highest, energy)
    return math.sqrt(highest / window)


def write_clip(path, samples, rate, level):
    gain = min(10 ** (level / 20) / loudest_rms(samples, rate), PEAK_LIMIT / max(map(abs, samples)))
    with wave.open(str(path), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(rate)
        clip.writeframes(struct.pack(f"<{len(samples)}h", *(round(32767 * gain * s) for s in samples)))
    print(f"{path.name}: {len(samples) / rate:.2f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    default = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    parser.add_argument("folder", nargs="?", type=Path, default=default, help="where the clips are written")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)

    for name, (samples, level) in effects().items():
        write_clip(folder / f"{name}.wav", samples, EFFECT_RATE, level)
    write_clip(folder / "MusicThinking.wav", thinking_music(), MUSIC_RATE, MUSIC_LEVEL)


if __name__ == "__main__":
    main()
