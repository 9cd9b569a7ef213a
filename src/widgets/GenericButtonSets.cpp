/** @file GenericButtonSets.cpp The pieces generic buttons are composed of, loaded at start-up and freed at shutdown. */
#include "widgets/GenericButtonSets.h"

#include "drawing/CPaletteDB.h"
#include "graphics/CSprite.h"

#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr std::int32_t kFrames = 4;
constexpr std::int32_t kParts = 3;
constexpr std::array<const char*, kFrames> kFrameNames = {"plain", "over", "down", "dis"};
constexpr std::array<const char*, kParts> kPartNames = {"c", "l", "r"};
/// Pieces up to this height take the first palette, higher ones the second.
constexpr std::int32_t kHighestLowPiece = 20;

using PieceSet = std::array<std::unique_ptr<CSprite>, kFrames * kParts>;

/// The tall set first, then the small one.
std::array<PieceSet, 2> g_sets;

PieceSet& SetOf(bool tall)
{
    return g_sets[tall ? 0 : 1];
}

void LoadSet(PieceSet& set, const char* prefix)
{
    for (std::int32_t frame = 0; frame < kFrames; ++frame) {
        for (std::int32_t part = 0; part < kParts; ++part) {
            char file[96];
            std::snprintf(file, sizeof(file), "gfx\\interface\\%s_%s_%s.bmp", prefix, kFrameNames[frame],
                          kPartNames[part]);
            auto piece = std::make_unique<CSprite>(file);
            piece->SetPalette(GetPalette(piece->GetHeight() <= kHighestLowPiece ? "tb.bmp" : "tb2.bmp"));
            set[frame * kParts + part] = std::move(piece);
        }
    }
}

} // namespace

void LoadGenericButtonSets()
{
    LoadSet(SetOf(true), "tb");
    LoadSet(SetOf(false), "tbsmall");
}

void FreeGenericButtonSets()
{
    for (PieceSet& set : g_sets) {
        for (std::unique_ptr<CSprite>& piece : set) {
            piece.reset();
        }
    }
}

CSprite* GetGenericButtonPiece(bool tall, std::int32_t frame, GenericButtonPart part)
{
    if (frame < 0 || frame >= kFrames || part < 0 || part >= kParts) {
        return nullptr;
    }
    return SetOf(tall)[frame * kParts + part].get();
}
