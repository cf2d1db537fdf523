#!/usr/bin/env bash
# The desktop files, the install tree and the Debian package: validators, file lists, the
# dependencies dpkg-shlibdeps found, lintian.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${PACKAGE_CHECK_PACKAGES[@]}"
build="$root/build/package"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$root" && cmake --preset package && cmake --build --preset package -j "$(njobs)")
load_project_info "$build"
app_id=$VELMURAN_APP_ID
version=$VELMURAN_VERSION

echo "--- committed icons match the drawing"
bash "$root/desktop/render-icons.sh" "$work/icons"
for size in 16 32 48 64 128 256; do
    rel="hicolor/${size}x${size}/apps/$app_id.png"
    committed="$root/desktop/icons/$rel"
    if [ ! -f "$committed" ]; then
        fail "missing $committed"
        continue
    fi
    [ "$(identify -format '%wx%h' "$committed")" = "${size}x${size}" ] || fail "$rel is not ${size}x${size}"
    # A few pixels may differ between renderer versions; a changed drawing differs in many.
    differing=$(compare -metric AE -fuzz 10% "$committed" "$work/icons/$rel" null: 2>&1 || true)
    [ "${differing%%.*}" -le $((size * size / 100)) ] 2>/dev/null \
        || fail "$rel differs from resources/velmuran.svg in $differing pixels; run desktop/render-icons.sh"
done

echo "--- validators"
desktop-file-validate "$build/desktop/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$build/desktop/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$build/desktop/$app_id.metainfo.xml" \
    || fail "metainfo does not name release $version"

echo "--- install into a temporary DESTDIR"
# Directories are left out: the list names what the program brings, not the folders it shares.
expected_files() {
    cat <<EOF
usr/bin/velmuran
usr/share/applications/$app_id.desktop
usr/share/doc/velmuran/changelog.gz
usr/share/doc/velmuran/copyright
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/16x16/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/32x32/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/icons/hicolor/scalable/apps/$app_id.svg
usr/share/metainfo/$app_id.metainfo.xml
EOF
}
expected_files | LC_ALL=C sort >"$work/expected"
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/destdir" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected list"

# The pieces must point at each other: the entry starts the installed program, its icon exists,
# and the metainfo launches the entry.
entry="$work/destdir/usr/share/applications/$app_id.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$work/destdir/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$work/destdir/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "Icon=$icon_name has no icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$work/destdir/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo does not launch $app_id.desktop"
# Qt keeps string literals in UTF-16.
strings -e l "$work/destdir/usr/bin/velmuran" | grep -qx "$app_id" || fail "the program does not name its desktop entry"

echo "--- Debian package"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb="$build/velmuran_${version}_amd64.deb"
if [ ! -f "$deb" ]; then
    fail "no $(basename "$deb")"
else
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | LC_ALL=C sort >"$work/packaged"
    diff -u "$work/expected" "$work/packaged" || fail "package contents differ from the expected list"

    field() { dpkg-deb -f "$deb" "$1"; }
    dpkg-deb -I "$deb"
    [ "$(field Package)" = velmuran ] || fail "Package is $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
    [ "$(field Section)" = utils ] || fail "Section is $(field Section)"
    [ -n "$(field Maintainer)" ] || fail "no Maintainer"
    [ -n "$(field Description)" ] || fail "no Description"
    # dpkg-shlibdeps writes versioned dependencies on the libraries the program links.
    depends=$(field Depends)
    for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
        [[ ", $depends" == *", $lib (>= "[0-9]* ]] || fail "Depends lacks a versioned $lib: $depends"
    done
    # The windows' font is loaded at run time, so no library check finds it.
    # So are the platform plugins: X11's (X, and GNOME's XWayland) and Wayland's (other Wayland desktops).
    for runtime in fonts-liberation2 qt6-qpa-plugins qt6-wayland; do
        grep -qE "(^|, )$runtime( |,|\$)" <<<"$depends" || fail "Depends lacks $runtime: $depends"
    done

    echo "--- lintian"
    lintian --fail-on error "$deb" || fail "lintian reports errors"

    # Every dependency can be met from the configured Debian archive.
    apt-get install --simulate --quiet "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt cannot install the package"; }
fi

if [ "$failures" -ne 0 ]; then
    echo "package stage: $failures check(s) failed" >&2
    exit 1
fi
echo "package stage: all checks passed"
