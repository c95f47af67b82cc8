#!/usr/bin/env python3
"""The include rule of the source tree, checked: every folder of src/ includes only from the folders
below it (and itself), and the pure C++ core includes no Qt header.

    python3 cmake/check_layers.py SOURCE_DIR

Prints every include that breaks the rule, with its file and line, and exits 1 when there is one; 0
when the tree keeps the rule. The layers, lowest first:

    numeric < state < landplot, turn < orders < headless          the core: standard library only
    platform < shell < land, trading, charts, endgame < app       the program: Qt from platform up

A folder may include its own files and those of every folder its row lists. The screen folders
(land, trading, charts, endgame) are peers: none includes another. headless is the test driver of the
core: no folder of the program includes it. The standard-library parts of the screen folders (each
library named gusherton_<folder>_core in the folder's CMakeLists.txt, with the headers of its sources)
are held to the core's rule too: no Qt.
"""

import re
import sys

import tree_check

CORE = ["numeric", "state", "landplot", "turn", "orders", "headless"]
SCREENS = ["land", "trading", "charts", "endgame"]
PROGRAM_BASE = ["numeric", "state", "landplot", "turn", "orders"]

# The folders each folder may include from, besides itself.
ALLOWED = {
    "numeric": [],
    "state": ["numeric"],
    "landplot": ["numeric", "state"],
    "turn": ["numeric", "state"],
    "orders": ["numeric", "state", "landplot", "turn"],
    "headless": ["numeric", "state", "landplot", "turn", "orders"],
    "platform": PROGRAM_BASE,
    "shell": PROGRAM_BASE + ["platform"],
    "land": PROGRAM_BASE + ["platform", "shell"],
    "trading": PROGRAM_BASE + ["platform", "shell"],
    "charts": PROGRAM_BASE + ["platform", "shell"],
    "endgame": PROGRAM_BASE + ["platform", "shell"],
    "app": PROGRAM_BASE + ["platform", "shell"] + SCREENS,
}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([A-Za-z0-9_]+)/[^"]*"')
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>"]*)[>"]')
CORE_LIBRARY = re.compile(r"add_library\(\s*gusherton_([a-z]+)_core\s+STATIC([^)]*)\)", re.S)


def sources_of(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())


def core_files_of_screen_folder(folder):
    """The sources of the folder's standard-library library, with the headers beside them."""
    cmake = folder / "CMakeLists.txt"
    if not cmake.is_file():
        return set()
    files = set()
    for match in CORE_LIBRARY.finditer(cmake.read_text(encoding="utf-8")):
        for name in match.group(2).split():
            path = folder / name
            files.add(path)
            if path.suffix == ".cpp":
                files.add(path.with_suffix(".h"))
    return {p for p in files if p.is_file()}


def check(source_dir):
    src = source_dir / "src"
    problems = []
    for name, allowed in ALLOWED.items():
        folder = src / name
        if not folder.is_dir():
            continue
        qt_free = set(sources_of(folder)) if name in CORE else core_files_of_screen_folder(folder)
        for path in sources_of(folder):
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                where = f"{path.relative_to(source_dir)}:{number}"
                project = PROJECT_INCLUDE.match(line)
                if project:
                    target = project.group(1)
                    if target in ALLOWED and target != name and target not in allowed:
                        problems.append(f"{where}: src/{name} includes src/{target}: {line.strip()}")
                    continue
                if path in qt_free and QT_INCLUDE.match(line):
                    kind = "the core" if name in CORE else "a standard-library part"
                    problems.append(f"{where}: {kind} includes Qt: {line.strip()}")
    return problems


if __name__ == "__main__":
    sys.exit(tree_check.run(sys.argv, __doc__, "check_layers", check, "include(s) break the layers"))
