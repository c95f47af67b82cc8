#!/usr/bin/env bash
# Runs a widget test on its own X server (Xvfb) with the xcb platform and a session bus of its own, as
# on a desktop, so the window system's own pointer, grabs and event order take part. The server picks
# a free display itself (-displayfd), so tests run side by side never race for a display number.
# With --window-manager a window manager (openbox) manages the server's windows, framing and placing
# them as on a desktop; the program starts once the manager says it runs. The program's exit status
# is the script's.
#   with_xvfb.sh [--window-manager] PROGRAM [ARGS...]
set -euo pipefail
wrapper=with_xvfb
source "$(dirname "${BASH_SOURCE[0]}")/../support/wrapper_processes.sh"

manager=0
if [ "${1:-}" = "--window-manager" ]; then
  manager=1
  shift
fi
tools=(Xvfb xdotool dbus-daemon)
if [ "$manager" = 1 ]; then tools+=(openbox); fi
require_tools "${tools[@]}"
make_work_folder xvfb
unset DBUS_SESSION_BUS_ADDRESS
start_session_bus

mkfifo "$work/display"
# -noreset: a server left without clients otherwise resets itself, and a program that connects in
# that moment is refused (the test that runs the game as a child holds no connection of its own).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
keep_until_exit $!
display=""
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
  echo "with_xvfb: the X server did not start:" >&2
  cat "$work/xvfb.log" >&2 || true
  exit 1
fi

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
if [ "$manager" = 1 ]; then
  # Openbox runs its start-up command once it manages the screen; the command tells this script.
  mkfifo "$work/manager"
  openbox --sm-disable --startup "sh -c 'echo ready >\"$work/manager\"'" >"$work/openbox.log" 2>&1 &
  keep_until_exit $!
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
run_program "$@"
