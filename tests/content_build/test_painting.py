import sys
import unittest

import numpy
from fixture import TOOLS

sys.path.insert(0, str(TOOLS))

from contentbuild.errors import ContentError
from generators import coloring_pages, dot_pictures


class PaintingTest(unittest.TestCase):
    def test_areas_join_round_corners_and_take_over_lines_and_specks(self):
        drawing = [
            "..#...#..#.",
            "..#...#..##",
            "..#####....",
            "...........",
        ]
        is_open = numpy.array([[mark == "." for mark in row] for row in drawing])
        areas = coloring_pages.spread(coloring_pages.label_areas(is_open, smallest=2))
        outer, inner = areas[0, 0], areas[0, 4]
        self.assertEqual(set(areas.ravel()), {1, 2})
        self.assertNotEqual(outer, inner)
        self.assertEqual([areas[0, 7], areas[0, 10]], [outer, outer])

    def test_dots_keep_corners_and_never_double(self):
        triangle, stroke = dot_pictures.lines_of("M0 0L176 0L176 -88L0 0Z M0 100Q44 100 88 100")
        self.assertEqual(triangle, {"points": [[0, 0], [88, 0], [176, 0], [176, 88], [88, 44]], "closed": True})
        self.assertEqual(stroke, {"points": [[0, -100], [88, -100]], "closed": False})
        for path in ("M0 0H20", "L1 1", "M0 0L5"):
            self.assertRaises(ContentError, dot_pictures.lines_of, path)
