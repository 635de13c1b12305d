"""Speaks with Festival, or prepares a recording. Runs inside jobs."""

import unicodedata
import wave

import numpy

from . import audio, phonetics
from .errors import ContentError
from .jobs import batched, depends_on, run_tool

_LEVEL = -17
_LEAD, _TAIL = 0.03, 0.08

_PROP_VOWEL = 0.16

# The voice all but swallows these, and they are what a child has to hear. In decibels.
_BOOSTS = {"f": 10, "th": 8, "k": 8, "p": 8, "hh": 6, "t": 4}

# Prints "phone clip name start end" for each phone, and "word clip token start end" for each word that a token stands
# for: "21" is two.
_PRELUDE = """
(voice_cmu_us_slt_arctic_hts)
(set! standard_params hts_engine_params)
(define (speak clip text speed file)
  (set! hts_engine_params (cons (list "-r" speed) standard_params))
  (let ((utterance (utt.synth (eval (list 'Utterance 'Text text)))) (index 0) (token nil))
    (utt.save.wave utterance file 'riff)
    (mapcar
      (lambda (phone)
        (format t "phone %d %s %f %f\\n" clip (item.name phone)
          (item.feat phone "segment_start") (item.feat phone "end")))
      (utt.relation.items utterance 'Segment))
    (set! token (utt.relation.first utterance 'Token))
    (while token
      (mapcar
        (lambda (word)
          (if (item.relation word 'SylStructure)
            (format t "word %d %d %f %f\\n" clip index (item.feat word "word_start") (item.feat word "word_end"))))
        (item.daughters token))
      (set! index (+ index 1))
      (set! token (item.next token)))))
"""


def _token(word, script):
    """Only letters, digits and a little punctuation reach the script. Phonemes go by way of a made-up word."""
    if word.phonemes is None:
        plain = unicodedata.normalize("NFKD", word.text.replace("’", "'")).encode("ascii", "ignore").decode()
        return plain + word.pause
    name = "zq" + "".join(chr(ord("a") + digit) for byte in word.phonemes.encode() for digit in divmod(byte, 16))
    entry = " ".join(f"(({' '.join(phones)}) {stress})" for phones, stress in phonetics.syllables(word.phonemes))
    script.append(f'(lex.add.entry \'("{name}" n ({entry})))')
    return name + word.pause


def _without_rumble(samples, rate):
    """The voice booms where its pitch drops at the end of a phrase."""
    size = 1 << len(samples).bit_length()
    gain = numpy.interp(numpy.fft.rfftfreq(size, 1 / rate), (70, 150, 400), (0, 0.5, 1))
    return numpy.fft.irfft(numpy.fft.rfft(samples, size) * gain)[: len(samples)]


def _enunciated(samples, rate, phones, words, timings):
    """Lifts weak consonants, cuts prop vowels short, and silences the faint hum before and after the speech."""
    times = numpy.arange(len(samples)) / rate
    gain = numpy.interp(times, (timings[0][1] - 0.05, timings[0][1]), (0, 1))
    gain *= numpy.interp(times, (timings[-1][2], timings[-1][2] + 0.1), (1, 0))
    levels = audio.loudness(samples, rate)
    # Only what is quiet is lifted, since a loud vowel often starts within its consonant's span.
    room = numpy.interp(times, (numpy.arange(len(levels)) + 0.5) / 100, levels.max() / 5 / (levels + 1e-6))
    for name, start, end in phones:
        if name in _BOOSTS:
            span = slice(round(start * rate), round(end * rate))
            boost = numpy.clip(room[span], 1, audio.decibels(_BOOSTS[name]))
            gain[span] *= 1 + audio.faded(boost - 1, rate, 0.005, 0.005)
    for word, (_, _, end) in zip(words, timings):
        if word.leans_on_vowel:
            vowel = max(start for _, start, _ in phones if start < end)
            cut = vowel + _PROP_VOWEL
            if cut < end:
                afterwards = 0 if word is words[-1] else 1
                gain *= numpy.interp(times, (cut - _PROP_VOWEL / 2, cut, end, end + 0.03), (1, 0, 0, afterwards))
    return samples * gain


def _finish(folder, samples, rate, timings, max_gain):
    """Trims, levels and writes the clip; `timings` are (text, start, end) in the untrimmed sound."""
    if len(samples) < rate // 50 or not samples.any():
        raise ContentError("the clip is silent")
    start, end = audio.audible_span(samples, rate, below_peak=42)
    start = max(0, start - _LEAD)
    samples = audio.faded(samples[round(start * rate) : round((end + _TAIL) * rate)], rate, 0.01, 0.03)
    info = audio.write_clip(folder, audio.levelled(samples, rate, _LEVEL, max_gain), rate)

    def trimmed(time):
        return round(min(max(time - start, 0), info["length"]), 3)

    info["words"] = [{"text": text, "start": trimmed(first), "end": trimmed(last)} for text, first, last in timings]
    return info


@batched(24)
@depends_on(audio, phonetics)
def speak(calls):
    script = [_PRELUDE]
    sentences = [phonetics.words(arguments["text"]) for _, arguments in calls]
    for index, ((folder, arguments), words) in enumerate(zip(calls, sentences)):
        text = " ".join(_token(word, script) for word in words)
        script.append(f'(speak {index} "{text}" {float(arguments["speed"])} "{folder.name}/speech.wav")')
    workplace = calls[0][0].parent
    (workplace / "speak.scm").write_text("\n".join(script))

    spans = {}
    phones = [[] for _ in calls]
    for line in run_tool("festival", "--batch", "speak.scm", cwd=workplace).decode().splitlines():
        if line.startswith("phone "):
            _, clip, name, start, end = line.split()
            phones[int(clip)].append((name, float(start), float(end)))
        elif line.startswith("word "):
            _, clip, token, start, end = line.split()
            if float(end) > 0:
                spans.setdefault((int(clip), int(token)), [float(start), 0])[1] = float(end)

    infos = []
    for index, ((folder, _), words) in enumerate(zip(calls, sentences)):
        timings = []
        for position, word in enumerate(words):
            if (index, position) not in spans:
                raise ContentError(f"the voice cannot say '{word.text}'")
            timings.append((word.text, *spans[index, position]))
        with wave.open(str(folder / "speech.wav")) as file:
            rate = file.getframerate()
            samples = numpy.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
        (folder / "speech.wav").unlink()
        samples = _enunciated(_without_rumble(samples, rate), rate, phones[index], words, timings)
        infos.append(_finish(folder, samples, rate, timings, max_gain=18))
    return infos


@depends_on(audio)
def prepare_recording(folder, recording, marks, synthetic):
    """Word timings come from the lines "start end" of `marks`, or else are the synthetic ones, stretched to fit."""
    rate = 44100
    samples = audio.decode(recording, rate)
    words = synthetic.info["words"]
    if marks:
        spans = [[float(time) for time in line.split()[:2]] for line in marks.read_text().splitlines() if line.strip()]
        if len(spans) != len(words):
            raise ContentError(f"{marks.name} times {len(spans)} words, but the text has {len(words)}")
    else:
        span = audio.audible_span(samples, rate, below_peak=30)
        whole = (words[0]["start"], words[-1]["end"])
        spans = [numpy.interp((word["start"], word["end"]), whole, span).tolist() for word in words]
    return _finish(folder, samples, rate, [(word["text"], *span) for word, span in zip(words, spans)], max_gain=30)
