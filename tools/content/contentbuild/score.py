"""Note lists and chord patterns, and the MIDI file that plays them."""

import re
import struct
from collections import namedtuple
from fractions import Fraction

from .errors import ContentError, suggest

#: General MIDI programs; any other can be given by its number, from 0.
INSTRUMENTS = {
    "piano": 0, "electric-piano": 4, "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49,
    "trumpet": 56, "tuba": 58, "bassoon": 70, "clarinet": 71, "flute": 73, "ocarina": 79, "pad": 89,
    "kalimba": 108, "steel-drum": 114, "woodblock": 115, "drums": 0,
}  # fmt: skip
DRUMS = {"kick": 36, "stick": 37, "clap": 39, "hat": 42, "tambourine": 54, "shaker": 70, "block": 76, "triangle": 81}

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9

#: Times are in beats.
Note = namedtuple("Note", "start length key")


def _key(name):
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match and name not in DRUMS:
        raise ContentError(f"'{name}' is neither a note such as F#4 nor one of {', '.join(DRUMS)}")
    return 12 * (int(match[3]) + 1) + _STEPS[match[1]] + _ACCIDENTALS[match[2]] if match else DRUMS[name]


def _chord_keys(name, octave):
    match = re.fullmatch(r"([A-G][#b]?)(m?)", name)
    if not match:
        raise ContentError(f"'{name}' is not a chord such as F or Am")
    root = _key(f"{match[1]}{octave}")
    # Roots above G drop an octave, which keeps an accompaniment in one register.
    root -= 12 * (root % 12 > 7)
    third = 3 if match[2] else 4
    return {"1": root, "3": root + third, "5": root + 7, "8": root + 12, "10": root + 12 + third}


def _read(text, key_of, beats_per_bar, start=0):
    notes, time, length = [], Fraction(start), Fraction(1)
    for token in str(text).split():
        if token == "|":
            if time % beats_per_bar:
                raise ContentError(f"bar {round(time / beats_per_bar)} does not have {beats_per_bar} beats")
            continue
        names, _, new_length = token.partition(":")
        length = Fraction(new_length or length)
        notes += [Note(time, length, key_of(name)) for name in names.split("+") if name != "r"]
        time += length
    return notes, time


def read_track(track, beats_per_bar):
    """The notes of a track, and its length in beats."""
    if "notes" in track:
        return _read(track["notes"], _key, beats_per_bar)
    notes, time = [], 0
    for chord in track["chords"].replace("|", " ").split():
        keys = _chord_keys(chord, track.get("octave", 4))
        bar, time = _read(f"{track['pattern']} |", keys.__getitem__, beats_per_bar, time)
        notes += bar
    return notes, time


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _program(instrument):
    if not isinstance(instrument, int) and instrument not in INSTRUMENTS:
        raise ContentError(f"unknown instrument '{instrument}'{suggest(instrument, INSTRUMENTS)}")
    return INSTRUMENTS.get(instrument, instrument)


def midi_file(tracks, tempo, beats_per_bar, tail, repeats):
    """Returns the file and its length in seconds, `tail` not counted. With `repeats`, short tracks fill the piece."""
    if len(tracks) > _DRUM_CHANNEL:
        raise ContentError(f"at most {_DRUM_CHANNEL} tracks can have an instrument")
    parts = [read_track(track, beats_per_bar) for track in tracks]
    beats = max(length for _, length in parts)
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for index, (track, (notes, length)) in enumerate(zip(tracks, parts)):
        if repeats and beats % length:
            raise ContentError(f"a track of {length} beats does not fit the piece's {beats}")
        channel = _DRUM_CHANNEL if track["instrument"] == "drums" else index
        events.append((0, bytes([0xC0 | channel, _program(track["instrument"])])))
        events.append((0, bytes([0xB0 | channel, 7, round(127 * track.get("volume", 1) ** 0.5)])))
        events.append((0, bytes([0xB0 | channel, 10, round(64 + 63 * track.get("pan", 0))])))
        events.append((0, bytes([0xB0 | channel, 91, 60])))
        for turn in range(int(beats / length) if repeats else 1):
            for note in notes:
                start = note.start + turn * length
                velocity = 92 if start % beats_per_bar == 0 else 84 if start % 1 == 0 else 76
                events.append((start, bytes([0x90 | channel, note.key, velocity])))
                end = start + note.length * track.get("hold", 0.95)
                events.append((end, bytes([0x80 | channel, note.key, 0])))
    events.append((beats + tail * tempo / 60, b"\xff\x2f\x00"))

    body, tick = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        delta = round(time * _TICKS_PER_BEAT) - tick
        body += _variable_length(delta) + message
        tick += delta
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(body))
    return header + body, float(beats * 60 / tempo)
