"""What the checks of the source tree share (check_layers.py, check_game_writes.py,
check_game_fields.py): each runs on the tree named by its one argument, prints each place that breaks
its rule on a line of its own, ends with their count, and exits 1 when there is one; 0 when the tree
keeps the rule, 2 when it was called wrongly. Those that read C++ code read it without its comments
and literals (blank_comments_and_literals).
"""

import pathlib
import re
import sys

RAW_OPENING = re.compile(r'"([^ ()\\\t\n]{0,16})\(')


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


def quoted_end(text, at):
    """Where the string or character literal whose quote stands at `at` ends: after its closing quote,
    its escapes (\\" and \\') skipped; at the line's end when the line does not close it."""
    quote, end, n = text[at], at + 1, len(text)
    while end < n and text[end] not in quote + "\n":
        end += 2 if text[end] == "\\" else 1
    return end + 1


def blank_comments_and_literals(text):
    """The text with every comment, string and character literal turned into spaces (line breaks
    kept), so that positions and lines stay those of the file."""
    out = list(text)
    i, n = 0, len(text)

    def blank(start, end):
        for k in range(start, min(end, n)):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == '"':
            prefix = re.search(r"(?<![\w])(?:u8|u|U|L)?R$", text[max(0, i - 3) : i])
            raw = RAW_OPENING.match(text, i) if prefix is not None else None
            if raw is not None:
                delimiter = ")" + raw.group(1) + '"'
                end = text.find(delimiter, raw.end())
                end = n if end < 0 else end + len(delimiter)
            else:
                end = quoted_end(text, i)
        elif c == "'":
            # A digit separator (1'000'000) or a character literal ('=', '\'').
            start = i
            while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "_'."):
                start -= 1
            if start < i and text[start].isdigit():
                i += 1
                continue
            end = quoted_end(text, i)
        else:
            i += 1
            continue
        blank(i, end)
        i = end
    return "".join(out)
