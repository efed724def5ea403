#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop and
# a software centre find there, then builds the .deb and checks it as Debian
# does.
# Usage: install_check.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
root=$stage/root/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$root/bin/sinuvel" ] || fail "no bin/sinuvel"
desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "desktop entry names another icon"
# English and French, as the program speaks: the launcher's texts and the
# manual page.
for key in Comment Keywords; do
    grep -q "^$key\[fr\]=" "$root/share/applications/$id.desktop" || fail "desktop entry has no $key[fr]"
done
zgrep -qx '.SH NAME' "$root/share/man/man1/sinuvel.1.gz" || fail "no English manual page"
zgrep -qx '.SH NOM' "$root/share/man/fr/man1/sinuvel.1.gz" || fail "no French manual page"
# The two pages document the same program: the same options, keys, formats
# and exit statuses, the same sections and examples, so that one cannot
# drift from the other.
english=$(zcat "$root/share/man/man1/sinuvel.1.gz")
french=$(zcat "$root/share/man/fr/man1/sinuvel.1.gz")
section() { # PAGE HEADING...: the lines under the first of the headings
    local page=$1
    shift
    awk -v headings="$*" 'BEGIN { split(headings, h, " ") } /^\.SH / { on = 0; for (i in h) if ($2 == h[i]) on = 1; next } on' \
        <<<"$page"
}
options() { section "$1" SYNOPSIS OPTIONS | grep -oE '\\-(\\-[a-z]+|[a-z]\>)' | sort -u; }
keys() {
    section "$1" KEYS TOUCHES | grep -oE '\<((Ctrl|Shift|Maj)\+[A-Z0-9]+|F[0-9]+)\>' | sed 's/^Maj+/Shift+/' | sort -u
    section "$1" KEYS TOUCHES | grep -c '^\.TP'
}
formats() { grep -oiE '\<(png|pdf|svg)\>' <<<"$1" | tr a-z A-Z | sort -u; }
statuses() { section "$1" "EXIT" "CODE" | grep -oE '\<([0-9]|SIGPIPE)\>' | sort -u; }
headings() { grep -c '^\.SH ' <<<"$1"; }
examples() { section "$1" EXAMPLE EXEMPLE | grep '^sinuvel'; }
for what in options keys formats statuses headings examples; do
    [ "$($what "$english")" = "$($what "$french")" ] ||
        fail "the French manual page documents other $what than the English one:" \
            "$(diff <($what "$english") <($what "$french") | tr '\n' ' ')"
done
for size in 16 24 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "icon $png"
done
[ -s "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# What a software centre's catalogue makes of the tree: the component, with
# icons large enough to show.
appstreamcli compose --no-net --origin=sinuvel --result-root="$stage/catalogue" "$stage/root" >/dev/null ||
    fail "appstreamcli compose"
catalogue=$(zcat "$stage/catalogue/usr/share/swcatalog/xml/sinuvel.xml.gz")
[[ $catalogue == *"<id>$id</id>"* ]] || fail "the catalogue lacks $id"
for size in 64 128; do
    [[ $catalogue == *"<icon type=\"cached\" width=\"$size\" height=\"$size\">"* ]] ||
        fail "the catalogue has no ${size}-pixel icon"
    [ -f "$stage/catalogue/usr/share/swcatalog/icons/sinuvel/${size}x${size}/$id.png" ] ||
        fail "the catalogue's ${size}-pixel icon is missing"
done
if readelf -d "$root/bin/sinuvel" | grep -q 'libQt6Test'; then fail "the program links Qt Test"; fi
# The sound library is loaded at the first sound, never linked.
if readelf -d "$root/bin/sinuvel" | grep -q "libpulse"; then fail "the program links libpulse"; fi

(cd "$build" && cpack -G DEB -B "$stage/deb" >/dev/null)
deb=$(ls "$stage"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 fonts-crosextra-caladea; do
    [[ $depends == *"$need"* ]] || fail ".deb does not depend on $need: $depends"
done
[[ $depends != *libqt6test* ]] || fail ".deb depends on Qt Test: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
for want in qt6-translations-l10n qt6-wayland libpulse0; do
    [[ $recommends == *"$want"* ]] || fail ".deb does not recommend $want: $recommends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/sinuvel "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
            ./usr/share/doc/sinuvel/copyright ./usr/share/doc/sinuvel/changelog.gz ./usr/share/man/man1/sinuvel.1.gz \
            ./usr/share/man/fr/man1/sinuvel.1.gz; do
    [[ $contents == *" $path"* ]] || fail ".deb lacks $path"
done
# Debian's own checker; info tags may stay.
lintian --fail-on error,warning "$deb" || fail "lintian"
echo "install and package: clean"
