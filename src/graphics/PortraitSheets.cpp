/** @file PortraitSheets.cpp The portraits' strips of face parts and generic pictures. */
#include "graphics/PortraitSheets.h"

#include "graphics/CSprite.h"

#include <array>
#include <memory>
#include <string>

namespace {

// Keeps one process-wide set of portrait sprites in a function-local static: the loader fills it,
// the free function empties it and the two getters read it. File names are built from a look's
// prefix and a part's name, and the same two numbers give the strip's slot. The getters lend plain
// pointers while the set keeps ownership, so a pointer must not be held across a reload or a free.
constexpr const char* kPartNames[kPortraitPartCount] = {"heads", "eyes", "noses", "mouths", "hairs", "ears", "misc"};
// In the order of PortraitVariant, which indexes it: variant 3 with part 1 loads
// "dark_fem_eyes.bmp".
constexpr const char* kVariantPrefixes[kPortraitVariantCount] = {"testface_", "testface_fem_", "dark_", "dark_fem_"};
constexpr const char* kGenericFiles[kGenericPortraitCount] = {
    "gfx\\portraits\\generic_boy.bmp", "gfx\\portraits\\generic_girl.bmp", "gfx\\portraits\\generic_man.bmp",
    "gfx\\portraits\\generic_woman.bmp"};

constexpr std::size_t kSheetCount =
    static_cast<std::size_t>(kPortraitPartCount) * static_cast<std::size_t>(kPortraitVariantCount);

struct SPortraitSheets {
    std::array<std::unique_ptr<CSprite>, kSheetCount> parts;
    std::array<std::unique_ptr<CSprite>, kGenericPortraitCount> generics;
};

SPortraitSheets& Sheets()
{
    static SPortraitSheets sheets;
    return sheets;
}

// The seven parts of a variant lie together: part 2 of variant 3 is slot 3 * 7 + 2 = 23, and the
// last slot is 27. Nothing is checked here, so callers must pass numbers in range.
std::size_t SheetIndex(std::int32_t part, std::int32_t variant)
{
    return static_cast<std::size_t>(variant * kPortraitPartCount + part);
}

} // namespace

void LoadPortraitSheets()
{
    SPortraitSheets& sheets = Sheets();
    for (std::int32_t which = 0; which < kGenericPortraitCount; ++which) {
        sheets.generics[static_cast<std::size_t>(which)] = std::make_unique<CSprite>(kGenericFiles[which]);
    }
    for (std::int32_t variant = 0; variant < kPortraitVariantCount; ++variant) {
        for (std::int32_t part = 0; part < kPortraitPartCount; ++part) {
            const std::string file =
                std::string("gfx\\portraits\\") + kVariantPrefixes[variant] + kPartNames[part] + ".bmp";
            auto sheet = std::make_unique<CSprite>(file.c_str());
            // A strip narrower than a frame counts 0 frames, which the sprite takes as one.
            sheet->SetFrameCount(sheet->GetWidth() / kPortraitSide);
            // The new strip is complete before it replaces the old one, which the assignment
            // deletes.
            sheets.parts[SheetIndex(part, variant)] = std::move(sheet);
        }
    }
}

void FreePortraitSheets()
{
    SPortraitSheets& sheets = Sheets();
    // The slots stay, holding null, so the getters then return null and a second call does
    // nothing.
    for (auto& sheet : sheets.parts) {
        sheet.reset();
    }
    for (auto& generic : sheets.generics) {
        generic.reset();
    }
}

CSprite* GetPortraitSheet(std::int32_t part, std::int32_t variant)
{
    // Both numbers are checked before they are combined: part 7 of variant 0 would otherwise give
    // slot 7, the heads of variant 1.
    if (part < 0 || part >= kPortraitPartCount || variant < 0 || variant >= kPortraitVariantCount) {
        return nullptr;
    }
    return Sheets().parts[SheetIndex(part, variant)].get();
}

CSprite* GetGenericPortrait(std::int32_t which)
{
    if (which < 0 || which >= kGenericPortraitCount) {
        return nullptr;
    }
    return Sheets().generics[static_cast<std::size_t>(which)].get();
}
