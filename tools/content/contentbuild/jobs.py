"""Expensive work, run in parallel and kept in a content-addressed cache that several builds can share."""

import concurrent.futures
import functools
import hashlib
import json
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

from .errors import ContentError, located

_INFO_FILE = "info.json"


def run_tool(*command, stdin=b"", **options):
    """Runs a program and returns what it printed; its complaints become the error."""
    try:
        process = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, **options)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed") from None
    if process.returncode != 0:
        raise ContentError(f"{command[0]} failed: {process.stderr.decode(errors='replace').strip()[-800:]}")
    return process.stdout


def batched(size):
    """Marks a job function whose start is costly. It gets a list of (folder, arguments) and returns a list."""

    def mark(function):
        function.batch_size = size
        return function

    return mark


def depends_on(*modules):
    """Names further modules whose code shapes a job function's result; its own module always counts."""

    def mark(function):
        function.further_files = [module.__file__ for module in modules]
        return function

    return mark


@dataclass
class Result:
    """A finished job, as a job that depends on it sees it."""

    folder: Path
    info: dict


class Job:
    """One call of a job function. Reading `info` or `folder` waits for it, along with all jobs asked for so far."""

    def __init__(self, runner, function, arguments, digest, needs, where):
        self._runner = runner
        self.function = function
        self.arguments = arguments
        self.digest = digest
        self.needs = needs
        self.where = where
        self.subject = None
        self.result = None

    @property
    def info(self):
        return self._finished().info

    @property
    def folder(self):
        return self._finished().folder

    def _finished(self):
        if self.result is None:
            self._runner.finish(self)
        return self.result


@functools.cache
def _file_digest(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def _with_results(value):
    if isinstance(value, Job):
        return value.result
    if isinstance(value, dict):
        return {key: _with_results(member) for key, member in value.items()}
    if isinstance(value, (list, tuple)):
        return [_with_results(item) for item in value]
    return value


def _work(function, calls, scratch):
    """Runs in a worker. A result appears in the cache by one rename, so nobody ever sees half of it."""
    with tempfile.TemporaryDirectory(dir=scratch) as temporary:
        folders = [Path(temporary, str(index)) for index in range(len(calls))]
        for folder in folders:
            folder.mkdir()
        if hasattr(function, "batch_size"):
            infos = function([(folder, arguments) for folder, (_, arguments) in zip(folders, calls)])
        else:
            infos = [function(folders[0], **calls[0][1])]
        for folder, info, (target, _) in zip(folders, infos, calls, strict=True):
            (folder / _INFO_FILE).write_text(json.dumps(info or {}))
            target.parent.mkdir(exist_ok=True)
            try:
                folder.rename(target)
            except OSError:
                # Losing the race against another build is fine: it made the same files.
                if not (target / _INFO_FILE).exists():
                    raise


class _Progress:
    """One line that counts up on a terminal; elsewhere a new line every few seconds."""

    def __init__(self, total):
        self._total = total
        self._done = 0
        self._shown_at = time.monotonic()

    def advance(self, jobs):
        self._done += len(jobs)
        is_last = self._done == self._total
        line = f"content: [{self._done}/{self._total}] {jobs[-1].subject or jobs[-1].function.__name__}"
        if sys.stdout.isatty():
            print(f"\r{line[:79]}\033[K", end="\n" if is_last else "", flush=True)
        elif is_last or time.monotonic() - self._shown_at > 3:
            self._shown_at = time.monotonic()
            print(line, flush=True)


class JobRunner:
    """Collects jobs and runs those that the cache lacks."""

    def __init__(self, cache, workers):
        self._cache = Path(cache)
        self._workers = max(1, workers)
        self._jobs = {}
        self._wanted = []

    def add(self, function, arguments, where, on_demand=False):
        """An on-demand job runs only if something reads it or a job that the cache lacks depends on it."""
        needs = []

        def describe(value):
            if isinstance(value, Job):
                needs.append(value)
                return value.digest
            if isinstance(value, Path):
                return _file_digest(value)
            raise ContentError(f"a job cannot take a {type(value).__name__}")

        code = [_file_digest(file) for file in (function.__code__.co_filename, *getattr(function, "further_files", ()))]
        recipe = json.dumps([code, function.__name__, arguments], default=describe)
        digest = hashlib.sha256(recipe.encode()).hexdigest()[:32]
        job = self._jobs.setdefault(digest, Job(self, function, arguments, digest, needs, where))
        if not on_demand:
            self._wanted.append(job)
        return job

    def finish(self, *further):
        """Runs every job asked for so far, and fails with the faults of all that went wrong."""
        missing = {}
        stack = [*self._wanted, *further]
        self._wanted = []
        while stack:
            job = stack.pop()
            if job.digest not in missing and not self._load(job):
                missing[job.digest] = job
                stack += job.needs
        if missing:
            self._run(list(missing.values()))

    def _folder(self, job):
        return self._cache / job.digest[:2] / job.digest[2:]

    def _load(self, job):
        if job.result is None:
            folder = self._folder(job)
            try:
                job.result = Result(folder, json.loads((folder / _INFO_FILE).read_bytes()))
            except FileNotFoundError:
                return False
            except ValueError:
                shutil.rmtree(folder, ignore_errors=True)
                return False
        return True

    def _batches(self, jobs):
        by_function = {}
        for job in jobs:
            by_function.setdefault(job.function, []).append(job)
        for function, group in by_function.items():
            size = min(getattr(function, "batch_size", 1), -(-len(group) // self._workers))
            yield from (group[start : start + size] for start in range(0, len(group), size))

    def _run(self, waiting):
        scratch = self._cache / "scratch"
        scratch.mkdir(parents=True, exist_ok=True)
        progress = _Progress(len(waiting))
        faults = []
        running = {}
        pool = concurrent.futures.ProcessPoolExecutor(self._workers, multiprocessing.get_context("fork"), os.nice, (5,))

        def start(batch):
            calls = [(self._folder(job), _with_results(job.arguments)) for job in batch]
            running[pool.submit(_work, batch[0].function, calls, scratch)] = batch

        try:
            while True:
                ready = dict.fromkeys(job for job in waiting if all(need.result for need in job.needs))
                waiting = [job for job in waiting if job not in ready]
                for batch in self._batches(ready):
                    start(batch)
                if not running:
                    break
                for future in concurrent.futures.wait(running, return_when="FIRST_COMPLETED").done:
                    batch = running.pop(future)
                    if future.exception() is None:
                        for job in batch:
                            self._load(job)
                        progress.advance(batch)
                    elif len(batch) > 1:
                        # Singly, the job at fault gets the blame and the others are kept.
                        for job in batch:
                            start([job])
                    else:
                        faults.append(str(located(future.exception(), batch[0].where, batch[0].subject)))
        finally:
            pool.shutdown(cancel_futures=True)
        if faults:
            raise ContentError("\n".join(sorted(set(faults))))
