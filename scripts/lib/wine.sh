# Sourced after setup.sh: a Wine of the project's own, under build/, that ends with the script.

wine_state=$root/build/wine
wine_server=/usr/lib/wine/wineserver

# Starts a display that nobody sees.
start_display() {
  local number
  exec {number}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
  display_process=$!
  read -r -u "$number" DISPLAY
  export DISPLAY=:$DISPLAY
}

# Where the kernel does not execute 32-bit programs, Wine runs under an emulator.
choose_loader() {
  export WINE32_LOADER=/usr/lib/wine/wine
  if runs_32_bit_programs; then return; fi

  export WINE32_LOADER=$wine_state/loader WINELOADERNOEXEC=1
  gcc -m32 -O2 -fPIC -shared -nostdlib -fno-stack-protector "$root/scripts/lib/emulator_shim.c" \
    -o "$wine_state/shim.so"
  printf '#!/bin/sh\nexec qemu-i386 -E LD_PRELOAD="%s" /usr/lib/wine/wine "$@"\n' "$wine_state/shim.so" \
    >"$WINE32_LOADER"
  chmod +x "$WINE32_LOADER"
}

make_prefix() {
  echo "Preparing Wine in build/wine"
  rm -rf "$WINEPREFIX"
  "$WINE32_LOADER" wineboot -i >/dev/null 2>&1
  # GDI+ takes Tahoma for its generic sans-serif family and has none without it.
  ln -sf /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  local font
  for font in 'Lucida Console=Liberation Mono' 'Arial=Liberation Sans'; do
    "$WINE32_LOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%=*}" /d "${font#*=}" /f >/dev/null
  done
  "$wine_server" -w
  touch "$wine_state/ready"
}

stop_wine() {
  "$wine_server" -k 2>/dev/null && "$wine_server" -w || true
  [[ -z ${display_process:-} ]] || kill "$display_process" 2>/dev/null || true
  rm -rf "$wine_state/runs"
}

# start_wine [--visible]: with --visible, windows open on the user's own display.
start_wine() {
  require_wine
  mkdir -p "$wine_state"
  # Scripts take turns, since the first to end would stop the server under the others.
  exec {wine_lock}>"$wine_state/lock"
  flock "$wine_lock"
  trap stop_wine EXIT

  export WINEPREFIX=$wine_state/prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe='
  # Wine takes its code page, and the spelling of file names on disk, from the locale.
  export LC_ALL=C.UTF-8
  [[ ${1:-} == --visible ]] || start_display
  choose_loader
  [[ -e $wine_state/ready ]] || make_prefix

  "$wine_server" -p
  # Wine's services start with the first program; those that run side by side should find them ready.
  "$WINE32_LOADER" wineboot >/dev/null 2>&1 </dev/null
}
