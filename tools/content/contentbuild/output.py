"""The output folder: writes what changed, removes what is stale, and knows when there is nothing to do."""

import fcntl
import hashlib
import json
import os
import shutil
from collections import namedtuple

_STATE_FILE = ".build-state.json"

#: One asset. `members` go into the manifest; `data` is the bytes or the path of its file, or None if it has none;
#: `digest` changes whenever the data does.
Entry = namedtuple("Entry", "members data digest")


def _stamp(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_size, status.st_mtime_ns]


def fingerprint(*folders):
    """Changes when any file in the folders is added, removed or touched."""
    stamps = []
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = [child for child in children if child != "__pycache__"]
            stamps += [(parent, name, _stamp(os.path.join(parent, name))) for name in names]
    return hashlib.sha256(repr(sorted(stamps)).encode()).hexdigest()


def data_entry(members, data):
    return Entry(members, data, hashlib.sha256(data).hexdigest()[:32])


class OutputFolder:
    """Locked while in use. It only ever removes files that it wrote."""

    def __init__(self, path):
        self._path = path

    def __enter__(self):
        self._path.mkdir(parents=True, exist_ok=True)
        self._lock = os.open(self._path, os.O_RDONLY)
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            self._state = json.loads((self._path / _STATE_FILE).read_bytes())
        except (OSError, ValueError):
            self._state = {"inputs": None, "files": {}}
        return self

    def __exit__(self, *_):
        os.close(self._lock)

    def is_current(self, inputs):
        files = self._state["files"]
        return self._state["inputs"] == inputs and all(self._holds(name, files[name][0]) for name in files)

    def write(self, entries, inputs):
        """Makes the folder hold these entries, by key, and their manifest. Returns how many files that took."""
        files = {entry.members["file"]: entry for entry in entries.values() if entry.data is not None}
        rows = (f"{json.dumps(key)}: {json.dumps(entries[key].members)}" for key in sorted(entries))
        files["manifest.json"] = data_entry({}, ('{"assets": {\n' + ",\n".join(rows) + "\n}}\n").encode())

        for name in self._state["files"].keys() - files.keys():
            self._remove(self._path / name)
        changed = [name for name, entry in files.items() if not self._holds(name, entry.digest)]
        for name in changed:
            self._replace(name, files[name].data)
        records = {name: [entry.digest, _stamp(f"{self._path}/{name}")] for name, entry in files.items()}
        self._state = {"inputs": inputs, "files": records}
        self._replace(_STATE_FILE, json.dumps(self._state).encode())
        return len(changed)

    def _holds(self, name, digest):
        return self._state["files"].get(name) == [digest, _stamp(f"{self._path}/{name}")]

    def _replace(self, name, data):
        """Goes through a second name, so that a running app never reads half a file."""
        target = self._path / name
        target.parent.mkdir(parents=True, exist_ok=True)
        partial = self._path / ".partial"
        if isinstance(data, bytes):
            partial.write_bytes(data)
        else:
            shutil.copyfile(data, partial)
        partial.replace(target)

    def _remove(self, path):
        path.unlink(missing_ok=True)
        for folder in path.parents:
            if folder == self._path or not folder.is_dir() or any(folder.iterdir()):
                break
            folder.rmdir()
