"""Videos: pictures that pop up on a backdrop, each with its spoken clip, over music.

A `film` document has a `backdrop` (art), `music` (a clip) and `shots`. A shot is a list of cues, which follow one
another and leave the screen together. A cue has `say` (a clip) and `show`, a list of pictures: each has `at`, its centre
in pixels from the top left, and either `art` and `size` or `svg`. A `brief` picture leaves when the next cue comes.
"""

import functools
import math
import subprocess

import numpy
from contentbuild import audio
from contentbuild.errors import ContentError
from PIL import Image

KINDS = ("film",)

WIDTH, HEIGHT = 1280, 720
FRAMES_PER_SECOND = 24
RATE = 44100
MUSIC_VOLUME = 0.7

# In seconds.
LEAD_IN = 0.5
AFTER_CUE = 0.2
AFTER_SHOT = 0.8
POP_IN = 0.35
POP_OUT = 0.15
FADE_OUT = 1.5


def generate(content, documents):
    for film in documents:
        content.where = film.where()
        film.allow("film", "backdrop", "music", "shots")
        # Backdrops are 2400 x 1440; the film shows the part that a 16:9 screen does.
        backdrop = (
            f'<svg width="{WIDTH}" height="{HEIGHT}" viewBox="240 180 1920 1080">'
            f'<use href="art:{film.need("backdrop")}"/></svg>'
        )
        job = content.job(
            render_film,
            backdrop=content.pictures.render(backdrop),
            music=content.clip(film.need("music")),
            shots=[[_cue(content, cue) for cue in shot] for shot in film.need("shots")],
        )
        content.add_file(film["film"], "video", job, "film.mp4")


def _cue(content, cue):
    cue.allow("say", "show")
    return {"clip": content.clip(cue.need("say")), "show": [_picture(content, shown) for shown in cue.get("show", [])]}


def _picture(content, shown):
    shown.allow("at", "art", "size", "svg", "brief")
    svg = shown.get("svg")
    if svg is None:
        box = f'width="{shown.need("size")}" height="{shown["size"]}"'
        svg = f'<svg {box}><use href="art:{shown.need("art")}" {box}/></svg>'
    return {"sprite": content.pictures.render(svg), "at": shown.need("at"), "brief": shown.get("brief", False)}


class _Actor:
    """A picture on its way: it pops in with a bounce, bobs, and shrinks away."""

    def __init__(self, shown, start, end):
        self.picture = _open_sprite(shown["sprite"].folder)
        self.x, self.y = shown["at"]
        self.start, self.end = start, end

    def draw(self, frame, time):
        remaining = 1 - min((time - self.start) / POP_IN, 1)
        scale = (1 - 2.7 * remaining**3 + 1.7 * remaining**2) * min((self.end - time) / POP_OUT, 1)
        size = [round(side * scale) for side in self.picture.size]
        if min(size) < 1:
            return
        picture = self.picture.resize(size, Image.Resampling.BILINEAR)
        bob = 5 * math.sin(3 * time + self.x / 200)
        frame.paste(picture, (round(self.x - size[0] / 2), round(self.y + bob - size[1] / 2)), picture)


@functools.cache
def _open_sprite(folder):
    return Image.open(next(folder.glob("sprite.*"))).convert("RGBA")


def _schedule(shots):
    """Returns the actors, each clip with its time, and the length."""
    actors, clips, time = [], [], LEAD_IN
    for shot in shots:
        starts = []
        for cue in shot:
            starts.append(time)
            clips.append((time, cue["clip"].folder))
            time += cue["clip"].info["length"] + AFTER_CUE
        time += AFTER_SHOT + (FADE_OUT if shot is shots[-1] else 0)
        for cue, start, next_start in zip(shot, starts, [*starts[1:], time]):
            actors += [_Actor(shown, start, next_start if shown["brief"] else time) for shown in cue["show"]]
    return actors, clips, time


def _mix(clips, music, length):
    decode = functools.cache(lambda folder: audio.decode(folder / audio.CLIP_FILE, RATE))
    count = round(length * RATE)
    mix = numpy.resize(decode(music.folder), count) * MUSIC_VOLUME
    mix *= numpy.minimum(numpy.arange(count, 0, -1) / (FADE_OUT * RATE), 1)
    for time, folder in clips:
        first, speech = round(time * RATE), decode(folder)
        mix[first : first + len(speech)] += speech
    return numpy.clip(mix, -1, 1).astype("<f4")


def render_film(folder, backdrop, music, shots):
    actors, clips, length = _schedule(shots)
    sound = folder / "sound.raw"
    _mix(clips, music, length).tofile(sound)
    background = _open_sprite(backdrop.folder).convert("RGB")

    command = (
        f"ffmpeg -v error -f rawvideo -pix_fmt rgb24 -s {WIDTH}x{HEIGHT} -r {FRAMES_PER_SECOND} -i - "
        f"-f f32le -ar {RATE} -ac 1 -i {sound.name} "
        f"-c:v libx264 -preset veryfast -tune fastdecode -crf 22 -g {FRAMES_PER_SECOND} -pix_fmt yuv420p -threads 2 "
        "-colorspace smpte170m -c:a aac -b:a 96k -fflags +bitexact -movflags +faststart film.mp4"
    )
    with subprocess.Popen(command.split(), stdin=subprocess.PIPE, cwd=folder) as encoder:
        for index in range(round(length * FRAMES_PER_SECOND)):
            time, frame = index / FRAMES_PER_SECOND, background.copy()
            for actor in actors:
                if actor.start <= time < actor.end:
                    actor.draw(frame, time)
            encoder.stdin.write(frame.tobytes())
    if encoder.returncode:
        raise ContentError("ffmpeg could not encode the film")
    sound.unlink()
    return {"film.mp4": {"length": round(length, 3)}}
