#!/bin/bash
# Installs what is missing, builds everything, runs all tests and plays every game. It needs no display, sound device or
# network. --sanitize does so under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

case "$*" in
    "") preset=default folder=build ;;
    --sanitize)
        preset=sanitize folder=build/sanitize
        # The leak checker guesses where each block of a loaded library's thread-local storage begins, and now and then
        # guesses wrong and crashes at exit. Left alone, those blocks are scanned as the heap blocks that they are.
        export ASAN_OPTIONS=intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
        ;;
    *) echo "Usage: ./test.sh [--sanitize]" >&2 && exit 2 ;;
esac

install_packages
build "$preset" "$folder"

step "Running the tests"
ctest --preset "$preset" --parallel "$(nproc)" --progress --no-tests=error

step "Playing every game"
"$folder/pimble-drive" play all

step "Handing the app to a toddler"
"$folder/pimble-drive" monkey --minutes 20

step "All passed"
