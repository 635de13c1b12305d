"""The build itself, and the interface that generators see."""

import json
from collections import namedtuple
from pathlib import Path

from . import documents, fonts, sounds, source, speech
from .errors import ContentError, located, suggest
from .expand import Expander
from .output import Entry, data_entry
from .pictures import Pictures
from .source import Map

_Asset = namedtuple("_Asset", "members file data job where")


def _as_maps(value, where):
    if isinstance(value, dict) and not isinstance(value, Map):
        return Map(((key, _as_maps(member, where)) for key, member in value.items()), where)
    return [_as_maps(item, where) for item in value] if isinstance(value, (list, tuple)) else value


class Content:
    """Hands every document to the handler of its kind, and collects the assets that they add."""

    def __init__(self, folder, runner, generators):
        self.folder = folder
        #: The place of the document being handled, which is blamed for the faults of whatever is added meanwhile.
        self.where = None
        self._runner = runner
        self._expander = Expander()
        self._assets = {}
        self._generators = generators
        self.pictures = Pictures(self)
        self._configurations = documents.Configurations(self)
        self._translations = documents.Translations(self)
        self._handlers = {
            "asset": self._configurations.add_asset,
            "extend": self._configurations.add_extension,
            "scene": lambda document: documents.add_scene(self, document),
            "template": lambda document: documents.add_template(self, document),
            "terms": self._translations.add_terms,
            "picture": self.pictures.add_picture,
            "voice": lambda document: speech.add_voice(self, document),
            "voices": lambda document: speech.add_voices(self, document),
            "sound": lambda document: sounds.add_sound(self, document),
            "music": lambda document: sounds.add_sound(self, document),
        }

    # For generators.

    def rows(self, table):
        return self.table(table)["rows"]

    def table(self, name):
        """A whole table: its `rows` and whatever other members it has."""
        return self._expander.table(name)

    def add(self, document):
        """Adds a document, given as plain values, as if it stood in a file: it may `use` fragments, for one."""
        for expanded in self._expander.expand([_as_maps(document, self.where)], {}):
            self._handle(expanded)

    def job(self, function, *, on_demand=False, **arguments):
        """Asks for `function(folder, **arguments)`, which fills the folder and returns a mapping: the job's `info`.

        It runs in another process, and only if its module or its arguments changed. Arguments are JSON values, paths
        (the file's content counts) or other jobs (they arrive finished, with `folder` and `info`).
        """
        return self._runner.add(function, arguments, self.where, on_demand)

    def add_file(self, key, kind, job, file, **members):
        """Makes a job's file an asset. The manifest gets `members`, and what the job's info holds under `file`."""
        job.subject = job.subject or key
        self._add(key, _Asset({"kind": kind, **members}, file, None, job, self.where))

    def add_json(self, key, kind, value, **members):
        try:
            data = json.dumps(value, ensure_ascii=False, allow_nan=False, separators=(",", ":")).encode()
        except (TypeError, ValueError) as error:
            raise ContentError(f"{key}: {error}", self.where) from None
        self._add(key, _Asset({"kind": kind, **members}, ".json", data, None, self.where))

    def add_entry(self, key, kind, **members):
        """Adds an asset that has no file of its own, such as a part of an atlas."""
        self._add(key, _Asset({"kind": kind, **members}, None, None, None, self.where))

    def clip(self, key):
        """The job behind a clip that a document or an earlier generator added; its file is `clip.ogg`."""
        asset = self._assets.get(key)
        if asset is None or asset.members["kind"] != "clip":
            raise ContentError(f"unknown clip '{key}'{suggest(key, self._assets)}")
        return asset.job

    def voice(self, key, text):
        """Adds a spoken clip. Its job's info has `length` and `words`, a list of {text, start, end}."""
        return speech.add_clip(self, key, text)

    def name_of(self, path):
        """A source file as messages name it."""
        return str(path.relative_to(self.folder.parent))

    # The build.

    def build(self):
        """Returns the output's entries by key."""
        claimed = {kind: [] for generator in self._generators for kind in getattr(generator, "KINDS", ())}
        self._handlers.update({kind: waiting.append for kind, waiting in claimed.items()})
        self.pictures.add_art(self.folder / "art")
        fonts.add_fonts(self)
        for document in self._expander.expand(self._read_documents(), {}):
            self._handle(document)
        for generator in self._generators:
            own = [document for kind in getattr(generator, "KINDS", ()) for document in claimed[kind]]
            self.where = f"tools/content/generators/{Path(generator.__file__).name}"
            if hasattr(generator, "KINDS") and not own:
                continue
            try:
                generator.generate(self, own)
            except ContentError as error:
                raise located(error, self.where) from None
        self.pictures.finish()
        self._configurations.finish()
        self._translations.finish()
        speech.check_recordings(self, self._assets)
        self._runner.finish()
        return {key: self._entry(key, asset) for key, asset in self._assets.items()}

    def _read_documents(self):
        others = []
        for path in sorted(self.folder.rglob("*.yaml")):
            try:
                text = path.read_text(encoding="utf-8")
            except (OSError, UnicodeError) as error:
                raise located(error, self.name_of(path)) from None
            for document in source.parse(text, self.name_of(path)):
                first = next(iter(document), None)
                if first == "fragment":
                    self._expander.add_fragment(document)
                elif first == "table":
                    self._expander.add_table(document)
                else:
                    others.append(document)
        return others

    def _handle(self, document):
        if not isinstance(document, dict):
            raise ContentError(f"a document must be a mapping, not {document!r}", self.where)
        document = _as_maps(document, self.where)
        # A configuration asset's fields are free to be called `scene` or `picture`.
        kind = next((key for key in ("asset", "extend", *document) if key in document and key in self._handlers), None)
        if kind is None:
            raise ContentError(f"a document starts with one of: {', '.join(self._handlers)}", document.where())
        outer, self.where = self.where, document.where()
        try:
            self._handlers[kind](document)
        except (ContentError, AttributeError, TypeError, ValueError) as error:
            raise located(error, self.where) from None
        self.where = outer

    def _add(self, key, asset):
        if not isinstance(key, str) or any(part in ("", ".", "..") for part in key.split("/")):
            raise ContentError(f"{key!r} cannot be a key", asset.where)
        asset.members["labels"] = asset.members.get("labels") or []
        first = self._assets.setdefault(key, asset)
        if first._replace(where=None) != asset._replace(where=None):
            raise ContentError(f"'{key}' is defined differently at {first.where}", asset.where)

    @staticmethod
    def _entry(key, asset):
        if asset.file is None:
            return Entry(asset.members, None, None)
        members = {**asset.members, "file": f"{asset.members['kind']}s/{key}.{asset.file.rpartition('.')[2]}"}
        if asset.job is None:
            return data_entry(members, asset.data)
        members = {**asset.job.info.get(asset.file, {}), **members}
        return Entry(members, asset.job.folder / asset.file, f"{asset.job.digest}/{asset.file}")
