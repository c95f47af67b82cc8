#!/usr/bin/env bash
# The wrappers that run the tests on xcb (tests/shell/with_xvfb.sh, with and without its window
# manager, and tests/app/with_null_sink.sh) give the program a session bus of their own, as a desktop
# session does: a Qt program started there connects to that bus (so libdbus never forks an autolaunch
# to look for one); the bus lies in the wrapper's folder, offers no service to start, and goes with
# the wrapper.
#   check_session_bus.sh PROBE
# PROBE: a Qt program that shows a window on xcb and prints "session bus <id>" of the bus it reached.
set -euo pipefail
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
probe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/gusherton-bus-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
# No desktop's bus to fall back on: libdbus would take the user's bus in the runtime folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

status=0
fail() {
  echo "check_session_bus: $*" >&2
  status=1
}

for wrapper in "shell/with_xvfb.sh" "shell/with_xvfb.sh --window-manager" "app/with_null_sink.sh"; do
  read -r -a command <<<"$wrapper"
  command[0]="$tests/${command[0]}"
  # The probe, and beside it, on the same bus, the bus's own answers: its id, its address, and the
  # names it could start.
  if ! bash "${command[@]}" sh -c '"$1" && echo "address $DBUS_SESSION_BUS_ADDRESS" &&
      dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId &&
      dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListActivatableNames' \
    sh "$probe" >"$work/said" 2>"$work/errors"; then
    fail "$wrapper: the probe or the bus failed: $(cat "$work/said" "$work/errors")"
    continue
  fi
  reached=$(sed -n 's/^session bus //p' "$work/said")
  id=$(grep -m1 '^ *string "' "$work/said" | sed 's/^ *string "\(.*\)"$/\1/')
  if [ -z "$reached" ] || [ "$reached" = none ] || [ "$reached" != "$id" ]; then
    fail "$wrapper: the program reached the bus \"$reached\", not the wrapper's \"$id\""
  fi
  address=$(sed -n 's/^address //p' "$work/said")
  socket=${address#unix:path=}
  socket=${socket%%,*}
  socket=$(printf '%b' "${socket//%/\\x}")
  case "$socket" in
    */gusherton-*/session-bus) ;;
    *) fail "$wrapper: the bus \"$address\" is not one in the wrapper's folder" ;;
  esac
  if [ -e "$socket" ]; then fail "$wrapper: the bus $socket is left after the wrapper"; fi
  names=$(sed -n '/array \[/,/\]/p' "$work/said" | grep -o 'string "[^"]*"' | sort -u)
  if [ "$names" != 'string "org.freedesktop.DBus"' ]; then
    fail "$wrapper: the bus offers services to start: $names"
  fi
done
if [ "$status" = 0 ]; then echo "check_session_bus: every wrapper gives its program a session bus of its own"; fi
exit "$status"
