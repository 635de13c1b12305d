import shutil
import subprocess

import numpy
from PIL import Image

from fixture import BuildTest


def square(color):
    return f"""
        <svg width="10" height="10"><linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>
        <rect width="10" height="10" fill="url(#paint)"/></svg>"""


class MediaTest(BuildTest):
    def pixel(self, key, x, y):
        with Image.open(self.file(key)) as image:
            return image.convert("RGBA").getpixel((x, y))

    def test_pictures_borrow_from_each_other_and_make_shades(self):
        self.write("art/red.svg", square("red"))
        self.write("art/blue.svg", square("blue"))
        self.write("art/ui/pair.svg", """
            <svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-density="2" data-border="1 2 3 4">
            <use href="art:red" width="20"/><use href="art:blue" height="20" transform="translate(20 0)"/></svg>""")
        self.write("a.yaml", """
            - {picture: shade, art: red, size: 20, silhouette: 5}
            - {picture: rim, art: red, outline: 5}
            """)
        self.build()
        pair = self.assets["ui/pair"]
        self.assertEqual((pair["width"], pair["height"], pair["border"], pair["opaque"]), (80, 40, [2, 4, 6, 8], True))
        self.assertEqual([self.pixel("ui/pair", x, 30) for x in (30, 70)], [(255, 0, 0, 255), (0, 0, 255, 255)])
        self.assertEqual((self.assets["shade"]["width"], self.assets["shade"]["opaque"]), (30, False))
        self.assertEqual(self.pixel("shade", 0, 15), (255, 255, 255, 255))
        self.assertEqual([self.pixel("rim", *place)[3] for place in ((0, 0), (19, 10), (10, 10))], [0, 255, 0])

    def test_a_rebuild_follows_changes_repairs_and_removes(self):
        self.write("art/dot.svg", square("red"))
        self.write("a.yaml", "[{picture: copy, art: dot}, {template: old/one}, {template: same}]")
        self.build()
        stale, untouched = self.file("old/one"), self.file("same").stat().st_mtime_ns
        self.write("art/dot.svg", square("blue"))
        self.write("a.yaml", "[{picture: copy, art: dot}, {template: same}]")
        self.build()
        self.assertEqual(self.pixel("copy", 5, 5), (0, 0, 255, 255))
        self.assertFalse(stale.parent.exists())
        self.assertEqual(self.file("same").stat().st_mtime_ns, untouched)
        self.file("same").write_text("damaged")
        self.build()
        self.assertEqual(self.json("same"), {"name": "same"})

    def test_music_fills_its_bars_and_rings_on_into_its_start(self):
        tune = "music: tune\ntempo: 240\ntracks: [{instrument: vibraphone, notes: %s}]"
        self.write("a.yaml", tune % "r:4 | r:3 C5:1 |")
        self.build()
        self.assertEqual(self.assets["tune"]["length"], 2)
        command = ["ffmpeg", "-v", "error", "-i", self.file("tune"), "-ac", "1", "-f", "f32le", "-"]
        samples = numpy.frombuffer(subprocess.check_output(command), "<f4")
        self.assertAlmostEqual(samples[:500].std() / samples[-500:].std(), 1, delta=0.5)
        self.write("a.yaml", tune % "r:4 | r:2 C5:1 |")
        self.assertIn("a.yaml:1: error: tune: bar 2 does not have 4 beats", self.run_build().stderr)

    def test_clips_are_reproducible_and_a_recording_replaces_one(self):
        self.write("a.yaml", "voices: {voice/a: '{name:A} is for ant.', voice/b: Hello}")
        self.build()
        first = self.file("voice/a").read_bytes()
        shutil.rmtree(self.out)
        recording = self.source / "recordings/voice/b.wav"
        recording.parent.mkdir(parents=True)
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=d=3,adelay=1000", recording], check=True)
        self.build(cache="another cache")
        self.assertEqual(self.file("voice/a").read_bytes(), first)
        self.assertAlmostEqual(self.assets["voice/b"]["length"], 3, delta=0.15)
        recording.rename(recording.with_name("c.wav"))
        self.assertIn("no clip has the key 'voice/c'", self.run_build().stderr)
