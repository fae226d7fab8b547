# Sourced by play.sh and test.sh: installs the Debian packages the project needs that are
# missing from this machine. Needs root or sudo the first time; afterwards it only looks.

# What building the games, the data generator (its letters come from Open Sans) and the
# benchmark programs needs.
BUILD_PACKAGES=(build-essential cmake pkg-config libsfml-dev libopenal-dev libfreetype-dev
    libgl1-mesa-dri libx11-dev fonts-open-sans)
# What the tests need on top: GoogleTest, a virtual display and the tools that play the
# games in it; XFixes shows the tests whether a window hides the pointer, and DAMAGE shows the
# frame-rate measurement (bench/Messung) each frame the X server gets.
TEST_PACKAGES=(googletest libgtest-dev xvfb xauth xdotool faketime libxfixes-dev libxdamage-dev)
# The install tests: the Debian package built from a clean copy of the checkout (git lists
# its files, debhelper and dpkg-dev build it, lintian checks it, man reads its manual pages),
# and the validators of the desktop entries and the AppStream metainfo.
TEST_PACKAGES+=(git dpkg-dev debhelper lintian man-db desktop-file-utils appstream)
# Window managers of players' desktops, for the tests of where a game's window stands.
TEST_PACKAGES+=(openbox icewm)
# The renderer that draws the scalable icons for the test that compares them with the drawn ones.
TEST_PACKAGES+=(librsvg2-bin)
# clang, which checks every source once more so that code only gcc takes cannot creep in, and
# jq, which reads it the compile commands CMake lists.
TEST_PACKAGES+=(clang jq)
# The layout's check: Debian 12's clang-format, the version the tree is laid out with.
TEST_PACKAGES+=(clang-format)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || return 1
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}
