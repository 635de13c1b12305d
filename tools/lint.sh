#!/bin/bash
# Runs clang-tidy over the given sources, or over all of them, on $JOBS cores. A source that passed is skipped until it,
# a header that it includes, the configuration or the version of clang-tidy changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

# The newest that is installed, unless $TIDY names one. Debian 12 has clang-tidy-22 among its security updates, and 14
# as `clang-tidy`, which also walks the system headers and so takes several times as long.
tidy=${TIDY:-$(compgen -c clang-tidy- | grep -xE 'clang-tidy-[0-9]+' | sort -t- -k3n | tail -n 1)}
export tidy=${tidy:-clang-tidy}
if ! command -v "$tidy" >/dev/null; then
    echo "Install the package clang-tidy-22, or clang-tidy, first." >&2
    exit 2
fi
version=$("$tidy" --version | sed -n 's/.* version \([0-9]*\).*/\1/p')

# Before 17 clang-tidy reads neither a list of checks nor a mapping of options, so it gets a copy in its own form.
export config=.clang-tidy
if ((version < 17)); then
    config=build/lint/clang-tidy-$version.yaml
    mkdir -p build/lint
    python3 - "$config" <<'PYTHON'
import sys, yaml
config = yaml.safe_load(open(".clang-tidy"))
config["Checks"] = ",".join(config["Checks"])
config["CheckOptions"] = [{"key": key, "value": str(value).lower() if isinstance(value, bool) else value}
                          for key, value in config["CheckOptions"].items()]
yaml.safe_dump(config, open(sys.argv[1], "w"), sort_keys=False)
PYTHON
fi

lint() {
    local source=$1 passed=build/lint/$tidy/$1.passed includes=$PWD/build/lint/$tidy/$1.d findings
    sha256sum --check --status "$passed" 2>/dev/null && return
    mkdir -p "$(dirname "$passed")"
    # GCC 12's library calls a function that newer compilers deprecate, in every file that sorts stably.
    if ! findings=$("$tidy" -p build --config-file="$config" --quiet --extra-arg="-Wp,-MMD,$includes" \
        --extra-arg=-Wno-deprecated-declarations "$source" 2>&1)
    then
        echo "$findings"
        return 1
    fi
    sed -e 's/^[^ ]*://' -e 's/\\$//' "$includes" | xargs sha256sum .clang-tidy cmake/Targets.cmake >"$passed"
}
export -f lint

cmake --preset default >/dev/null

# The fuzzers are a project of their own, so the build has no commands for them.
(($#)) || mapfile -t all < <(find src tools tests -name '*.cpp' -not -path 'tests/fuzz/*' | sort)
step "Running $tidy"
printf '%s\0' "$@" "${all[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" bash -c 'lint "$1"' lint
step "No findings"
