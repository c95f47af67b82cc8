#!/usr/bin/env bash
# Runs a program on its own X server (Xvfb) and its own PulseAudio server, whose default output is a
# null sink at 22,050 Hz mono and whose default input is that sink's monitor (remapped into a plain
# source: Qt lists no monitors), so the program can record exactly what a player would hear. Everything lives in a private temporary folder and is removed at
# the end; the program's exit status is the script's.
#   with_null_sink.sh PROGRAM [ARGS...]
set -euo pipefail

for tool in pulseaudio pactl xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "with_null_sink: $tool is missing (scripts/setup installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/gusherton-sound.XXXXXX")
cleanup() {
  if [ -f "$work/runtime/pulse/pid" ]; then
    kill "$(cat "$work/runtime/pulse/pid")" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data"
mkdir -m 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse"
export PULSE_SERVER="unix:$work/runtime/pulse/native"
unset QT_QPA_PLATFORM DISPLAY

cat >"$work/sound.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/pulse/native
load-module module-null-sink sink_name=gusherton_null format=s16le rate=22050 channels=1
set-default-sink gusherton_null
load-module module-remap-source master=gusherton_null.monitor source_name=gusherton_record format=s16le rate=22050 channels=1
set-default-source gusherton_record
PA
mkdir -m 700 -p "$work/runtime/pulse"
pulseaudio -n -F "$work/sound.pa" --daemonize=yes --use-pid-file=yes --exit-idle-time=-1 \
  --log-target="file:$work/pulse.log" 2>/dev/null || {
  echo "with_null_sink: the sound server did not start:" >&2
  cat "$work/pulse.log" >&2 || true
  exit 1
}
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || status=$?
exit "$status"
