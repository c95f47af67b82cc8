#!/usr/bin/env bash
# Runs a program on its own X server (Xvfb) and its own PulseAudio server, whose default output is
# a null sink at 22,050 Hz mono and whose default input is that sink's monitor (remapped into a
# plain source: Qt lists no monitors), so the program can record exactly what a player would hear.
# Everything lives in a private temporary folder and is removed at the end, a session bus of its own
# included; the desktop's own display, session bus and sound server are never used. The program's
# exit status is the script's.
#   with_null_sink.sh PROGRAM [ARGS...]
set -euo pipefail
wrapper=with_null_sink
source "$(dirname "${BASH_SOURCE[0]}")/../support/wrapper_processes.sh"

require_tools pulseaudio pactl xvfb-run dbus-daemon
make_work_folder sound

mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data"
mkdir -m 700 "$work/runtime" "$work/runtime/pulse"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse"
export PULSE_SERVER="unix:$work/runtime/pulse/native"
export QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS
start_session_bus

cat >"$work/sound.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/pulse/native
load-module module-null-sink sink_name=gusherton_null format=s16le rate=22050 channels=1
load-module module-remap-source master=gusherton_null.monitor source_name=gusherton_record format=s16le rate=22050 channels=1
set-default-sink gusherton_null
set-default-source gusherton_record
PA
# In the foreground, as this script's child, so it ends with the script. Should the script itself be
# killed outright, the server still leaves by itself once it has had no client for a minute.
pulseaudio -n -F "$work/sound.pa" --daemonize=no --exit-idle-time=60 --log-target="file:$work/pulse.log" \
  2>/dev/null &
pulse=$!
keep_until_exit "$pulse"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$pulse" 2>/dev/null || break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "with_null_sink: the sound server did not start:" >&2
  cat "$work/pulse.log" >&2 || true
  exit 1
fi

run_program xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
