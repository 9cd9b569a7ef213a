"""The README check on a small tree (tests/fixtures/readmecheck): whole, it passes; each
change below breaks one rule, and the check names the row or the file that broke it."""

import contextlib
import io
import os
import shutil
import tempfile
import unittest

import readmecheck

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures", "readmecheck")

# (what changes, README lines dropped, README text replaced, files written, the fault)
CASES = [
    ("a seam of a callable alias without its row", ["`SetPoster`"], None, {},
     "the seam table has no row for `SetPoster` (src/low/Poster.h)"),
    ("a seam of a pointer without its row", ["`SetInstalledQueue`"], None, {},
     "the seam table has no row for `SetInstalledQueue` (src/low/Poster.h)"),
    ("a hook table's member without its row", ["`Hooks::keepAlive`"], None, {},
     "the seam table has no row for `Hooks::keepAlive` (src/low/Hooks.h)"),
    ("a seam of a struct of callables without its row", ["`SetListener`"], None, {},
     "the seam table has no row for `SetListener` (src/low/Hooks.h)"),
    ("a member function's seam without its row", ["`CMap::SetMouseQuery`"], None, {},
     "the seam table has no row for `SetMouseQuery` (src/low/Hooks.h)"),
    ("an installer named nowhere", [], ("`InstallThings` (2)", "the display (2)"), {},
     "the seam table names no `InstallThings` (src/high/Install.h)"),
    ("a new header with a function pointer seam",
     [], None, {"src/low/Trigger.h": "void SetTrigger(void (*trigger)(int));\n"},
     "the seam table has no row for `SetTrigger` (src/low/Trigger.h)"),
    ("a stand-in without its row", ["`CBox`"], None, {},
     "the stand-in table has no row for `src/low/Box.h`"),
    ("a stand-in of a source file without its row",
     [], None, {"src/high/Draw.cpp": "// Stand-ins until the arms arrive: the slot's.\n"},
     "the stand-in table has no row for `src/high/Draw.cpp`"),
    ("a row whose header is gone", [], ("`SetListener` (`src/low/Hooks.h`)", "`SetListener` (`src/low/Gone.h`)"),
     {}, "names `src/low/Gone.h`, which does not exist"),
    ("prose that names a path that is gone", [], ("lives in `src/low/Box.h`", "lives in `src/low/Lost.h`"), {},
     "README.md:3: `src/low/Lost.h` does not exist"),
    ("a row whose seam left its header", [],
     ("| `CMap::SetMouseQuery`", "| `CMap::SetCursorQuery` (`src/low/Hooks.h`) | 1 | - | - | - |\n| `CMap::SetMouseQuery`"),
     {}, "`CMap::SetCursorQuery` is no longer in `src/low/Hooks.h`: a stale row"),
    ("a row of a stand-in that was replaced", [], None,
     {"src/low/Box.h": "/// The box of texts.\nclass CBox {};\n"},
     "`src/low/Box.h` no longer says it is a stand-in: a stale row"),
    ("a seam's row beside another header", [],
     ("`SetPoster` (`src/low/Poster.h`)", "`SetPoster` (`src/low/Box.h`)"), {},
     "the row of `SetPoster` does not name its header `src/low/Poster.h`"),
    ("no stand-in table", ["| stand-in |"], None, {},
     "no table with the header row | stand-in | what it does today | replaced by |"),
]


def fixture_copy():
    root = tempfile.mkdtemp()
    shutil.copytree(FIXTURE, root, dirs_exist_ok=True)
    return root


def change(root, dropped, replaced, written):
    path = os.path.join(root, "README.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = "\n".join(line for line in text.split("\n") if not any(d in line for d in dropped))
    if replaced:
        assert replaced[0] in text, replaced[0]
        text = text.replace(replaced[0], replaced[1])
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    for name, content in written.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            f.write(content)


class ReadmeCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = fixture_copy()
        self.addCleanup(shutil.rmtree, self.root)

    def test_the_whole_tree_passes(self):
        # Set... of a number or of text, a member's Set... of a value, and a struct of a
        # callable and a value, are no seams.
        self.assertEqual(readmecheck.check(self.root), [])

    def test_each_broken_rule_names_its_row(self):
        for what, dropped, replaced, written, fault in CASES:
            with self.subTest(what):
                root = fixture_copy()
                self.addCleanup(shutil.rmtree, root)
                change(root, dropped, replaced, written)
                faults = readmecheck.check(root)
                self.assertTrue(any(fault in f for f in faults), faults)

    def test_the_program_fails_with_the_faults(self):
        change(self.root, ["`SetPoster`"], None, {})
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            self.assertEqual(readmecheck.main(["readmecheck.py", self.root]), 1)
            self.assertEqual(readmecheck.main(["readmecheck.py"]), 2)
            self.assertEqual(readmecheck.main(["readmecheck.py", FIXTURE]), 0)
        self.assertIn("no row for `SetPoster`", out.getvalue())
        self.assertIn("usage", err.getvalue())


if __name__ == "__main__":
    unittest.main()
