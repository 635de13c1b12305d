"""The Andika font, as an asset and for the text in pictures."""

import shutil
from pathlib import Path

from .errors import ContentError

FOLDER = Path("/usr/share/fonts/truetype/andika")
_FILES = {"fonts/regular": "Andika-Regular.ttf", "fonts/bold": "Andika-Bold.ttf"}


def _copy(folder, font):
    shutil.copyfile(font, folder / "font.ttf")


def add_fonts(content):
    for key, name in _FILES.items():
        if not (FOLDER / name).exists():
            raise ContentError(f"{FOLDER / name} is missing; install fonts-sil-andika")
        content.add_file(key, "font", content.job(_copy, font=FOLDER / name), "font.ttf")
