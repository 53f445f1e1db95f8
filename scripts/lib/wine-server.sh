# Sourced by wine.sh and by the scripts that it runs: whether the Wine server of this run still runs.
#
# A server that is killed outright leaves the programs that it served, and so the run, waiting for it. Wine
# would start a new server for the next program, but not one that knows what the old one held. start_wine
# leaves in VANTOREL_WINE_SERVER the server's process number and when it started, since a number is given
# again to later processes.

# started PROCESS NAME: sets NAME to when a running process started, in ticks since the machine booted. Fails
# where none runs under that number: one that has ended but is not yet reaped is still listed, in the state Z.
started() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  read -ra fields <<<"${stat##*) }"
  [[ ${fields[0]} != Z ]] && printf -v "$2" %s "${fields[19]}"
}

server_runs() {
  local server=${VANTOREL_WINE_SERVER:?no Wine is running} since
  started "${server%:*}" since && [[ $since == "${server#*:}" ]]
}

# watch_server: returns once the server has ended, within half a second.
watch_server() {
  enable -f /usr/lib/bash/sleep sleep 2>/dev/null || true
  while server_runs; do sleep 0.5; done
}
