#!/usr/bin/env bash
# Runs a widget test on its own X server (Xvfb) with the xcb platform, so the window system's own
# pointer, grabs and event order take part. The server picks a free display itself (-displayfd), so
# tests run side by side never race for a display number. With --window-manager a window manager
# (openbox) manages the server's windows, framing and placing them as on a desktop; the program starts
# once the manager says it runs. The program's exit status is the script's.
#   with_xvfb.sh [--window-manager] PROGRAM [ARGS...]
set -euo pipefail

manager=0
if [ "${1:-}" = "--window-manager" ]; then
  manager=1
  shift
fi
tools=(Xvfb xdotool)
if [ "$manager" = 1 ]; then tools+=(openbox); fi
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "with_xvfb: $tool is missing (scripts/setup installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/gusherton-xvfb.XXXXXX")
server=""
program=""
wm=""
cleanup() {
  set +e
  if [ -n "$program" ]; then
    kill -TERM "$program" 2>/dev/null
    wait "$program" 2>/dev/null
  fi
  if [ -n "$wm" ]; then
    kill -TERM "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
  fi
  if [ -n "$server" ]; then
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

mkfifo "$work/display"
# -noreset: a server left without clients otherwise resets itself, and a program that connects in
# that moment is refused (the test that runs the game as a child holds no connection of its own).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
display=""
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
  echo "with_xvfb: the X server did not start:" >&2
  cat "$work/xvfb.log" >&2 || true
  exit 1
fi

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS
if [ "$manager" = 1 ]; then
  # Openbox runs its start-up command once it manages the screen; the command tells this script.
  mkfifo "$work/manager"
  openbox --sm-disable --startup "sh -c 'echo ready >\"$work/manager\"'" >"$work/openbox.log" 2>&1 &
  wm=$!
  ready=""
  read -r -t 30 ready <"$work/manager" || true
  if [ "$ready" != ready ]; then
    echo "with_xvfb: the window manager did not start:" >&2
    cat "$work/openbox.log" >&2 || true
    exit 1
  fi
fi
# The server's own pointer starts in the middle of the screen, where the windows open; the crossing
# events it sends as they map and move under it would arrive at any moment among the test's own
# events. It waits in the corner, which no window reaches.
xdotool mousemove --sync 1279 1023
status=0
"$@" &
program=$!
wait "$program" || status=$?
program=""
exit "$status"
