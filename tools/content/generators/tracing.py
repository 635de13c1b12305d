"""Makes all that depends on a traced letter's shape from its strokes, which content/tables/strokes.yaml explains.

    tracing: capital-a       # the pictures tracing/<this>/outline and /region, and the template tracing/<this>
    strokes: [M 0 100 L 0 0]
    small: false             # whether the midline is the top of its body
    page: [1040, 960]        # in pixels, as is `band`, the letter's thickness
    band: 108
    look: {frame: "#FEAB16", sheet: "#D3EEFD", rim: "#2299DB"}
    root: trace-letter       # the template's fragment, which gets `strokes` (in world units) and `word`
    word: apple

The drawing tracing/<this>/icon is the dotted letter, on 280 x 280.
"""

import math
import re

import numpy
from contentbuild.errors import ContentError

KINDS = ("tracing",)

_PIXELS_PER_UNIT = 108
_ARGUMENTS = {"M": 2, "L": 2, "C": 6, "A": 6}
#: A cubic stays within a pixel of an arc of up to this many degrees.
_LONGEST_ARC = 125
#: Pixels for each unit of the table, at most; it keeps a letter of the midline's height smaller than its capital.
_LARGEST_SCALE = 9.4
_MARGIN, _RIM, _DOT_SPACING = 72, 9, 84


def generate(content, documents):
    for letter in documents:
        content.where = letter.where()
        letter.allow("tracing", "strokes", "small", "page", "band", "look", "root", "word")
        key, page, band = f"tracing/{letter['tracing']}", letter.need("page"), letter.need("band")
        strokes = [parse(text) for text in letter.need("strokes")]
        room = numpy.array(page) - band - 2 * _MARGIN
        centre, scale = _fit(strokes, room, _LARGEST_SCALE)
        placed = [(stroke - centre) * scale for stroke in strokes]

        # The letter fits between the lines, except that a capital's bars lie on the midline.
        lines = [(0, -band / 2, False), (50, band / 2 if letter.get("small") else 0, True), (100, band / 2, False)]
        rules = [((height - centre[1]) * scale + offset, dashed) for height, offset, dashed in lines]
        content.add({"picture": f"{key}/outline", "svg": _outline(placed, page, band, rules, letter.need("look"))})
        region = _region(placed, page, band)
        content.add({"picture": f"{key}/region", "svg": region, "filter": "nearest", "mipmaps": False})
        content.add({"picture": f"{key}/icon", "svg": _icon(strokes, letter["look"]["rim"])})

        word = letter.need("word")
        shapes = [{"points": _in_world(stroke), "dots": _in_world(guide_dots(stroke))} for stroke in placed]
        content.add({"template": key, "use": letter.need("root"), "with": {"strokes": shapes, "word": word}})


def parse(text):
    """A stroke's control points: its start, and three more for each cubic. A dot is a cubic of no length."""
    points = []

    def line_to(end):
        if not points:
            points.append(end)
        elif math.dist(points[-1], end) > 0.01:
            start = points[-1]
            points.extend(start + (end - start) * step / 3 for step in (1, 2, 3))

    commands = re.findall(r"([A-Za-z])([^A-Za-z]*)", text)
    if not commands or commands[0][0] not in "MA":
        raise ContentError(f"the stroke '{text}' must start with M or A")
    for command, arguments in commands:
        numbers = re.findall(r"-?\d+(?:\.\d+)?", arguments)
        if len(numbers) != _ARGUMENTS.get(command) or (command == "M" and points):
            raise ContentError(f"the stroke '{text}' has a bad step '{command}{arguments.rstrip()}'")
        pairs = numpy.array(numbers, dtype=float).reshape(-1, 2)
        if command == "C":
            points.extend(pairs)
        elif command == "A":
            arc = _arc(*pairs)
            line_to(arc[0])
            points.extend(arc[1:])
        else:
            line_to(pairs[0])
    return numpy.array(points if len(points) > 1 else points * 4)


def guide_dots(stroke):
    """Evenly spaced after the start, with one on every corner and one at the end."""
    runs = []
    for cubic in _cubics(stroke):
        samples = _sample(cubic)
        if runs and not _is_corner(runs[-1][-1] - runs[-1][-2], samples[1] - samples[0]):
            runs[-1] = numpy.concatenate([runs[-1], samples[1:]])
        else:
            runs.append(samples)
    dots = []
    for run in runs:
        along = numpy.concatenate([[0], numpy.cumsum(numpy.linalg.norm(numpy.diff(run, axis=0), axis=1))])
        places = numpy.linspace(0, along[-1], max(1, round(along[-1] / _DOT_SPACING)) + 1)[1:]
        dots += [[numpy.interp(place, along, run[:, axis]) for axis in (0, 1)] for place in places]
    return numpy.array(dots)


def _arc(centre, radii, degrees):
    count = max(1, math.ceil(abs(degrees[1] - degrees[0]) / _LONGEST_ARC))
    angles = numpy.radians(numpy.linspace(*degrees, count + 1))
    reach = 4 / 3 * math.tan((angles[1] - angles[0]) / 4)
    places = [centre + radii * (math.cos(angle), math.sin(angle)) for angle in angles]
    handles = [reach * radii * (-math.sin(angle), math.cos(angle)) for angle in angles]
    points = places[:1]
    for end in range(1, count + 1):
        points += [places[end - 1] + handles[end - 1], places[end] - handles[end], places[end]]
    return points


def _cubics(stroke):
    return [stroke[start : start + 4] for start in range(0, len(stroke) - 1, 3)]


def _sample(cubic):
    t = numpy.linspace(0, 1, 49)[:, None]
    return sum(math.comb(3, i) * t**i * (1 - t) ** (3 - i) * point for i, point in enumerate(cubic))


def _is_corner(before, after):
    return numpy.dot(before, after) < 0.8 * numpy.linalg.norm(before) * numpy.linalg.norm(after)


def _fit(strokes, room, largest):
    """The letter's centre, and the scale at which it fills the room."""
    samples = numpy.concatenate([_sample(cubic) for stroke in strokes for cubic in _cubics(stroke)])
    low, high = samples.min(axis=0), samples.max(axis=0)
    return (low + high) / 2, min(largest, *(room / numpy.maximum(high - low, 1)))


def _in_world(pixels):
    return numpy.round(pixels / _PIXELS_PER_UNIT, 3).tolist()


def _band(strokes, color, width):
    def pairs(points):
        return " ".join(f"{x:.1f} {-y:.1f}" for x, y in points)

    # The tiny last step gives a dot its round caps.
    path = "".join(f"M{pairs(stroke[:1])}C{pairs(stroke[1:])}h0.01" for stroke in strokes)
    return (
        f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def _box(size):
    width, height = size
    return f'x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}"'


def _centred(size, body, attributes=""):
    origin = f"translate({size[0] / 2} {size[1] / 2})"
    return f'<svg width="{size[0]}" height="{size[1]}" {attributes}><g transform="{origin}">{body}</g></svg>'


def _outline(strokes, page, band, rules, look):
    """A ruled sheet with the letter cut out of it."""
    ruling = "".join(
        f'<path d="M{40 - page[0] / 2} {-y:.1f}h{page[0] - 80}" stroke="{look["rim"]}" stroke-width="5" opacity="0.4" '
        f'stroke-linecap="round" stroke-dasharray="{"24 22" if dashed else "none"}"/>'
        for y, dashed in rules
        if abs(y) < page[1] / 2 - 30
    )
    hole = f'<rect {_box(page)} fill="#FFFFFF"/>{_band(strokes, "#000000", band)}'
    sheet = f'<rect {_box(page)} fill="{look["frame"]}"/><rect {_box(page)} rx="44" fill="{look["sheet"]}"/>'
    rim = _band(strokes, look["rim"], band + 2 * _RIM)
    return _centred(page, f'<mask id="hole">{hole}</mask><g mask="url(#hole)">{sheet}{ruling}{rim}</g>')


def _region(strokes, page, band):
    """The letter's area reaches under its rim, which hides the steps of its edge."""
    body = f'<rect {_box(page)} fill="#000000"/>{_band(strokes, "#FFFFFF", band + _RIM)}'
    return _centred(page, body, 'shape-rendering="crispEdges"')


def _icon(strokes, color):
    centre, scale = _fit(strokes, numpy.array([190, 190]), 2.7)
    placed = [(stroke - centre) * scale for stroke in strokes]
    dots = numpy.concatenate([guide_dots(stroke * 3.4) / 3.4 for stroke in placed])
    body = _band(placed, "#FFFFFF", 54) + _band(placed, color, 38)
    body += "".join(f'<circle cx="{x:.1f}" cy="{-y:.1f}" r="5" fill="#FFFFFF"/>' for x, y in _apart(dots, 15))
    x, y = placed[0][0]
    body += f'<circle cx="{x:.1f}" cy="{-y:.1f}" r="11" fill="#FFFFFF"/>'
    return _centred((280, 280), body, 'data-sprite="false"')


def _apart(points, distance):
    kept = []
    for point in points:
        if all(math.dist(point, other) >= distance for other in kept):
            kept.append(point)
    return kept
