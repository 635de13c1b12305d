"""The documents that become JSON: scenes, templates, configuration assets and translations."""

from .errors import ContentError, suggest
from .source import Map

LANGUAGES = ("English", "Spanish", "French", "German")

_OBJECT_MEMBERS = ("name", "active", "tag", "position", "rotation", "scale", "rect", "components", "children")


def _checked_object(value, where):
    """Catches slips of indentation while their line is still known. Classes and fields are the app's to check."""
    if not isinstance(value, dict):
        raise ContentError(f"expected an object, not {value!r}", where)
    value = value.like(value) if isinstance(value, Map) else Map(value, where)
    for key in value:
        if key not in _OBJECT_MEMBERS:
            raise ContentError(f"an object has no member '{key}'{suggest(key, _OBJECT_MEMBERS)}", value.where(key))
    for key in ("components", "children"):
        if not isinstance(value.get(key) or [], list):
            raise ContentError(f"'{key}' must be a list", value.where(key))
    for component in value.get("components") or []:
        if not isinstance(component, str) and not (isinstance(component, dict) and len(component) == 1):
            place = component.where() if isinstance(component, Map) else value.where("components")
            raise ContentError("a component is 'Class' or 'Class: {fields}'", place)
    if value.get("name") is not None:
        value["name"] = str(value["name"])
    if value.get("children"):
        value["children"] = [_checked_object(child, value.where("children")) for child in value["children"]]
    if "rect" in value and value["rect"] is None:
        value["rect"] = {}
    return {key: member for key, member in value.items() if member is not None}


def add_scene(content, document):
    document.allow("scene", "labels", "objects")
    objects = [_checked_object(value, document.where("objects")) for value in document.need("objects")]
    name = document["scene"].removeprefix("scenes/")
    content.add_json(f"scenes/{name}", "scene", {"objects": objects}, labels=document.get("labels"))


def add_template(content, document):
    root = document.without("template", "labels")
    root.setdefault("name", document["template"].rpartition("/")[2])
    root = _checked_object(root, document.where())
    content.add_json(document["template"], "template", root, labels=document.get("labels"))


class _Merger:
    """Joins the contributions to one asset. It copies what it changes, as rows may be shared with tables."""

    def __init__(self, document):
        self._document = document
        self._identity = document.get("by")

    def merge(self, base, addition, path):
        if base is None:
            return addition
        if addition is None or addition == base:
            return base
        if isinstance(base, dict) and isinstance(addition, dict):
            return {**base, **{key: self.merge(base.get(key), addition[key], f"{path}.{key}") for key in addition}}
        if isinstance(base, list) and isinstance(addition, list):
            return self._merge_rows(base, addition, path)
        raise ContentError(f"{path} is {addition!r} here, but already {base!r}", self._document.where())

    def _identify(self, row):
        if isinstance(row, dict) and self._identity in row:
            row = {self._identity: row[self._identity]}
        return repr(sorted(row.items(), key=str) if isinstance(row, dict) else row)

    def _merge_rows(self, base, addition, path):
        result = list(base)
        places = {self._identify(row): index for index, row in enumerate(base)}
        for row in addition:
            index = places.setdefault(self._identify(row), len(result))
            if index == len(result):
                result.append(row)
            elif result[index] != row:
                result[index] = self.merge(result[index], row, f"{path}[{index}]")
        return result


class Configurations:
    """Configuration assets, to which any file can add rows."""

    def __init__(self, content):
        self._content = content
        self._assets = {}
        self._extensions = {}

    def add_asset(self, document):
        document.need("type")
        first = self._assets.setdefault(document["asset"], document)
        if first != document:
            raise ContentError(f"'{first['asset']}' is defined differently at {first.where()}; use 'extend' to add")

    def add_extension(self, document):
        if not isinstance(document.get("order", 0), (int, float)):
            raise ContentError("'order' must be a number", document.where("order"))
        self._extensions.setdefault(document["extend"], []).append(document)

    def finish(self):
        for key in {**self._assets, **self._extensions}:
            extensions = sorted(self._extensions.get(key, []), key=lambda document: document.get("order", 0))
            base = self._assets.get(key)
            self._content.where = (base or extensions[0]).where()
            value = base.without("asset") if base else {}
            for extension in extensions:
                fields = extension.without("extend", "order", "by")
                for name, rows in fields.items():
                    if isinstance(rows, list) and value.get(name) is None:
                        value[name] = []
                value = _Merger(extension).merge(value, fields, key)
            if "type" not in value:
                raise ContentError(f"no asset '{key}' to extend{suggest(key, self._assets)}", self._content.where)
            labels = value.pop("labels", None)
            self._content.add_json(key, "asset", {"type": value["type"], **value}, labels=labels)


class Translations:
    """The terms of all files, as the one asset `Translations`."""

    def __init__(self, content):
        self._content = content
        self._terms = {}
        self._places = {}

    def add_terms(self, document):
        document.allow("terms")
        terms = document["terms"]
        for term, texts in terms.items():
            where = terms.where(term)
            if isinstance(texts, list) and len(texts) <= len(LANGUAGES):
                texts = dict(zip(LANGUAGES, texts))
            if not isinstance(texts, dict) or not set(texts) <= set(LANGUAGES):
                raise ContentError(f"'{term}' needs one text each for {', '.join(LANGUAGES)}; quote commas", where)
            for language in LANGUAGES:
                if texts.get(language) in (None, ""):
                    raise ContentError(f"'{term}' has no {language} text", where)
            texts = {language: str(texts[language]) for language in LANGUAGES}
            first_place = self._places.setdefault(str(term), where)
            if self._terms.setdefault(str(term), texts) != texts:
                raise ContentError(f"'{term}' is translated differently at {first_place}", where)

    def finish(self):
        self._content.where = "the translation terms"
        value = {"type": "Translations", "languages": LANGUAGES, "terms": self._terms}
        self._content.add_json("Translations", "asset", value)
