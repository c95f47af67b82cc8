#!/bin/sh
# The long soak of whole headless games: plays GAMES seeded games (default 20000) and checks the
# turn's guarantees after every turn. Usage: tests/headless/soak_whole_games.sh [BUILD_DIR] [GAMES]
# BUILD_DIR defaults to build (a sanitizer build is the point of the exercise).
set -eu
build=${1:-build}
games=${2:-20000}
binary="$build/tests/headless/headless_test_whole_games"
if [ ! -x "$binary" ]; then
    echo "no $binary: build the target headless_test_whole_games first" >&2
    exit 1
fi
GUSHERTON_SOAK_GAMES=$games exec "$binary" --gtest_also_run_disabled_tests --gtest_filter='WholeGameSoak.*'
