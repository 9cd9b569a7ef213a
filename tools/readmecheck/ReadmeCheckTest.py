"""The README check on a small tree (tests/fixtures/readmecheck): whole, it passes; each
change below breaks one rule, and the check names the row, the guide or the file that broke it."""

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


# The folder guides: (what changes, the guide, its lines dropped, its text replaced, files
# written, the fault)
GUIDE_CASES = [
    ("a guide that misses a file", "src/low/README.md", ["`Hooks.h`"], None, {},
     "src/low/README.md: Hooks.h is not named"),
    ("a new file without a line", "src/low/README.md", [], None, {"src/low/Queue.cpp": "// The queue.\n"},
     "src/low/README.md: Queue.cpp is not named"),
    ("a path beside the guide that does not exist", "src/low/README.md", [],
     ("`../high/Install.h`", "`../high/Gone.h`"), {}, "src/low/README.md: `../high/Gone.h` does not exist"),
    ("a path of the tree that does not exist", "src/high/README.md", [],
     ("`src/low/Poster.h`", "`src/low/Lost.h`"), {}, "src/high/README.md: `src/low/Lost.h` does not exist"),
    ("a file name that does not exist", "src/high/README.md", [],
     ("| the installer", "| the installer, beside `Gone.cpp`,"), {}, "src/high/README.md: `Gone.cpp` does not exist"),
    ("a row whose file went", "src/low/README.md", [], ("| `Box` |", "| `Boxes` |"), {},
     "src/low/README.md: `Boxes` is no source file of the folder"),
    ("a folder without a guide", "src/high/README.md", [], None, {"src/mid/Thing.h": "// A thing.\n"},
     "src/mid/README.md: the folder has no guide; it holds Thing.h"),
    ("a tool's script without its line", "src/high/README.md", [], None,
     {"tools/gen/README.md": "# tools/gen\n", "tools/gen/make.py": "# Makes.\n"},
     "tools/gen/README.md: make.py is not named"),
]


def fixture_copy():
    root = tempfile.mkdtemp()
    shutil.copytree(FIXTURE, root, dirs_exist_ok=True)
    return root


def change(root, dropped, replaced, written, name="README.md"):
    path = os.path.join(root, name)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = "\n".join(line for line in text.split("\n") if not any(d in line for d in dropped))
    if replaced:
        assert replaced[0] in text, replaced[0]
        text = text.replace(replaced[0], replaced[1])
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    for name, content in written.items():
        os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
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

    def test_the_guides_hold_a_stem_for_a_pair_and_leave_the_fixtures_out(self):
        # `Poster` names the header and its code; a fixture's source asks for no guide.
        change(self.root, [], None, {"src/low/Poster.cpp": "// The poster.\n",
                                     "tests/fixtures/tree/Data.h": "// A fixture.\n"})
        self.assertEqual(readmecheck.check_guides(self.root), [])

    def test_each_broken_guide_names_the_guide_and_the_file(self):
        for what, guide, dropped, replaced, written, fault in GUIDE_CASES:
            with self.subTest(what):
                root = fixture_copy()
                self.addCleanup(shutil.rmtree, root)
                change(root, dropped, replaced, written, guide)
                self.assertIn(fault, readmecheck.check_guides(root))

    def test_the_program_fails_with_the_faults(self):
        change(self.root, ["`SetPoster`"], None, {})
        change(self.root, ["`Hooks.h`"], None, {}, "src/low/README.md")
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            self.assertEqual(readmecheck.main(["readmecheck.py", self.root]), 1)
            self.assertEqual(readmecheck.main(["readmecheck.py"]), 2)
            self.assertEqual(readmecheck.main(["readmecheck.py", FIXTURE]), 0)
        self.assertIn("no row for `SetPoster`", out.getvalue())
        self.assertIn("src/low/README.md: Hooks.h is not named", out.getvalue())
        self.assertIn("usage", err.getvalue())


if __name__ == "__main__":
    unittest.main()
