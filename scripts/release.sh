#!/usr/bin/env bash
# Builds a release of the committed tree into dist/: the Debian package, the Windows program
# and its installer, the site's zip, and SHA256SUMS over them. Any clone of the same commit
# gives the same bytes (docs/release.md). The Windows files are signed when VELMURAN_SIGN_CERT
# and VELMURAN_SIGN_KEY name a PEM certificate and key; VELMURAN_SIGN_TIMESTAMP_URL optionally
# names a time-stamp server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib.sh"
cd "$root"

# A release is always a commit: nothing built from changes that are not in one.
command -v git >/dev/null || ensure_packages git
if ! git rev-parse --verify -q HEAD >/dev/null; then
    echo "release: $root is not a git checkout with a commit" >&2
    exit 1
fi
if [ -n "$(git status --porcelain)" ]; then
    echo "release: the tree has uncommitted changes; commit or stash them first:" >&2
    git status --short >&2
    exit 1
fi

sign=()
if [ -n "${VELMURAN_SIGN_CERT:-}" ] || [ -n "${VELMURAN_SIGN_KEY:-}" ]; then
    for f in "${VELMURAN_SIGN_CERT:-}" "${VELMURAN_SIGN_KEY:-}"; do
        if [ -z "$f" ] || [ ! -f "$f" ]; then
            echo "release: signing needs both VELMURAN_SIGN_CERT and VELMURAN_SIGN_KEY, each a PEM file" >&2
            exit 1
        fi
    done
    sign=(-DVELMURAN_SIGN_CERT="$(realpath "$VELMURAN_SIGN_CERT")" -DVELMURAN_SIGN_KEY="$(realpath "$VELMURAN_SIGN_KEY")"
        -DVELMURAN_SIGN_TIMESTAMP_URL="${VELMURAN_SIGN_TIMESTAMP_URL:-}")
else
    sign=(-DVELMURAN_SIGN_CERT= -DVELMURAN_SIGN_KEY= -DVELMURAN_SIGN_TIMESTAMP_URL=)
fi

ensure_packages "${RELEASE_PACKAGES[@]}"
# The page is drawn under node at build time; a node from elsewhere will do.
command -v node >/dev/null || ensure_packages nodejs

# One date for everything that records one: the commit's, unless given. The rest of the
# machine's settings that could reach a file are fixed too.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022
commit=$(git rev-parse HEAD)
echo "release of $commit, dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')"

# Each build in a folder of its own (build/dist-*), configured afresh so that no setting of an
# earlier run stays behind; what is already built and unchanged is not built again.
jobs=$(njobs)
cmake --preset dist-deb --fresh >/dev/null
cmake --build --preset dist-deb -j "$jobs"
rm -f build/dist-deb/*.deb
(cd build/dist-deb && cpack -G DEB >/dev/null)

cmake --preset dist-windows --fresh "${sign[@]}" >/dev/null
cmake --build --preset dist-windows -j "$jobs" --target release_exe msi

cmake --preset dist-web --fresh >/dev/null
cmake --build --preset dist-web -j "$jobs" --target web_zip

load_project_info build/dist-deb
name=${VELMURAN_NAME,,}
version=$VELMURAN_VERSION
rm -rf dist
mkdir dist
cp "build/dist-deb/${name}_${version}_amd64.deb" \
    "build/dist-windows/$name-$version-x64.exe" \
    "build/dist-windows/$name-$version-x64.msi" \
    "build/dist-web/$name-$version-web.zip" dist/
(cd dist && sha256sum -- * >SHA256SUMS)

echo "dist/ ($VELMURAN_NAME $version):"
(cd dist && for f in *; do
    printf '  %-30s %9s bytes  %s\n' "$f" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -d' ' -f1)"
done)
if [ -n "${VELMURAN_SIGN_CERT:-}" ]; then
    echo "The exe and the MSI are signed with $VELMURAN_SIGN_CERT."
else
    echo "Unsigned: set VELMURAN_SIGN_CERT and VELMURAN_SIGN_KEY (PEM) to sign the exe and the MSI."
fi
