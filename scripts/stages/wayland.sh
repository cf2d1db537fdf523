#!/usr/bin/env bash
# The program on Wayland desktops: headless GNOME Shell and sway, each at screen scales 1, 1.25,
# 1.5 and 2 as a user's session starts the installed program, and once with QT_QPA_PLATFORM=wayland
# forced, and GNOME once more with the build tree's program and no desktop entry, as
# scripts/run.sh starts it (tests/wayland). Pictures of every box and dialog go to
# build/wayland/pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${WAYLAND_TEST_PACKAGES[@]}"
ensure_locale de_DE UTF-8
# XWayland puts its socket into /tmp/.X11-unix, which mutter wants world-writable and sticky, as a
# booted Debian makes it (x11-common's tmpfiles.d); a container or a chroot has no boot to do it.
if [ "$(stat -c %a /tmp/.X11-unix 2>/dev/null)" != 1777 ]; then
    as_root "make /tmp/.X11-unix for X servers" install -d -m 1777 /tmp/.X11-unix
fi
(cd "$root" && cmake --preset package && cmake --build --preset package -j "$(njobs)")

out="$root/build/wayland"
rm -rf "$out"
mkdir -p "$out/pictures"
# Installed as the package installs it; sway and the program run as an unprivileged user, who
# must be able to read it.
install_root=$(mktemp -d)
trap 'rm -rf "$install_root"' EXIT
chmod 755 "$install_root"
DESTDIR="$install_root" cmake --install "$root/build/package" --prefix /usr >/dev/null
chmod 777 "$out/pictures"

# Debian's Python, which has the GObject bindings.
/usr/bin/python3 "$root/tests/wayland/run.py" "$install_root" "$out/pictures" gnome sway \
    --build-tree "$root/build/package/qt/app/velmuran"
