import sys
import unittest

import numpy
from fixture import TOOLS

sys.path.insert(0, str(TOOLS))

from contentbuild.errors import ContentError
from generators import tracing


class StrokesTest(unittest.TestCase):
    def test_a_circle_is_round_and_runs_the_way_of_its_angles(self):
        dots = tracing.guide_dots(tracing.parse("A 0 0 350 350 90 450"))
        numpy.testing.assert_allclose(numpy.linalg.norm(dots, axis=1), 350, atol=1)
        self.assertLess(dots[0][0], 0)

    def test_a_corner_and_the_end_have_a_dot(self):
        dots = tracing.guide_dots(tracing.parse("M 0 200 L 0 0 L 130 0"))
        numpy.testing.assert_allclose(dots, [[0, 100], [0, 0], [65, 0], [130, 0]], atol=0.01)

    def test_a_bad_stroke_is_refused(self):
        for text in ["", "L 0 0", "M 0 0 L 1", "M 0 0 Q 1 1", "M 0 0 M 1 1"]:
            with self.subTest(text), self.assertRaises(ContentError):
                tracing.parse(text)
