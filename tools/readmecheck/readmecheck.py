#!/usr/bin/env python3
"""readmecheck.py ROOT: fails, naming each missing or stale row, guide or file, when the
README's seam and stand-in tables (ROOT/README.md) and the headers of ROOT/src disagree, or
a folder's guide (its README.md) and the folder's files.

What the tree must show in the tables, found by these patterns alone:

  A seam is
    1. a function named Set... (free or a member, in a header of src/) whose parameter
       list names a callable: "std::function<", a function pointer "(*", or a callable
       type that a header of src/ declares (`using T = std::function<...>`,
       `using T = R (*)(...)`, `typedef R (*T)(...)`, or a struct or class with a member
       of one of those kinds). Its name is the function's name, e.g. `SetSpriteMaker`;
    2. a member of a hook table: a struct of src/ that a free function returns by
       reference (`T& GetT()`) and whose every data member is a callable or a struct of
       callables. Its name is `Table::member`, e.g. `GameHooks::showMap`.
  An installer is a free function declared `void Install...();` in a header of src/: the
  higher layer's call that fills seams.
  A stand-in is a file of src/ that says "Stand-in until" or "Stand-ins until", or a
  header whose name holds "StandIn".

What the tables must hold:
  - the seam table (header row "| seam | owner layer | filled by | when | while empty |")
    has one row whose first cell names each seam in backticks, beside the header that
    declares it; each installer is named in backticks somewhere in the table;
  - the stand-in table (header row "| stand-in | what it does today | replaced by |")
    has a row whose first cell names each stand-in's file;
  - every path in backticks in either table (a name with a "/") exists under ROOT, and
    so does every path of the tree in backticks elsewhere in the README (one that starts
    with src/, tools/, tests/, bench/, fuzz/, scripts/, Resources/, data/ or cmake/);
  - a seam row's names (each backticked name without "/" in its first cell) still
    appear in the first header of that cell, and a stand-in row's file still says it
    is a stand-in (it holds "stand-in", in any case, or its name holds "StandIn").
The tables may hold seams and stand-ins the patterns do not find (a member function that
takes a value, such as a colour table); those rows are checked as rows are.

The folder guides: each folder of src/, tools/, bench/, fuzz/ and tests/ (but the fixtures
of tests/fixtures/) that holds a source file (.h, .cpp, .c, .py, .sh) has a README.md, and
  - every source file of the folder is named in its guide: the file's name in backticks
    (`CFoo.cpp`), or its stem in backticks (`CFoo`), which names every source file of that
    stem, so that one row covers a class's header and its code;
  - every name in backticks in the first cell of a guide's file table (header row
    "| file | ... |") is a file or a source's stem of the folder, so that a row stays
    true when its file goes;
  - every path a guide names in backticks (a name with a "/", or with an extension of a
    source or a CMake script) exists: beside the guide, or under ROOT for a path of the
    tree (one that starts with src/, tools/, ...). Any other folder's README.md under
    these roots is checked for its paths too.
"""

import os
import re
import sys

SEAM_HEADER = ["seam", "owner layer", "filled by", "when", "while empty"]
STAND_IN_HEADER = ["stand-in", "what it does today", "replaced by"]

CALLABLE_ALIAS = [
    re.compile(r"\busing\s+(\w+)\s*=\s*std::function\s*<"),
    re.compile(r"\busing\s+(\w+)\s*=[^;]*\(\s*\*\s*\)\s*\("),
    re.compile(r"\btypedef\b[^;]*\(\s*\*\s*(\w+)\s*\)\s*\("),
]
STRUCT_START = re.compile(r"^\s*(?:struct|class)\s+(\w+)\b[^;]*$")
SETTER = re.compile(r"\b(Set[A-Z]\w*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)")
INSTALLER = re.compile(r"^void\s+(Install\w+)\s*\(\s*\)\s*;", re.M)
TABLE_GETTER = re.compile(r"^(\w+)\s*&\s*Get\w*\s*\(\s*\)\s*;", re.M)
STAND_IN_MARK = re.compile(r"Stand-ins? until")
CODE = re.compile(r"`([^`]+)`")
# A path of the tree, as the README's prose names it (a pattern such as `tests/<area>` is none).
TREE_PATH = re.compile(r"^(?:src|tools|tests|bench|fuzz|scripts|Resources|data|cmake)/[^<>*]*$")
MEMBER = re.compile(r"^\s*([\w:\[\],\s*&]+?)\s+(\w+)\s*(?:=[^;]*)?;\s*$")
POINTER_SETTER = re.compile(r"^[\w:<>*&][\w:<>,*& ]*?\b(Set[A-Z]\w*)\s*\(\s*(?:const\s+)?(?:\w+::)*[A-Z]\w*(?:<[^()]*>)?\s*\*\s*\w*"
                            r"(?:\s*,[^,)]*=[^,)]*)*\s*\)\s*;", re.M)
POINTER_MEMBER = re.compile(r"\(\s*\*\s*(\w+)\s*\)\s*\(")
GUIDE = "README.md"
GUIDE_ROOTS = ("src", "tools", "bench", "fuzz", "tests")
NOT_GUIDED = ("tests/fixtures",)
SOURCE_EXTENSIONS = (".h", ".cpp", ".c", ".py", ".sh")
NAMED_FILE = re.compile(r"^[\w.+-]+\.(?:h|cpp|c|py|sh|cmake)$")
FILE_TABLE = re.compile(r"^\|\s*file\s*\|", re.I)


def source_files(root):
    src = os.path.join(root, "src")
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def struct_bodies(code):
    """Each struct or class of the code with the lines of its body at its own depth."""
    lines = code.split("\n")
    found = []
    for i, line in enumerate(lines):
        start = STRUCT_START.match(line)
        if not start:
            continue
        depth, body, opened = 0, [], False
        for inner in lines[i:]:
            if opened and depth == 1:
                body.append(inner)
            depth += inner.count("{") - inner.count("}")
            opened = opened or "{" in inner
            if opened and depth <= 0:
                break
        found.append((start.group(1), [b for b in body if "{" not in b and "}" not in b]))
    return found


def without_template_arguments(text):
    """The text with each template's arguments taken out: `std::function<void(bool)>` is `std::function[]`."""
    while re.search(r"<[^<>]*>", text):
        text = re.sub(r"<[^<>]*>", "[]", text)
    return text


def members(body):
    """(type, name) of each data member of a struct body; pointer members have type '(*'."""
    result = []
    for line in body:
        line = without_template_arguments(line)
        pointer = POINTER_MEMBER.search(line)
        if pointer and line.rstrip().endswith(";"):
            result.append(("(*", pointer.group(1)))
            continue
        member = MEMBER.match(line)
        if member and not member.group(1).strip().startswith(("using", "return", "typedef", "friend")):
            result.append((member.group(1).strip(), member.group(2)))
    return result


def is_callable_type(type_text, callables):
    if type_text == "(*" or "std::function" in type_text:
        return True
    return any(re.search(r"\b%s\b" % re.escape(name), type_text) for name in callables)


def scan(root):
    """The seams {name: header}, installers {name: header} and stand-ins {file} of ROOT/src."""
    headers = {}
    stand_ins = set()
    for path, text in source_files(root):
        if STAND_IN_MARK.search(text) or (path.endswith(".h") and "StandIn" in os.path.basename(path)):
            stand_ins.add(path)
        if path.endswith(".h"):
            headers[path] = strip_comments(text)

    callables = set()
    structs = {}
    for path, code in headers.items():
        for pattern in CALLABLE_ALIAS:
            callables.update(pattern.findall(code))
        for name, body in struct_bodies(code):
            structs[(path, name)] = members(body)
    callables |= {name for (_, name), fields in structs.items()
                  if any(is_callable_type(t, callables) for t, _ in fields)}

    seams, installers = {}, {}
    for path, code in headers.items():
        for name, params in SETTER.findall(code):
            if "(*" in params.replace(" ", "") or is_callable_type(params, callables):
                seams.setdefault(name, path)
        for name in POINTER_SETTER.findall(code):
            seams.setdefault(name, path)
        for name in INSTALLER.findall(code):
            installers.setdefault(name, path)
        for table in TABLE_GETTER.findall(code):
            fields = structs.get((path, table))
            if fields and all(is_callable_type(t, callables) for t, _ in fields):
                for _, member in fields:
                    seams.setdefault("%s::%s" % (table, member), path)
    return seams, installers, stand_ins


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def read_table(lines, header):
    """(line number, cells) of each row of the README table under the header row, or None."""
    for i, line in enumerate(lines):
        if line.startswith("|") and [c.lower() for c in cells(line)] == header:
            rows = []
            for j in range(i + 2, len(lines)):
                if not lines[j].startswith("|"):
                    break
                rows.append((j + 1, cells(lines[j])))
            return rows
    return None


def is_path(name):
    return "/" in name


def check(root):
    """The README's faults, one message each."""
    seams, installers, stand_ins = scan(root)
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    faults = []
    seam_rows = read_table(lines, SEAM_HEADER)
    stand_in_rows = read_table(lines, STAND_IN_HEADER)
    for rows, header in ((seam_rows, SEAM_HEADER), (stand_in_rows, STAND_IN_HEADER)):
        if rows is None:
            faults.append("README.md: no table with the header row | %s |" % " | ".join(header))
    seam_rows = seam_rows or []
    stand_in_rows = stand_in_rows or []

    for number, row in seam_rows + stand_in_rows:
        for name in CODE.findall(" ".join(row)):
            if is_path(name) and not os.path.exists(os.path.join(root, name)):
                faults.append("README.md:%d: the row names `%s`, which does not exist" % (number, name))

    for number, line in enumerate(lines, 1):
        if line.startswith("|"):
            continue
        for name in CODE.findall(line):
            if TREE_PATH.match(name) and not os.path.exists(os.path.join(root, name)):
                faults.append("README.md:%d: `%s` does not exist" % (number, name))

    named = {}
    for number, row in seam_rows:
        names = CODE.findall(row[0])
        files = [n for n in names if is_path(n)]
        for name in names:
            if is_path(name):
                continue
            # A member function may be named with its class: `CVideo::SetCursorReloadHook`.
            named[name] = named[name.split("::")[-1]] = (number, files)
            header = files[0] if files else None
            if header is None:
                faults.append("README.md:%d: the row of `%s` names no header" % (number, name))
            elif os.path.isfile(os.path.join(root, header)):
                with open(os.path.join(root, header), encoding="utf-8", errors="replace") as f:
                    if not re.search(r"\b%s\b" % re.escape(name.split("::")[-1]), f.read()):
                        faults.append("README.md:%d: `%s` is no longer in `%s`: a stale row"
                                      % (number, name, header))
    for name, path in sorted(seams.items()):
        if name not in named:
            faults.append("README.md: the seam table has no row for `%s` (%s): add "
                          "| `%s` (`%s`) | owner layer | filled by | when | while empty |"
                          % (name, path, name, path))
        elif path not in named[name][1]:
            faults.append("README.md:%d: the row of `%s` does not name its header `%s`"
                          % (named[name][0], name, path))
    table_text = " ".join(" ".join(row) for _, row in seam_rows)
    for name, path in sorted(installers.items()):
        if "`%s`" % name not in table_text:
            faults.append("README.md: the seam table names no `%s` (%s), the installer: "
                          "name it where it fills its seams" % (name, path))

    stand_in_named = set()
    for number, row in stand_in_rows:
        for name in CODE.findall(row[0]):
            if not is_path(name):
                continue
            stand_in_named.add(name)
            full = os.path.join(root, name)
            if os.path.isfile(full) and "StandIn" not in os.path.basename(name):
                with open(full, encoding="utf-8", errors="replace") as f:
                    if "stand-in" not in f.read().lower():
                        faults.append("README.md:%d: `%s` no longer says it is a stand-in: a stale row"
                                      % (number, name))
    for path in sorted(stand_ins - stand_in_named):
        faults.append("README.md: the stand-in table has no row for `%s`: add "
                      "| `Class` (`%s`) | what it does today | replaced by |" % (path, path))
    return faults


def guided_folders(root):
    """(folder relative to ROOT, its source files, whether it has a guide) of each folder under the guide roots."""
    for top in GUIDE_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            relative = os.path.relpath(folder, root).replace(os.sep, "/")
            dirs[:] = sorted(d for d in dirs if "%s/%s" % (relative, d) not in NOT_GUIDED)
            sources = sorted(f for f in files if f.endswith(SOURCE_EXTENSIONS))
            yield relative, sources, GUIDE in files


def guide_path_exists(root, folder, name):
    base = root if TREE_PATH.match(name) else os.path.join(root, folder)
    return os.path.exists(os.path.join(base, name))


def check_guide(root, folder, sources):
    """The faults of FOLDER's guide against the folder's SOURCES, one message each."""
    guide = "%s/%s" % (folder, GUIDE)
    with open(os.path.join(root, guide), encoding="utf-8") as f:
        lines = f.read().split("\n")
    names = set(CODE.findall("\n".join(lines)))
    faults = []
    for name in sorted(names):
        if re.search(r"[<>*\s]", name) or not ("/" in name or NAMED_FILE.match(name)):
            continue
        if not guide_path_exists(root, folder, name):
            faults.append("%s: `%s` does not exist" % (guide, name))
    stems = {os.path.splitext(source)[0] for source in sources}
    for source in sources:
        if source not in names and os.path.splitext(source)[0] not in names:
            faults.append("%s: %s is not named" % (guide, source))
    in_file_table = False
    for line in lines:
        if not line.startswith("|"):
            in_file_table = False
            continue
        in_file_table = in_file_table or bool(FILE_TABLE.match(line))
        first = cells(line)[0]
        if not in_file_table or FILE_TABLE.match(line):
            continue
        for name in CODE.findall(first):
            if "/" not in name and name not in stems and not os.path.isfile(os.path.join(root, folder, name)):
                faults.append("%s: `%s` is no source file of the folder" % (guide, name))
    return faults


def check_guides(root):
    """The folder guides' faults, one message each."""
    faults = []
    for folder, sources, has_guide in guided_folders(root):
        if has_guide:
            faults.extend(check_guide(root, folder, sources))
        elif sources:
            faults.append("%s/%s: the folder has no guide; it holds %s" % (folder, GUIDE, ", ".join(sources)))
    return faults


def main(argv):
    if len(argv) != 2:
        print("usage: readmecheck.py ROOT", file=sys.stderr)
        return 2
    faults = check(argv[1]) + check_guides(argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print("%d faults between the README's tables, the folder guides and the tree" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
