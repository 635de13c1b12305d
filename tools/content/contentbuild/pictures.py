"""Sprites: the SVG files under art/ and the picture documents."""

import re
from collections import namedtuple

from . import icon_set, svg
from .errors import ContentError, located, suggest

_REFERENCE = re.compile(r"""href\s*=\s*["'](art|picture):([^"']*)""")
_COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)
_SOURCES = ("icon", "art", "svg")
_OPTIONS = "size padding density pivot border filter wrap mipmaps silhouette outline color".split()
_ICON_SIZE = 256

#: `text` is SVG, unless the drawing is the one that `original` names, with other options.
_Drawing = namedtuple("_Drawing", "text original options labels where")


def _framed(target, size, padding):
    width, height = size if isinstance(size, list) else (size, size)
    box = f'x="{padding}" y="{padding}" width="{width - 2 * padding}" height="{height - 2 * padding}"'
    return f'<svg width="{width}" height="{height}"><use href="{target}" {box}/></svg>'


class Pictures:
    """Knows every drawing by key, so that each can borrow from any other."""

    def __init__(self, content):
        self._content = content
        self._drawings = {}
        self._icons = content.job(icon_set.fetch_icons, on_demand=True)

    def add_art(self, folder):
        for path in sorted(folder.rglob("*.svg")):
            key = path.relative_to(folder).as_posix().removesuffix(".svg")
            text = path.read_text(encoding="utf-8", errors="replace")
            self._drawings[key] = _Drawing(text, None, {}, None, self._content.name_of(path))

    def add_picture(self, document):
        document.allow("picture", "labels", *_SOURCES, *_OPTIONS)
        sources = [name for name in _SOURCES if name in document]
        if len(sources) != 1:
            raise ContentError("a picture needs one of 'icon', 'art' and 'svg'")
        options = {name: document[name] for name in _OPTIONS if name in document}
        source, value = sources[0], str(document.need(sources[0]))
        if source == "icon" and value.startswith("art:"):
            source, value = "art", value.removeprefix("art:")
        elif source == "icon":
            target = "picture:" + value.removeprefix("picture:")
            value = _framed(target, options.pop("size", _ICON_SIZE), options.pop("padding", 0))
        text, original = (None, value) if source == "art" else (value, None)
        drawing = _Drawing(text, original, options, document.get("labels"), document.where())
        first = self._drawings.setdefault(document["picture"], drawing)
        if first._replace(where=None) != drawing._replace(where=None):
            raise ContentError(f"'{document['picture']}' is defined differently at {first.where}")

    def text(self, key, users=()):
        """The SVG of a drawing, at its own size."""
        if key not in self._drawings:
            raise ContentError(f"unknown art '{key}'{suggest(key, self._drawings)}")
        if key in users:
            raise ContentError(f"art '{key}' is drawn from itself")
        drawing = self._drawings[key]
        if drawing.text is not None:
            return drawing.text
        text = self.text(drawing.original, (*users, key))
        if "size" not in drawing.options:
            return text
        return _framed(f"art:{drawing.original}", drawing.options["size"], drawing.options.get("padding", 0))

    def inputs(self, text):
        """The job arguments `text`, `art` and `icons` that `svg.resolve` needs for this SVG."""
        inputs = {"text": text, "art": {}, "icons": None}
        self._gather(text, inputs, ())
        return inputs

    def render(self, text, **options):
        """A job that draws this SVG as `sprite.png`, with a picture document's options, without making it an asset."""
        return self._content.job(svg.render_sprite, **self.inputs(text), options=options)

    def finish(self):
        for key, drawing in self._drawings.items():
            if 'data-sprite="false"' in (drawing.text or ""):
                continue
            self._content.where = drawing.where
            try:
                job = self.render(drawing.text or self.text(drawing.original, (key,)), **drawing.options)
            except ContentError as error:
                raise located(error, drawing.where, key) from None
            self._content.add_file(key, "sprite", job, "sprite.png", labels=drawing.labels)

    def _gather(self, text, inputs, users):
        for scheme, key in _REFERENCE.findall(_COMMENT.sub("", text)):
            if scheme == "picture":
                inputs["icons"] = self._icons
            elif key in users or key not in inputs["art"]:
                inputs["art"][key] = self.text(key, users)
                self._gather(inputs["art"][key], inputs, (*users, key))
