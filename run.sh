#!/bin/bash
# Installs what is missing, builds the app and its content, and opens it.
# --build-only stops before opening; all other options go to the app.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages
build default build pimble content
[[ ${1:-} == --build-only ]] || exec build/pimble "$@"
