"""The expressions of ${...}, `for` and `if`: Python, in which `row.word` reads a member of a mapping."""

import ast
import builtins
import functools
import math
import random
import string
from xml.sax.saxutils import escape

from .errors import ContentError, suggest
from .source import split_expressions


def shuffled(items, seed):
    """A shuffle that is the same in every build."""
    result = list(items)
    random.Random(str(seed)).shuffle(result)
    return result


_BUILT_IN = "abs all any bool chr dict divmod enumerate float format int len list max min next ord range reversed "
_BUILT_IN += "round sorted str sum zip"
STANDARD_NAMES = {
    **{name: getattr(builtins, name) for name in _BUILT_IN.split()},
    **{name: getattr(math, name) for name in "ceil cos floor pi radians sin sqrt".split()},
    "true": True,
    "false": False,
    "null": None,
    "alphabet": string.ascii_uppercase,
    "shuffled": shuffled,
    "unique": lambda items: list(dict.fromkeys(items)),
    "xml": lambda text: escape(str(text), {'"': "&quot;"}),
}


def _member(value, name):
    if not isinstance(value, dict):
        return getattr(value, name)
    if name not in value:
        raise ContentError(f"no member '{name}' among {', '.join(map(str, value))}")
    return value[name]


class _ReadMembers(ast.NodeTransformer):
    """Rewrites `a.b` as a look-up, but leaves `a.b()` a method call."""

    def visit_Call(self, node):
        if isinstance(node.func, ast.Attribute):
            node.func.is_called = True
        return self.generic_visit(node)

    def visit_Attribute(self, node):
        self.generic_visit(node)
        if hasattr(node, "is_called"):
            return node
        return ast.Call(ast.Name("_member", ast.Load()), [node.value, ast.Constant(node.attr)], [])


def _names(tree):
    return [node.id for node in ast.walk(tree) if isinstance(node, ast.Name)]


@functools.cache
def _compile(text):
    tree = ast.parse(f"({text.strip()})", mode="eval")
    names = set(_names(tree))
    return compile(ast.fix_missing_locations(_ReadMembers().visit(tree)), "<expression>", "eval"), names


@functools.cache
def _loop_expression(clause):
    """Turns "i, row in rows" into an expression that lists the variables of every turn."""
    loops = ast.parse(f"[0 for {clause}]", mode="eval").body.generators
    variables = ", ".join(f"'{name}': {name}" for loop in loops for name in _names(loop.target))
    return f"[{{{variables}}} for {clause}]"


_pieces = functools.cache(split_expressions)


def _as_text(value):
    if value is None or isinstance(value, (dict, list)):
        raise ContentError(f"{value!r} cannot be part of a text")
    if isinstance(value, bool):
        return str(value).lower()
    return format(value, ".10g") if isinstance(value, float) else str(value)


class Evaluator:
    """Evaluates with a scope's variables first, then the tables, then the standard names."""

    def __init__(self, table_names, read_table):
        self._table_names = table_names
        self._read_table = read_table

    def evaluate(self, text, scope):
        try:
            code, names = _compile(text)
            variables = {"__builtins__": STANDARD_NAMES, "_member": _member, "table": self._read_table}
            for name in names:
                if name in scope:
                    variables[name] = scope[name]
                elif name in self._table_names:
                    variables[name] = self._read_table(name)["rows"]
            return eval(code, variables)
        except NameError as error:
            hint = suggest(error.name, [*scope, *self._table_names])
            raise ContentError(f"unknown name '{error.name}' in '{text}'{hint}") from None
        except ContentError as error:
            raise error if error.where else ContentError(f"{error.message} in '{text}'") from None
        except Exception as error:
            raise ContentError(f"{type(error).__name__}: {error} in '{text}'") from None

    def turns(self, clause, scope):
        """The scope of each turn of a `for`."""
        try:
            expression = _loop_expression(clause)
        except (SyntaxError, TypeError):
            raise ContentError(f"expected 'for: name in values', not '{clause}'") from None
        return [{**scope, **variables} for variables in self.evaluate(expression, scope)]

    def interpolate(self, text, scope):
        """A text that is one expression keeps that value's type; any other becomes text."""
        pieces = _pieces(text)
        if len(pieces) == 3 and not pieces[0] and not pieces[2]:
            value = self.evaluate(pieces[1], scope)
            return list(value) if isinstance(value, (tuple, range)) else value
        if "${" in pieces[-1]:
            raise ContentError(f"'${{' is not closed in '{pieces[-1]}'")
        return "".join(
            _as_text(self.evaluate(piece, scope)) if index % 2 else piece for index, piece in enumerate(pieces)
        )
