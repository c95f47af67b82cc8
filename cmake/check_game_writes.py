#!/usr/bin/env python3
"""The rule that no Qt folder writes a field of the game, checked: every change of the GameState in
src/shell, src/land, src/trading, src/charts, src/endgame and src/app is a named function of the core
(orders::PlaceOrder, AdvanceTurnOrRestore, orders::ClickPlot, EndTheGame, SetSaveFileName, ...) that a
Qt handler calls, and then draws.

    python3 cmake/check_game_writes.py SOURCE_DIR

Prints every write of the game it finds in those folders, with its file and line, and exits 1 when
there is one; 0 when the folders keep the rule.

A write is an assignment (=, and the compound ones +=, -=, *=, /=, %=, &=, |=, ^=, <<=, >>=), a ++ or
-- before or after, or a call of a standard container's changing member (push_back, clear, resize,
...), made to a field of the game reached from a name that holds the game:

  - game, game_, and every call of Game() or GameToChange(), whatever it is called on (host_.Game(),
    main_.Game(), Host().Game(), window_.GameToChange(), ...);
  - every name the file declares as a GameState it may change: a GameState& or GameState* parameter,
    local or member, or a std::unique_ptr<GameState> (a member, named with its trailing underscore,
    holds the game in every file of the folders); and every function they declare to return a
    GameState&;

and from there through any chain of .Field, ->Field, [index] and (arguments):
game.Counties[c].SelectedPlot = 1, game.Loans[i].Balance -= x, ++game_.WarningCount,
host_.GameToChange().Product(m, p).InStock = y. A whole game assigned (game = saved) counts too.

A local handle of the game or of a part of it counts as well: a name bound by a reference or pointer
that is not const to such a chain (CountyRecord& county = game.Counties[c]; auto* loan =
&game.Loans[i]; for (auto& county : game.Counties); a handle of a handle), from its declaration to the
end of its block (a parameter's, a for's or a lambda's: to the end of the block or statement that
follows), so that county.NumPlots = 3 is found and a later local of the same name is not.

Comments, string and character literals are blanked first: nothing in them counts. This is a scan of
the text, not a parse of C++, so it does not see a write through a function's argument (std::swap,
std::fill, a GameState& handed to a helper of the folder), through a handle bound with braces
(CountyRecord& county{...}) or kept as a member, through a function that returns a part of the game
to change, or behind a macro. In the screens the compiler covers the rest: ScreenHost::Game() gives a
const GameState&, so only the game from ScreenHost::GameToChange() can be changed at all, and a
screen hands that straight to the core's function that changes it.
"""

import re
import sys

import tree_check

QT_FOLDERS = ["shell", "land", "trading", "charts", "endgame", "app"]
# The names that hold the game in every file, and the calls that give it.
GAME_NAMES = {"game", "game_"}
GAME_CALLS = {"Game", "GameToChange"}
# The members of the standard containers and strings that change them.
CHANGING_MEMBERS = {
    "assign", "append", "clear", "emplace", "emplace_back", "emplace_front", "erase", "fill", "insert",
    "pop_back", "pop_front", "push_back", "push_front", "resize", "swap",
}

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
WRITE_AFTER = re.compile(r"\s*(<<=|>>=|[-+*/%&|^]=|=(?!=)|\+\+|--)")
# A GameState the file may change: `GameState& name`, `GameState* name`, `unique_ptr<GameState> name`,
# or a function `GameState& Class::Name(`.
HOLDER_DECLARATION = re.compile(
    r"(?<![\w:])(?:gusherton::)?(?:GameState\s*(?P<kind>[&*])|(?:std::)?unique_ptr\s*<\s*(?:gusherton::)?"
    r"GameState\s*>\s*&?)\s*(?:\w+::)*(?P<name>[A-Za-z_]\w*)\s*(?P<after>\(?)"
)
# A handle: `& name =`, `* name =`, `& name :` (a range-for), with what it is bound to after it.
HANDLE_DECLARATION = re.compile(r"(?P<kind>[&*])\s*(?P<name>[A-Za-z_]\w*)\s*(?:=(?!=)|:(?!:))\s*(?P<address>&?)\s*")
TYPE_TEXT = re.compile(r"^[\w:<>,\s]*$")


class Brackets:
    """Where each bracket of the blanked text closes, and the innermost one open at each place."""

    def __init__(self, text):
        self.text = text
        self.close = {}
        self.inner = [-1] * (len(text) + 1)
        stack = []
        pairs = {")": "(", "]": "[", "}": "{"}
        for i, c in enumerate(text):
            self.inner[i] = stack[-1] if stack else -1
            if c in "([{":
                stack.append(i)
            elif c in pairs:
                # A stray close (a macro, a broken file) leaves the stack as it is.
                if stack and text[stack[-1]] == pairs[c]:
                    self.close[stack.pop()] = i
        self.inner[len(text)] = stack[-1] if stack else -1

    def end_of_block(self, open_at):
        if open_at < 0:
            return len(self.text)
        return self.close.get(open_at, len(self.text))

    def scope_end(self, at):
        """Where a name declared at `at` stops holding: the end of its block; for a parameter, a
        for's or a lambda's, the end of the block or statement after its brackets."""
        open_at = self.inner[at]
        if open_at < 0 or self.text[open_at] == "{":
            return self.end_of_block(open_at)
        after = self.close.get(open_at, len(self.text))
        level = self.inner[open_at]
        for k in range(after + 1, len(self.text)):
            if self.inner[k] != level:
                continue
            if self.text[k] == "{":
                return self.end_of_block(k)
            if self.text[k] == ";":
                return k
            if self.text[k] == "}":
                return k
        return len(self.text)


def skip_space(text, at):
    while at < len(text) and text[at].isspace():
        at += 1
    return at


def chain_end(text, brackets, at):
    """The end of the chain of .Field, ->Field, [index] and (arguments) that starts at `at`, with the
    members it names."""
    members = []
    while True:
        k = skip_space(text, at)
        if text.startswith("->", k) or (text.startswith(".", k) and not text.startswith("..", k)):
            k = skip_space(text, k + (2 if text[k] == "-" else 1))
            name = IDENTIFIER.match(text, k)
            if name is None:
                return at, members
            members.append((name.group(0), name.end()))
            at = name.end()
        elif k < len(text) and text[k] == "[" and k in brackets.close:
            at = brackets.close[k] + 1
        elif k < len(text) and text[k] == "(" and members and k in brackets.close and at == members[-1][1]:
            at = brackets.close[k] + 1
        else:
            return at, members


def previous_significant(text, at):
    k = at - 1
    while k >= 0 and text[k].isspace():
        k -= 1
    return k


def declared_const(text, at):
    """Whether the declarator at `at` (its & or *) is of a const type: `const X&`, `X const*`."""
    start = at
    while start > 0 and text[start - 1] not in ";{}(),[":
        start -= 1
    return re.search(r"\bconst\b", text[start:at]) is not None


def const_before(text, at):
    """Whether `const` stands just before the GameState declared at `at` (`const GameState&`)."""
    return re.search(r"\bconst\s*$", text[max(0, at - 16) : at]) is not None


def type_before(text, at):
    """The text of the declaration's type before the declarator at `at`."""
    start = at
    while start > 0 and text[start - 1] not in ";{}()[,":
        start -= 1
    return text[start:at].strip()


class Holder:
    """A name that holds the game or a part of it within [start, end): a reference (a write of the
    name itself is a write of what it holds) or a pointer (only what it points at)."""

    def __init__(self, name, pointer, start, end, whole=True):
        self.name, self.pointer, self.start, self.end, self.whole = name, pointer, start, end, whole


class FileScan:
    def __init__(self, path, text, members, functions):
        self.path = path
        self.lines = text.splitlines()
        self.text = tree_check.blank_comments_and_literals(text)
        self.brackets = Brackets(self.text)
        self.members = members
        self.calls = GAME_CALLS | functions
        self.holders = []
        self.declarations = set()
        self.find_declared_holders()
        self.find_handles()

    def line_of(self, at):
        return self.text.count("\n", 0, at) + 1

    def holder_at(self, name, at):
        """The holder `name` stands for at `at`, if any (the latest declared that is in scope)."""
        found = None
        for holder in self.holders:
            if holder.name == name and holder.start <= at < holder.end:
                found = holder
        if found is None and (name in GAME_NAMES or name in self.members):
            found = Holder(name, self.members.get(name, False), 0, len(self.text))
        return found

    def find_declared_holders(self):
        for match in HOLDER_DECLARATION.finditer(self.text):
            if match.group("after") == "(":
                continue  # a function: named in the tree's list of them
            if const_before(self.text, match.start()):
                continue
            name_at = match.start("name")
            pointer = match.group("kind") != "&"
            self.declarations.add(name_at)
            self.holders.append(Holder(match.group("name"), pointer, name_at, self.brackets.scope_end(name_at)))

    def root_at(self, at):
        """The holder whose name or call starts at `at`, and where the root ends; None when none does."""
        name = IDENTIFIER.match(self.text, at)
        if name is None or (at > 0 and (self.text[at - 1].isalnum() or self.text[at - 1] == "_")):
            return None, at
        word = name.group(0)
        after = skip_space(self.text, name.end())
        if word in self.calls and self.text.startswith("(", after):
            close = self.brackets.close.get(after)
            if close is not None and self.text[after + 1 : close].strip() == "":
                return Holder(word + "()", False, 0, len(self.text)), close + 1
        before = self.text[max(0, at - 2) : at]
        if before.endswith(".") or before.endswith("->") or before.endswith("::"):
            return None, at
        return self.holder_at(word, at), name.end()

    def find_handles(self):
        for match in HANDLE_DECLARATION.finditer(self.text):
            name_at = match.start("name")
            declarator = match.start("kind")
            if declarator > 0 and self.text[declarator - 1] == "&" and match.group("kind") == "&":
                declarator -= 1  # auto&& county = ...
            if declarator > 0 and self.text[declarator - 1] in "&*" or declared_const(self.text, declarator):
                continue
            bracket = previous_significant(self.text, declarator)
            leading = type_before(self.text, declarator)
            if leading == "" and (bracket < 0 or self.text[bracket] not in "[,"):
                continue
            if leading != "" and not TYPE_TEXT.match(leading):
                continue
            if leading in {"return", "case"}:
                continue
            holder, root_end = self.initializer_root(match.end())
            if holder is None:
                continue
            end, _ = chain_end(self.text, self.brackets, root_end)
            follow = skip_space(self.text, end)
            if follow < len(self.text) and self.text[follow] not in ";,)]":
                continue
            pointer = match.group("kind") == "*"
            self.declarations.add(name_at)
            whole = holder.whole and end == root_end
            self.holders.append(Holder(match.group("name"), pointer, name_at, self.brackets.scope_end(name_at), whole))

    def initializer_root(self, at):
        """The holder a handle is bound to, and where its name or call ends: the first of a chain of
        objects (host_.GameToChange(), Host().Game()) that holds the game."""
        while True:
            holder, end = self.root_at(at)
            if holder is not None:
                return holder, end
            name = IDENTIFIER.match(self.text, at)
            if name is None:
                return None, at
            k = skip_space(self.text, name.end())
            if self.text.startswith("(", k) and k in self.brackets.close:
                k = skip_space(self.text, self.brackets.close[k] + 1)
            for step in ("->", ".", "::"):
                if self.text.startswith(step, k):
                    at = skip_space(self.text, k + len(step))
                    break
            else:
                return None, at

    def writes(self):
        found = {}
        for word in IDENTIFIER.finditer(self.text):
            at = word.start()
            holder, root_end = self.root_at(at)
            if holder is None:
                continue
            end, members = chain_end(self.text, self.brackets, root_end)
            line = (self.line_of(at), self.line_of(end))
            if any(name in CHANGING_MEMBERS for name, _ in members):
                found.setdefault(line, "changes a field of the game")
                continue
            after = WRITE_AFTER.match(self.text, end)
            assigned = after is not None and after.group(1) not in ("++", "--")
            prefix = previous_significant(self.text, at)
            before = self.text[prefix] if prefix >= 0 else ";"
            stepped = (after is not None and not assigned) or (
                prefix >= 1 and self.text[prefix - 1 : prefix + 1] in ("++", "--")
            )
            if end != root_end:
                if assigned or stepped:
                    found.setdefault(line, "writes a field of the game")
                continue
            # The name alone: a write of all it holds, unless the name is being declared here, or is a
            # pointer (only what it points at is the game's).
            if at in self.declarations:
                continue
            if holder.pointer:
                if before == "*" and assigned:
                    found.setdefault(line, "writes a field of the game")
                continue
            if not (assigned or stepped):
                continue
            if before.isalnum() or before in "_&*>":
                continue  # another declaration of the same name: `int county = 0`
            found.setdefault(line, "writes the whole game" if holder.whole else "writes a field of the game")
        return sorted((first, last, what) for (first, last), what in found.items())


def sources_of(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())


def tree_wide_holders(files):
    """The members (names ending in _) declared as a GameState to change, whether each is a pointer,
    and the functions declared to return a GameState&."""
    members, functions = {}, set()
    for text in files.values():
        blanked = tree_check.blank_comments_and_literals(text)
        for match in HOLDER_DECLARATION.finditer(blanked):
            if const_before(blanked, match.start()):
                continue
            if match.group("after") == "(":
                if match.group("kind") == "&":
                    functions.add(match.group("name"))
            elif match.group("name").endswith("_"):
                members[match.group("name")] = match.group("kind") != "&"
    return members, functions


def check(source_dir):
    src = source_dir / "src"
    files = {}
    for name in QT_FOLDERS:
        folder = src / name
        if folder.is_dir():
            for path in sources_of(folder):
                files[path] = path.read_text(encoding="utf-8", errors="replace")
    members, functions = tree_wide_holders(files)
    problems = []
    for path, text in files.items():
        scan = FileScan(path, text, members, functions)
        for first, last, what in scan.writes():
            written = " ".join(line.strip() for line in scan.lines[first - 1 : last])
            problems.append(f"{path.relative_to(source_dir)}:{first}: {what}: {written}")
    return problems


if __name__ == "__main__":
    sys.exit(
        tree_check.run(sys.argv, __doc__, "check_game_writes", check, "write(s) of the game outside the core's functions")
    )
