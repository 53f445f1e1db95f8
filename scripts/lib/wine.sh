# Sourced after setup.sh: a Wine of the project's own, under build/, that ends with the script.

source "$root/scripts/lib/wine-server.sh"

wine_state=$root/build/wine
wine_server=/usr/lib/wine/wineserver
wine_servers=(/usr/lib/wine/wineserver32 /usr/lib/wine/wineserver64)

# Starts a display that nobody sees.
start_display() {
  local number
  # It ends with this shell, even one that is killed outright (see attached).
  exec {number}< <(exec setpriv --pdeathsig TERM \
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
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
  "$WINE32_LOADER" wineboot -i </dev/null >/dev/null 2>&1
  # GDI+ takes Tahoma for its generic sans-serif family and has none without it.
  ln -sf /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  local font
  for font in 'Lucida Console=Liberation Mono' 'Arial=Liberation Sans'; do
    "$WINE32_LOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%=*}" /d "${font#*=}" /f \
      </dev/null >/dev/null 2>&1
  done
  "$wine_server" -w
  touch "$wine_state/ready"
}

# wine_processes [BINARY...]: the numbers of the processes that run in this folder's Wine prefix, under one of
# Wine's binaries (or of those given), whether or not their server still runs. Those of other folders have
# prefixes of their own.
wine_processes() {
  local binaries=("$@") process binary entries entry
  ((${#binaries[@]})) || binaries=(/usr/lib/wine/wine "${wine_servers[@]}" "$(command -v qemu-i386 || true)")
  for process in /proc/[0-9]*; do
    for binary in "${binaries[@]}"; do
      [[ $process/exe -ef $binary ]] || continue
      mapfile -d '' entries 2>/dev/null <"$process/environ" || break
      for entry in "${entries[@]}"; do
        [[ $entry == WINEPREFIX=* && ${entry#*=} -ef $wine_state/prefix ]] && echo "${process#/proc/}"
      done
      break
    done
  done
}

stop_wine() {
  "$wine_server" -k 2>/dev/null && "$wine_server" -w || true
  # A server that was killed outright leaves Wine's services behind, and programs that it served.
  local left
  mapfile -t left < <(wine_processes)
  ((${#left[@]} == 0)) || kill -KILL "${left[@]}" 2>/dev/null || true
  [[ -z ${display_process:-} ]] || kill "$display_process" 2>/dev/null || true
  rm -rf "$wine_state/runs"
}

# Scripts take turns, since the first to end would stop the server under the others. The lock is this
# shell's alone, and no program's that it starts: the server and Wine's services outlive a run that is
# killed outright, and must not keep the next one waiting.
take_turn() {
  exec {wine_lock}>"$wine_state/lock"
  if ! flock -n "$wine_lock"; then
    echo "Waiting for another run of the tests, the demo or the benchmark in this folder to end"
    flock "$wine_lock"
  fi
  # Not before, since flock takes the lock through the copy of the descriptor that it is given.
  enable -f /usr/lib/bash/fdflags fdflags
  fdflags -s +cloexec "$wine_lock"
}

# attached COMMAND...: runs a command that ends with this shell, even one that is killed outright, so that a
# killed run does not go on beside the next.
attached() { setpriv --pdeathsig TERM "$@"; }

# start_wine [--visible]: with --visible, windows open on the user's own display.
start_wine() {
  require_wine
  mkdir -p "$wine_state"
  take_turn
  trap stop_wine EXIT

  export WINEPREFIX=$wine_state/prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe='
  # Wine takes its code page, and the spelling of file names on disk, from the locale.
  export LC_ALL=C.UTF-8
  # A killed run leaves its server, with the programs that it still serves, and their folders.
  stop_wine
  [[ ${1:-} == --visible ]] || start_display
  choose_loader
  [[ -e $wine_state/ready ]] || make_prefix

  # The server outlives a run that is killed outright, and a reader of the run's output would wait for it
  # while it held any of the run's streams. Of those it keeps only the error output, which a Wine program that
  # starts it hands on too: every Wine program here writes its errors to /dev/null or, through simulate, to a
  # file.
  "$wine_server" -p </dev/null >/dev/null 2>&1
  local server since
  server=$(wine_processes "${wine_servers[@]}")
  if [[ ! $server =~ ^[0-9]+$ ]] || ! started "$server" since; then
    echo "The Wine server did not start" >&2
    exit 1
  fi
  export VANTOREL_WINE_SERVER=$server:$since
  # Wine's services start with the first program; those that run side by side should find them ready.
  "$WINE32_LOADER" wineboot >/dev/null 2>&1 </dev/null
}
