/** @file CMarriageActionTest.cpp Tests of the marriage action: the two steps of picks, who is offered in each, its backgrounds, tooltips, seal and request. */
#include "windows/CMarriageAction.h"

#include "core/CDate.h"
#include "countries/COfferVassalizationRequest.h"
#include "drawing/CVideo.h"
#include "graphics/CSprite.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"
#include "support/ButtonFixture.h"
#include "support/QueuedEvents.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"

#include "ActionRecords.h"
#include "ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The height handed to Draw as the action's top edge. The drawing test samples a row measured from
// it, so both uses have to keep the same value.
constexpr std::int32_t kOriginY = 80;
// The slot of the other ruler's country. The pending request of the seal test names the same slot
// as its target, which is what ties it to the partner's country.
constexpr std::int32_t kViewedSlot = 37;
constexpr std::uint32_t kMan = 0;
constexpr std::uint32_t kWoman = 1;
// The two colours must differ, since a single sampled pixel tells which step's background was
// drawn.
constexpr TestColour kFirstStep = {120, 64, 88};
constexpr TestColour kSecondStep = {56, 96, 128};

/// Our ruler and his court, the viewed ruler and his, each an adult of the sex and
/// dynasty asked; the action made after its two backgrounds are written.
class MarriageActionTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {
            {"MARRY_INTERNAL", "Within our court"},
            {"MARRY_EXTERNAL", "With their court"},
            {"MARRY_NO_POSSIBLE", "Nobody to marry"},
        };
    }

    void SetUp() override
    {
        ActionWorld::SetUp();
        folder_.Write("gfx/interface/marriage_bground.bmp", FlatBitmap(244, 226, kFirstStep));
        folder_.Write("gfx/interface/marriage_bground2.bmp", FlatBitmap(244, 226, kSecondStep));
        // The window's own marriage action found no backgrounds: this one loads them anew.
        CSprite::ClearImageCache();
        // Made only once both bitmaps are in the folder and the image cache is empty; an action
        // made earlier would keep the lookup that found no backgrounds.
        marriage_ = std::make_unique<CMarriageAction>("Offer marriage", "gfx\\interface\\action_marriage.bmp",
                                                      "gfx\\interface\\action_plate.bmp");
        them_ = Realm(kViewedSlot, kReligionCatholic, GetDuchyTier());
        // Both rulers are men, so neither can wed the other and the fixture alone holds no
        // possible match. Each test adds the women it needs.
        Adult(*ours_, kMan, kOurDynasty);
        Adult(*them_, kMan, kTheirDynasty);
    }

    void TearDown() override
    {
        // The action goes before the world it was made in is torn down.
        marriage_.reset();
        ActionWorld::TearDown();
    }

    static constexpr CTQID kOurDynasty{12, 1};
    static constexpr CTQID kTheirDynasty{12, 2};

    // The birth year 1070 lies 29 years before the 1099 deaths used below, so age never keeps
    // anybody off a list and only sex, dynasty, court and death decide.
    static void Adult(CCharacter& character, std::uint32_t sex, CTQID dynasty)
    {
        character.SetGender(sex);
        character.SetBirthDate(CDate(1, 0, 1070));
        character.SetDynastyId(dynasty);
    }

    /// An adult at the court of the country.
    CCharacter* Courtier(CTQCountry* court, std::uint32_t sex, CTQID dynasty)
    {
        CCharacter* character = Person(court);
        Adult(*character, sex, dynasty);
        return character;
    }

    // The characters of the step on show, in row order, so a comparison with a vector checks the
    // order as well. The cast is unchecked and relies on every row being a character's row.
    std::vector<CCharacter*> Listed() const
    {
        std::vector<CCharacter*> listed;
        for (CNewListBoxEntry* row : RowsOf(marriage_->GetCandidates())) {
            listed.push_back(static_cast<CCharacterListBoxEntry*>(row)->GetCharacter());
        }
        return listed;
    }

    /// The candidate picked: the list's clicked row at the next input.
    void Pick(CCharacter* character)
    {
        // Somebody who isn't listed matches no row: nothing is marked as clicked, yet the input
        // below is still handled. A test therefore has to pick from the step that offers the
        // character.
        for (CNewListBoxEntry* row : RowsOf(marriage_->GetCandidates())) {
            if (static_cast<CCharacterListBoxEntry*>(row)->GetCharacter() == character) {
                marriage_->GetCandidates()->SetClickedEntry(row);
            }
        }
        // A plain mouse move carries no click of its own, so any change of step comes from the row
        // marked above.
        auto event = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, kSystemId);
        event->Set(CTQInputEventData::x, 900);
        event->Set(CTQInputEventData::y, 700);
        marriage_->HandleInput(event.get());
    }

    // Picks nobody: it sets the viewed country and then draws up the first step anew. The country
    // has to be set first, because the candidates depend on whose court is viewed.
    void ViewAndPick(CTQCountry* country)
    {
        player_->SetViewedCountry(country);
        marriage_->RebuildCandidates();
    }

    std::unique_ptr<CMarriageAction> marriage_;
    CCharacter* them_ = nullptr;
};

// Each extra courtier fails exactly one condition. The cousin has the wrong dynasty, the brother
// and one bride are dead, and the man at their court has the wrong sex. A wrong entry in a list
// thus points to the condition that was missed.
TEST_F(MarriageActionTest, TheFirstStepOffersOurLivingFamilyWhoCouldWedSomeoneThereTheSecondTheirMatches)
{
    CCharacter* son = Courtier(player_.get(), kMan, kOurDynasty);
    Courtier(player_.get(), kMan, kTheirDynasty); // a cousin of another dynasty: never first
    CCharacter* deadBrother = Courtier(player_.get(), kMan, kOurDynasty);
    deadBrother->SetDeathDate(CDate(1, 0, 1099));
    CCharacter* bride = Courtier(them_->GetCountry(), kWoman, kTheirDynasty);
    CCharacter* deadBride = Courtier(them_->GetCountry(), kWoman, kTheirDynasty);
    deadBride->SetDeathDate(CDate(1, 0, 1099));
    Courtier(them_->GetCountry(), kMan, kTheirDynasty); // no match for our men

    ViewAndPick(them_->GetCountry());
    EXPECT_TRUE(marriage_->IsChoosingOwn());
    // The order counts: the ruler comes before his courtier.
    EXPECT_EQ(Listed(), (std::vector<CCharacter*>{ours_, son}));
    EXPECT_TRUE(marriage_->IsAvailable());
    EXPECT_STREQ(marriage_->GetTooltip(0, 0), "With their court");

    Pick(son);
    EXPECT_FALSE(marriage_->IsChoosingOwn());
    EXPECT_EQ(marriage_->GetOwnCharacter(), son);
    ASSERT_NE(marriage_->GetOwnPortrait(), nullptr);
    EXPECT_EQ(Listed(), (std::vector<CCharacter*>{bride}));
    // Our half of the match alone does not open the seal; it takes the partner picked next.
    EXPECT_FALSE(marriage_->CanPerform());
    Pick(bride);
    EXPECT_EQ(marriage_->GetPartner(), bride);
    EXPECT_NE(marriage_->GetPartnerPortrait(), nullptr);
    EXPECT_TRUE(marriage_->CanPerform());

    // Another action picked keeps the picks; a rebuild starts again.
    marriage_->OnDeselect();
    EXPECT_EQ(marriage_->GetPartner(), bride);
    marriage_->RebuildCandidates();
    EXPECT_TRUE(marriage_->IsChoosingOwn());
    // The rebuild drops the picks together with our portrait, so nothing of the old pair can be
    // shown or sent for a newly viewed country.
    EXPECT_EQ(marriage_->GetOwnCharacter(), nullptr);
    EXPECT_EQ(marriage_->GetPartner(), nullptr);
    EXPECT_EQ(marriage_->GetOwnPortrait(), nullptr);
}

// With our own country viewed, both halves of the match come from one court, which turns the
// tooltip to the internal text. In the last case only our ruler is left alive there, and a man
// alone makes no match.
TEST_F(MarriageActionTest, WhoCanMarryDecidesTheTooltip)
{
    const struct {
        const char* what;
        bool internal;
        bool brideDead;
        const char* tooltip;
    } cases[] = {
        {"a bride abroad", false, false, "With their court"},
        {"a bride at our court", true, false, "Within our court"},
        {"the only bride abroad dead", false, true, "Nobody to marry"},
        {"nobody at our court to wed our men", true, true, "Nobody to marry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bride is taken out of this same court at the end of the pass. Left there, the living
        // bride of the first case would still be a match in the third, and "Nobody to marry" could
        // not come up.
        CTQCountry* court = c.internal ? static_cast<CTQCountry*>(player_.get()) : them_->GetCountry();
        CCharacter* bride = Courtier(court, kWoman, kTheirDynasty);
        if (c.brideDead) {
            bride->SetDeathDate(CDate(1, 0, 1099));
        }
        ViewAndPick(court);
        EXPECT_STREQ(marriage_->GetTooltip(0, 0), c.tooltip);
        // Each case's bride leaves the courts again.
        court->GetCourtiers().Remove(bride);
    }
}

TEST_F(MarriageActionTest, ARequestPendingWithThePartnersCountryKeepsTheSealShutAndASealedOfferIsSent)
{
    Courtier(them_->GetCountry(), kWoman, kTheirDynasty);
    ViewAndPick(them_->GetCountry());
    Pick(ours_);
    // After our ruler is picked the list holds the second step, and its row 0 is the one woman
    // added above.
    CCharacter* bride = static_cast<CCharacterListBoxEntry*>(RowsOf(marriage_->GetCandidates())[0])->GetCharacter();
    Pick(bride);
    ASSERT_TRUE(marriage_->CanPerform());
    // The request is of another kind than a marriage offer, which shows that the kind doesn't
    // matter, only that something is pending between the two countries.
    COfferVassalizationRequest pending(kLocalSlot, kViewedSlot);
    player_->GetRequests().AddTail(&pending);
    EXPECT_FALSE(marriage_->CanPerform());
    // The list holds a plain pointer to a local object, so it is emptied before that object goes
    // out of scope, and before the offer is made with nothing pending.
    player_->GetRequests().RemoveAll();

    marriage_->Perform();
    EXPECT_EQ(QueuedOfType(CTQEVT_REQUEST_OFFER_MARRIGE).size(), 1u);
}

TEST_F(MarriageActionTest, EachStepDrawsItsOwnBackgroundBelowTheIcon)
{
    // Without a possible bride our ruler would not be offered, and the pick that leads to the
    // second step would do nothing.
    Courtier(them_->GetCountry(), kWoman, kTheirDynasty);
    ViewAndPick(them_->GetCountry());
    CImage& screen = *CVideo::GetDrawingImage();
    marriage_->Draw(0, kOriginY, &screen);
    // The sampled point is x 5, y 80 + 330 = 410. The screen isn't cleared between the two draws,
    // so the second background has to cover the first one at this point.
    EXPECT_EQ(PixelAt(screen, 5, kOriginY + 330), kFirstStep.Packed());
    Pick(ours_);
    marriage_->Draw(0, kOriginY, &screen);
    EXPECT_EQ(PixelAt(screen, 5, kOriginY + 330), kSecondStep.Packed());
}

} // namespace
