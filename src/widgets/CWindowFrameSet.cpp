/** @file CWindowFrameSet.cpp The nine tile pictures of a window frame, and the three shared sets. */
#include "widgets/CWindowFrameSet.h"

#include "drawing/CPaletteDB.h"
#include "graphics/CSprite.h"

namespace {

using Files = std::array<const char*, CWindowFrameSet::kPieceCount>;

// In the order of the pieces: bottom, its corners, centre, the sides, top, its corners.
constexpr Files kLargeFiles = {
    "gfx\\interface\\win_b.bmp",  "gfx\\interface\\win_bl.bmp", "gfx\\interface\\win_br.bmp",
    "gfx\\interface\\win_c.bmp",  "gfx\\interface\\win_cl.bmp", "gfx\\interface\\win_cr.bmp",
    "gfx\\interface\\win_t.bmp",  "gfx\\interface\\win_tl.bmp", "gfx\\interface\\win_tr.bmp"};
// The entries stand in the order of the Piece values, because the constructor loads entry n into
// piece n; moving one name would draw that tile at another edge.
constexpr Files kSmallFiles = {
    "gfx\\interface\\win8_b.bmp", "gfx\\interface\\win8_bl.bmp", "gfx\\interface\\win8_br.bmp",
    "gfx\\interface\\win8_c.bmp", "gfx\\interface\\win8_cl.bmp", "gfx\\interface\\win8_cr.bmp",
    "gfx\\interface\\win8_t.bmp", "gfx\\interface\\win8_tl.bmp", "gfx\\interface\\win8_tr.bmp"};
// Named by row, then column: 1 top or left, 2 middle, 3 bottom or right.
constexpr Files kHoverFiles = {
    "gfx\\interface\\tt32.bmp", "gfx\\interface\\tt31.bmp", "gfx\\interface\\tt33.bmp",
    "gfx\\interface\\tt22.bmp", "gfx\\interface\\tt21.bmp", "gfx\\interface\\tt23.bmp",
    "gfx\\interface\\tt12.bmp", "gfx\\interface\\tt11.bmp", "gfx\\interface\\tt13.bmp"};

// Null before CreateWindowFrameSets and after DeleteWindowFrameSets. These pointers own the sets,
// so whatever GetWindowFrameSet and GetPiece hand out is only borrowed.
std::unique_ptr<CWindowFrameSet> g_largeSet;
std::unique_ptr<CWindowFrameSet> g_smallSet;
std::unique_ptr<CWindowFrameSet> g_hoverSet;

const Files& FilesOf(std::int32_t kind)
{
    switch (kind) {
    case CWindowFrameSet::kSmallKind:
        return kSmallFiles;
    case CWindowFrameSet::kHoverKind:
        return kHoverFiles;
    default:
        return kLargeFiles;
    }
}

} // namespace

CWindowFrameSet::CWindowFrameSet(std::int32_t kind)
{
    const Files& files = FilesOf(kind);
    // Looked up once and given to all nine sprites, which keeps the tiles of one frame in the same
    // colours.
    const CPalette* palette = GetPalette("dialogue.act");
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        pieces_[piece] = std::make_unique<CSprite>(files[piece]);
        pieces_[piece]->SetPalette(palette);
    }
}

// Defined here because the header only declares CSprite, and deleting the pieces needs the
// complete type.
CWindowFrameSet::~CWindowFrameSet() = default;

CSprite* CWindowFrameSet::GetPiece(Piece piece) const
{
    // kPieceCount is itself a Piece value, so 9 can be passed and gives null, as does a negative
    // value, which the cast below would turn into a huge index.
    if (piece < 0 || piece >= kPieceCount) {
        return nullptr;
    }
    return pieces_[static_cast<std::size_t>(piece)].get();
}

void CreateWindowFrameSets()
{
    // On a repeated call each new set is built before the old one is deleted, and pointers taken
    // from the old one dangle.
    g_largeSet = std::make_unique<CWindowFrameSet>(CWindowFrameSet::kLargeKind);
    g_smallSet = std::make_unique<CWindowFrameSet>(CWindowFrameSet::kSmallKind);
    g_hoverSet = std::make_unique<CWindowFrameSet>(CWindowFrameSet::kHoverKind);
}

void DeleteWindowFrameSets()
{
    g_largeSet.reset();
    g_smallSet.reset();
    g_hoverSet.reset();
}

CWindowFrameSet* GetWindowFrameSet(std::int32_t kind)
{
    // The cases must match those of FilesOf: kind 12, for instance, falls to the large set in
    // both.
    switch (kind) {
    case CWindowFrameSet::kSmallKind:
        return g_smallSet.get();
    case CWindowFrameSet::kHoverKind:
        return g_hoverSet.get();
    default:
        return g_largeSet.get();
    }
}
