"""Turns our SVG, with its `picture:` and `art:` references, into pixels. Runs inside jobs."""

import copy
import functools
import io
import json
import math
import os
import re
import xml.etree.ElementTree as ElementTree

import numpy
from PIL import Image, ImageColor

from . import fonts
from .errors import ContentError, suggest
from .jobs import run_tool

_SVG = "http://www.w3.org/2000/svg"
_XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
_MAX_TEXELS = 4096
_PLACEMENT = ("x", "y", "width", "height", "preserveAspectRatio")

ElementTree.register_namespace("", _SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def _numbers(value):
    if isinstance(value, str):
        value = value.replace(",", " ").replace("px", "").split()
    return [float(number) for number in (value if isinstance(value, list) else [value])]


def _parse(text, name):
    if not re.search(r"<svg\b[^>]*\sxmlns=", text):
        text = text.replace("<svg", f'<svg xmlns="{_SVG}"', 1)
    try:
        root = ElementTree.fromstring(text.strip())
        box = _numbers(root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}")
        width, height = _numbers(f"{root.get('width', box[2])} {root.get('height', box[3])}")
    except ElementTree.ParseError as error:
        raise ContentError(f"{name} is not well-formed: {error}") from None
    except (ValueError, IndexError):
        raise ContentError(f"{name} needs a width and a height in pixels") from None
    root.attrib.update(width=f"{width:g}", height=f"{height:g}", viewBox=" ".join(f"{number:g}" for number in box))
    return root


@functools.cache
def _icon_set(folder):
    return json.loads((folder / "icons.json").read_bytes())


def _icon(name, folder):
    icons = _icon_set(folder)
    alias = icons["aliases"].get(name, {})
    icon = icons["icons"].get(alias.get("parent", name))
    if icon is None:
        raise ContentError(f"the picture set has no '{name}'{suggest(name, icons['icons'])}")
    width, height = icon.get("width", icons["width"]), icon.get("height", icons["height"])
    mirror = f' transform="matrix(-1 0 0 1 {width} 0)"' if alias.get("hFlip") else ""
    return _parse(f'<svg width="{width}" height="{height}"><g{mirror}>{icon["body"]}</g></svg>', name)


def _prefix_ids(root, prefix):
    """Keeps the gradients and clip paths of a borrowed drawing apart from those of its host."""
    for element in root.iter():
        for name, value in element.items():
            if name == "id":
                element.set(name, prefix + value)
            elif name in ("href", _XLINK_HREF) and value.startswith("#"):
                element.set(name, f"#{prefix}{value[1:]}")
            elif "url(" in value:
                element.set(name, re.sub(r"""(url\(['"]?#)""", rf"\g<1>{prefix}", value))


def _embed(use, drawing):
    """Turns the <use> into a group around the drawing. A side that is left out follows from the other."""
    placement = {name: use.attrib.pop(name) for name in _PLACEMENT if name in use.attrib}
    aspect = float(drawing.get("width")) / float(drawing.get("height"))
    if "width" in placement and "height" not in placement:
        placement["height"] = str(_numbers(placement["width"])[0] / aspect)
    elif "height" in placement and "width" not in placement:
        placement["width"] = str(_numbers(placement["height"])[0] * aspect)
    drawing.attrib.update(placement)
    use.tag = f"{{{_SVG}}}g"
    use.append(drawing)


def resolve(text, art, icons, name="the SVG"):
    """Parses a drawing and draws what it borrows into it. `art` holds the texts of our other drawings by key."""
    root = _parse(text, name)
    borrowed = {}
    for use in list(root.iter(f"{{{_SVG}}}use")):
        target = use.get("href") or use.get(_XLINK_HREF) or ""
        scheme, _, key = target.partition(":")
        if scheme not in ("picture", "art"):
            continue
        if target not in borrowed:
            is_icon = scheme == "picture"
            borrowed[target] = _icon(key, icons.folder) if is_icon else resolve(art[key], art, icons, target)
        drawing = copy.deepcopy(borrowed[target])
        _prefix_ids(drawing, f"use{sum(1 for _ in root.iter())}-")
        use.attrib.pop("href", None)
        use.attrib.pop(_XLINK_HREF, None)
        _embed(use, drawing)
    return root


def rasterize(root, width, height, folder):
    """An RGBA image of a resolved drawing. Andika is the only font on offer, so every machine draws the same."""
    if not 0 < min(width, height) <= max(width, height) <= _MAX_TEXELS:
        raise ContentError(f"{width} x {height} texels is not between 1 and {_MAX_TEXELS}")
    root.attrib.setdefault("font-family", "Andika")
    configuration = folder / "fonts.conf"
    configuration.write_text(
        f'<fontconfig><dir>{fonts.FOLDER}</dir><cachedir prefix="xdg">fontconfig</cachedir></fontconfig>'
    )
    environment = {**os.environ, "FONTCONFIG_FILE": str(configuration), "RAYON_NUM_THREADS": "1"}
    png = run_tool("rsvg-convert", "-w", width, "-h", height, stdin=ElementTree.tostring(root), env=environment)
    configuration.unlink()
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _grown(alpha, radius):
    """Spreads coverage by a disc, row by row from the disc's rim to its middle. The array gains `radius` all round."""
    height, width = (side + 2 * radius for side in alpha.shape)
    padded = numpy.pad(alpha, 2 * radius)
    spread = padded[:, radius : radius + width].copy()
    result = numpy.zeros((height, width), alpha.dtype)
    reach = 0
    for rise in range(radius, -1, -1):
        while reach < min(radius, int(math.sqrt((radius + 0.5) ** 2 - rise**2))):
            reach += 1
            for left in (radius - reach, radius + reach):
                numpy.maximum(spread, padded[:, left : left + width], out=spread)
        for top in (radius - rise, radius + rise):
            numpy.maximum(result, spread[top : top + height], out=result)
    return result


def _shape(image, radius, color, is_hollow):
    alpha = numpy.asarray(image.getchannel("A"))
    coverage = _grown(alpha, radius)
    if is_hollow:
        coverage = coverage - numpy.pad(alpha, radius)
    *rgb, opacity = ImageColor.getcolor(color, "RGBA")
    result = Image.new("RGBA", coverage.shape[::-1], tuple(rgb))
    result.putalpha(Image.fromarray((coverage * (opacity / 255)).round().astype(numpy.uint8)))
    return result


def _choice(settings, name, *choices):
    value = str(settings.get(name, choices[0])).lower()
    if value not in choices:
        raise ContentError(f"{name} must be {' or '.join(choices)}, not '{value}'")
    return value


def _vector(settings, name, default, length):
    numbers = _numbers(settings.get(name, default))
    if len(numbers) not in (1, length):
        raise ContentError(f"{name} takes 1 or {length} numbers")
    return numbers * (length // len(numbers))


def render_sprite(folder, text, art, icons, options):
    """Writes sprite.png. The options are a picture document's, and win over the root's data-* attributes."""
    root = resolve(text, art, icons)
    settings = {name.removeprefix("data-"): value for name, value in root.items() if name.startswith("data-")}
    settings.update(options)
    density = float(settings.get("density", 1))
    size = _vector(options, "size", [root.get("width"), root.get("height")], 2)
    if "size" in options or "padding" in options:
        padding = options.get("padding", 0)
        frame = _parse(f'<svg width="{size[0]}" height="{size[1]}"/>', "the frame")
        root.attrib.update(x=str(padding), y=str(padding))
        root.attrib.update(width=str(size[0] - 2 * padding), height=str(size[1] - 2 * padding))
        frame.append(root)
        root = frame
    image = rasterize(root, round(size[0] * density), round(size[1] * density), folder)
    for variant in ("silhouette", "outline"):
        if variant in options:
            radius = 0 if options[variant] is True else round(options[variant] * density)
            image = _shape(image, radius, options.get("color", "white"), is_hollow=variant == "outline")

    is_opaque = image.getchannel("A").getextrema()[0] == 255
    (image.convert("RGB") if is_opaque else image).save(folder / "sprite.png", compress_level=4)
    members = {
        "width": image.width,
        "height": image.height,
        "density": density,
        "pivot": _vector(settings, "pivot", 0.5, 2),
        "border": [round(side * density) for side in _vector(settings, "border", 0, 4)],
        "opaque": is_opaque,
        "filter": _choice(settings, "filter", "linear", "nearest"),
        "wrap": _choice(settings, "wrap", "clamp", "repeat"),
        "mipmaps": _choice(settings, "mipmaps", "true", "false") == "true",
    }
    return {"sprite.png": members}
