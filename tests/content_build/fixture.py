"""Builds a few sources in a temporary folder, with the real command."""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools/content"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = self.folder / "content"
        self.out = self.folder / "out"

    def write(self, name, text):
        path = self.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text).lstrip("\n"))

    def run_build(self, cache="cache"):
        folders = ["--source", self.source, "--out", self.out, "--cache", self.folder / cache]
        return subprocess.run([sys.executable, TOOLS / "build.py", *folders], capture_output=True, text=True)

    def build(self, **options):
        process = self.run_build(**options)
        self.assertEqual(process.returncode, 0, process.stderr)
        self.assets = json.loads((self.out / "manifest.json").read_text())["assets"]

    def file(self, key):
        return self.out / self.assets[key]["file"]

    def json(self, key):
        return json.loads(self.file(key).read_text())
