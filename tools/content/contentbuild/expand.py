"""Expands repetition, conditions, expressions and fragments into plain values."""

from .errors import ContentError, located, suggest
from .expressions import Evaluator
from .source import Map, split_expressions

_CONTROLS = ("for", "if", "let")
_SPECIAL = frozenset((*_CONTROLS, "use", "splice"))
_MAX_FRAGMENT_DEPTH = 40


def _bare(expression):
    """`for` and `if` hold expressions as they are, but ${...} around one does no harm."""
    pieces = split_expressions(expression)
    return "".join(f"({piece})" if index % 2 else piece for index, piece in enumerate(pieces))


def _component_class(component):
    return next(iter(component), None) if isinstance(component, dict) else component


def _child_name(child):
    return child.get("name") if isinstance(child, dict) else None


def _override_list(base, changes, identify):
    """Each change alters the first entry of the base that it names and that is still unaltered, or is appended."""
    result = list(base)
    unaltered = [identify(entry) for entry in base]
    for change in changes:
        name = identify(change)
        if name is not None and name in unaltered:
            index = unaltered.index(name)
            unaltered[index] = None
            if isinstance(change, dict):
                result[index] = override(result[index], change)
        else:
            result.append(change)
    return result


def override(base, changes):
    """A fragment's value with the changes that its user asks for. Neither argument is altered."""
    if not isinstance(base, dict) or not isinstance(changes, dict):
        return changes
    result = changes.like(base) if isinstance(changes, Map) else dict(base)
    for key, change in changes.items():
        identify = {"components": _component_class, "children": _child_name}.get(key)
        if identify and isinstance(base.get(key), list):
            result[key] = _override_list(base[key], change or [], identify)
        else:
            result[key] = override(base.get(key), change)
    return result


class Expander:
    """Holds the tables and fragments of all files, and expands values with them."""

    def __init__(self):
        self._fragments = {}
        self._table_documents = {}
        self._tables = {}
        self._tables_being_read = set()
        self._depth = 0
        self._evaluator = Evaluator(self._table_documents, self.table)

    def add_fragment(self, document):
        document.allow("fragment", "params", "body")
        document.need("body")
        first = self._fragments.setdefault(document["fragment"], document)
        if first is not document:
            raise ContentError(f"fragment '{first['fragment']}' is also defined at {first.where()}", document.where())

    def add_table(self, document):
        document.need("rows")
        self._table_documents.setdefault(str(document["table"]).replace("-", "_"), []).append(document)

    def table(self, name):
        """A table's `rows` and other members. They are expanded on first use, so tables can be made from tables."""
        name = name.replace("-", "_")
        if name not in self._tables:
            if name not in self._table_documents:
                raise ContentError(f"unknown table '{name}'{suggest(name, self._table_documents)}")
            if name in self._tables_being_read:
                raise ContentError(f"table '{name}' is made from itself")
            self._tables_being_read.add(name)
            documents = sorted(self._table_documents[name], key=lambda document: document.get("order", 0))
            documents = [self._members(document, {}) for document in documents]
            table = documents[0].like(member for document in documents for member in document.items())
            parts = [document.need("rows") for document in documents]
            if all(isinstance(part, dict) for part in parts):
                table["rows"] = {key: row for part in parts for key, row in part.items()}
            else:
                table["rows"] = [row for part in parts for row in part]
            self._tables[name] = table
        return self._tables[name]

    def expand(self, value, scope):
        if isinstance(value, str):
            return self._evaluator.interpolate(value, scope) if "${" in value else value
        if isinstance(value, list):
            result = []
            for item in value:
                if isinstance(item, Map) and not _SPECIAL.isdisjoint(item):
                    result += self._items(item, scope)
                else:
                    result.append(self.expand(item, scope))
            return result
        if not isinstance(value, Map):
            return value
        if "for" in value:
            items = self._items(value, scope)
            if "each" in value or "splice" in value:
                return items
            return value.like(member for item in items for member in item.items())
        if _SPECIAL.isdisjoint(value):
            return self._members(value, scope)
        scopes = self._scopes(value, scope)
        return self._body(value, scopes[0]) if scopes else None

    def _members(self, mapping, scope, skip=()):
        result = mapping.like()
        for key, value in mapping.items():
            if key in skip:
                continue
            try:
                expanded = self.expand(value, scope)
                is_left_out = expanded is None and isinstance(value, Map)
                if not is_left_out:
                    result[self.expand(key, scope)] = expanded
            except ContentError as error:
                raise located(error, mapping.where(key)) from None
        return result

    def _scopes(self, mapping, scope):
        """One scope for each time that the mapping is to appear."""
        control = "for"
        try:
            scopes = [scope]
            clauses = mapping.get("for", [])
            for clause in clauses if isinstance(clauses, list) else [clauses]:
                scopes = [turn for outer in scopes for turn in self._evaluator.turns(_bare(str(clause)), outer)]
            control = "let"
            for name, value in (mapping.get("let") or {}).items():
                scopes = [{**turn, name: self.expand(value, turn)} for turn in scopes]
            control = "if"
            if "if" in mapping:
                scopes = [turn for turn in scopes if self._evaluator.evaluate(_bare(str(mapping["if"])), turn)]
            return scopes
        except (ContentError, AttributeError) as error:
            raise located(error, mapping.where(control)) from None

    def _items(self, mapping, scope):
        """What one entry of a list stands for."""
        items = []
        for turn in self._scopes(mapping, scope):
            value = self._body(mapping, turn)
            if "splice" in mapping and not isinstance(value, (list, type(None))):
                raise ContentError("'splice' needs a list", mapping.where("splice"))
            if "splice" in mapping or "use" in mapping and not isinstance(value, dict):
                items += value if isinstance(value, list) else [] if value is None else [value]
            else:
                items.append(value)
        return items

    def _body(self, mapping, scope):
        members = self._members(mapping, scope, skip=_CONTROLS)
        for wrapper in ("each", "splice"):
            if wrapper in mapping:
                members.allow(wrapper)
                return members.get(wrapper)
        return self._use(members) if "use" in members else members

    def _use(self, use):
        name = use["use"]
        fragment = self._fragments.get(name) if isinstance(name, str) else None
        if fragment is None:
            raise ContentError(f"unknown fragment '{name}'{suggest(name, self._fragments)}", use.where("use"))
        if self._depth == _MAX_FRAGMENT_DEPTH:
            raise ContentError(f"fragment '{name}' uses itself", use.where("use"))
        parameters = fragment.get("params") or {}
        scope = dict(use.get("with") or {})
        for argument in scope:
            if argument not in parameters:
                message = f"fragment '{name}' has no parameter '{argument}'{suggest(argument, parameters)}"
                raise ContentError(message, use.where("with"))
        for parameter, default in parameters.items():
            if default == "required" and parameter not in scope:
                raise ContentError(f"fragment '{name}' needs '{parameter}'", use.where("use"))

        self._depth += 1
        try:
            for parameter, default in parameters.items():
                if parameter not in scope:
                    scope[parameter] = self.expand(default, scope)
            value = self.expand(fragment["body"], scope)
        except ContentError as error:
            error = located(error, fragment.where())
            raise ContentError(f"{error.message}\n  used at {use.where('use')}", error.where) from None
        finally:
            self._depth -= 1

        changes = use.without("use", "with")
        if changes and isinstance(value, list):
            raise ContentError(f"fragment '{name}' is a list and has no '{next(iter(changes))}'", use.where())
        return override(value, changes) if changes and value is not None else value
