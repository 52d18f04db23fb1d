# Debian 12 packages the project needs, and a helper that installs the ones
# that are missing (through sudo when not run as root). The lists are for
# the scripts that source this file.
# shellcheck shell=sh disable=SC2034

BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libxcb1-dev libfontconfig-dev libxft-dev fonts-wqy-microhei fonts-liberation2"
# The benchmarks' own tools, built with the tests.
BENCH_BUILD_PACKAGES="libbenchmark-dev libxcb-damage0-dev"
TEST_PACKAGES="$BUILD_PACKAGES $BENCH_BUILD_PACKAGES libgtest-dev libgmock-dev locales xvfb xauth x11-utils
  locales-all imagemagick desktop-file-utils appstream clang libclang-rt-14-dev
  faketime tzdata util-linux xdotool strace valgrind dbus-daemon dbus-bin at-spi2-core python3-pyatspi weston qt6-wayland x11-xserver-utils
  dpkg-dev debhelper lintian groff-base pkgconf"

# Two builds compared (scripts/check-reproducible): the second at another
# time, in another time zone and locale.
REPRODUCIBLE_PACKAGES="git diffoscope faketime tzdata locales-all"

# The suite under load (scripts/stress-test).
STRESS_PACKAGES="stress-ng"

# The Windows build: Debian's mingw-w64 cross compilers (the POSIX thread
# variant), GoogleTest's sources for the cross-built tests, and Wine to run
# them, the 32-bit loader (wine32, from the i386 architecture) for the
# 32-bit build, and Wine's own faces (MS Sans Serif among them).
WINDOWS_BUILD_PACKAGES="g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686
  binutils-mingw-w64-x86-64 zip nsis"
# Liberation's faces must be there too: without them fontconfig gives Wine
# a face for MS Sans Serif that has the Chinese characters, and the pixel
# tests find no box to tell the program's glyphs from.
WINDOWS_RUN_PACKAGES="wine wine64 wine32:i386 fonts-wine fonts-wqy-microhei fonts-liberation2 xvfb xauth"
WINDOWS_TEST_PACKAGES="$WINDOWS_BUILD_PACKAGES googletest $WINDOWS_RUN_PACKAGES imagemagick x11-utils xdotool"
# The emulated PC that runs the 32-bit build's suite where this machine
# cannot (scripts/test-windows-i686): Wine as above, ctest, and the
# objdump that reads the program's imports.
WINDOWS_GUEST_PACKAGES="$WINDOWS_RUN_PACKAGES cmake binutils-mingw-w64-i686"
WINDOWS_GUEST_HOST_PACKAGES="qemu-system-x86 debootstrap"

# The browser build: Debian's Emscripten (with the Node.js its optimizer
# runs on), rsvg-convert for the site's icons; its core tests are built from
# GoogleTest's sources, its page tests run in Debian's Chromium, with a CJK
# face for the Chinese captions; the window suite runs in Chromium, Firefox
# ESR and WebKitGTK (its MiniBrowser, under webkit2gtk-driver's
# WebKitWebDriver).
WEB_BUILD_PACKAGES="cmake ninja-build emscripten librsvg2-bin"
WEB_TEST_PACKAGES="$WEB_BUILD_PACKAGES googletest chromium firefox-esr webkit2gtk-driver fonts-wqy-microhei fonts-liberation2"

# The lint (scripts/lint): shellcheck, clang-format, and Node.js for eslint
# (npm through install_npm).
LINT_PACKAGES="shellcheck clang-format nodejs git"

# Seconds to wait for another apt-get or an unattended upgrade to let go of
# APT's locks.
APT_LOCK_TIMEOUT=600

apt_locked() {
    lslocks -n -o PATH | grep -qx -e /var/lib/dpkg/lock-frontend -e /var/lib/dpkg/lock \
        -e /var/lib/apt/lists/lock -e /var/cache/apt/archives/lock
}

# apt_get ARG...: apt-get through $sudo (install_packages sets it), waiting
# for APT's locks. DPkg::Lock::Timeout has it wait for dpkg's, but
# apt-get update takes the lists' lock without waiting: a command that
# fails while another process holds one of the locks runs again once they
# are free.
apt_get() {
    waited=0
    until $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$APT_LOCK_TIMEOUT" "$@"; do
        apt_locked && [ "$waited" -lt "$APT_LOCK_TIMEOUT" ] || return 1
        echo "Waiting for another apt-get to let go of APT's locks..."
        while apt_locked && [ "$waited" -lt "$APT_LOCK_TIMEOUT" ]; do
            sleep 5
            waited=$((waited + 5))
        done
    done
}

install_packages() {
    missing=""
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    else
        sudo="sudo"
    fi
    echo "Installing:$missing"
    case "$missing" in
    *:i386*)
        dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386 ;;
    esac
    apt_get update
    # shellcheck disable=SC2086
    apt_get install -y --no-install-recommends $missing
}

# npm for the page tests' one dependency, from Debian where no npm is on
# the PATH: Debian's package would take the place of a newer Node.js's own.
# npm_package prints the package's name where it is needed, for a list.
npm_package() {
    command -v npm >/dev/null 2>&1 || echo npm
}
install_npm() {
    # shellcheck disable=SC2046
    install_packages $(npm_package)
}

# The release builds the scripts start, one configuration per folder, so
# that no script's build undoes another's: build/release the program alone,
# build/bench the program with the benchmarks' tools.
build_release() {
    # shellcheck disable=SC2086
    install_packages $BUILD_PACKAGES
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOUNTER_TESTS=OFF -DCOUNTER_BENCH=OFF
    cmake --build build/release -j2
}
build_bench() {
    # shellcheck disable=SC2086
    install_packages $BUILD_PACKAGES $BENCH_BUILD_PACKAGES
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOUNTER_TESTS=OFF -DCOUNTER_BENCH=ON
    cmake --build build/bench -j2
}

# The browser build in build/web: the site folder build/web/site. Emscripten's
# optimizer finds Debian's JavaScript modules only through NODE_PATH when
# another Node.js than Debian's is first on the PATH.
build_web() {
    # shellcheck disable=SC2086
    install_packages $WEB_BUILD_PACKAGES
    export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
    [ -f build/web/CMakeCache.txt ] ||
        emcmake cmake -S . -B build/web -G Ninja -DCOUNTER_BACKEND=web -DCMAKE_BUILD_TYPE=Release \
            -DCOUNTER_TESTS=OFF -DCOUNTER_BENCH=OFF
    cmake --build build/web --target site -j2
}
