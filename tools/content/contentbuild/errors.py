"""The one error that a bad source raises."""


class ContentError(Exception):
    """A fault in the sources. `where` is "file:line" or "file"; code that cannot know it leaves it to its caller."""

    def __init__(self, message, where=None):
        super().__init__(message, where)
        self.message = message
        self.where = where

    def __str__(self):
        return f"{self.where}: error: {self.message}" if self.where else self.message


def located(error, where, subject=None):
    """Any exception as a ContentError that has a place."""
    if isinstance(error, ContentError) and error.where:
        return error
    message = error.message if isinstance(error, ContentError) else f"{type(error).__name__}: {error}"
    return ContentError(f"{subject}: {message}" if subject else message, where)


def suggest(name, known):
    """The tail of a message about an unknown name."""
    import difflib

    close = difflib.get_close_matches(str(name), [str(candidate) for candidate in known], 3)
    return f" (did you mean {', '.join(close)}?)" if close else ""
