/** @file CPortraitTest.cpp Tests of portraits: the frames that genes select, the looks, generic pictures, overlays and darkening. */
#include "graphics/CPortrait.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/PortraitSheets.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSide = 128;
constexpr std::int32_t kRows = 24;
/// Where the fixture's pictures leave their marks: each face part in its own row (0..6),
/// the frame's number + 2 in columns 0 and 1, the variant + 200 in columns 2 and 3; the
/// generic pictures fill row 7 with 240 + their number; overlay n fills row 8 + n with 100.
constexpr std::uint8_t kFrameMark = 2;
constexpr std::uint8_t kVariantMark = 200;
constexpr std::int32_t kGenericRow = 7;
constexpr std::uint8_t kGenericMark = 240;
constexpr std::int32_t kFirstOverlayRow = 8;
constexpr std::uint8_t kOverlayMark = 100;

const char* const kParts[] = {"heads", "eyes", "noses", "mouths", "hairs", "ears", "misc"};
const char* const kVariants[] = {"testface_", "testface_fem_", "dark_", "dark_fem_"};

/// An 8-bit picture of the rows (top first), with a grey colour table: entry i is (i, i, i).
std::string Picture(std::int32_t width, const std::vector<std::uint8_t>& pixels)
{
    BitmapBytes file;
    file.width = width;
    file.height = static_cast<std::int32_t>(pixels.size()) / width;
    file.colours = 256;
    file.table = GreyRampTable();
    const std::int32_t stored = (width + 3) / 4 * 4;
    for (std::int32_t y = file.height; y-- > 0;) {
        std::string row(pixels.begin() + y * width, pixels.begin() + (y + 1) * width);
        row.resize(static_cast<std::size_t>(stored), '\0');
        file.pixels += row;
    }
    return file.Encode();
}

/// A picture of frames of the portrait's width, the row filled with the value.
std::string FilledRow(std::int32_t row, std::uint8_t value)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide * kRows), 0);
    std::fill_n(pixels.begin() + row * kSide, kSide, value);
    return Picture(kSide, pixels);
}

/// The video of a 256 x 256 display over a data folder of marked pictures; the portraits'
/// palette and the screen's, through which the overlays draw, are two grey ramps. Today is
/// 10 May 1100.
class PortraitTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_.Write("gfx/palette/portraits.bmp", Picture(1, {0}));
        folder_.Write("gfx/palette/screen.bmp", Picture(1, {0}));
        CVideo::SetGlobalPalette("screen.bmp");
        for (std::int32_t variant = 0; variant < 4; ++variant) {
            for (std::int32_t part = 0; part < 7; ++part) {
                WriteStrip(part, variant, 10);
            }
        }
        const char* const generics[] = {"boy", "girl", "man", "woman"};
        for (std::int32_t which = 0; which < 4; ++which) {
            folder_.Write(std::string("gfx/portraits/generic_") + generics[which] + ".bmp",
                          FilledRow(kGenericRow, static_cast<std::uint8_t>(kGenericMark + which)));
        }
        const char* const overlays[] = {"overlays/battle_withdrawn", "overlays/battle_routed", "frame_notitle",
                                        "frame_count", "frame_duke", "frame_king", "papal_controller",
                                        "overlays/pregnant", "overlays/position_marshall",
                                        "overlays/position_chancellor", "overlays/position_bishop",
                                        "overlays/position_steward", "overlays/position_spymaster"};
        for (std::int32_t n = 0; n < CPortrait::kOverlayCount; ++n) {
            folder_.Write(std::string("gfx/portraits/") + overlays[n] + ".bmp",
                          FilledRow(kFirstOverlayRow + n, kOverlayMark));
        }
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
    }
    void TearDown() override
    {
        FreePortraitSheets();
        CSprite::ClearImageCache();
        SetClockDate(nullptr);
        ClearIdRegistries();
    }

    /// The strip of the face part in the variant: frames side by side, each marked with
    /// its number and the variant in the part's row.
    void WriteStrip(std::int32_t part, std::int32_t variant, std::int32_t frames, std::int32_t width = 0)
    {
        const std::int32_t stripWidth = width != 0 ? width : frames * kSide;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stripWidth * kRows), 0);
        for (std::int32_t frame = 0; frame < frames; ++frame) {
            std::uint8_t* row = pixels.data() + part * stripWidth + frame * kSide;
            row[0] = row[1] = static_cast<std::uint8_t>(kFrameMark + frame);
            row[2] = row[3] = static_cast<std::uint8_t>(kVariantMark + variant);
        }
        folder_.Write(std::string("gfx/portraits/") + kVariants[variant] + kParts[part] + ".bmp",
                      Picture(stripWidth, pixels));
    }

    /// The mark in the column of each face part's row, less the base; -1 where nothing was drawn.
    static std::vector<int> MarksOf(CPortrait& portrait, std::int32_t column, int base)
    {
        std::vector<int> marks;
        for (std::int32_t part = 0; part < 7; ++part) {
            const int mark = ByteAt(*portrait.GetImage(), column, part);
            marks.push_back(mark == 0 ? -1 : mark - base);
        }
        return marks;
    }
    /// The frame of each face part drawn into the portrait.
    static std::vector<int> FramesOf(CPortrait& portrait) { return MarksOf(portrait, 0, kFrameMark); }
    /// The variant of each face part drawn.
    static std::vector<int> VariantsOf(CPortrait& portrait) { return MarksOf(portrait, 2, kVariantMark); }

    /// The generic picture drawn, -1 for none.
    static int GenericOf(CPortrait& portrait)
    {
        const int mark = ByteAt(*portrait.GetImage(), 0, kGenericRow);
        return mark == 0 ? -1 : mark - kGenericMark;
    }

    /// A character registered under (10, number), born the years before today.
    std::unique_ptr<CCharacter> Born(std::int32_t number, int yearsAgo, std::uint32_t gender = CCharacter::kMale)
    {
        auto character = std::make_unique<CCharacter>();
        character->SetId(CTQID{10, number});
        character->SetBirthDate(CDate(10, 5, 1100 - yearsAgo));
        character->SetGender(gender);
        character->SetCulture(0);
        return character;
    }

    TempDataFolder folder_;
    StandInVideo video_{256, 256};
    CDate today_{10, 5, 1100};
};

TEST_F(PortraitTest, EachPairOfGenesSelectsItsPartsFrameTheDefaultsCompletingShortGenes)
{
    // The heads hold 60 frames (a surface of the stand-in device is at most 8192 pixels
    // wide), the noses 7; the other parts 10.
    WriteStrip(0, 0, 60);
    WriteStrip(2, 0, 7);
    LoadPortraitSheets();
    const struct {
        const char* genes;
        std::vector<int> frames;
    } cases[] = {
        {"00000000000000", {0, 0, 0, 0, 0, 0, 0}},
        {"99999999999999", {39, 9, 1, 9, 9, 9, 9}}, // 99 mod 60, 10 and 7
        {"", {1, 2, 3, 4, 5, 6, 7}},
        {"12", {12, 2, 3, 4, 5, 6, 7}},
        {"0", {1, 2, 3, 4, 5, 6, 7}},                  // "0" completed by the default "1"
        {"5x0b03040506070899", {50, 0, 3, 4, 5, 6, 7}}, // a letter counts 0; what follows 14 is never read
        {"b5", {5, 2, 3, 4, 5, 6, 7}},
        {"01020304050607", {1, 2, 3, 4, 5, 6, 7}},
        {"59706050403020", {59, 0, 4, 0, 0, 0, 0}}, // 70 mod 10, 60 mod 7
    };
    for (const auto& c : cases) {
        CPortrait portrait(c.genes, CCharacter::kMale, 0);
        EXPECT_EQ(FramesOf(portrait), c.frames) << '"' << c.genes << '"';
        EXPECT_EQ(VariantsOf(portrait), std::vector<int>(7, 0)) << '"' << c.genes << '"';
        EXPECT_EQ(portrait.GetPalette(), GetPalette("portraits.bmp"));
        EXPECT_EQ(portrait.GetCharacter(), nullptr);
        EXPECT_EQ(portrait.GetCharacterName(), "");
        EXPECT_EQ(portrait.GetTooltipText(), "");
        for (std::int32_t n = 0; n < CPortrait::kOverlayCount; ++n) {
            EXPECT_FALSE(portrait.IsPartShown(n)) << n;
        }
    }
}

TEST_F(PortraitTest, TheDarkLooksAreTheCulturesFrom29To36AndSexOneIsTheWomans)
{
    LoadPortraitSheets();
    const struct {
        std::int32_t culture;
        std::uint32_t sex;
        int variant;
    } cases[] = {
        {29, 1, 3}, {36, 1, 3}, {29, 0, 2}, {36, 0, 2}, {28, 1, 1}, {37, 1, 1}, {28, 0, 0}, {37, 0, 0}, {0, 2, 0},
    };
    for (const auto& c : cases) {
        CPortrait portrait("", c.sex, c.culture);
        EXPECT_EQ(VariantsOf(portrait), std::vector<int>(7, c.variant)) << c.culture << ", " << c.sex;
    }
}

TEST_F(PortraitTest, AStripNarrowerThanAFrameIsOneFrameWhateverTheGenes)
{
    // The eyes 64 pixels wide, one mark; the mouths' file missing: the missing picture.
    WriteStrip(1, 0, 1, 64);
    std::filesystem::remove(folder_.Root() / "gfx/portraits/testface_mouths.bmp");
    std::vector<std::uint8_t> dummy(32 * 4, 0);
    std::fill_n(dummy.begin() + 3 * 32, 32, 9); // in the mouths' row
    folder_.Write("gfx/dummy.bmp", Picture(32, dummy));
    LoadPortraitSheets();
    EXPECT_EQ(GetPortraitSheet(1, 0)->GetFrameCount(), 1);
    EXPECT_EQ(GetPortraitSheet(3, 0)->GetFrameCount(), 1);
    CPortrait portrait("99999999999999", CCharacter::kMale, 0);
    EXPECT_EQ(FramesOf(portrait), (std::vector<int>{9, 0, 9, 7, 9, 9, 9})) << "the stand-in's 9 is mark 7";
    FreePortraitSheets();
    EXPECT_EQ(GetPortraitSheet(1, 0), nullptr);
    EXPECT_EQ(GetGenericPortrait(kGenericWoman), nullptr);
}

TEST_F(PortraitTest, WithoutSheetsAPortraitIsBlank)
{
    CPortrait portrait("12345678901234", CCharacter::kFemale, 30);
    EXPECT_EQ(FramesOf(portrait), std::vector<int>(7, -1));
}

TEST_F(PortraitTest, ChildrenAndTheReservedShowGenericPicturesAndAdultsTheirFace)
{
    LoadPortraitSheets();
    const struct {
        std::int32_t number;
        int years;
        std::uint32_t gender;
        int generic; ///< 0 boy, 1 girl, 2 man, 3 woman; -1 the face
    } cases[] = {
        {1, 15, CCharacter::kMale, 0},   {2, 15, CCharacter::kFemale, 1}, {3, 16, CCharacter::kMale, -1},
        {4, 16, CCharacter::kFemale, -1}, {5, 0, CCharacter::kMale, 0},
        {kDefaultCharacterId.number, 40, CCharacter::kMale, 2},
        {kRebelLeaderId.number, 40, CCharacter::kFemale, 3},
        {kRebelLeaderId.number, 10, CCharacter::kMale, 2},
    };
    for (const auto& c : cases) {
        const auto character = Born(c.number, c.years, c.gender);
        CPortrait portrait(*character);
        SCOPED_TRACE(testing::Message() << c.number << ", " << c.years << " years");
        EXPECT_EQ(GenericOf(portrait), c.generic);
        EXPECT_EQ(portrait.GetPalette(), GetPalette("portraits.bmp"));
        if (c.generic < 0) {
            // The character's genes are "01234567890123...", read to 14 digits.
            EXPECT_EQ(FramesOf(portrait), (std::vector<int>{1, 3, 5, 7, 9, 1, 3}));
            EXPECT_EQ(VariantsOf(portrait), std::vector<int>(7, c.gender == CCharacter::kFemale ? 1 : 0));
        } else {
            EXPECT_EQ(FramesOf(portrait), std::vector<int>(7, -1));
        }
    }
}

TEST_F(PortraitTest, TheOverlaysShowTheRankTheOfficeAndPregnancy)
{
    LoadPortraitSheets();
    CTitle county(500);
    CTitle duchy(1100);
    CTitle kingdom(1300);
    const struct {
        CTitle* title;
        std::int32_t position;
        std::vector<int> shown;
    } cases[] = {
        {nullptr, CCharacter::kCourtier, {2}},
        {nullptr, CCharacter::kNotAtCourt, {2}},
        {nullptr, CCharacter::kChancellor, {2, 9}},
        {nullptr, CCharacter::kSteward, {2, 11}},
        {nullptr, CCharacter::kMarshal, {2, 8}},
        {nullptr, CCharacter::kSpymaster, {2, 12}},
        {nullptr, CCharacter::kChaplain, {2, 10}},
        {nullptr, 7, {2}},
        {&county, CCharacter::kNotAtCourt, {3}},
        {&duchy, CCharacter::kNotAtCourt, {4}},
        {&kingdom, CCharacter::kNotAtCourt, {5}},
    };
    for (const auto& c : cases) {
        const auto character = Born(1, 30);
        if (c.title != nullptr) {
            character->AddTitle(*c.title);
        }
        character->SetCourtPosition(c.position);
        CPortrait portrait(*character);
        std::vector<int> shown;
        for (std::int32_t n = 0; n < CPortrait::kOverlayCount; ++n) {
            if (portrait.IsPartShown(n)) {
                shown.push_back(n);
            }
        }
        EXPECT_EQ(shown, c.shown) << "position " << c.position;
        if (c.title != nullptr) {
            character->RemoveTitle(*c.title);
        }
    }
}

TEST_F(PortraitTest, ShownOverlaysAreHitAndFollowThePortrait)
{
    LoadPortraitSheets();
    const auto character = Born(1, 10);
    CPortrait portrait(*character);
    portrait.SetPosition(10, 20);
    portrait.Move(2, 4);
    const std::int32_t x = 12 + 50;
    const std::int32_t flagRow = 24 + kFirstOverlayRow + CPortrait::kBattleWithdrawn;
    EXPECT_EQ(portrait.HitTest(x, 24 + kGenericRow), 1) << "the generic picture";
    EXPECT_EQ(portrait.HitTest(x, flagRow), 0) << "a hidden overlay";
    portrait.SetPart(CPortrait::kBattleWithdrawn, 1);
    EXPECT_EQ(portrait.HitTest(x, flagRow), 1);
    EXPECT_EQ(portrait.HitTest(x, flagRow - 4), 0) << "where the overlay was before the move";
    portrait.SetPart(CPortrait::kBattleWithdrawn, 0);
    EXPECT_EQ(portrait.HitTest(x, flagRow), 0);
    portrait.SetPart(CPortrait::kOverlayCount, 1); // ignored
    portrait.SetPart(-1, 1);
    EXPECT_FALSE(portrait.IsPartShown(CPortrait::kOverlayCount));
}

TEST_F(PortraitTest, AFaceOfGenesShowsTheOverlaysItIsToldToOnTheSurfaceItIsGiven)
{
    LoadPortraitSheets();
    CPortrait portrait("", CCharacter::kMale, 0);
    CImage surface(128, 128, 16, 1);
    EXPECT_EQ(portrait.SetSurface(&surface), 1);
    portrait.SetPart(CPortrait::kBattleWithdrawn, 1);
    portrait.SetPart(CPortrait::kFrameKing, 1);
    portrait.Draw(0);
    // Grey 200 (the variant's mark) and grey 100 (the overlays) in RGB555.
    EXPECT_EQ(PixelAt(surface, 2, 0), 0x6739);
    EXPECT_EQ(PixelAt(surface, 40, kFirstOverlayRow + CPortrait::kBattleWithdrawn), 0x318C);
    EXPECT_EQ(PixelAt(surface, 40, kFirstOverlayRow + CPortrait::kFrameKing), 0x318C);
    EXPECT_EQ(PixelAt(surface, 40, kFirstOverlayRow + CPortrait::kFrameNoTitle), 0) << "hidden";
}

TEST_F(PortraitTest, ADeadCharactersPortraitDrawsAtHalfBrightnessAndItsOverlaysAtTheirOwn)
{
    LoadPortraitSheets();
    // Grey 240 and grey 100 in RGB555, and at half brightness.
    constexpr std::uint16_t kGrey240 = 0x7BDE;
    constexpr std::uint16_t kGrey120 = 0x3DEF;
    constexpr std::uint16_t kGrey100 = 0x318C;
    const std::int32_t overlayRow = kFirstOverlayRow + CPortrait::kFrameNoTitle;
    CImage& screen = *CVideo::GetDrawingImage();
    for (const bool dead : {false, true}) {
        const auto character = Born(1, 10);
        CPortrait portrait(*character);
        if (dead) {
            character->SetDeathDate(CDate(1, 1, 1099));
        }
        screen.Clear();
        EXPECT_EQ(portrait.Draw(0), 0);
        EXPECT_EQ(PixelAt(screen, 40, kGenericRow), dead ? kGrey120 : kGrey240) << dead;
        EXPECT_EQ(PixelAt(screen, 40, overlayRow), kGrey100) << dead;
        EXPECT_EQ(portrait.GetPaletteTable(), dead ? 1 : 0);
    }
    // A character that no longer resolves is no character: no darkening, no texts.
    auto character = Born(1, 10);
    character->SetName("Aldo");
    CPortrait portrait(*character);
    EXPECT_EQ(portrait.GetCharacterName(), "Aldo");
    EXPECT_EQ(portrait.GetCharacter(), character.get());
    character->SetDeathDate(CDate(1, 1, 1099));
    character.reset();
    EXPECT_EQ(portrait.GetCharacter(), nullptr);
    EXPECT_EQ(portrait.GetCharacterName(), "");
    EXPECT_EQ(portrait.GetTooltipText(), "");
    portrait.Draw(0);
    EXPECT_EQ(PixelAt(screen, 40, kGenericRow), kGrey240);
}

} // namespace
