"""Voice documents, and the recordings that replace them."""

import functools

from . import audio, phonetics, synthesis
from .errors import ContentError, suggest

_SPEED = 0.88
_RECORDING_TYPES = (".wav", ".ogg", ".flac")


@functools.cache
def _recordings(content):
    folder = content.folder / "recordings"
    paths = [path for path in sorted(folder.rglob("*")) if path.suffix in _RECORDING_TYPES]
    return {path.relative_to(folder).with_suffix("").as_posix(): path for path in paths}


def add_clip(content, key, text, speed=1, labels=None):
    if text is None or isinstance(text, (dict, list)):
        raise ContentError(f"{key} needs a text; quote one that starts with '{{'")
    phonetics.words(str(text))
    job = content.job(synthesis.speak, text=str(text), speed=round(_SPEED * speed, 3))
    recording = _recordings(content).get(key)
    if recording:
        marks = recording.with_suffix(".txt")
        marks = marks if marks.exists() else None
        job = content.job(synthesis.prepare_recording, recording=recording, marks=marks, synthetic=job)
        job.where = content.name_of(recording)
    content.add_file(key, "clip", job, audio.CLIP_FILE, labels=labels)
    return job


def add_voice(content, document):
    document.allow("voice", "text", "phonemes", "speed", "labels")
    text = f"{{phonemes:{document['phonemes']}}}" if "phonemes" in document else document.need("text")
    add_clip(content, document["voice"], text, document.get("speed", 1), document.get("labels"))


def add_voices(content, document):
    document.allow("voices", "speed", "labels")
    voices = document["voices"]
    for key, text in voices.items():
        content.where = voices.where(key)
        add_clip(content, key, text, document.get("speed", 1), document.get("labels"))


def check_recordings(content, keys):
    """A recording under a misspelt key would silently never be heard."""
    for key, path in _recordings(content).items():
        if key not in keys:
            raise ContentError(f"no clip has the key '{key}'{suggest(key, keys)}", content.name_of(path))
