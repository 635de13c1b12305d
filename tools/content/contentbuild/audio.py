"""Samples in and out. Sound is an array of floats in [-1, 1]: one column for each channel, or flat for mono."""

import numpy

from .jobs import run_tool

CLIP_FILE = "clip.ogg"


def decode(path, rate):
    """Any sound file as mono."""
    raw = run_tool("ffmpeg", "-v", "error", "-i", path, "-ac", 1, "-ar", rate, "-f", "f32le", "-")
    return numpy.frombuffer(raw, "<f4").astype(float)


def write_clip(folder, samples, rate, quality=3):
    """Writes clip.ogg and returns the job's info. The serial number is fixed to make the bytes reproducible."""
    pcm = (numpy.clip(samples, -1, 1) * 32767).round().astype("<i2").tobytes()
    layout = ("--raw", "--raw-chan", 1 if samples.ndim == 1 else samples.shape[1], "--raw-rate", rate)
    run_tool("oggenc", "--quiet", *layout, "--serial", 1, "-q", quality, "-o", folder / CLIP_FILE, "-", stdin=pcm)
    length = round(len(samples) / rate, 4)
    return {"length": length, CLIP_FILE: {"length": length}}


def decibels(level):
    return 10 ** (level / 20)


def loudness(samples, rate):
    """The root mean square of every 10 ms."""
    window = rate // 100
    whole = samples[: len(samples) // window * window]
    return numpy.sqrt((whole.reshape(len(whole) // window, -1) ** 2).mean(axis=1))


def audible_span(samples, rate, below_peak):
    """The first and last second at which the sound is within `below_peak` decibels of its loudest."""
    levels = loudness(samples, rate)
    audible = numpy.flatnonzero(levels >= levels.max() * decibels(-below_peak))
    return audible[0] / 100, (audible[-1] + 1) / 100


def levelled(samples, rate, level, max_gain=40):
    """Brings the audible part to `level` decibels, as far as it goes without clipping."""
    levels = loudness(samples, rate)
    average = numpy.sqrt((levels[levels >= levels.max() * decibels(-20)] ** 2).mean())
    return samples * min(decibels(level) / average, decibels(-1.5) / numpy.abs(samples).max(), decibels(max_gain))


def faded(samples, rate, fade_in, fade_out):
    times = numpy.arange(len(samples)) / rate
    gain = numpy.minimum(1, numpy.minimum(times / fade_in, times[::-1] / fade_out))
    return (samples.T * gain).T
