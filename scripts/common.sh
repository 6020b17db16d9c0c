# Shared by run.sh and test.sh: the one list of Debian packages the project
# needs, and how to build it. Sourced, not run.

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev
    fonts-liberation2
    xvfb xdotool x11-utils faketime imagemagick libxcb1-dev
)

die() { echo "error: $*" >&2; exit 1; }

ensure_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    command -v apt-get >/dev/null 2>&1 \
        || die "apt-get not found: this needs Debian 12 or these packages installed by hand: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 \
            || die "not root and no sudo: as root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq || die "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || die "apt-get install failed for: ${missing[*]}"
}

# build DIR [cmake options...]: configure once, then build incrementally.
build() {
    local dir=$1; shift
    cmake -S . -B "$dir" "$@" >/dev/null || die "cmake configure failed in $dir"
    cmake --build "$dir" --parallel "$(nproc)" || die "build failed in $dir"
}
