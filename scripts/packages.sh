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
    wait_for_apt_lock
    # apt waits too, should another take the lock between the look and
    # its own start.
    local wait=(-o DPkg::Lock::Timeout=3600)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -qq --no-install-recommends \
            "${missing[@]}"
}

# The locks apt and dpkg take. Another apt that holds one (unattended
# upgrades, often, on a fresh machine) makes apt-get fail at once, so the
# scripts wait for it, saying so.
APT_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The process that holds one of APT_LOCKS, from the kernel's table of POSIX
# locks (readable without privileges), or nothing.
apt_lock_holder() {
    local lock inode holder
    for lock in "${APT_LOCKS[@]}"; do
        [ -e "$lock" ] || continue
        inode=$(stat -c %i "$lock")
        # "1: POSIX  ADVISORY  WRITE 1234 08:01:131 0 EOF"; waiters show "->".
        holder=$(awk -v inode="$inode" \
            '$2 != "->" { n = split($6, id, ":"); if (id[n] == inode) { print $5; exit } }' /proc/locks)
        if [ -n "$holder" ]; then
            echo "$holder"
            return 0
        fi
    done
}

wait_for_apt_lock() {
    local holder said=
    while holder=$(apt_lock_holder) && [ -n "$holder" ]; do
        if [ -z "$said" ]; then
            echo "Waiting for the package manager lock, held by process $holder" \
                "($(ps -o comm= -p "$holder" 2>/dev/null || echo unknown))..." >&2
            said=1
        fi
        sleep 1
    done
    [ -z "$said" ] || echo "The package manager lock is free." >&2
}

# What building and running the program needs; Qt's LinguistTools and
# lrelease compile the translations into it, and Qt's own translations give
# its dialogs and the system's reasons in French. The package preset builds
# with Ninja, which uses every core. The sound player is built against the
# PulseAudio client library's headers and loads it at its first sound.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev fonts-crosextra-caladea librsvg2-bin qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n ninja-build libpulse-dev)
# What the tests in a real X server (its own session bus, the accessibility
# bus, a real Orca speaking through speech-dispatcher) and the install and
# package checks need; the language test makes locales with localedef and
# reads the C library's own translations; the viewers draw the PDF and SVG
# files for the export tests (ImageMagick's own SVG renderer among them),
# and xmllint and Python read back the SVG's and the PNG's texts; a
# private PulseAudio daemon, or PipeWire with its PulseAudio service, plays
# the sound into a null sink whose monitor parec records.
TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils wmctrl imagemagick libmagickcore-6.q16-6-extra desktop-file-utils appstream dpkg-dev xclip x11-xkb-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca speech-dispatcher lintian appstream-compose fonts-dejavu-core qt6-translations-l10n weston qt6-wayland locales libc-l10n poppler-utils libxml2-utils python3
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber)
# What the web page's build needs (emscripten runs on Node.js), and what its
# tests in real browsers add; npm comes with Node.js from some sources and
# as a package of its own from Debian.
WEB_PACKAGES=(emscripten nodejs)
WEB_TEST_PACKAGES=(chromium firefox-esr)
ensure_npm() {
    command -v npm >/dev/null 2>&1 || ensure_packages npm
}
