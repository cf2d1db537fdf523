# Shared by the scripts in this folder; sourced, not run.
# shellcheck shell=bash
# The lists of packages are read by the scripts that source this file.
# shellcheck disable=SC2034

# Runs a command as root: directly when root, else through sudo. $1 says what for, should
# there be no sudo.
as_root() {
    local what=$1
    shift
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Need root or sudo to $what" >&2
        return 1
    fi
}

# Installs the Debian packages that are missing, and nothing else. apt-get update runs only
# when something has to be installed.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    apt_get update -q
    apt_get install -y -q --no-install-recommends "${missing[@]}"
}

# apt-get as root, for stages run side by side: it waits for the lock of dpkg that another
# install holds (DPkg::Lock::Timeout), and tries again while another apt-get holds a lock that
# it does not wait for (the package lists' during an update, the downloads').
apt_get() {
    local errors status attempt
    errors=$(mktemp)
    for attempt in $(seq 90); do
        status=0
        as_root "run apt-get $1" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=900 "$@" 2>"$errors" || status=$?
        cat "$errors" >&2
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$errors"; then
            break
        fi
        echo "apt-get $1: another apt-get holds its lock; trying again in 10 s (try $attempt)" >&2
        sleep 10
    done
    rm -f "$errors"
    return "$status"
}

# Generates a locale of the C library when it is missing: ensure_locale ja_JP UTF-8. Needs the
# package locales; as root, or through sudo.
ensure_locale() {
    local name="$1.$2"
    # "locale -a" lists it as ja_JP.utf8.
    if locale -a 2>/dev/null | grep -qixF "$1.$(tr -d -- - <<<"$2")"; then
        return 0
    fi
    echo "Generating the missing locale $name"
    as_root "generate the locale $name" localedef -i "$1" -f "$2" "$name"
}

# The header-only number libraries every build of the core needs, whatever it targets.
NUMBER_PACKAGES=(libfast-float-dev libfmt-dev)
# What building and running the program needs on Debian 12.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation2
    "${NUMBER_PACKAGES[@]}")
# What the main test run needs on top of that.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libxcb1-dev xvfb xauth dbus-daemon)

# The web page (the web preset): Emscripten, the number libraries, the icons' renderer and
# quantiser, and Python for serving it; strip-nondeterminism makes the site's zip the same bytes
# wherever it is packed. Its tests add the three browser engines and node's npm
# (scripts/stages/web.sh): Chromium; Firefox ESR; WebKitGTK's MiniBrowser (in libwebkit2gtk-4.1-0)
# with its WebDriver, on an X server of its own (xvfb), with the locales it takes its language
# from (locales), xdotool for real key presses on Firefox's window and to give WebKit's window the
# focus; the fonts whose widths the design was measured with; GoogleTest's sources for the core's
# unit tests in WebAssembly (web-test preset); and the CA certificates npm reaches its registry
# with.
WEB_PACKAGES=(cmake ninja-build emscripten "${NUMBER_PACKAGES[@]}" librsvg2-bin pngquant python3 strip-nondeterminism)
WEB_TEST_PACKAGES=(chromium firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth xdotool locales
    fonts-liberation2 googletest ca-certificates)

# What the browser tests need: Chromium, node with npm, and the pinned packages of tests/web.
# Debian 12 has node and npm as two packages, nodejs and npm. A node installed from elsewhere
# (nodesource's, say, which replaces the nodejs package) brings its own npm, and Debian's npm
# package would conflict with it: npm is installed only when there is none.
ensure_browser_test_tools() {
    ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
    # WebKitGTK's language is its locale's: the tests start it in German and in English, and in
    # Swiss German and French for the decimal separator of each.
    ensure_locale de_DE UTF-8
    ensure_locale en_US UTF-8
    ensure_locale de_CH UTF-8
    ensure_locale fr_FR UTF-8
    if ! command -v npm >/dev/null; then
        ensure_packages nodejs npm
    fi
    # Exactly the locked versions; no package has an install script, and none may run one.
    (cd "$(dirname "${BASH_SOURCE[0]}")/../tests/web" && npm ci --ignore-scripts --no-audit --no-fund)
}

# What the cross build needs on Debian 12: MinGW-w64, GoogleTest's sources, and the icon's
# renderer and packer; and what Wine needs on top (scripts/wine-session.sh runs the tests).
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest "${NUMBER_PACKAGES[@]}"
    librsvg2-bin icoutils)
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" wine wine64 xvfb xauth)

# What the Windows installer is made with: wixl and msibuild (msitools), and faketime, which
# gives wixl the build date instead of the time it runs.
INSTALLER_PACKAGES=(wixl msitools faketime)
# The windows stage: the cross build, Wine, the installer, and the locales Wine takes its code
# pages from.
WINDOWS_TEST_PACKAGES=("${WINDOWS_PACKAGES[@]}" "${INSTALLER_PACKAGES[@]}" locales)
# What scripts/release.sh builds with: the Linux, Windows and web builds (without Wine or
# browsers), dpkg-shlibdeps and file for the package's dependencies (cpack), osslsigncode to
# sign, git for the commit. The release stage's checks add diffoscope, openssl and Wine
# (scripts/stages/release.sh).
RELEASE_PACKAGES=("${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${INSTALLER_PACKAGES[@]}"
    g++-mingw-w64-x86-64-posix googletest librsvg2-bin icoutils dpkg-dev file osslsigncode git)
# The release stage's checks on top: diffoscope to show where two builds differ, openssl for a
# throwaway signing certificate, Wine to run and install what was signed.
RELEASE_CHECK_PACKAGES=("${RELEASE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" diffoscope openssl)

# The instrumented builds (sanitizers, fuzzing, lint) use clang and its runtime libraries.
CLANG_PACKAGES=(clang libclang-rt-14-dev)
# The fuzz targets: clang and the core, nothing of a front end.
FUZZ_PACKAGES=(cmake ninja-build "${NUMBER_PACKAGES[@]}" "${CLANG_PACKAGES[@]}")
# The Debian packages of scripts/check-format.sh and scripts/lint-scripts-and-styles.sh: the
# C++'s formatter, the shell scripts' linter, the Python's linter and formatter; the JavaScript's
# and CSS's tools are npm's (ensure_lint_tools).
LINT_TOOL_PACKAGES=(clang-format shellcheck flake8 black)
# The lint stage (scripts/stages/lint.sh): the program and its tests configured with clang, the
# web build's and the Windows build's compile databases, the two checkers, python3 for reading
# the compile databases, git for the lists of sources, and the tools above.
LINT_PACKAGES=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${CLANG_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    "${WINDOWS_BUILD_PACKAGES[@]}" clang-tidy cppcheck python3 git "${LINT_TOOL_PACKAGES[@]}")
# The Debian tools above, and the pinned ESLint, Stylelint and Prettier of tools/lint under node
# (with npm only where there is none, as for the browser tests).
ensure_lint_tools() {
    ensure_packages "${LINT_TOOL_PACKAGES[@]}"
    if ! command -v npm >/dev/null; then
        ensure_packages nodejs npm
    fi
    local tools
    tools="$(dirname "${BASH_SOURCE[0]}")/../tools/lint"
    # Exactly the locked versions, none with an install script. npm ci starts from nothing each
    # time: a copy of the lockfile it installed from says that it is done.
    if ! cmp -s "$tools/package-lock.json" "$tools/node_modules/.installed-lock.json"; then
        (cd "$tools" && npm ci --ignore-scripts --no-audit --no-fund)
        cp "$tools/package-lock.json" "$tools/node_modules/.installed-lock.json"
    fi
}
# The sanitizer stage: the whole test build with clang.
SANITIZE_PACKAGES=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${CLANG_PACKAGES[@]}")
# The package stage's checks of the desktop files, the install tree and the .deb.
PACKAGE_CHECK_PACKAGES=("${BUILD_PACKAGES[@]}" desktop-file-utils appstream dpkg-dev lintian librsvg2-bin imagemagick)
# The micro-benchmarks.
BENCH_PACKAGES=(cmake ninja-build g++ "${NUMBER_PACKAGES[@]}" libbenchmark-dev libgtest-dev)
# The wayland stage (scripts/stages/wayland.sh): Qt's Wayland plugin; headless GNOME Shell (mutter,
# read and driven through its own JavaScript, with gsettings and dconf for its settings) and sway (keys by
# wtype, the pointer through wayvnc, pictures by grim), both with XWayland; D-Bus and the
# accessibility bus for the sessions; Debian's Python with the GObject bindings; the locale the
# program runs in.
WAYLAND_TEST_PACKAGES=(qt6-wayland qt6-qpa-plugins gnome-shell mutter libglib2.0-bin dconf-gsettings-backend dconf-service sway wtype grim wayvnc xwayland
    dbus-daemon at-spi2-core python3 python3-gi locales)
# What a screen reader says of the program (scripts/stages/accessibility.sh): Orca on a virtual
# display with a window manager, a session bus with AT-SPI, a speech server whose only voice
# writes into a file, Python's GObject bindings to ask AT-SPI where the focus is, xdotool for
# real key presses, and the German locale's sources for Orca's language.
ACCESSIBILITY_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xdotool x11-xkb-utils icewm dbus-daemon at-spi2-core python3
    python3-gi gir1.2-atspi-2.0 orca speech-dispatcher locales)
# The README's screenshots of the Linux program: a window manager for the frames, xdotool to
# drive it, x11-utils and ImageMagick to grab and trim, qt6ct for a dark desktop theme.
SCREENSHOT_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xauth xdotool x11-utils imagemagick icewm qt6ct)

# Name, version and desktop id as CMake has them from the project() call: sets VELMURAN_NAME,
# VELMURAN_VERSION and VELMURAN_APP_ID from a configured build folder ($1).
load_project_info() {
    [ -f "$1/project-info.sh" ] || { echo "$1 is not configured: no project-info.sh" >&2; return 1; }
    # CMake writes it into the build folder.
    # shellcheck source=/dev/null
    . "$1/project-info.sh"
}
# The same without a build folder at hand: configures the core alone in a scratch folder.
load_project_info_fresh() {
    local scratch
    scratch=$(mktemp -d)
    cmake -S "$(dirname "${BASH_SOURCE[0]}")/.." -B "$scratch" -G Ninja -DVELMURAN_FRONTEND=none \
        -DBUILD_TESTING=OFF >/dev/null
    load_project_info "$scratch"
    rm -rf "$scratch"
}

# The files of ours that the linters and the formatter read, as paths from the top folder, one a
# line: our_files shell|python|javascript|css. A shell script is a .sh file (the sourced ones have no
# #!) or a file whose #! names a shell.
our_files() {
    local top
    top="$(dirname "${BASH_SOURCE[0]}")/.."
    case "$1" in
    shell)
        git -C "$top" ls-files '*.sh'
        git -C "$top" grep -lIE '^#!.*\b(ba|da)?sh\b' -- ':!*.sh' | while IFS= read -r file; do
            if head -n 1 "$top/$file" | grep -qE '^#!.*\b(ba|da)?sh\b'; then echo "$file"; fi
        done
        ;;
    python)
        git -C "$top" ls-files '*.py'
        git -C "$top" grep -lIE '^#!.*\bpython' -- ':!*.py' | while IFS= read -r file; do
            if head -n 1 "$top/$file" | grep -qE '^#!.*\bpython'; then echo "$file"; fi
        done
        ;;
    javascript) git -C "$top" ls-files '*.js' '*.mjs' '*.js.in' ;;
    css) git -C "$top" ls-files '*.css' '*.css.in' ;;
    *) echo "our_files: no such kind: $1" >&2; return 1 ;;
    esac
}

njobs() { nproc 2>/dev/null || echo 2; }
# A workflow preset (cmake --workflow) takes its parallelism from the environment.
parallel_builds_and_tests() {
    export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(njobs)}"
    export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(njobs)}"
}
