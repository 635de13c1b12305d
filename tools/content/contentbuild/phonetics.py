"""What the voice is told to say: words, and phonemes for letters and for anything it would misread."""

import re
from collections import namedtuple

from .errors import ContentError

VOWELS = frozenset("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())
CONSONANTS = frozenset("b ch d dh f g hh jh k l m n ng p r s sh t th v w y z zh".split())

LETTER_NAMES = {
    "a": "ey1", "b": "b iy1", "c": "s iy1", "d": "d iy1", "e": "iy1", "f": "eh1 f", "g": "jh iy1", "h": "ey1 ch",
    "i": "ay1", "j": "jh ey1", "k": "k ey1", "l": "eh1 l", "m": "eh1 m", "n": "eh1 n", "o": "ow1", "p": "p iy1",
    "q": "k y uw1", "r": "aa1 r", "s": "eh1 s", "t": "t iy1", "u": "y uw1", "v": "v iy1",
    "w": "d ah1 b ax l y uw", "x": "eh1 k s", "y": "w ay1", "z": "z iy1",
}  # fmt: skip

# The voice needs a vowel to lean most consonants on; it is cut short afterwards. "hh" gives k and p their puff.
LETTER_SOUNDS = {
    "a": "ae1", "b": "b ah1", "c": "k hh ah1", "d": "d ah1", "e": "eh1", "f": "f ah1", "g": "g ah1", "h": "hh ah1",
    "i": "ih1", "j": "jh ah1", "k": "k hh ah1", "l": "l ah1", "m": "m ah1", "n": "n ah1", "o": "aa1", "p": "p hh ah1",
    "q": "k w ah1", "r": "r ah1", "s": "s", "t": "t ah1", "u": "ah1", "v": "v ah1", "w": "w ah1",
    "x": "k s", "y": "y ah1", "z": "z ah1",
}  # fmt: skip

#: The app's text widget counts words by the same rule: letters and digits, with inner apostrophes and hyphens.
WORD = re.compile(r"[^\W_]+(?:['’-][^\W_]+)*")
_TOKEN = re.compile(rf"\{{(?P<kind>\w+):\s*(?P<value>[^{{}}|]*)(?:\|(?P<shown>[^{{}}]*))?\}}|{WORD.pattern}")

#: `phonemes` is None where the voice's own dictionary decides; `pause` is the punctuation that follows;
#: `leans_on_vowel` marks a consonant's sound whose vowel is only a prop.
Word = namedtuple("Word", "text phonemes pause leans_on_vowel", defaults=[False])


def syllables(phonemes):
    """Groups phonemes into (phones, stress). One consonant before a vowel opens its syllable."""
    result = [([], 0)]
    for phoneme in phonemes.split():
        phone = phoneme.rstrip("012")
        if phone not in VOWELS and phone not in CONSONANTS:
            raise ContentError(f"'{phoneme}' is not a phoneme; there are: {' '.join(sorted(VOWELS | CONSONANTS))}")
        phones, stress = result[-1]
        if phone in VOWELS:
            if not VOWELS.isdisjoint(phones):
                phones = [] if phones[-1] in VOWELS else [phones.pop()]
                result.append(None)
            stress = int(phoneme.endswith("1"))
        result[-1] = (phones + [phone], stress)
    return result


def _marked_word(kind, value):
    if kind == "phonemes" and value:
        syllables(value)
        return value
    table = {"name": LETTER_NAMES, "sound": LETTER_SOUNDS}.get(kind, {})
    if value.lower() not in table:
        raise ContentError(f"cannot say {{{kind}:{value}}}; write {{name:B}}, {{sound:b}} or {{phonemes:b iy1}}")
    return table[value.lower()]


def words(text):
    matches = list(_TOKEN.finditer(text))
    if not matches or re.search("[{}]", _TOKEN.sub("", text)):
        raise ContentError(f"cannot say '{text}'")
    result = []
    for match, end in zip(matches, [match.start() for match in matches[1:]] + [len(text)]):
        gap = re.search("[.,!?;:]", text[match.end() : end].replace("…", ".").replace("—", ","))
        pause = gap[0] if gap else ""
        if match["kind"]:
            value = match["value"].strip()
            phonemes = _marked_word(match["kind"], value)
            leans_on_vowel = match["kind"] == "sound" and phonemes.endswith(" ah1")
            result.append(Word(match["shown"] or value, phonemes, pause, leans_on_vowel))
        else:
            result.append(Word(match[0], None, pause))
    return result
