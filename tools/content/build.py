#!/usr/bin/python3
"""Turns content/ into a manifest and files addressed by key. See docs/content.md."""

import argparse
import importlib
import os
import sys
from pathlib import Path

from contentbuild.errors import ContentError
from contentbuild.output import OutputFolder, fingerprint

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent.parent


def load_generators():
    paths = sorted((TOOLS / "generators").glob("[!_]*.py"))
    return [importlib.import_module(f"generators.{path.stem}") for path in paths]


def main():
    default_cache = os.environ.get("PIMBLE_CONTENT_CACHE") or ROOT / "build/content-cache"
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/content", help="the folder to fill")
    parser.add_argument("--source", type=Path, default=ROOT / "content", help="the folder of sources")
    parser.add_argument("--cache", type=Path, default=default_cache, help="where rendered files are kept")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="how many run at once")
    options = parser.parse_args()
    if not options.source.is_dir():
        parser.error(f"{options.source} is not a folder")

    with OutputFolder(options.out) as output:
        inputs = fingerprint(options.source, TOOLS)
        if output.is_current(inputs):
            return 0

        # Imported late: a build with nothing to do should not pay for the picture and sound libraries.
        from contentbuild.content import Content
        from contentbuild.jobs import JobRunner

        try:
            runner = JobRunner(options.cache.resolve(), options.jobs)
            entries = Content(options.source.resolve(), runner, load_generators()).build()
        except ContentError as error:
            print(error, file=sys.stderr)
            return 1
        written = output.write(entries, inputs)
    print(f"content: {len(entries)} assets, {written} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
