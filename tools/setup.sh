# shellcheck shell=bash
# What run.sh, test.sh and the CI share. Source it from the top of the repository.

step() { printf '\n== %s\n' "$1"; }

# Installs the packages of packages.txt that are missing, and npm where there is none.
install_packages() {
    local wanted missing sudo=()
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you: packages.txt lists what is needed." >&2
        return
    fi
    mapfile -t missing < <(grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p') <<<"$wanted")
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    step "Building in $folder"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
