# Sourced by the scripts: finds the project, installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

# Each line: a command or file that is needed, and the Debian package that brings it.
build_needs=(
  'cmake cmake'
  'ninja ninja-build'
  'i686-w64-mingw32-g++-win32 g++-mingw-w64-i686-win32'
  '/usr/include/doctest/doctest.h doctest-dev'
  'cmark-gfm cmark-gfm'
)
run_needs=(
  'wine wine'
  '/usr/lib/wine/wine wine32:i386'
  '/usr/lib/wine/wine64 wine64'
  'Xvfb xvfb'
  '/usr/share/wine/fonts/tahoma.ttf fonts-wine'
  '/usr/share/fonts/truetype/liberation fonts-liberation'
  '/usr/lib/bash/fdflags bash-builtins'
)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# apt_install [OPTION...] PACKAGE...
apt_install() {
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "Missing, by their names in Debian 12: $*" >&2
    echo "Install them and run this again." >&2
    exit 1
  fi
  echo "Installing $*"
  if [[ $* == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
  if [[ $* == *bookworm-backports* ]]; then add_backports; fi
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# Adds the backports of the mirror that this machine already uses.
add_backports() {
  as_root apt-get update -qq
  [[ -z $(apt-get indextargets 'Codename: bookworm-backports') ]] || return 0
  local mirror
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Codename: bookworm' | sort -u | sed -n 1p)
  echo "deb $mirror bookworm-backports main" | as_root tee /etc/apt/sources.list.d/backports.list >/dev/null
}

# require 'COMMAND-OR-FILE PACKAGE'...
require() {
  local need missing=()
  for need; do
    [[ $need == /* && -e ${need% *} ]] || command -v "${need% *}" >/dev/null || missing+=("${need#* }")
  done
  ((${#missing[@]} == 0)) || apt_install "${missing[@]}"
}

runs_32_bit_programs() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }

require_wine() {
  require "${run_needs[@]}"
  if runs_32_bit_programs; then return; fi

  # Before version 8.1 the emulator gives all threads one segment table, and threaded programs crash.
  require 'gcc gcc'
  if ! qemu-i386 --version 2>/dev/null | grep -qE 'version (8\.[1-9]|9\.|[1-9][0-9])'; then
    apt_install -t bookworm-backports qemu-user
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  require "${build_needs[@]}"
  [[ -e build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}" -- --quiet
}
