"""Sound and music documents: instruments played by FluidSynth, mixed with synthetic tones and noises."""

from pathlib import Path

import numpy

from . import audio, score
from .errors import ContentError
from .jobs import depends_on, run_tool

_SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
_RATE = 44100
_TAIL = 3
_DEFAULT_LEVELS = {"sound": -21, "music": -28}

_PLAYED = ("instrument", "notes", "chords", "pattern", "octave", "hold", "volume", "pan")
_SYNTHETIC = ("tone", "noise", "at", "length", "attack", "decay", "vibrato", "formants", "volume")


def _glide(frequencies, count):
    """Passes through the frequencies at an even musical pace."""
    points = numpy.log(numpy.atleast_1d(frequencies))
    return numpy.exp(numpy.interp(numpy.linspace(0, len(points) - 1, count), range(len(points)), points))


def _tone(track, times):
    rate, depth = track.get("vibrato", (0, 0))
    pitch = _glide(track["tone"], len(times)) * (1 + depth * numpy.sin(2 * numpy.pi * rate * times))
    phase = 2 * numpy.pi * numpy.cumsum(pitch) / _RATE
    wave = numpy.sin(phase)
    for formant in track.get("formants", ()):
        for harmonic in range(2, 10):
            wave += numpy.sin(harmonic * phase) / harmonic / (1 + ((harmonic * pitch - formant) / 350) ** 2)
    return wave


def _noise(track, times):
    """White noise through a moving band-pass filter."""
    tunings = 2 * numpy.sin(numpy.pi * numpy.minimum(_glide(track["noise"], len(times)), _RATE / 7) / _RATE)
    low = band = 0
    wave = []
    for sample, tuning in zip(numpy.random.RandomState(1).uniform(-1, 1, len(times)).tolist(), tunings.tolist()):
        low += tuning * band
        band += tuning * (sample - low - 0.6 * band)
        wave.append(band)
    return numpy.array(wave)


def _synthesize(track):
    times = numpy.arange(round(track["length"] * _RATE)) / _RATE
    wave = (_tone if "tone" in track else _noise)(track, times)
    wave *= numpy.exp(-track.get("decay", 4) * times / track["length"]) / numpy.abs(wave).max()
    wave = audio.faded(wave, _RATE, track.get("attack", 0.003), track["length"] / 4)
    return numpy.concatenate([numpy.zeros(round(track.get("at", 0) * _RATE)), wave * track.get("volume", 1)])


def _play(folder, midi):
    """Stereo samples that peak at 1, like a synthetic track at full volume."""
    if not _SOUND_FONT.exists():
        raise ContentError(f"{_SOUND_FONT} is missing; install timgm6mb-soundfont")
    notes, rendered = folder / "notes.mid", folder / "notes.raw"
    notes.write_bytes(midi)
    settings = ("-f", "/dev/null", "-r", _RATE, "--chorus=0", "-o", "synth.reverb.room-size=0.4")
    run_tool("fluidsynth", "-niq", *settings, "-T", "raw", "-O", "float", "-F", rendered, _SOUND_FONT, notes)
    samples = numpy.fromfile(rendered, numpy.float32).reshape(-1, 2).astype(float)
    notes.unlink()
    rendered.unlink()
    if numpy.abs(samples).max() < 1e-4:
        raise ContentError("the instruments play nothing")
    return samples / numpy.abs(samples).max()


def _mix(parts):
    mixed = numpy.zeros((max(len(part) for part in parts), 2))
    for part in parts:
        mixed[: len(part)] += part.reshape(len(part), -1)
    return mixed


@depends_on(audio, score)
def render(folder, tracks, tempo, beats, level, length, loops):
    parts = [_synthesize(track) for track in tracks if "instrument" not in track]
    played = [track for track in tracks if "instrument" in track]
    seconds = max((len(part) / _RATE for part in parts), default=0)
    if played:
        midi, seconds = score.midi_file(played, tempo, beats, _TAIL, repeats=loops)
        parts.append(_play(folder, midi))
    samples = _mix(parts)
    if loops:
        # What still rings at the end is heard at the start, so the loop has no seam.
        count = round(seconds * _RATE)
        samples = _mix([samples[start : start + count] for start in range(0, len(samples), count)])
    else:
        samples = samples.mean(axis=1)
        end = length or audio.audible_span(samples, _RATE, below_peak=40)[1] + 0.01
        samples = audio.faded(samples[: round(end * _RATE)], _RATE, 0.001, end / 4)
    return audio.write_clip(folder, audio.levelled(samples, _RATE, level), _RATE, quality=4)


def add_sound(content, document):
    kind = "music" if "music" in document else "sound"
    document.allow(kind, "tracks", "tempo", "beats", "level", "labels", *(["length"] if kind == "sound" else []))
    for track in document.need("tracks"):
        track.allow(*(_PLAYED if "instrument" in track else _SYNTHETIC))
    job = content.job(
        render,
        tracks=document["tracks"],
        tempo=document.get("tempo", 120),
        beats=document.get("beats", 4),
        level=document.get("level", _DEFAULT_LEVELS[kind]),
        length=document.get("length"),
        loops=kind == "music",
    )
    content.add_file(document[kind], "clip", job, audio.CLIP_FILE, labels=document.get("labels"))
