/** @file CClaimIconTest.cpp Tests of a claim's pictures: the holder's portrait with the title's arms over its lower right quarter, live or composed once, and the entry's tooltip. */
#include "widgets/CClaimIcon.h"

#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "graphics/SpriteHandles.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/CClaimIconBoxEntry.h"
#include "widgets/CCoatOfArms.h"

#include "widgets/ArmsPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPortraitMarker = 160;
constexpr int kFaceIndex = 24;

/// Osric holds the counties 500 and 600 (arms 80 and 88), county 700 (arms 96) has no
/// holder; a claim lies on each. Every portrait shows a flat generic face of index 24
/// in the portraits' palette. The texts name the counties and give the tooltip's format.
class ClaimIconTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallSpriteMaker();
        InitIdRegistries(CTQID{}, 0);
        pictures_ = std::make_unique<ArmsPictures>(folder_);
        pictures_->WriteArms(500, 80);
        pictures_->WriteArms(600, 88);
        pictures_->WriteArms(700, 96);
        LoadCoatOfArmsImages();
        folder_.Write("gfx/palette/portraits.bmp", PaletteBitmap(kPortraitMarker));
        for (const char* generic : {"boy", "girl", "man", "woman"}) {
            folder_.Write(std::string("gfx/portraits/generic_") + generic + ".bmp",
                          EightBitBitmap(128, 128, [](int, int) { return kFaceIndex; }));
        }
        LoadPortraitSheets();
        LoadTexts("%s held by %s");

        holder_.SetId(CTQID{10, 1});
        holder_.SetName("Osric");
        for (const std::uint32_t index : {500U, 600U, 700U}) {
            auto title = std::make_unique<CTitle>(index);
            title->Unregister();
            SetTitleAt(static_cast<std::int32_t>(index), title.get());
            titles_.push_back(std::move(title));
            claims_.push_back(std::make_unique<CClaim>(index));
            claims_.back()->SetId(CTQID{14, static_cast<std::int32_t>(index)});
        }
        titles_[0]->GetHoldings().Insert(new CTitleHolding(&holder_));
        titles_[1]->GetHoldings().Insert(new CTitleHolding(&holder_));
    }
    void TearDown() override
    {
        claims_.clear();
        for (const auto& title : titles_) {
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        titles_.clear();
        DeleteTextDatabase();
        FreePortraitSheets();
        pictures_.reset();
        SetSpriteMaker({});
        ClearIdRegistries();
        CSprite::ClearImageCache();
        // A palette stays once asked for: the next test reads its own files.
        GetPaletteDatabase().DeleteAll();
    }

    void LoadTexts(const char* tooltip) const
    {
        std::string table = TextLine("#KEY", "ENGLISH");
        table += TextLine("CLAIM_INFO_IRO", tooltip);
        table += TextLine("PROV500", "Aldmoor") + TextLine("PROV600", "Brenwick") + TextLine("PROV700", "Corvel");
        folder_.Write("config/text.csv", table + TextLine("#EOF", ""));
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    static CTQID ClaimOn(std::int32_t index) { return CTQID{14, index}; }
    static constexpr CTQID kNoClaim{14, 99};

    /// What the arms composed at the offset show, as ArmsPictures::Seen reads them.
    static ArmsPictures::Seen ArmsAt(CImageBase& image, std::int32_t x, std::int32_t y)
    {
        return {PixelAt(image, x + 50, y + 50), PixelAt(image, x + 50, y), PixelAt(image, x, y + 50),
                PixelAt(image, x, y)};
    }
    static std::uint16_t Blank()
    {
        CSprite blank(4, 4, 16);
        return PixelAt(*blank.GetImage(), 1, 1);
    }
    /// The generic face through the portraits' palette.
    static std::uint16_t Face() { return MarkedColour(kPortraitMarker, kFaceIndex); }

    TempDataFolder folder_;
    /// Smaller than an entry's picture, which composes within its own bounds.
    StandInVideo video_{128, 128};
    CCharacter holder_;
    std::unique_ptr<ArmsPictures> pictures_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    std::vector<std::unique_ptr<CClaim>> claims_;
};

TEST_F(ClaimIconTest, AnEntryComposesTheHoldersPortraitAndTheTitlesArmsOverItsLowerRightQuarter)
{
    CClaimIconBoxEntry first(ClaimOn(500));
    CClaimIconBoxEntry second(ClaimOn(600));
    for (CClaimIconBoxEntry* entry : {&first, &second}) {
        ASSERT_NE(entry->GetDrawable(), nullptr);
        EXPECT_EQ(entry->GetDrawable()->GetWidth(), 192);
        EXPECT_EQ(entry->GetDrawable()->GetHeight(), 192);
        CImageNode& picture = *entry->GetDrawable()->GetImage();
        // The same face beside and above the arms; the upper right corner left clear.
        EXPECT_EQ(PixelAt(picture, 10, 10), Face());
        EXPECT_EQ(PixelAt(picture, 100, 40), Face());
        EXPECT_EQ(PixelAt(picture, 40, 100), Face());
        EXPECT_EQ(PixelAt(picture, 150, 20), Blank());
        EXPECT_EQ(PixelAt(picture, 20, 150), Blank());
        CTQInputEvent click;
        click.SetType(CTQEVT_MOUSELBUP);
        EXPECT_EQ(entry->HandleEvent(&click), 0);
        EXPECT_EQ(entry->GetDropDownText({100, 100}), nullptr);
    }
    // Each title's own arms, framed for the holder, drawn over the face from (64, 64).
    EXPECT_EQ(ArmsAt(*first.GetDrawable()->GetImage(), 64, 64), ArmsPictures::Expected(80, ArmsLook::kCounty));
    EXPECT_EQ(ArmsAt(*second.GetDrawable()->GetImage(), 64, 64), ArmsPictures::Expected(88, ArmsLook::kCounty));
    // Down to the picture's far corner, beyond the screen's 128 x 128.
    EXPECT_EQ(PixelAt(*first.GetDrawable()->GetImage(), 191, 191), MarkedColour(ArmsPictures::kArmsMarker, 80));

    // The holder's culture and faith frame the arms.
    holder_.SetCulture(35);
    holder_.SetReligion(2);
    CClaimIconBoxEntry eastern(ClaimOn(500));
    EXPECT_EQ(ArmsAt(*eastern.GetDrawable()->GetImage(), 64, 64), ArmsPictures::Expected(80, ArmsLook::kMuslim));
}

TEST_F(ClaimIconTest, ATitleWithoutHolderShowsItsArmsAloneAndAClaimGoneNothing)
{
    CClaimIconBoxEntry unheld(ClaimOn(700));
    ASSERT_NE(unheld.GetDrawable(), nullptr);
    EXPECT_EQ(unheld.GetDrawable()->GetWidth(), 128);
    EXPECT_EQ(unheld.GetDrawable()->GetHeight(), 128);
    EXPECT_EQ(ArmsAt(*unheld.GetDrawable()->GetImage(), 0, 0), ArmsPictures::Expected(96, ArmsLook::kCounty));
    EXPECT_EQ(unheld.GetTooltip({0, 0}), nullptr);

    CClaimIconBoxEntry gone(kNoClaim);
    EXPECT_EQ(gone.GetDrawable(), nullptr);
    EXPECT_EQ(gone.HitTest(0, 0), 0);
    EXPECT_EQ(gone.GetTooltip({0, 0}), nullptr);

    CClaimIcon icon(kNoClaim);
    EXPECT_EQ(icon.GetClaim(), nullptr);
    EXPECT_EQ(icon.GetPortrait(), nullptr);
    EXPECT_EQ(icon.GetCoatOfArms(), nullptr);
    icon.SetPosition(3, 3);
    icon.Draw(CVideo::GetDrawingImage());
}

TEST_F(ClaimIconTest, TheTooltipNamesTitleAndHolderInOneTextTheNextOneOverwrites)
{
    CClaimIconBoxEntry first(ClaimOn(500));
    CClaimIconBoxEntry second(ClaimOn(600));
    const char* text = second.GetTooltip({0, 0});
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Brenwick held by Osric");
    EXPECT_STREQ(first.GetTooltip({0, 0}), "Aldmoor held by Osric");
    EXPECT_STREQ(text, "Aldmoor held by Osric") << "one text for every entry";

    // A text whose conversions do not match two texts is shown as it stands.
    DeleteTextDatabase();
    const char* const formats[] = {"%s held by %d", "%s %s %s", "%n%s"};
    for (const char* format : formats) {
        LoadTexts(format);
        EXPECT_STREQ(first.GetTooltip({0, 0}), format);
        DeleteTextDatabase();
    }
    LoadTexts("%s held by %s");

    // The claim gone, the entry answers nothing.
    claims_[0].reset();
    EXPECT_EQ(first.GetTooltip({0, 0}), nullptr);
}

TEST_F(ClaimIconTest, ALiveIconDrawsThePortraitThenTheArmsHalfItsSizeFurtherOn)
{
    CSprite canvas(64, 64, 16);
    CImageNode& screen = *canvas.GetImage();
    const struct {
        const char* what;
        CTQID claim;
        bool portrait;
        std::int32_t armsX;
        std::int32_t armsY;
        int arms;
    } cases[] = {
        {"a held title", ClaimOn(600), true, 4 + 16, 6 + 16, 88},
        {"a title without holder: its arms alone where the portrait would stand", ClaimOn(700), false, 4, 6, 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen.Clear();
        const std::uint16_t untouched = PixelAt(screen, 60, 60);
        CClaimIcon icon(c.claim);
        EXPECT_EQ(icon.GetClaim(), GetClaimById(c.claim));
        icon.SetPosition(4, 6);
        icon.Draw(&screen);
        // At a quarter of their size: the portrait 32 a side, the arms' bands two pixels.
        const ArmsPictures::Seen expected = ArmsPictures::Expected(c.arms, ArmsLook::kCounty);
        EXPECT_EQ(PixelAt(screen, 5, 7), c.portrait ? Face() : expected.mask);
        EXPECT_EQ(PixelAt(screen, 35, 7), c.portrait ? Face() : expected.frame);
        EXPECT_EQ(PixelAt(screen, 5, 37), c.portrait ? Face() : expected.mask);
        EXPECT_EQ(PixelAt(screen, 36, 7), untouched);
        EXPECT_EQ(PixelAt(screen, 5, 38), untouched);
        EXPECT_EQ(PixelAt(screen, c.armsX + 12, c.armsY + 12), expected.arms);
        EXPECT_EQ(PixelAt(screen, c.armsX + 12, c.armsY), expected.frame);
        EXPECT_EQ(PixelAt(screen, c.armsX, c.armsY + 12), expected.mask);
    }
}

} // namespace
