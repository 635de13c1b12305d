"""Reads a story aloud: one recording for all its pages, and a phrase asset with one timing for each word.

    narration: books/pip-moon/narration      # the phrase asset's key
    pages: [The first page., The second.]

Each page is also the clip voice/<key>/<number>, so a recording can replace the synthetic voice page by page.
"""

import numpy
from contentbuild import audio, phonetics
from contentbuild.errors import ContentError
from contentbuild.jobs import depends_on

KINDS = ("narration",)

_RATE = 32000
#: The silence after a page, and the part of it that still belongs to the page: a breath before the next one is read.
_GAP, _BREATH = 0.8, 0.5


def generate(content, documents):
    stories = []
    for story in documents:
        content.where = story.where()
        story.allow("narration", "pages")
        key, texts = story["narration"], story.need("pages")
        pages = [content.voice(f"voice/{key}/{number}", text) for number, text in enumerate(texts, 1)]
        content.add_file(f"voice/{key}/whole", "clip", content.job(join, pages=pages), audio.CLIP_FILE)
        stories.append((story, key, texts, pages))

    for story, key, texts, pages in stories:
        content.where = story.where()
        timings, offset = [], 0
        for text, page in zip(texts, pages):
            timings += _timings(text, page.info["words"], offset)
            offset += page.info["length"] + _GAP
        phrase = {"Clip": f"voice/{key}/whole", "Text": "\n".join(texts), "Timings": timings}
        content.add({"asset": key, "type": "PhraseAsset", **phrase})


def _timings(text, spoken, offset):
    if "<" in text:
        raise ContentError(f"a narrated text cannot hold tags: '{text}'")
    shown = phonetics.WORD.findall(text)
    if len(shown) != len(spoken):
        raise ContentError(f"'{text}' shows {len(shown)} words, but {len(spoken)} are spoken")
    return [
        {
            "StartPosition": round(offset + word["start"], 3),
            "EndPosition": round(offset + word["end"] + (_BREATH if word is spoken[-1] else 0), 3),
            "Text": word["text"],
            "IsEndTiming": word is spoken[-1],
        }
        for word in spoken
    ]


@depends_on(audio)
def join(folder, pages):
    parts = []
    for page in pages:
        samples = audio.decode(page.folder / audio.CLIP_FILE, _RATE)
        parts.append(numpy.pad(samples, (0, round((page.info["length"] + _GAP) * _RATE) - len(samples))))
    return audio.write_clip(folder, numpy.concatenate(parts), _RATE, quality=5)
