#!/usr/bin/env python3
"""Every field of the game is seen by the two walks that list the fields by hand: the game comparison
of the tests and the save file's walk.

    python3 cmake/check_game_fields.py SOURCE_DIR

The fields are those of `GameState` (src/state/game_state.h) and of every record it holds, found in
src/state/game_state.h, src/state/records.h and src/state/county_record.h. Each must be

  - compared by the tests' field-by-field game comparison (`AllDifferences` and its kin in
    tests/support/game_comparison.cpp), or every test that shows a step "changes nothing" is blind
    to it; and
  - walked by the save file (src/state/save_file.cpp, `TransferSections` and the sections beside
    it), or marked "not saved" (or "never saved") in its comment, or in the comment of its section
    of GameState ("// --- Game-wide values (not saved) ---").

A field whose comment says "not used by the game" is exempt from both. A declaration may name several
fields, be a bit-field or be laid over several lines. A walk sees a field when the field's name follows
".", "->" or "::" in its code (comments and strings aside): the check goes by names, so a new field
with the name of another record's field passes it (the comparison's own test,
tests/support/test_game_comparison.cpp, also holds the records' sizes, which catch most of those).

Prints each field that a walk misses, with its file and line, and exits 1 when there is one; 0 when
every field is seen.
"""

import re
import sys

import tree_check

HEADERS = ["src/state/game_state.h", "src/state/records.h", "src/state/county_record.h"]
COMPARISON = "tests/support/game_comparison.cpp"
SAVE_WALK = "src/state/save_file.cpp"

STRUCT = re.compile(r"^\s*(?:struct|class)\s+(\w+)\s*(?:final\s*)?(?::[^{]*)?\{")
FIELD = re.compile(r"^\s*([A-Za-z_][\w:<>, ]*?[\w>])\s+(\w+)\s*((?:\[[^\]]*\]\s*)*)$")
NOT_DECLARATIONS = ("return", "using", "static", "friend", "typedef", "public", "private", "protected")
WORD = re.compile(r"\b\w+\b")


def strip_strings(line):
    return re.sub(r'"(?:[^"\\]|\\.)*"', '""', line)


class Field:
    def __init__(self, record, name, kind, where, comment, section):
        self.record = record
        self.name = name
        self.kind = kind
        self.where = where
        self.comment = comment.lower()
        self.section = section.lower()

    def marked(self, *words):
        return any(w in self.comment or w in self.section for w in words)


def split_top_level(text, separator):
    """`text` cut at each `separator` that stands outside brackets of any kind."""
    parts, depth, last = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[last:i])
            last = i + 1
    parts.append(text[last:])
    return parts


def declared_fields(statement):
    """[(type, name)] of a member declaration (`int16_t A = 0, B[3];`, a bit-field `int16_t C : 4;`,
    one laid over several lines); [] for anything else (a function, an alias, an access label)."""
    statement = " ".join(statement.split())
    words = statement.split()
    if not words or words[0].rstrip(":") in NOT_DECLARATIONS or "operator" in words:
        return []
    fields = []
    kind = None
    for part in split_top_level(statement, ","):
        declarator = re.split(r"(?<![=!<>])=(?!=)", part, maxsplit=1)[0]
        declarator = re.sub(r"\{[^}]*\}\s*$", "", declarator)
        declarator = re.sub(r":\s*\w+\s*$", "", declarator).strip()  # a bit-field's width
        if "(" in declarator:
            return []
        if kind is None:
            match = FIELD.match(declarator)
            if not match:
                return []
            kind, name = match.group(1), match.group(2)
        else:
            match = re.match(r"^[*&\s]*(\w+)\s*(?:\[[^\]]*\]\s*)*$", declarator)
            if not match:
                return []
            name = match.group(1)
        fields.append((kind, name))
    return fields


def records_in(source_dir, relative):
    """{record name: [Field]} of the structs and classes the header defines."""
    path = source_dir / relative
    if not path.is_file():
        return {}
    records = {}
    current = None
    depth = 0
    section = ""
    pending, comments, first = "", "", 0  # a declaration read so far, over one line or more
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        code, _, comment = strip_strings(raw).partition("//")
        if current is None:
            match = STRUCT.match(code)
            if match and not code.rstrip().endswith(";"):
                current = match.group(1)
                records[current] = []
                depth = code.count("{") - code.count("}")
                section, pending, comments = "", "", ""
            continue
        opened = code.count("{") - code.count("}")
        if depth == 1:
            if not code.strip() and "---" in comment:
                section = comment  # a section of the record's fields
            code = re.sub(r"\b(?:public|private|protected)\s*:(?!:)", "", code)  # an access label
            if code.strip():
                if not pending.strip():
                    first = number
                pending += " " + code
                comments += " " + comment
            if opened > 0:
                pending, comments = "", ""  # a function's body, or a type within the record
            elif ";" in pending:
                *statements, pending = split_top_level(pending, ";")
                for statement in statements:
                    for kind, name in declared_fields(statement):
                        where = f"{relative}:{first}"
                        records[current].append(Field(current, name, kind, where, comments, section))
                comments = ""
        depth += opened
        if depth <= 0:
            current = None
    return records


def held_records(records, root="GameState"):
    """The records GameState holds, itself first, through the types of its fields and theirs."""
    found = [root]
    for name in found:
        for field in records.get(name, []):
            for word in WORD.findall(field.kind):
                if word in records and word not in found:
                    found.append(word)
    return found


def named_in(source_dir, relative):
    path = source_dir / relative
    if not path.is_file():
        return set()
    code = tree_check.blank_comments_and_literals(path.read_text(encoding="utf-8"))
    return set(re.findall(r"(?:\.|->|::)\s*(\w+)", code))


def check(source_dir):
    records = {}
    for header in HEADERS:
        records.update(records_in(source_dir, header))
    if "GameState" not in records:
        return [f"{HEADERS[0]}: no GameState found"]
    compared = named_in(source_dir, COMPARISON)
    saved = named_in(source_dir, SAVE_WALK)
    problems = []
    for record in held_records(records):
        for field in records[record]:
            if field.marked("not used by the game"):
                continue
            name = f"{record}::{field.name}"
            if field.name not in compared:
                problems.append(f"{field.where}: {name} is not in the game comparison ({COMPARISON}, "
                                f"AllDifferences): every test that shows a step changes nothing is blind to it")
            if field.name not in saved and not field.marked("not saved", "never saved"):
                problems.append(f"{field.where}: {name} is neither in the save file's walk ({SAVE_WALK}, "
                                f"TransferSections) nor marked \"not saved\" in its comment")
    return problems


if __name__ == "__main__":
    sys.exit(tree_check.run(sys.argv, __doc__, "check_game_fields", check, "field(s) a walk misses"))
