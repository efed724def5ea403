# Sourced by the project's scripts: installs the Debian packages a step needs
# when they are missing, as root or through sudo, or says which to install.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them with: sudo apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and running the program needs; Qt's LinguistTools and
# lrelease compile the translations into it; the sound player is built
# against the PulseAudio client library's headers and loads it at its first
# sound.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev fonts-crosextra-caladea librsvg2-bin qt6-tools-dev qt6-l10n-tools
    libpulse-dev)
# What the tests in a real X server (its own session bus, the accessibility
# bus, a real Orca speaking through speech-dispatcher) and the install and
# package checks need; the language test makes locales with localedef and
# reads the C library's own translations; the viewers draw the PDF and SVG
# files for the export tests; a private PulseAudio daemon, or PipeWire with
# its PulseAudio service, plays the sound into a null sink whose monitor
# parec records.
TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils wmctrl imagemagick desktop-file-utils appstream dpkg-dev xclip x11-xkb-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca speech-dispatcher lintian appstream-compose fonts-dejavu-core qt6-translations-l10n weston qt6-wayland locales libc-l10n poppler-utils
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber)
