/** @file PixelFont.cpp The demo data's own pixel font: a glyph of up to 5 x 11 pixels for each character 33 to 255. */
#include "bitmapgen/PixelFont.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

/// Rows from grid row 2 down, "|" between rows, "#" for ink.
const std::map<unsigned char, const char*>& Drawings()
{
    // Built once, on the first call. A drawing may have up to nine rows, since painting starts at
    // row 2 of the grid's 11; 'g' uses all nine to reach the end of its descender. Leading rows of
    // dots push the small lower case letters down to row 4. The no-break space has an empty
    // drawing, which ends as a glyph of width 0.
    static const std::map<unsigned char, const char*> drawings = {
        {'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#"}, {'B', "####.|#...#|#...#|####.|#...#|#...#|####."},
        {'C', ".###.|#...#|#....|#....|#....|#...#|.###."}, {'D', "####.|#...#|#...#|#...#|#...#|#...#|####."},
        {'E', "#####|#....|#....|####.|#....|#....|#####"}, {'F', "#####|#....|#....|####.|#....|#....|#...."},
        {'G', ".###.|#...#|#....|#.###|#...#|#...#|.####"}, {'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#"},
        {'I', "###|.#.|.#.|.#.|.#.|.#.|###"},               {'J', "..###|...#.|...#.|...#.|...#.|#..#.|.##.."},
        {'K', "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#"}, {'L', "#....|#....|#....|#....|#....|#....|#####"},
        {'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"}, {'N', "#...#|##..#|#.#.#|#..##|#...#|#...#|#...#"},
        {'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###."}, {'P', "####.|#...#|#...#|####.|#....|#....|#...."},
        {'Q', ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#"}, {'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#"},
        {'S', ".####|#....|#....|.###.|....#|....#|####."}, {'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
        {'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###."}, {'V', "#...#|#...#|#...#|#...#|#...#|.#.#.|..#.."},
        {'W', "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#"}, {'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#"},
        {'Y', "#...#|#...#|.#.#.|..#..|..#..|..#..|..#.."}, {'Z', "#####|....#|...#.|..#..|.#...|#....|#####"},
        {'a', ".....|.....|.###.|....#|.####|#...#|.####"}, {'b', "#....|#....|####.|#...#|#...#|#...#|####."},
        {'c', ".....|.....|.###.|#....|#....|#....|.###."}, {'d', "....#|....#|.####|#...#|#...#|#...#|.####"},
        {'e', ".....|.....|.###.|#...#|#####|#....|.###."}, {'f', "..##|.#..|####|.#..|.#..|.#..|.#.."},
        {'g', ".....|.....|.####|#...#|#...#|.####|....#|....#|.###."},
        {'h', "#....|#....|####.|#...#|#...#|#...#|#...#"}, {'i', ".#.|...|##.|.#.|.#.|.#.|###"},
        {'j', "...#|....|..##|...#|...#|...#|...#|#..#|.##."}, {'k', "#....|#....|#..#.|#.#..|##...|#.#..|#..#."},
        {'l', "##.|.#.|.#.|.#.|.#.|.#.|###"},               {'m', ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#"},
        {'n', ".....|.....|####.|#...#|#...#|#...#|#...#"}, {'o', ".....|.....|.###.|#...#|#...#|#...#|.###."},
        {'p', ".....|.....|####.|#...#|#...#|#...#|####.|#....|#...."},
        {'q', ".....|.....|.####|#...#|#...#|#...#|.####|....#|....#"},
        {'r', ".....|.....|#.##.|##...|#....|#....|#...."}, {'s', ".....|.....|.####|#....|.###.|....#|####."},
        {'t', ".#...|.#...|####.|.#...|.#...|.#..#|..##."}, {'u', ".....|.....|#...#|#...#|#...#|#...#|.####"},
        {'v', ".....|.....|#...#|#...#|#...#|.#.#.|..#.."}, {'w', ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#."},
        {'x', ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#"},
        {'y', ".....|.....|#...#|#...#|#...#|.####|....#|....#|.###."},
        {'z', ".....|.....|#####|...#.|..#..|.#...|#####"},
        {'0', ".###.|#...#|#..##|#.#.#|##..#|#...#|.###."}, {'1', "..#..|.##..|..#..|..#..|..#..|..#..|.###."},
        {'2', ".###.|#...#|....#|...#.|..#..|.#...|#####"}, {'3', "####.|....#|....#|.###.|....#|....#|####."},
        {'4', "...#.|..##.|.#.#.|#..#.|#####|...#.|...#."}, {'5', "#####|#....|####.|....#|....#|#...#|.###."},
        {'6', ".###.|#....|#....|####.|#...#|#...#|.###."}, {'7', "#####|....#|...#.|..#..|.#...|.#...|.#..."},
        {'8', ".###.|#...#|#...#|.###.|#...#|#...#|.###."}, {'9', ".###.|#...#|#...#|.####|....#|....#|.###."},
        {'!', "#|#|#|#|#|.|#"},                             {'"', "#.#|#.#"},
        {'#', ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#."}, {'$', "..#..|.####|#.#..|.###.|..#.#|####.|..#.."},
        {'%', "##..#|##..#|...#.|..#..|.#...|#..##|#..##"}, {'&', ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#"},
        {'\'', "#|#"},                                      {'(', "..#|.#.|#..|#..|#..|.#.|..#"},
        {')', "#..|.#.|..#|..#|..#|.#.|#.."},               {'*', ".....|..#..|#.#.#|.###.|#.#.#|..#..|....."},
        {'+', ".....|..#..|..#..|#####|..#..|..#..|....."}, {',', "..|..|..|..|..|.#|.#|#."},
        {'-', "....|....|....|####|....|....|...."},        {'.', ".|.|.|.|.|.|#"},
        {'/', "....#|....#|...#.|..#..|.#...|#....|#...."}, {':', ".|.|#|.|.|#|."},
        {';', "..|..|.#|..|..|.#|.#|#."},                   {'<', "...#|..#.|.#..|#...|.#..|..#.|...#"},
        {'=', ".....|.....|#####|.....|#####|.....|....."}, {'>', "#...|.#..|..#.|...#|..#.|.#..|#..."},
        {'?', ".###.|#...#|....#|...#.|..#..|.....|..#.."}, {'@', ".###.|#...#|#.###|#.#.#|#.###|#....|.###."},
        {'[', "###|#..|#..|#..|#..|#..|###"},               {'\\', "#....|#....|.#...|..#..|...#.|....#|....#"},
        {']', "###|..#|..#|..#|..#|..#|###"},               {'^', "..#..|.#.#.|#...#"},
        {'_', ".....|.....|.....|.....|.....|.....|#####"}, {'`', "#.|.#"},
        {'{', "..#|.#.|.#.|#..|.#.|.#.|..#"},               {'|', "#|#|#|#|#|#|#|#|#"},
        {'}', "#..|.#.|.#.|..#|.#.|.#.|#.."},               {'~', ".....|.....|.##.#|#.##.|.....|.....|....."},
        {0xA0, ""},                                     {0xA1, "#|.|#|#|#|#|#"},                            {0xBF, "..#..|.....|..#..|.#...|#....|#...#|.###."},
        {0xA7, ".###|#...|.##.|#..#|.##.|...#|###."},       {0xAB, ".....|..#.#|.#.#.|#.#..|.#.#.|..#.#|....."},
        {0xBB, ".....|#.#..|.#.#.|..#.#|.#.#.|#.#..|....."}, {0xB0, ".#.|#.#|.#."},
        {0xB7, ".|.|.|#"},                                  {0xB1, "..#..|..#..|#####|..#..|..#..|.....|#####"},
        {0xD7, ".....|#...#|.#.#.|..#..|.#.#.|#...#|....."}, {0xF7, ".....|..#..|.....|#####|.....|..#..|....."},
        {0xA3, "..##.|.#..#|.#...|###..|.#...|.#...|#####"}, {0xA9, ".###.|#...#|#.#.#|##..#|#.#.#|#...#|.###."},
        {0xC6, ".####|#.#..|#.#..|####.|#.#..|#.#..|#.###"}, {0xE6, ".....|.....|##.#.|..#.#|.####|#.#..|.#.##"},
        {0xDF, ".##..|#..#.|#..#.|#.#..|#..#.|#..#.|#.##."}, {0xD0, "####.|.#..#|.#..#|###.#|.#..#|.#..#|####."},
        {0xF0, ".#.#.|..#..|.#.#.|....#|.####|#...#|.###."}, {0xDE, "#....|####.|#...#|#...#|####.|#....|#...."},
        {0xFE, "#....|#....|####.|#...#|#...#|#...#|####.|#....|#...."},
        {0xD8, ".###.|#..##|#.#.#|#.#.#|#.#.#|##..#|.###."}, {0xF8, ".....|.....|.###.|#..##|#.#.#|##..#|.###."},
    };
    return drawings;
}

/// The lower case i without its dot, as wide as the marks, so that they sit centred on it.
constexpr const char* kDotlessI = ".....|.....|.##..|..#..|..#..|..#..|.###.";
// Drawn for a character that has neither a drawing nor an entry among the accented letters.
constexpr const char* kBox = "#####|#...#|#...#|#...#|#...#|#...#|#####";

// A new mark needs its shape in MarkRows and its letters in FindAccented.
enum Mark { kGrave, kAcute, kCircumflex, kTilde, kDiaeresis, kRing, kCedilla, kNone };

/// Two rows of each mark, five wide.
const char* MarkRows(Mark mark)
{
    // There is no default case, so a compiler can warn of a mark left out; kNone gives the empty
    // string, for which Paint draws nothing.
    switch (mark) {
    case kGrave: return ".#...|..#..";
    case kAcute: return "...#.|..#..";
    case kCircumflex: return "..#..|.#.#.";
    case kTilde: return ".##.#|#.##.";
    case kDiaeresis: return ".....|.#.#.";
    case kRing: return ".###.|.#.#.";
    case kCedilla: return "..#..|.##..";
    case kNone: break;
    }
    return "";
}

struct Accented {
    // Holds a letter to look up in Drawings, 0 for the dotless i, or a space for a mark that
    // stands alone.
    unsigned char base;
    Mark mark;
};

/// The Latin-1 letters that are a base letter and a mark.
bool FindAccented(unsigned char c, Accented& out)
{
    // The table is filled once, by a function called on the spot, and after that only searched.
    static const std::map<unsigned char, Accented> table = [] {
        std::map<unsigned char, Accented> t;
        const Mark aMarks[] = {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis, kRing};
        const Mark eMarks[] = {kGrave, kAcute, kCircumflex, kDiaeresis};
        const Mark oMarks[] = {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis};
        // Lower case letters lie 0x20 above their capitals in Latin-1, so one index fills both
        // runs: i = 3 gives 0xC3 and 0xE3, A and a with a tilde.
        for (int i = 0; i < 6; ++i) {
            t[static_cast<unsigned char>(0xC0 + i)] = {'A', aMarks[i]};
            t[static_cast<unsigned char>(0xE0 + i)] = {'a', aMarks[i]};
        }
        for (int i = 0; i < 4; ++i) {
            t[static_cast<unsigned char>(0xC8 + i)] = {'E', eMarks[i]};
            t[static_cast<unsigned char>(0xE8 + i)] = {'e', eMarks[i]};
            t[static_cast<unsigned char>(0xCC + i)] = {'I', eMarks[i]};
            t[static_cast<unsigned char>(0xEC + i)] = {0, eMarks[i]}; // the dotless i
            t[static_cast<unsigned char>(0xD9 + i)] = {'U', eMarks[i]};
            t[static_cast<unsigned char>(0xF9 + i)] = {'u', eMarks[i]};
        }
        // The runs end at 0xD6 and 0xF6; the next codes, 0xD7 and 0xF7, are the multiplication and
        // division signs and have drawings of their own.
        for (int i = 0; i < 5; ++i) {
            t[static_cast<unsigned char>(0xD2 + i)] = {'O', oMarks[i]};
            t[static_cast<unsigned char>(0xF2 + i)] = {'o', oMarks[i]};
        }
        t[0xC7] = {'C', kCedilla};
        t[0xE7] = {'c', kCedilla};
        t[0xD1] = {'N', kTilde};
        t[0xF1] = {'n', kTilde};
        t[0xDD] = {'Y', kAcute};
        t[0xFD] = {'y', kAcute};
        t[0xFF] = {'y', kDiaeresis};
        // These are the marks by themselves: the space stands for no letter, and nothing is
        // painted for it.
        t[0xA8] = {' ', kDiaeresis};
        t[0xB4] = {' ', kAcute};
        t[0xB8] = {' ', kCedilla};
        return t;
    }();
    const auto found = table.find(c);
    if (found == table.end()) {
        // On a miss, out is left as it was.
        return false;
    }
    out = found->second;
    return true;
}

using Grid = std::vector<std::vector<std::uint8_t>>;

/// Draws "|"-separated rows into the grid from the row down, at the column.
void Paint(Grid& grid, const char* rows, int top, int left)
{
    // Only ink is written and paper is skipped, so a second call adds its shape to the first
    // one's; GetPixelGlyph relies on this to put a mark on a letter.
    int y = top;
    int x = left;
    for (const char* c = rows; *c != '\0'; ++c) {
        if (*c == '|') {
            ++y;
            x = left;
            continue;
        }
        // Ink outside the grid is dropped. The width is taken from the first row, so the grid
        // needs at least one row, and its rows must be equally wide.
        if (*c == '#' && y >= 0 && y < kPixelFontRows && x >= 0 && x < static_cast<int>(grid[0].size())) {
            grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 1;
        }
        ++x;
    }
}

/// The glyph's width before trimming: its longest row.
int RowsWidth(const char* rows)
{
    int widest = 0;
    int width = 0;
    for (const char* c = rows; *c != '\0'; ++c) {
        // A separator starts the count again and any other character, dot or ink, adds one:
        // "#.#|#.#" gives 3 and an empty string 0.
        width = *c == '|' ? 0 : width + 1;
        widest = std::max(widest, width);
    }
    return widest;
}

/// Drops the columns without ink at both sides.
PixelGlyph Trim(const Grid& grid)
{
    const int width = static_cast<int>(grid[0].size());
    // The starting values are crossed over, so that right < left still holds after the loop just
    // when no pixel has ink.
    int left = width;
    int right = -1;
    for (const auto& row : grid) {
        for (int x = 0; x < width; ++x) {
            if (row[static_cast<std::size_t>(x)] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    PixelGlyph glyph;
    if (right < left) {
        // A blank glyph still has all its rows, each of them empty, so a caller can walk
        // kPixelFontRows rows without a special case.
        glyph.rows.assign(kPixelFontRows, {});
        return glyph;
    }
    glyph.width = right - left + 1;
    for (const auto& row : grid) {
        // The same columns are taken from every row and no row is dropped, so that glyphs keep a
        // common baseline. 0xEC, the dotless i with a grave, has ink in columns 1 to 3 of 5 and
        // comes out 3 wide.
        glyph.rows.emplace_back(row.begin() + left, row.begin() + right + 1);
    }
    return glyph;
}

} // namespace

// Accented characters are put together from a base drawing and a mark, the others painted from a
// single drawing. Both ways use a grid of the full height and leave it to Trim to find the glyph's
// width.
PixelGlyph GetPixelGlyph(unsigned char character)
{
    constexpr int kBodyTop = 2;
    constexpr int kLowerMarkTop = 2; ///< over lower case letters, whose bodies begin at row 4
    constexpr int kCapitalMarkTop = 0;
    // Rows 9 and 10 lie just below the last row of a letter's body, 8.
    constexpr int kCedillaTop = 9;
    constexpr int kMarkWidth = 5;

    Accented accented{};
    if (FindAccented(character, accented)) {
        // The at() call throws for a base without a drawing, so each letter named in
        // FindAccented's table must be in Drawings.
        const char* base = accented.base == 0 ? kDotlessI : accented.base == ' ' ? "" : Drawings().at(accented.base);
        // The dotless i is stored as 0 and has to be counted as lower case here, or its mark would
        // go to row 0 instead of row 2.
        const bool lower = accented.base == 0 || (accented.base >= 'a' && accented.base <= 'z');
        Grid grid(kPixelFontRows, std::vector<std::uint8_t>(kMarkWidth, 0));
        // Narrow bases sit in the middle of the mark's columns.
        const int baseLeft = (kMarkWidth - RowsWidth(base)) / 2;
        // An 'I' is 3 wide and starts at column 1, under the middle of the mark; an empty base
        // paints nothing.
        Paint(grid, base, kBodyTop, baseLeft);
        // The cedilla is tested first because it hangs below the letter whatever its case. An
        // acute or diaeresis standing alone is placed like a capital's, at row 0.
        const int markTop = accented.mark == kCedilla ? kCedillaTop : lower ? kLowerMarkTop : kCapitalMarkTop;
        Paint(grid, MarkRows(accented.mark), markTop, 0);
        return Trim(grid);
    }
    const auto found = Drawings().find(character);
    const char* rows = found != Drawings().end() ? found->second : kBox;
    // The grid is as wide as the drawing's longest row, so nothing is clipped at the right; an
    // empty drawing gives rows without columns, which Trim returns as a blank glyph.
    Grid grid(kPixelFontRows, std::vector<std::uint8_t>(static_cast<std::size_t>(RowsWidth(rows)), 0));
    Paint(grid, rows, kBodyTop, 0);
    return Trim(grid);
}
