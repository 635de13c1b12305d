#!/bin/bash
# Runs clang-tidy over the given sources, or over all of them, on $JOBS cores. A source that passed is skipped until it,
# a header that it includes or the configuration changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

# Debian's default version also walks the system headers, which takes several times as long.
export tidy=clang-tidy-22

lint() {
    local source=$1 passed=build/lint/$1.passed includes=$PWD/build/lint/$1.d findings
    sha256sum --check --status "$passed" 2>/dev/null && return
    mkdir -p "$(dirname "$passed")"
    if ! findings=$("$tidy" -p build --quiet --extra-arg="-Wp,-MMD,$includes" "$source" 2>&1); then
        echo "$findings"
        return 1
    fi
    sed -e 's/^[^ ]*://' -e 's/\\$//' "$includes" | xargs sha256sum .clang-tidy cmake/Targets.cmake >"$passed"
}
export -f lint

if ! command -v "$tidy" >/dev/null; then
    echo "Install the package $tidy first." >&2
    exit 2
fi
cmake --preset default >/dev/null

# The fuzzers are a project of their own, so the build has no commands for them.
(($#)) || mapfile -t all < <(find src tools tests -name '*.cpp' -not -path 'tests/fuzz/*' | sort)
step "Running $tidy"
printf '%s\0' "$@" "${all[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" bash -c 'lint "$1"' lint
step "No findings"
