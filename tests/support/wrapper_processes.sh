# Sourced by the wrappers that run a test program beside servers of its own (tests/shell/with_xvfb.sh,
# tests/app/with_null_sink.sh): the check for the tools a wrapper needs, its private temporary folder,
# and the program run with its exit status as the wrapper's. On every way out (the end, or a TERM, INT
# or HUP to the wrapper) each process the wrapper started is ended, the newest first, and the folder
# is removed. The wrapper sets `wrapper` (its name, for messages) before sourcing.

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
