"""What the checks of the source tree share (check_layers.py, check_game_writes.py,
check_game_fields.py): each runs on the tree named by its one argument, prints each place that breaks
its rule on a line of its own, ends with their count, and exits 1 when there is one; 0 when the tree
keeps the rule, 2 when it was called wrongly.
"""

import pathlib
import sys


def run(argv, doc, name, check, broken):
    """Runs check(source_dir), a list of problems, for the script `name`; `broken` says what the count
    counts ("include(s) break the layers")."""
    if len(argv) != 2:
        print(doc.strip(), file=sys.stderr)
        return 2
    source_dir = pathlib.Path(argv[1]).resolve()
    if not (source_dir / "src").is_dir():
        print(f"{name}: {source_dir} holds no src folder", file=sys.stderr)
        return 2
    problems = check(source_dir)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{name}: {len(problems)} {broken} (see cmake/{name}.py)")
        return 1
    return 0
