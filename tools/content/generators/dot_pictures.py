"""Sets dots along a drawing, for glow coloring.

    dot-picture: glow/pictures/kite      # the template's key
    path: M0 -400L280 -100L0 300L-280 -100Z
    color: Red

The path is SVG with the commands M, L, Q, C and Z, in pixels from the middle of the screen. The template is the
fragment `dot-picture`, given the colour and the `lines` of points, with y up.
"""

import math
import re

import numpy
from contentbuild.errors import ContentError

KINDS = ("dot-picture",)

_SPACING = 88
_POINTS_OF = {"M": 1, "L": 1, "Q": 2, "C": 3, "Z": 0}


def generate(content, documents):
    for picture in documents:
        content.where = picture.where()
        picture.allow("dot-picture", "path", "color")
        parameters = {"lines": lines_of(picture.need("path")), "color": picture.need("color")}
        content.add({"template": picture["dot-picture"], "use": "dot-picture", "with": parameters})


def lines_of(path):
    """A line for each M. Every segment ends in a dot, so corners stay sharp."""
    lines = []
    for command, numbers in re.findall(r"([A-Za-z])([^A-Za-z]*)", path):
        values = [float(number) for number in re.findall(r"-?[\d.]+", numbers)]
        if len(values) != 2 * _POINTS_OF.get(command, -1) or (command != "M" and not lines):
            raise ContentError(f"a dot picture cannot follow '{command}{numbers}'")
        points = [complex(x, -y) for x, y in zip(values[::2], values[1::2])]
        if command == "M":
            lines.append({"points": points, "closed": False})
            continue
        line = lines[-1]
        line["points"] += _along([line["points"][-1], *(points or line["points"][:1])])
        if command == "Z":
            line["points"].pop()
            line["closed"] = True
    return [{**line, "points": [[round(dot.real), round(dot.imag)] for dot in line["points"]]} for line in lines]


def _along(controls):
    """Evenly spaced points of a Bezier curve, without its first."""
    t, degree = numpy.linspace(0, 1, 100), len(controls) - 1
    curve = sum(math.comb(degree, i) * t**i * (1 - t) ** (degree - i) * point for i, point in enumerate(controls))
    travelled = numpy.concatenate([[0], numpy.cumsum(abs(numpy.diff(curve)))])
    count = max(1, round(travelled[-1] / _SPACING)) if travelled[-1] > 1 else 0
    return numpy.interp(numpy.linspace(0, travelled[-1], count + 1)[1:], travelled, curve).tolist()
