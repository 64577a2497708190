#!/usr/bin/python3
"""Composes the app's sound clips and renders them into assets/sounds (16-bit mono WAV).

Each clip is written here as MIDI, played by FluidSynth through the Fluid R3 General MIDI sound font,
then trimmed, faded and levelled. Everything is in C major, so an effect never clashes with the music
under it. The output is the same on every run.

A developer's tool, not needed to build or run the app. It needs Debian's fluidsynth,
fluid-soundfont-gm, sox, python3-mido and python3-numpy.
"""

import argparse
import random
import subprocess
import tempfile
import wave
from dataclasses import dataclass, field
from pathlib import Path

import mido
import numpy as np

# Where Debian's fluid-soundfont-gm puts it.
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# The mixer's rate, so that no clip needs resampling when it plays.
RATE = 44100

# Loudness is the RMS of a clip's loudest 100 ms, in dBFS. Sounds that repeat often sit lower.
SIGNAL_LEVEL = -17
TAP_LEVEL = -23
BACKGROUND_LEVEL = -28
MUSIC_LEVEL = -25
# No clip peaks above this share of full scale, so one clip alone never reaches the mixer's limiter.
PEAK_LIMIT = 0.7

# General MIDI programs, counted from 0.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, TUBULAR_BELLS = 8, 9, 10, 11, 12, 14
ACOUSTIC_BASS, FRETLESS_BASS, WARM_PAD, REVERSE_CYMBAL = 32, 35, 89, 119
# Keys of the percussion channel.
CLAVES, OPEN_TRIANGLE, SHAKER = 75, 81, 82
PERCUSSION = "percussion"

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key(note):
    """The MIDI key of a note name such as "A4"."""
    return 12 * (int(note[1]) + 1) + SEMITONES[note[0]]


@dataclass
class Score:
    """Notes for the synthesiser, timed in seconds. Each instrument gets its own channel."""

    reverb: dict = field(default_factory=dict)  # instrument: send, 0 to 127
    volume: dict = field(default_factory=dict)  # instrument: channel volume, 0 to 127
    notes: list = field(default_factory=list)  # (start, length, instrument, key, velocity)

    def play(self, instrument, note, start, length, velocity):
        number = note if isinstance(note, int) else key(note)
        self.notes.append((start, length, instrument, number, max(1, min(127, round(velocity)))))

    def midi(self, seconds):
        """A MIDI file that plays the notes and then stays silent until `seconds`."""
        ticks_per_second = 960  # At the default tempo of half a second per beat.
        instruments = sorted({n[2] for n in self.notes}, key=str)
        melodic = iter(c for c in range(16) if c != 9)
        channels = {i: 9 if i == PERCUSSION else next(melodic) for i in instruments}

        events = []  # (tick, order, message); a note's end sorts before a start at the same tick.
        for instrument, channel in channels.items():
            if instrument != PERCUSSION:
                events.append((0, 0, mido.Message("program_change", channel=channel, program=instrument)))
            events.append((0, 0, mido.Message("control_change", channel=channel, control=7,
                                              value=self.volume.get(instrument, 100))))
            events.append((0, 0, mido.Message("control_change", channel=channel, control=91,
                                              value=self.reverb.get(instrument, 0))))
            events.append((0, 0, mido.Message("control_change", channel=channel, control=93, value=0)))
        for start, length, instrument, number, velocity in self.notes:
            channel = channels[instrument]
            on = round(start * ticks_per_second)
            off = max(on + 1, round((start + length) * ticks_per_second))
            events.append((on, 2, mido.Message("note_on", channel=channel, note=number, velocity=velocity)))
            events.append((off, 1, mido.Message("note_off", channel=channel, note=number)))
        # A message that changes nothing marks the end, so that every note can ring out.
        events.append((round(seconds * ticks_per_second), 3, mido.Message("control_change", channel=15,
                                                                          control=20, value=0)))

        track = mido.MidiTrack()
        now = 0
        for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
            track.append(message.copy(time=tick - now))
            now = tick
        song = mido.MidiFile(ticks_per_beat=480)
        song.tracks.append(track)
        return song

    def render(self, seconds, room=0.5):
        """The first `seconds` of the score as played, in mono."""
        with tempfile.TemporaryDirectory() as folder:
            song, raw = Path(folder) / "score.mid", Path(folder) / "score.raw"
            self.midi(seconds).save(song)
            subprocess.run(
                ["fluidsynth", "-n", "-i", "-q", "-F", str(raw), "-T", "raw", "-O", "float", "-E", "little",
                 "-r", str(RATE), "-g", "0.4", "-o", "synth.chorus.active=0",
                 "-o", f"synth.reverb.room-size={room}", "-o", "synth.reverb.damp=0.4",
                 "-o", "synth.reverb.width=1", "-o", "synth.reverb.level=0.9", SOUND_FONT, str(song)],
                check=True)
            stereo = np.fromfile(raw, dtype="<f4").reshape(-1, 2)
        samples = np.zeros(round(seconds * RATE))
        mono = stereo.mean(axis=1)[: len(samples)]
        samples[: len(mono)] = mono
        return samples


def sox(samples, *effect):
    """The samples passed through one of sox's effects."""
    raw = ["-t", "raw", "-e", "float", "-b", "64", "-c", "1", "-L", "-"]
    result = subprocess.run(["sox", "-r", str(RATE), *raw, *raw, *effect],
                            input=samples.astype("<f8").tobytes(), capture_output=True, check=True)
    return np.frombuffer(result.stdout, dtype="<f8").copy()


def fade(samples, fade_in, fade_out):
    """Brings both ends to zero along a quarter sine squared, over the given numbers of samples."""
    if fade_in:
        samples[:fade_in] *= np.sin(np.pi / 2 * np.arange(fade_in) / fade_in) ** 2
    if fade_out:
        samples[-fade_out:] *= np.sin(np.pi / 2 * np.arange(fade_out, 0, -1) / fade_out) ** 2
    return samples


# The music: 24 bars of four beats, in three sections of eight. A bar is its chord, its tune and a few
# high notes that answer the tune; a note is "name:beats", a rest "-:beats".
BEAT_SECONDS = 0.75
MUSIC_BARS = [
    # A plain first statement: marimba, bass and vibraphone, with the pad coming in halfway.
    ("C", "E5:1.5 D5:.5 C5:1 G4:1", ""),
    ("Am", "A4:1.5 C5:.5 E5:2", ""),
    ("F", "F5:1.5 E5:.5 D5:1 C5:1", ""),
    ("G", "D5:2.5 -:1.5", "-:2.5 G5:.5 B5:.5 D6:.5"),
    ("C", "E5:1.5 F5:.5 G5:1 E5:1", ""),
    ("Am", "C6:1.5 B5:.5 A5:2", ""),
    ("Dm", "F5:1 E5:1 D5:1 A4:1", ""),
    ("G", "B4:2 D5:1 G5:1", ""),
    # Fuller: flowing marimba, a walking bass and the celesta answering.
    ("F", "A5:1.5 G5:.5 F5:1 C5:1", "-:3 C6:1"),
    ("G", "D5:1.5 E5:.5 G5:2", "-:2.5 B5:.5 D6:1"),
    ("Em", "B5:1 G5:1 E5:1 G5:1", ""),
    ("Am", "A5:3 -:1", "-:3 E6:.5 C6:.5"),
    ("F", "F5:.5 G5:.5 A5:1 C6:1 A5:1", ""),
    ("C", "G5:2 E5:1 C5:1", "-:2 C6:1 E6:1"),
    ("Dm", "D5:1 F5:1 A5:1 G5:.5 F5:.5", ""),
    ("G", "G5:1.5 F5:.5 D5:2", "-:2 B5:1 D6:1"),
    # Lighter again and lower, the marimba off the beat, leading back to the start.
    ("C", "E5:2 -:1 G4:1", "-:1 G5:1 C6:1"),
    ("F", "A4:1.5 C5:.5 F5:2", ""),
    ("Am", "E5:1.5 D5:.5 C5:1 B4:1", ""),
    ("Em", "B4:2 G4:1 -:1", "-:2 E6:1 D6:1"),
    ("F", "A4:1 C5:1 F5:1 A5:1", ""),
    ("C", "G5:1.5 E5:.5 C5:2", "-:2.5 E6:.5 G6:1"),
    ("Dm", "F5:1 E5:1 D5:1 C5:1", ""),
    ("G", "B4:1.5 C5:.5 D5:2", "-:2 G5:1 B5:1"),
]
# Per chord: the bass's root and fifth, the four marimba notes, the pad's three.
CHORDS = {
    "C": ("C2", "G2", "G3 C4 E4 G4", "C4 E4 G4"),
    "Am": ("A2", "E2", "A3 C4 E4 A4", "A3 C4 E4"),
    "F": ("F2", "C2", "A3 C4 F4 A4", "A3 C4 F4"),
    "G": ("G2", "D2", "G3 B3 D4 G4", "G3 B3 D4"),
    "Em": ("E2", "B2", "G3 B3 E4 G4", "G3 B3 E4"),
    "Dm": ("D2", "A2", "A3 D4 F4 A4", "A3 D4 F4"),
}
# Per section: which marimba note on which beat and how hard, and the bass's (beat, fifth?, beats).
MARIMBA_PATTERNS = [
    [(0, 0, 62), (1, 1, 54), (1.5, 2, 46), (2, 3, 58), (3, 1, 52), (3.5, 2, 44)],
    [(0, 0, 60), (0.5, 1, 44), (1, 2, 52), (1.5, 3, 44), (2, 2, 56), (2.5, 1, 44), (3, 2, 50), (3.5, 3, 42)],
    [(0, 0, 58), (0.5, 2, 44), (1.5, 1, 50), (2, 3, 54), (2.5, 2, 42), (3.5, 1, 46)],
]
BASS_PATTERNS = [
    [(0, False, 3.8)],
    [(0, False, 1.8), (2, True, 1.4), (3.5, False, 0.45)],
    [(0, False, 2.4), (3, True, 0.9)],
]
# The shaker's velocity on each eighth of a bar, per section.
SHAKER_PATTERNS = [
    [44, 30, 38, 30, 44, 30, 38, 34],
    [54, 34, 46, 36, 54, 34, 46, 42],
    [48, 32, 42, 32, 48, 32, 42, 36],
]
PAD_FROM_BAR = 4


def notes(line):
    """(beat, name, beats) of each note of a line, rests left out."""
    beat = 0.0
    for token in line.split():
        name, beats = token.split(":")
        if name != "-":
            yield beat, name, float(beats)
        beat += float(beats)


def check_bars():
    """No bar is heard more than twice in the loop, counting all it plays."""
    seen = {}
    for bar, (chord, melody, answer) in enumerate(MUSIC_BARS):
        section = bar // 8
        seen.setdefault((chord, melody, answer, section, bar >= PAD_FROM_BAR), []).append(bar + 1)
        if sum(float(t.split(":")[1]) for t in melody.split()) != 4:
            raise ValueError(f"bar {bar + 1} does not last four beats")
    for bars in seen.values():
        if len(bars) > 2:
            raise ValueError(f"bars {bars} are the same")


def music_score(offset):
    """The notes of one pass, starting `offset` seconds in."""
    check_bars()
    score = Score(
        reverb={VIBRAPHONE: 70, MARIMBA: 55, ACOUSTIC_BASS: 25, WARM_PAD: 80, CELESTA: 90, PERCUSSION: 45},
        volume={VIBRAPHONE: 100, MARIMBA: 82, ACOUSTIC_BASS: 74, WARM_PAD: 44, CELESTA: 72, PERCUSSION: 70},
    )
    # The same small unevenness of touch and timing on every run.
    touch = random.Random(18)

    def play(instrument, note, beat, beats, velocity, legato=1.0):
        start = offset + beat * BEAT_SECONDS + touch.uniform(-0.006, 0.006)
        score.play(instrument, note, max(offset, start), beats * BEAT_SECONDS * legato,
                   velocity * touch.uniform(0.92, 1.06))

    for bar, (chord, melody, answer) in enumerate(MUSIC_BARS):
        section, start = bar // 8, 4 * bar
        root, fifth, broken, pad = CHORDS[chord]
        for beat, is_fifth, beats in BASS_PATTERNS[section]:
            play(ACOUSTIC_BASS, fifth if is_fifth else root, start + beat, beats, 62)
        for beat, index, velocity in MARIMBA_PATTERNS[section]:
            play(MARIMBA, broken.split()[index], start + beat, 0.9, velocity)
        if bar >= PAD_FROM_BAR:
            for note in pad.split():
                play(WARM_PAD, note, start, 4, 46 if section else 34, legato=0.97)
        for beat, note, beats in notes(melody):
            play(VIBRAPHONE, note, start + beat, beats, 80 if beat % 2 == 0 else 70, legato=0.95)
        for beat, note, beats in notes(answer):
            play(CELESTA, note, start + beat, beats, 56)
        for eighth, velocity in enumerate(SHAKER_PATTERNS[section]):
            play(PERCUSSION, SHAKER, start + eighth / 2, 0.25, velocity)
    return score


def thinking_music():
    """The loop. What rings on past its end is folded into its start, as it sounds when it goes round."""
    loop_seconds = len(MUSIC_BARS) * 4 * BEAT_SECONDS
    lead, tail = 0.5, 6.0
    played = music_score(lead).render(lead + loop_seconds + tail, room=0.7)
    start, length = round(lead * RATE), round(loop_seconds * RATE)
    loop = played[start : start + length].copy()
    loop[: len(played) - start - length] += played[start + length :]
    loop[-start:] += played[:start]
    # Begin where the sound crosses zero, just before the first beat, so that starting it is silent.
    crossings = np.flatnonzero(np.signbit(loop[1 : RATE // 250]) != np.signbit(loop[: RATE // 250 - 1]))
    first = 1 + crossings[np.argmin(np.abs(loop[1 + crossings]))]
    return np.roll(loop, -first)


@dataclass
class Effect:
    """A short clip: its notes as (instrument, note, start, length, velocity), its length and level."""

    notes: list
    seconds: float
    level: float
    fade_out: float = 0.5  # The share of the clip over which it fades to silence.
    reverb: int = 30
    fade_in: float = 0.0  # The share over which it swells, for a sound without an attack.
    low_pass: int = 0  # A cut-off in hertz, to soften what is too bright.

    def samples(self):
        score = Score(reverb={}, volume={})
        for instrument, note, start, length, velocity in self.notes:
            score.play(instrument, note, start, length, velocity)
            score.reverb[instrument] = self.reverb
        played = score.render(self.seconds + 1.0, room=0.45)
        if self.low_pass:
            played = sox(played, "lowpass", str(self.low_pass))
        # Start at the first sound, so that a tap is heard at once.
        onset = max(0, int(np.argmax(np.abs(played) > 1e-3 * np.abs(played).max())) - RATE // 1000)
        clip = played[onset : onset + round(self.seconds * RATE)].copy()
        return fade(clip, max(RATE // 1000, round(self.fade_in * len(clip))),
                    round(self.fade_out * len(clip)))


def effects():
    """The effect clips by name."""
    vib, cel, glock, mar = VIBRAPHONE, CELESTA, GLOCKENSPIEL, MARIMBA
    return {
        # Taps: short, soft and dry.
        "ButtonClick": Effect([(mar, "G5", 0, 0.1, 84)], 0.16, TAP_LEVEL, 0.6, reverb=10),
        "Click": Effect([(mar, "C6", 0, 0.08, 96), (mar, "C7", 0, 0.05, 40)], 0.11, TAP_LEVEL, 0.6, reverb=0),
        "LetterIn": Effect([(MUSIC_BOX, "E6", 0, 0.06, 70)], 0.07, BACKGROUND_LEVEL - 3, 0.6, reverb=0,
                           low_pass=3500),
        "Woosh": Effect([(REVERSE_CYMBAL, "C2", 0, 0.6, 70)], 0.4, TAP_LEVEL, 0.6, reverb=40, fade_in=0.4,
                        low_pass=7000),
        # The clock: a dry knock high above the music.
        "TimerTick": Effect([(PERCUSSION, CLAVES, 0, 0.05, 80)], 0.08, BACKGROUND_LEVEL, 0.5, reverb=0),
        # Before a game: vibraphone, as in the music.
        "CountDownTick": Effect([(vib, "G4", 0, 0.4, 90), (glock, "G6", 0, 0.2, 34)], 0.5, SIGNAL_LEVEL, 0.5),
        "CountDownLastTick": Effect(
            [(vib, "C5", 0, 0.8, 92), (vib, "G5", 0, 0.8, 72), (glock, "C7", 0, 0.3, 40)], 1.0, SIGNAL_LEVEL),
        # Answers: a rising celesta for right, quicker glockenspiel and triangle against the clock,
        # a falling low marimba for wrong, and a tolling bell for time running out.
        "Correct": Effect(
            [(cel, "E5", 0, 0.3, 86), (cel, "G5", 0.09, 0.3, 88), (cel, "C6", 0.18, 0.6, 96),
             (vib, "C5", 0.18, 0.6, 60)], 0.95, SIGNAL_LEVEL, reverb=40),
        "TimerCorrect": Effect(
            [(glock, "C6", 0, 0.2, 70), (glock, "E6", 0.05, 0.2, 74), (glock, "G6", 0.1, 0.4, 84),
             (PERCUSSION, OPEN_TRIANGLE, 0.1, 0.6, 50)], 0.8, SIGNAL_LEVEL, reverb=35),
        "Incorrect": Effect(
            [(mar, "D4", 0, 0.3, 92), (mar, "A3", 0.2, 0.5, 96), (FRETLESS_BASS, "D3", 0, 0.2, 70),
             (FRETLESS_BASS, "A2", 0.2, 0.45, 76)], 0.75, SIGNAL_LEVEL, reverb=20),
        "TimerTimeout": Effect(
            [(TUBULAR_BELLS, "E5", 0, 0.6, 84), (TUBULAR_BELLS, "C5", 0.3, 0.9, 90)], 1.3, SIGNAL_LEVEL, 0.55),
        # The end of a game: the music's instruments close on the home chord.
        "EndOfThinkingMusic": Effect(
            [(vib, "G4", 0, 0.5, 78), (vib, "C5", 0.13, 0.5, 80), (vib, "E5", 0.26, 0.6, 84),
             (vib, "G5", 0.44, 1.5, 86), (vib, "C6", 0.46, 1.5, 80), (mar, "C4", 0.44, 1.0, 70),
             (ACOUSTIC_BASS, "C2", 0.44, 1.5, 80), (WARM_PAD, "E4", 0.44, 1.5, 40),
             (glock, "C7", 0.5, 0.4, 36)], 2.2, SIGNAL_LEVEL, 0.5, reverb=50),
    }


def loudest_rms(samples):
    """The RMS of the loudest 100 ms; a shorter clip counts as followed by silence."""
    window = RATE // 10
    energy = np.concatenate(([0.0], np.cumsum(np.concatenate((samples, np.zeros(window))) ** 2)))
    return float(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def write_clip(path, samples, level):
    """Writes the samples brought to their level, or lower where they would peak too high."""
    gain = min(10 ** (level / 20) / loudest_rms(samples), PEAK_LIMIT / np.abs(samples).max())
    with wave.open(str(path), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(RATE)
        clip.writeframes(np.round(32767 * gain * samples).astype("<i2").tobytes())
    print(f"{path.name}: {len(samples) / RATE:.2f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    default = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    parser.add_argument("folder", nargs="?", type=Path, default=default, help="where the clips are written")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)

    for name, effect in effects().items():
        write_clip(folder / f"{name}.wav", effect.samples(), effect.level)
    write_clip(folder / "MusicThinking.wav", thinking_music(), MUSIC_LEVEL)


if __name__ == "__main__":
    main()
