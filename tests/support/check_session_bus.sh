#!/usr/bin/env bash
# The wrappers that run the tests on xcb (tests/shell/with_xvfb.sh, with and without its window
# manager, and tests/app/with_null_sink.sh) give the program a session bus of their own, as a desktop
# session does: a Qt program started there never forks a D-Bus autolaunch; the bus lies in the
# wrapper's folder, answers, offers no service to start, and goes with the wrapper.
#   check_session_bus.sh PROBE      PROBE: a Qt program that shows a window on xcb and ends
set -euo pipefail
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
probe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/gusherton-bus-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A dbus-launch of the check's own, first on the path, notes every autolaunch libdbus tries.
mkdir "$work/bin"
cat >"$work/bin/dbus-launch" <<LAUNCH
#!/bin/sh
echo "dbus-launch \$*" >>"$work/autolaunched"
exit 1
LAUNCH
chmod +x "$work/bin/dbus-launch"
export PATH="$work/bin:$PATH"

status=0
fail() {
  echo "check_session_bus: $*" >&2
  status=1
}

# The check sees an autolaunch: the probe, on the wrapper's X server but with no bus, forks one.
bash "$tests/shell/with_xvfb.sh" env -u DBUS_SESSION_BUS_ADDRESS "$probe" || fail "the probe failed with no bus"
if [ ! -s "$work/autolaunched" ]; then
  fail "the probe with no session bus tried no autolaunch: this check could not see one"
fi
rm -f "$work/autolaunched"

for wrapper in "shell/with_xvfb.sh" "shell/with_xvfb.sh --window-manager" "app/with_null_sink.sh"; do
  read -r -a command <<<"$wrapper"
  command[0]="$tests/${command[0]}"
  bash "${command[@]}" "$probe" || fail "$wrapper: the probe failed"
  if [ -e "$work/autolaunched" ]; then
    fail "$wrapper: the program autolaunched a session bus: $(cat "$work/autolaunched")"
    rm -f "$work/autolaunched"
  fi
  # What a program there is given: the bus, and the names on it it could start.
  bash "${command[@]}" sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS"; dbus-send --session --print-reply \
    --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListActivatableNames' >"$work/bus" 2>&1 ||
    fail "$wrapper: the bus did not answer: $(cat "$work/bus")"
  # (With no bus, dbus-send itself would have tried an autolaunch: not the program's.)
  rm -f "$work/autolaunched"
  address=$(head -n 1 "$work/bus")
  socket=${address#unix:path=}
  socket=${socket%%,*}
  case "$socket" in
    "${TMPDIR:-/tmp}"/gusherton-*/session-bus) ;;
    *) fail "$wrapper: the bus \"$address\" is not one in the wrapper's folder" ;;
  esac
  if [ -e "$socket" ]; then fail "$wrapper: the bus $socket is left after the wrapper"; fi
  names=$(tail -n +2 "$work/bus" | grep -o 'string "[^"]*"' || true)
  if [ "$names" != 'string "org.freedesktop.DBus"' ]; then
    fail "$wrapper: the bus offers services to start: $names"
  fi
done
if [ "$status" = 0 ]; then echo "check_session_bus: every wrapper gives its program a session bus of its own"; fi
exit "$status"
