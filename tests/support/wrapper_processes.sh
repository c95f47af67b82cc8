# Sourced by the wrappers that run a test program beside servers of its own (tests/shell/with_xvfb.sh,
# tests/app/with_null_sink.sh): the check for the tools a wrapper needs, its private temporary folder,
# a session bus of its own, and the program run with its exit status as the wrapper's. On every way
# out (the end, or a TERM, INT or HUP to the wrapper) each process the wrapper started is ended, the
# newest first, and the folder is removed. The wrapper sets `wrapper` (its name, for messages) before
# sourcing.

# require_tools TOOL...: stops the wrapper with a message when a tool is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$wrapper: $tool is missing (scripts/setup installs it)" >&2
      exit 1
    fi
  done
}

# The processes started in the background, in the order they were started; `work` is the private folder.
started=()
work=""
end_started() {
  set +e
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill -TERM "${started[i]}" 2>/dev/null
    wait "${started[i]}" 2>/dev/null
  done
  if [ -n "$work" ]; then rm -rf "$work"; fi
}

# make_work_folder NAME: makes the private folder $work (gusherton-NAME.XXXXXX under TMPDIR) and sets
# up the clean-up.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/gusherton-$1.XXXXXX")
  trap end_started EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
  trap 'exit 129' HUP
}

# keep_until_exit PID: a process the wrapper started in the background, ended by the clean-up.
keep_until_exit() {
  started+=("$1")
}

# start_session_bus: a D-Bus session bus of the wrapper's own in its folder, as a desktop session has
# one, named to what the wrapper runs by DBUS_SESSION_BUS_ADDRESS. Without a bus to find, every Qt
# program on xcb has libdbus fork a child that looks for dbus-launch to start one (and a child forked
# from a threaded program, under a sanitizer, can hang before it runs anything). The bus starts no
# services: a test's program finds the bus and nothing on it but what the test itself puts there. It
# is the wrapper's process like the servers, ended with them.
start_session_bus() {
  require_tools dbus-daemon
  # The socket's path as an address writes it, which leaves nothing to escape in the file.
  local listen
  listen="unix:path=$(dbus_address_value "$work/session-bus")"
  cat >"$work/session-bus.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>$listen</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
  mkfifo "$work/session-bus-address"
  # The daemon writes its address once it listens.
  dbus-daemon --config-file="$work/session-bus.conf" --nofork --nopidfile --print-address=3 \
    3>"$work/session-bus-address" >"$work/session-bus.log" 2>&1 &
  keep_until_exit $!
  local address=""
  read -r -t 30 address <"$work/session-bus-address" || true
  if [ -z "$address" ]; then
    echo "$wrapper: the session bus did not start:" >&2
    cat "$work/session-bus.log" >&2 || true
    exit 1
  fi
  export DBUS_SESSION_BUS_ADDRESS="$address"
}

# dbus_address_value TEXT: TEXT as a value of a D-Bus address, every byte but [-0-9A-Za-z_/.*] written
# %XX (a folder's name may hold a blank, a comma or a semicolon, which an address reads otherwise).
dbus_address_value() {
  local LC_ALL=C text=$1 value="" c i
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case "$c" in
      [-0-9A-Za-z_/.*]) value+=$c ;;
      *) printf -v c '%%%02X' "'$c" && value+=$c ;;
    esac
  done
  printf '%s' "$value"
}

# run_program COMMAND...: runs the program in the background, so that a signal to the wrapper ends it
# too, and leaves the wrapper with the program's exit status.
run_program() {
  local status=0 program
  "$@" &
  program=$!
  started+=("$program")
  wait "$program" || status=$?
  unset 'started[-1]'
  exit "$status"
}
