import sys
import types

from fixture import TOOLS, BuildTest

sys.path.insert(0, str(TOOLS))

from contentbuild import audio
from contentbuild.content import Content
from contentbuild.jobs import JobRunner


def measure(folder, speech):
    samples = audio.decode(speech.folder / "clip.ogg", 16000)
    return {"levels": audio.loudness(samples, 16000).tolist()}


class GeneratorsTest(BuildTest):
    def test_word_timings_match_the_shown_words_and_the_sound(self):
        self.write("a.yaml", """story: '"Pimble''s {name:W}, 21 yo-yos!" Don’t… go'""")
        jobs = []

        def generate(content, documents):
            speech = content.voice("story", documents[0]["story"])
            jobs.extend([speech, content.job(measure, speech=speech)])

        generator = types.SimpleNamespace(KINDS=("story",), generate=generate, __file__="story.py")
        Content(self.source, JobRunner(self.folder / "cache", 2), [generator]).build()
        words, levels = jobs[0].info["words"], jobs[1].info["levels"]
        self.assertEqual([word["text"] for word in words], ["Pimble's", "W", "21", "yo-yos", "Don’t", "go"])
        times = [time for word in words for time in (word["start"], word["end"])]
        self.assertEqual(times, sorted(times))
        self.assertLess(times[0], 0.1)
        self.assertAlmostEqual(times[-1], jobs[0].info["length"], delta=0.15)
        for word in words:
            self.assertGreater(max(levels[int(word["start"] * 100) : int(word["end"] * 100)]), 0.05, word)
        pause = (words[3]["end"] + words[4]["start"]) / 2
        self.assertLess(levels[int(pause * 100)], 0.02)
