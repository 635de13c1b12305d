"""Fetches the pinned picture set. It is a module of its own so that no other change fetches it again."""

import hashlib
import tarfile

from .errors import ContentError
from .jobs import run_tool

_PACKAGE = "@iconify-json/fluent-emoji-flat@1.2.6"
_SHA256 = "7d064769dee690815f823bc5bcc511d957198caf9f5edd8dd9c1aa48a6aeb175"


def fetch_icons(folder):
    run_tool("npm", "pack", "--ignore-scripts", "--prefer-offline", "--loglevel=error", _PACKAGE, cwd=folder)
    archive = next(folder.glob("*.tgz"))
    if hashlib.sha256(archive.read_bytes()).hexdigest() != _SHA256:
        raise ContentError(f"the download of {_PACKAGE} does not match its checksum")
    with tarfile.open(archive) as package:
        (folder / "icons.json").write_bytes(package.extractfile("package/icons.json").read())
    archive.unlink()
