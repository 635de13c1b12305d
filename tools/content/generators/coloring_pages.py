"""Makes the pictures of a coloring page from one line drawing.

    coloring-page: coloring/fish        # drawn in coloring/fish.svg

The drawing has black lines and white shapes, each with a `data-color` that suggests how to fill it. From it come
<key>/outline, <key>/regions (a flat colour for each closed area) and <key>/icon, which is half coloured in.
"""

import re

import numpy
from contentbuild import svg
from contentbuild.errors import ContentError
from contentbuild.jobs import depends_on
from PIL import Image

KINDS = ("coloring-page",)

_SIZE = 2048
_INK = (59, 42, 74)
#: Smaller gaps are left where lines meet at a sharp angle, and join a neighbour.
_SMALLEST_AREA = 600


def generate(content, documents):
    for page in documents:
        content.where = page.where()
        page.allow("coloring-page")
        key = page["coloring-page"]
        path = content.folder / f"{key}.svg"
        if not path.is_file():
            raise ContentError(f"there is no drawing {content.name_of(path)}")
        text = path.read_text(encoding="utf-8")
        job = content.job(render_page, **content.pictures.inputs(text))
        content.add_file(f"{key}/outline", "sprite", job, "outline.png")
        content.add_file(f"{key}/regions", "sprite", job, "regions.png")
        content.add({"picture": f"{key}/icon", "svg": _icon(text)})


def _icon(text):
    text = re.sub(r'stroke-width="[^"]*"', 'stroke-width="18"', text).replace('"black"', '"#%02X%02X%02X"' % _INK)
    colored = re.sub(r'fill="white" data-color=', "fill=", text)
    return f"""<svg width="280" height="280" viewBox="0 0 1024 1024" data-sprite="false">
      <clipPath id="done"><path d="M0 0H720L380 1024H0Z"/></clipPath>{text}<g clip-path="url(#done)">{colored}</g>
    </svg>"""


@depends_on(svg)
def render_page(folder, text, art, icons):
    drawing = svg.rasterize(svg.resolve(text, art, icons), _SIZE, _SIZE, folder)
    paper = Image.alpha_composite(Image.new("RGBA", drawing.size, "white"), drawing)
    ink = 255 - numpy.asarray(paper.convert("L"))

    # Both pictures are kept as indices into a palette, a quarter of the bytes to inflate as a page opens: the outline
    # is one ink at 256 strengths, the regions at most 256 flat colours.
    outline = Image.fromarray(ink, "L").convert("P")
    outline.putpalette(list(_INK) * 256)
    outline.save(folder / "outline.png", compress_level=4, transparency=bytes(range(256)))

    areas = spread(label_areas(ink < 128, _SMALLEST_AREA))
    # Odd factors give each of 256 areas its own value in every channel.
    colors = (numpy.arange(256)[:, None] * [37, 101, 173] % 256).astype(numpy.uint8)
    regions = Image.fromarray(areas.astype(numpy.uint8), "L").convert("P")
    regions.putpalette(colors.flatten().tolist())
    regions.save(folder / "regions.png", compress_level=4)

    members = dict(width=_SIZE, height=_SIZE, density=1, pivot=[0.5, 0.5], border=[0] * 4, wrap="clamp", mipmaps=False)
    return {
        "outline.png": {**members, "opaque": False, "filter": "linear"},
        "regions.png": {**members, "opaque": True, "filter": "nearest"},
    }


def label_areas(is_open, smallest):
    """Numbers the connected open areas of at least `smallest` pixels from 1; everything else is 0."""
    starts = is_open & ~numpy.pad(is_open, ((0, 0), (1, 0)))[:, :-1]
    runs = numpy.cumsum(starts).reshape(is_open.shape) * is_open
    parents = list(range(runs.max() + 1))

    def root(run):
        while parents[run] != run:
            parents[run] = parents[parents[run]]
            run = parents[run]
        return run

    # Two runs that touch do so where one of them starts.
    touching = is_open[:-1] & is_open[1:] & (starts[:-1] | starts[1:])
    for upper, lower in zip(runs[:-1][touching].tolist(), runs[1:][touching].tolist()):
        parents[root(lower)] = root(upper)

    areas = numpy.array([root(run) for run in range(len(parents))])[runs]
    is_kept = numpy.bincount(areas.ravel()) >= smallest
    is_kept[0] = False
    if not 0 < is_kept.sum() < 256:
        raise ContentError(f"a page needs from 1 to 255 areas, not {is_kept.sum()}")
    return (numpy.cumsum(is_kept) * is_kept).astype(numpy.uint8)[areas]


def spread(areas):
    """Grows the areas under the lines until they meet, so that paint leaves no pale fringe."""
    areas = numpy.pad(areas, 1)
    rows, columns = (axis + 1 for axis in numpy.nonzero(areas[1:-1, 1:-1] == 0))
    while len(rows):
        beside = [areas[rows + dy, columns + dx] for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0))]
        areas[rows, columns] = reached = numpy.maximum.reduce(beside)
        rows, columns = rows[reached == 0], columns[reached == 0]
    return areas[1:-1, 1:-1]
