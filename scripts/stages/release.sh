#!/usr/bin/env bash
# The release command checked as a rebuilder would: two clean clones of this checkout's commit,
# at different paths and times and with different umasks and time zones, build the same bytes
# for every file in dist/ (diffoscope shows where not); SHA256SUMS checks; a tree with changes
# is refused. Then signed with a throwaway certificate: osslsigncode verifies both signatures
# and finds a changed byte, the installer carries the signed program, the signed program runs
# under Wine and the signed installer installs, upgrades and uninstalls.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib.sh"
. "$root/scripts/wine-session.sh"

ensure_packages "${RELEASE_CHECK_PACKAGES[@]}"
started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/velmuran-release.XXXXXX")
wine_started=0
cleanup() {
    [ "$wine_started" -eq 0 ] || stop_wine_session
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The commit checked out (a detached one too), never the uncommitted state of the checkout.
commit=$(git -C "$root" rev-parse HEAD)
clone() {
    git init -q "$1"
    git -C "$1" fetch -q "$root" "$commit"
    git -C "$1" checkout -q --detach FETCH_HEAD
}
release() { # clone [umask] -- runs release.sh there, its output in clone.log
    (cd "$1" && umask "${2:-022}" && bash scripts/release.sh) >"$1.log" 2>&1 || { cat "$1.log" >&2; return 1; }
}
first=$work/first/velmuran
second=$work/second/a/longer/path/velmuran-rebuild

echo "--- release in $first"
clone "$first"
release "$first" || { fail "release.sh failed in $first"; exit 1; }
sed -n '/^dist\//,$p' "$first.log"
load_project_info "$first/build/dist-deb"
name=${VELMURAN_NAME,,}
version=$VELMURAN_VERSION
expected="SHA256SUMS
${name}-${version}-web.zip
${name}-${version}-x64.exe
${name}-${version}-x64.msi
${name}_${version}_amd64.deb"
listing=$(cd "$first/dist" && LC_ALL=C ls)
[ "$listing" = "$expected" ] || fail "dist/ holds $(tr '\n' ' ' <<<"$listing")"
grep -qx 'Unsigned: .*' "$first.log" || fail "release.sh did not say in one line that it signed nothing"

echo "--- SHA256SUMS"
check_sums() { # dist
    (cd "$1" && sha256sum --strict -c SHA256SUMS) || fail "sha256sum -c in $1"
    [ "$(cut -d' ' -f3 "$1/SHA256SUMS")" = "$(grep -vx SHA256SUMS <<<"$expected")" ] \
        || fail "SHA256SUMS in $1 does not name exactly the four files"
}
check_sums "$first/dist"

echo "--- a tree with changes is refused"
refused() { # what
    local status=0
    (cd "$first" && bash scripts/release.sh) >"$work/refused.log" 2>&1 || status=$?
    if [ "$status" -ne 1 ] || ! grep -q 'uncommitted changes' "$work/refused.log"; then
        cat "$work/refused.log" >&2
        fail "release.sh with $1: exit $status, not a refusal"
    fi
}
echo "a change" >>"$first/README.md"
refused "a changed file"
git -C "$first" checkout -q README.md
touch "$first/new-file.txt"
refused "a new file"
rm "$first/new-file.txt"

echo "--- the same release again in $second, later, with umask 002 and another time zone"
clone "$second"
TZ=America/New_York release "$second" 002 || { fail "release.sh failed in $second"; exit 1; }
for file in $expected; do
    if ! cmp -s "$first/dist/$file" "$second/dist/$file"; then
        fail "$file differs between the two builds; diffoscope says (cut):"
        (cd "$work" && timeout 600 diffoscope --text - --no-progress \
            "first/velmuran/dist/$file" "second/a/longer/path/velmuran-rebuild/dist/$file" 2>&1 | head -n 120) || true
    fi
done

echo "--- signed with a throwaway certificate"
# Valid from long before the commit's date, which the signatures carry as their signing time.
TZ=UTC faketime -f '2000-01-01 00:00:00' openssl req -x509 -newkey rsa:2048 -nodes -days 36500 \
    -subj "/CN=Velmuran release test" -addext extendedKeyUsage=codeSigning \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
VELMURAN_SIGN_CERT=$work/cert.pem VELMURAN_SIGN_KEY=$work/key.pem release "$first" \
    || { fail "release.sh failed to sign in $first"; exit 1; }
grep -q "^The exe and the MSI are signed" "$first.log" || fail "release.sh did not say that it signed"
check_sums "$first/dist"
exe=$first/dist/$name-$version-x64.exe
msi=$first/dist/$name-$version-x64.msi
verify() { # file -- the signature is there, by our certificate, and its digest is the file's
    local out
    if ! out=$(osslsigncode verify -CAfile "$work/cert.pem" -in "$1" 2>&1); then
        echo "$out" >&2
        fail "osslsigncode verify $(basename "$1")"
        return
    fi
    grep -q 'Velmuran release test' <<<"$out" || fail "$(basename "$1") is not signed by the test certificate"
    # The digest signed and the file's own: "message digest" for an exe, "DigitalSignature" for
    # an MSI (whose report names a calculated message digest of its own as well).
    local label current calculated pairs=0
    for label in 'message digest' 'DigitalSignature'; do
        current=$(sed -n "s/^Current $label *: *//p" <<<"$out" | tr -d ' ')
        [ -n "$current" ] || continue
        pairs=$((pairs + 1))
        calculated=$(sed -n "s/^Calculated $label *: *//p" <<<"$out" | tr -d ' ')
        [ "$current" = "$calculated" ] || fail "$(basename "$1"): signed $label '$current', the file's '$calculated'"
    done
    [ "$pairs" -gt 0 ] || fail "$(basename "$1"): osslsigncode reports no signed digest"
}
verify "$exe"
verify "$msi"
# A byte of the program's code changed after signing: the signature no longer covers the file.
cp "$exe" "$work/changed.exe"
python3 -c 'import sys; f = open(sys.argv[1], "r+b"); f.seek(0x600); b = f.read(1)[0]; f.seek(0x600); f.write(bytes([b ^ 0xff]))' \
    "$work/changed.exe"
if osslsigncode verify -CAfile "$work/cert.pem" -in "$work/changed.exe" >/dev/null 2>&1; then
    fail "a changed byte in the signed exe still verifies"
fi
# The installer carries the signed program, byte for byte.
msiextract -C "$work/extracted" "$msi" >/dev/null
cmp -s "$exe" "$work/extracted/Velmuran/velmuran.exe" \
    || fail "the MSI does not carry the signed velmuran.exe"
# Taken off again, the signature leaves the unsigned program that anyone rebuilds.
osslsigncode remove-signature -in "$exe" -out "$work/unsigned.exe" >/dev/null
cmp -s "$work/unsigned.exe" "$second/dist/$name-$version-x64.exe" \
    || fail "the signed exe without its signature differs from the unsigned rebuild"

echo "--- the signed program and installer under Wine"
(cd "$first" && cmake --build --preset dist-windows --target velmuran_win32_e2e_driver >/dev/null)
driver=$first/build/dist-windows/tests/win32/e2e/velmuran_win32_e2e_driver.exe
newer_msi=$(ls "$first"/build/dist-windows/tests/win32/e2e/"$name"-*-x64.msi)
property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
start_wine_session
# The session's own trap would leave the clones behind; this one ends both.
wine_started=1
trap cleanup EXIT
out=$(timeout 120 wine explorer /desktop=velmuran-release,1280x1024 "$driver" "Z:$(tr / '\\' <<<"$exe")" end \
    | tr -d '\r') || true
[ "$out" = "exit: 0" ] || fail "the signed program did not start and end under Wine: '$out'"
bash "$first/tests/win32/e2e/msi_end_to_end.sh" "$driver" "$msi" "$(property "$msi" ProductCode | tr -d '{}')" \
    "$newer_msi" "$(property "$newer_msi" ProductCode | tr -d '{}')" "$(property "$newer_msi" ProductVersion)" \
    || fail "the signed installer"

echo "release stage: $((SECONDS - started)) s"
if [ "$failures" -ne 0 ]; then
    echo "release stage: $failures check(s) failed" >&2
    exit 1
fi
echo "release stage: all checks passed"
