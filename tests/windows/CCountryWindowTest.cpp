/** @file CCountryWindowTest.cpp Tests of the realm's window: the liege's arms and the claims with their labels, the tabs of the own and of a foreign country, the reputation's bands, the men under arms and a country without a ruler. */
#include "windows/CCountryWindow.h"

#include "military/MilitaryWorld.h"
#include "realm/CClaim.h"
#include "support/ButtonFixture.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "windows/CharacterWindowWorld.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

/// The player's country window at (0, 100).
class CountryWindowTest : public CharacterWindowWorld {
protected:
    void SetUp() override
    {
        CharacterWindowWorld::SetUp();
        window_ = dynamic_cast<CCountryWindow*>(player_->GetWindow(CTQPlayer::kCountryWindow));
        ASSERT_NE(window_, nullptr);
        window_->SetPosition(0, 100);
    }
    void TearDown() override
    {
        claims_.clear();
        CharacterWindowWorld::TearDown();
    }

    /// The text's colour at the screen point, where a label's first glyph stands.
    static bool TextAt(std::int32_t x, std::int32_t y)
    {
        return PixelAt(*CVideo::GetDrawingImage(), x + 2, y + 2) == CVideo::MakeColor(240, 220, 176);
    }

    /// A claim of the ruler's on a title of his liege's.
    void Claim(CCharacter& claimant, std::uint32_t title)
    {
        claims_.push_back(std::make_unique<CClaim>(title, claimant.GetId()));
        claims_.back()->SetId(CTQID{14, static_cast<std::int32_t>(title)});
        claimant.AddClaim(*claims_.back());
    }

    CCountryWindow* window_ = nullptr;
    std::vector<std::unique_ptr<CClaim>> claims_;
};

TEST_F(CountryWindowTest, TheLiegesArmsAndTheClaimsShowWithTheirLabelsOnlyWhenThereAreAny)
{
    // Independent, without claims: neither the arms nor a label.
    player_->SetViewedCountry(player_.get());
    window_->Refresh();
    ResetSpanTable();
    window_->Draw(0);
    EXPECT_EQ(window_->GetLiegeArms(), nullptr);
    EXPECT_FALSE(TextAt(12, 256)) << "IWCOU_LIEGE";
    ASSERT_NE(window_->GetClaimsBox(), nullptr);
    EXPECT_TRUE(window_->GetClaimsBox()->GetDisplayOrder().empty());
    EXPECT_FALSE(TextAt(12, 368)) << "IWCOU_CLAIMS";

    // A vassal with a claim: both, each with its label.
    CCharacter* liege = Ruler(7);
    rulerTitles_.MakeVassal(*ruler_, liege);
    Claim(*ruler_, liege->GetPrimaryTitle()->GetIndex());
    window_->Refresh();
    window_->Draw(0);
    EXPECT_NE(window_->GetLiegeArms(), nullptr);
    EXPECT_TRUE(TextAt(12, 256)) << "IWCOU_LIEGE";
    EXPECT_EQ(window_->GetClaimsBox()->GetDisplayOrder().size(), 1U);
    EXPECT_TRUE(TextAt(12, 368)) << "IWCOU_CLAIMS";
}

TEST_F(CountryWindowTest, OnAForeignCountryOnlyTheActionsTabReacts)
{
    CTQCountry* foreign = Country(7);
    struct Tab {
        const char* name;
        CTQBtn& (CCountryWindow::*button)() const;
        std::int32_t dx;
        std::int32_t dy;
        std::uint32_t window;
    };
    const Tab tabs[] = {
        {"actions", &CCountryWindow::GetActionsTab, 136, 248, CTQPlayer::kActionWindow},
        {"budget", &CCountryWindow::GetBudgetTab, 120, 484, CTQPlayer::kBudgetWindow},
        {"realm", &CCountryWindow::GetRealmTab, 4, 344, CTQPlayer::kRealmWindow},
        {"court", &CCountryWindow::GetCourtTab, 36, 376, CTQPlayer::kCourtWindow},
    };
    for (CTQCountry* viewed : {static_cast<CTQCountry*>(player_.get()), foreign}) {
        for (const Tab& tab : tabs) {
            const bool reacts = viewed == player_.get() || tab.window == CTQPlayer::kActionWindow;
            SCOPED_TRACE(std::string(tab.name) + (viewed == foreign ? " of a foreign country" : " of his own"));
            player_->SetViewedCountry(viewed);
            player_->ShowWindow(CTQPlayer::kCountryWindow, 1);
            window_->SetPosition(0, 100);
            ResetSpanTable();
            window_->Draw(0);
            EXPECT_EQ((window_->*tab.button)().IsDisabled(), !reacts);
            const std::uint32_t trail = static_cast<std::uint32_t>(player_->GetStateSelections().size());
            Click(*window_, tab.dx + 10, 100 + tab.dy + 10);
            EXPECT_EQ(player_->GetCurrentWindow(), reacts ? tab.window : CTQPlayer::kCountryWindow);
            // The country window is left with a trail entry to come back by.
            EXPECT_EQ(player_->GetStateSelections().size(), trail + (reacts ? 1U : 0U));
        }
    }
}

TEST_F(CountryWindowTest, TheReputationIsTheBandOfTheBadboyLimitsShareReached)
{
    // The limit is 25: the bands start at shares 0.01, 0.1, 0.2, 0.4 ... 1.4.
    const struct {
        float badboy;
        const char* key;
    } cases[] = {
        {0.0F, "BADBOY0"},  {0.24F, "BADBOY0"}, {0.25F, "BADBOY1"}, {9.99F, "BADBOY3"}, {10.0F, "BADBOY4"},
        {29.9F, "BADBOY7"}, {30.0F, "BADBOY8"}, {34.9F, "BADBOY8"}, {35.0F, "BADBOY9"}, {400.0F, "BADBOY9"},
    };
    for (const auto& c : cases) {
        player_->SetBadboy(c.badboy);
        EXPECT_STREQ(CCountryWindow::GetReputationKey(*player_), c.key) << c.badboy;
    }
}

TEST_F(CountryWindowTest, ACountryWithoutARulerShowsItsBackgroundAndTabsOnly)
{
    player_->SetRuler(nullptr);
    player_->SetViewedCountry(player_.get());
    player_->ShowWindow(CTQPlayer::kCountryWindow, 1);
    window_->SetPosition(0, 100);
    ResetSpanTable();
    window_->Draw(0);
    EXPECT_EQ(window_->GetVassalsBox(), nullptr);
    EXPECT_EQ(window_->GetClaimsBox(), nullptr);
    EXPECT_EQ(window_->GetLiegeArms(), nullptr);
    ASSERT_NE(window_->GetPortraitBox(), nullptr);
    EXPECT_TRUE(window_->GetPortraitBox()->GetDisplayOrder().empty());
    CImage& screen = *CVideo::GetDrawingImage();
    EXPECT_EQ(PixelAt(screen, 100, 100 + 152 + 50), kCountryBackground.Packed());
    EXPECT_FALSE(TextAt(16, 316)) << "no summary";
    EXPECT_FALSE(window_->GetCourtTab().IsDisabled());
}

/// The men under arms of country a (2), ruled by ruler a.
class CountryMenTest : public MilitaryWorld {};

TEST_F(CountryMenTest, ARaisedLevyCountsThroughTheArmiesOnly)
{
    // His levy of 300 at home, not raised.
    Owned(1, &a_).SetRegimentSizes(TroopsOf(MILITIA, 300), TroopsOf(MILITIA, 300));
    // His levy of 500 raised: the army of 450 it became stands for it.
    CProvince& raised = Owned(2, &a_);
    raised.SetRegimentSizes(TroopsOf(MILITIA, 500), TroopsOf(MILITIA, 500));
    CTQUnit& army = MakeUnit(&a_, 2);
    a_.GetUnits().AddTail(&army);
    raised.SetDivisionId(AddDivision(army, TroopsOf(MILITIA, 450), 2).GetId());
    // Another realm's levy.
    Owned(3, &b_).SetRegimentSizes(TroopsOf(MILITIA, 700), TroopsOf(MILITIA, 700));
    EXPECT_EQ(CCountryWindow::GetMenUnderArms(a_), 300 + 450);
    a_.GetUnits().RemoveAll();
}

} // namespace
