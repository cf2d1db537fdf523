#!/usr/bin/env bash
# Runs one stage (scripts/stages/STAGE.sh), or the whole scripts/test.sh ("all"), as root in a
# fresh minimal Debian 12 (debootstrap --variant=minbase bookworm) on a clean clone of the
# commit checked out here (or --commit's): whatever the stage uses and does not install fails
# there.
#   scripts/fresh-chroot.sh [--keep] [--log FILE] [--commit REV] STAGE|all
# Needs root and debootstrap. The base system is made once and kept as build/fresh-chroot/base.tar
# (delete it for a newer one); every run unpacks it anew, in build/fresh-chroot/STAGE-TIME-PID,
# removed afterwards unless --keep. The chroot gets only what a new machine has besides: this
# machine's apt sources and the settings it needs to reach the archive, its extra CA certificates
# (taken up when a stage installs ca-certificates), its resolv.conf and a hosts file as Debian's
# installer writes one. Every line of output is logged with the time, to
# build/fresh-chroot/STAGE-TIME-PID.log unless --log names a file.
set -euo pipefail
# Read whole before it runs: the script may be edited or checked out anew during a long run.
{
root=$(cd "$(dirname "$0")/.." && pwd)

keep=0
log=
rev=HEAD
while [ $# -gt 1 ]; do
    case "$1" in
        --keep) keep=1 ;;
        --log) log=$2; shift ;;
        --commit) rev=$2; shift ;;
        *) break ;;
    esac
    shift
done
[ $# -eq 1 ] || { sed -n '6p' "$0" >&2; exit 2; }
stage=$1
commit=$(git -C "$root" rev-parse --verify "$rev^{commit}")
if [ "$stage" = all ]; then
    command=(bash scripts/test.sh)
elif git -C "$root" cat-file -e "$commit:scripts/stages/$stage.sh" 2>/dev/null; then
    command=(bash "scripts/stages/$stage.sh")
else
    echo "no stage $stage in scripts/stages of $commit" >&2
    exit 2
fi
[ "$(id -u)" -eq 0 ] || { echo "fresh-chroot: needs root (chroot, mount)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-chroot: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }

cache="$root/build/fresh-chroot"
mkdir -p "$cache"
stamp=$(date -u +%Y%m%dT%H%M%SZ)
dir="$cache/$stage-$stamp-$$"
log=${log:-$dir.log}
mkdir -p "$(dirname "$log")"

# Each line with the time it was printed, UTC; the builtin printf costs no process per line.
stamped() {
    local line
    while IFS= read -r line || [ -n "$line" ]; do
        TZ=UTC printf '%(%H:%M:%S)T %s\n' -1 "$line"
    done
}
exec > >(stamped | tee -a "$log") 2>&1
started=$SECONDS

# The base: debootstrap once, under a lock, so that runs started together make it only once.
base="$cache/base.tar"
mirror=${VELMURAN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
(
    flock 9
    if [ ! -f "$base" ]; then
        echo "fresh-chroot: debootstrap --variant=minbase bookworm from $mirror"
        scratch=$(mktemp -d "$cache/base.XXXXXX")
        debootstrap --variant=minbase bookworm "$scratch" "$mirror"
        tar --numeric-owner -C "$scratch" -cf "$base.part" .
        rm -rf "$scratch"
        mv "$base.part" "$base"
    fi
) 9>"$cache/base.lock"

mounted=()
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    local status=$?
    # Whatever the run left behind inside (an X server, a Wine server, a daemon) ends with it.
    local link pid left
    for _ in $(seq 20); do
        left=0
        for link in /proc/[0-9]*/root; do
            [ "$(readlink "$link" 2>/dev/null)" = "$dir" ] || continue
            pid=${link#/proc/}
            pid=${pid%/root}
            kill -9 "$pid" 2>/dev/null && left=1
        done
        [ "$left" -eq 0 ] && break
        sleep 0.5
    done
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    if [ "$keep" -eq 0 ] && [ -d "$dir" ]; then
        # Never remove through a mount that is still there.
        if cut -d" " -f2 /proc/mounts | grep -q "^$dir/"; then
            echo "fresh-chroot: mounts left under $dir; not removed" >&2
        else
            rm -rf "$dir"
        fi
    fi
    echo "fresh-chroot: $stage exited $status after $((SECONDS - started)) s (log: $log)"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "fresh-chroot: $stage of $commit in $dir"
mkdir -p "$dir"
tar --numeric-owner -C "$dir" -xpf "$base"
# The base was made in a private scratch folder, whose mode the archive keeps for its top; a root
# file system is open to every user, or programs run as one cannot load their libraries.
chmod 755 "$dir"

# How this machine reaches the archive: its sources, and the settings of apt.conf.d that are
# about reaching it (a proxy, a mirror whose Release files are past their date).
shopt -s nullglob
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && cp "$file" "$dir$file"
done
for file in /etc/apt/apt.conf.d/*; do
    if grep -qiE 'Acquire::(https?::Proxy|Check-Valid-Until|Check-Date)|Acquire::https?::' "$file"; then
        cp "$file" "$dir/etc/apt/apt.conf.d/"
    fi
done
for file in /usr/local/share/ca-certificates/*.crt; do
    mkdir -p "$dir/usr/local/share/ca-certificates"
    cp "$file" "$dir/usr/local/share/ca-certificates/"
done
shopt -u nullglob
cp /etc/resolv.conf "$dir/etc/resolv.conf"
# An installed Debian has these; a minbase chroot has neither.
echo fresh-chroot >"$dir/etc/hostname"
printf '127.0.0.1\tlocalhost\n127.0.1.1\tfresh-chroot\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$dir/etc/hosts"

for fs in proc sys dev dev/pts dev/shm; do
    mount --bind "/$fs" "$dir/$fs"
    mounted+=("$dir/$fs")
done

# A clean clone of the commit, made from outside: git is not part of a new machine either.
git clone -q --no-hardlinks "$root" "$dir/root/velmuran"
git -C "$dir/root/velmuran" checkout -q --detach "$commit"

echo "fresh-chroot: running ${command[*]}"
run_started=$SECONDS
status=0
# In the background: bash takes a signal only once the command it waits for in the foreground
# has ended, while "wait" gives way at once, and the trap ends what runs inside.
chroot "$dir" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/velmuran && exec "$@"' bash "${command[@]}" </dev/null &
wait $! || status=$?
echo "fresh-chroot: ${command[*]} exited $status after $((SECONDS - run_started)) s"
exit "$status"
}
