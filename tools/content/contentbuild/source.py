"""Reads YAML into plain values whose mappings remember where they were written."""

import re

import yaml

from .errors import ContentError, suggest

_CONSTANTS = {"true": True, "false": False, "null": None, "~": None, "": None}
_INTEGER = re.compile(r"[-+]?(0|[1-9][0-9]*)")
_REAL = re.compile(r"[-+]?([0-9]+\.[0-9]+|\.[0-9]+|[0-9]+(\.[0-9]+)?[eE][-+]?[0-9]+)")

# Punctuation inside ${...} hides in private-use characters while YAML is parsed, so expressions need no quoting.
_HIDE = {ord(character): 0xE000 + ord(character) for character in "{}[],:#'\"?"}
_SHOW = {hidden: plain for plain, hidden in _HIDE.items()}


class Map(dict):
    """A mapping that knows its file and the lines of its keys."""

    __slots__ = ("file", "line", "lines")

    def __init__(self, items=(), file="", line=0, lines=None):
        super().__init__(items)
        self.file = file
        self.line = line
        self.lines = lines or {}

    def where(self, key=None):
        line = self.lines.get(key, self.line)
        return f"{self.file}:{line}" if line else self.file

    def like(self, items=()):
        """Another mapping from the same place."""
        return Map(items, self.file, self.line, self.lines)

    def without(self, *keys):
        return self.like((key, value) for key, value in self.items() if key not in keys)

    def need(self, key):
        if self.get(key) is None:
            raise ContentError(f"'{key}' is missing", self.where())
        return self[key]

    def allow(self, *keys):
        """Fails on any other member, which is most likely a misspelling."""
        for key in self:
            if key not in keys:
                raise ContentError(f"unknown member '{key}'{suggest(key, keys)}", self.where(key))


def split_expressions(text):
    """Cuts text into literal pieces (even places) and the insides of its ${...} (odd places)."""
    pieces = []
    done = 0
    start = text.find("${")
    while start >= 0:
        depth = 0
        for end in range(start + 1, len(text)):
            depth += (text[end] == "{") - (text[end] == "}")
            if depth == 0:
                break
        if depth:
            break
        pieces += [text[done:start], text[start + 2 : end]]
        done = end + 1
        start = text.find("${", done)
    return pieces + [text[done:]]


def _hide_expressions(line):
    pieces = split_expressions(line)
    pieces[1::2] = [f"${{{piece}}}".replace('\\"', '"').translate(_HIDE) for piece in pieces[1::2]]
    return "".join(pieces)


def _scalar(node):
    text = node.value
    if not node.style:
        if text in _CONSTANTS:
            return _CONSTANTS[text]
        if _INTEGER.fullmatch(text):
            return int(text)
        if _REAL.fullmatch(text):
            return float(text)
    return text if text.isascii() else text.translate(_SHOW)


def _value(node, file):
    if isinstance(node, yaml.ScalarNode):
        return _scalar(node)
    if isinstance(node, yaml.SequenceNode):
        return [_value(item, file) for item in node.value]
    result = Map((), file, node.start_mark.line + 1)
    for key_node, value_node in node.value:
        line = key_node.start_mark.line + 1
        if not isinstance(key_node, yaml.ScalarNode):
            raise ContentError("a key must be plain text; quote a text that starts with '{'", f"{file}:{line}")
        key, value = _scalar(key_node), _value(value_node, file)
        if key == "<<" and isinstance(value, Map):
            result.update({name: member for name, member in value.items() if name not in result})
        elif key in result.lines:
            raise ContentError(f"'{key}' is given twice", f"{file}:{line}")
        else:
            result[key] = value
            result.lines[key] = line
    return result


def parse(text, file):
    """The documents of one file. Only true and false are booleans: N, Y, no, on and off are text."""
    text = "\n".join(_hide_expressions(line) if "${" in line else line for line in text.split("\n"))
    try:
        values = [_value(node, file) for node in yaml.compose_all(text, Loader=yaml.CBaseLoader)]
    except yaml.MarkedYAMLError as error:
        raise ContentError(error.problem, f"{file}:{error.problem_mark.line + 1}") from None
    except yaml.YAMLError as error:
        raise ContentError(str(error), file) from None
    documents = []
    for value in values:
        if value is not None:
            documents += value if isinstance(value, list) else [value]
    if not all(isinstance(document, Map) for document in documents):
        raise ContentError("a document must be a mapping", file)
    return documents
