/** @file CDeclareWarActionTescpp Tests of the declare-war action: why a war may be declared, the two sides' strength, the truce's price, the request and the window shown again. */
#include "windows/CDeclareWarAction.h"

#include "countries/CRelation.h"
#include "countries/GlobalWarList.h"
#include "events/WarEvents.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CultureTable.h"

#include "ActionWorld.h"
#include "RecordedOrders.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The militia of a province's current levy.
CMilitaryComposition Militia(float count)
{
    // The count goes into a single troop type of a default composition, so it is the whole
    // strength of the result. The strength test uses the default composition by itself to make a
    // levy weigh nothing.
    CMilitaryComposition troops;
    troops.AddToType(6, count);
    return troops;
}

// Shared ground for the tests: helpers that add claims, armies and levies to the world, and the
// lists that remember what has to be taken apart again. Claims are owned here by pointer, while
// units and wars are raw and are deleted by hand in TearDown.
class DeclareWarActionTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {{"WAR_NO_IRO", "No cause"},        {"WAR_CLAIMS_IRO", "Our claims"},
                {"WAR_VASSAL_IRO", "Our vassal"},  {"WAR_ALLY_IRO", "Our ally"},
                {"WAR_RELENEMY_IRO", "Heathens"},  {"WARINFO", "We %d, they %d"},
                {"IW_TRUCE_BREAK_COST", "%s and %s since %s: %.1f"}, {"JUNE", "June"}};
    }

    void SetUp() override
    {
        ActionWorld::SetUp();
        // Makes wars_ the global war list, so that a war added by ListedWar counts as running for
        // the action.
        SetGlobalWarList(&wars_);
        action_ = std::make_unique<CDeclareWarAction>("Declare war");
    }

    void TearDown() override
    {
        action_.reset();
        // Each claim is detached while it still exists; clearing the vector then destroys them
        // all.
        for (const auto& claim : claims_) {
            claim->Detach();
        }
        claims_.clear();
        // A country that got two armies stands here twice. Emptying its unit list after the
        // deletes makes the second visit find nothing, so no unit is deleted twice.
        for (CTQCountry* country : armies_) {
            for (CTQUnit* unit : country->GetUnits()) {
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
        DeleteWars(wars_);
        // The global pointer is cleared because wars_ ends with the fixture.
        SetGlobalWarList(nullptr);
        ActionWorld::TearDown();
    }

    /// Our ruler claims the primary title of the other ruler.
    void ClaimTitleOf(const CCharacter& holder)
    {
        claims_.push_back(std::make_unique<CClaim>(holder.GetPrimaryTitle()->GetIndex(), ours_->GetId()));
        // The id comes first: Register and our ruler's list of claims both follow it, and the list
        // keeps the id, not the object. The object stays in claims_.
        claims_.back()->SetId(NewDynamicId());
        claims_.back()->Register();
        ours_->GetClaims().AddTail(claims_.back()->GetId());
    }

    /// A country's army of one division of the troops.
    void Army(CTQCountry& country, float troops)
    {
        auto* unit = new CTQUnit(NewDynamicId(), &country);
        auto* division = new CDivision(NewDynamicId());
        division->SetTroops(Militia(troops));
        division->SetCountry(&country);
        // The tie runs both ways: the division knows its unit, and the unit lists the division.
        // The unit then goes into the country's list, through which it is later deleted.
        division->SetUnit(unit);
        unit->AddTail(division);
        country.GetUnits().AddTail(unit);
        armies_.push_back(&country);
    }

    /// The province of the owner with a current levy of the troops.
    CProvince& Levy(std::int32_t id, CTQCountry* owner, float troops)
    {
        CProvince& province = Owned(id, owner);
        // Both sizes get the same troops, so the levy stands at full strength.
        province.SetRegimentSizes(Militia(troops), Militia(troops));
        return province;
    }

    std::string Tooltip() const
    {
        const char* text = action_->GetTooltip(0, 0);
        // An absent tooltip becomes "(none)", so that it can be compared like the others and no
        // string is built from null.
        return text != nullptr ? text : "(none)";
    }

    std::unique_ptr<CDeclareWarAction> action_;
    CList<CWar*> wars_;
    std::vector<std::unique_ptr<CClaim>> claims_;
    std::vector<CTQCountry*> armies_;
};

TEST_F(DeclareWarActionTest, TheEntryNamesTheFirstCauseForWarOrThatThereIsNone)
{
    // The cases also fix the order of the causes: where a claim and another faith both apply, the
    // claim is the one named.
    const struct {
        const char* what;
        std::function<void(CCharacter& them)> arrange;
        bool available;
        const char* tooltip;
    } cases[] = {
        {"no cause", [](CCharacter&) {}, false, "No cause"},
        {"an orthodox neighbour", [](CCharacter& them) { them.SetReligion(kReligionOrthodox); },
         false, "No cause"},
        {"a claim", [this](CCharacter& them) { ClaimTitleOf(them); }, true, "Our claims"},
        {"a claim, but the war runs already",
         [this](CCharacter& them) {
             // The same claim made the action available in the case before; the running war is
             // what takes it away here.
             ClaimTitleOf(them);
             AtWar(*player_, *them.GetCountry());
         },
         false, "No cause"},
        {"a vassal at war with them",
         [this](CCharacter& them) {
             CCharacter* vassal = Realm(40, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, ours_);
             // The player's list of vassals is rebuilt after the new tie, before the action is
             // asked about it.
             player_->RebuildVassals();
             // The viewed ruler is passed first here and second in the ally's case, so a friend's
             // war is found whichever side he stands on.
             ListedWar(wars_, 901, &them, vassal);
         },
         true, "Our vassal"},
        {"an ally at war with them",
         [this](CCharacter& them) {
             CCharacter* ally = Realm(41, kReligionCatholic, GetDuchyTier());
             ours_->GetAllies().AddTail(ally);
             ListedWar(wars_, 902, ally, &them);
         },
         true, "Our ally"},
        {"another faith", [](CCharacter& them) { them.SetReligion(kReligionMuslim); }, true,
         "Heathens"},
        {"a claim on a ruler of another faith",
         [this](CCharacter& them) {
             them.SetReligion(kReligionMuslim);
             ClaimTitleOf(them);
         },
         true, "Our claims"},
        // Mongols need no cause, and the entry gives none.
        {"a Mongol", [this](CCharacter&) { ours_->SetCulture(GetCultureIndex("mongol")); }, true, "(none)"},
    };
    std::int32_t slot = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new realm, in slots 21 to 29, so faiths and titles set on one opponent
        // do not reach the next. The vassal and the ally use 40 and 41, out of that range.
        CCharacter* them = Realm(++slot, kReligionCatholic, GetKingdomTier());
        c.arrange(*them);
        player_->SetViewedCountry(them->GetCountry());
        EXPECT_EQ(action_->IsAvailable(), c.available);
        EXPECT_EQ(Tooltip(), c.tooltip);
        // Once the action is current nothing disables the seal.
        EXPECT_TRUE(action_->CanPerform());
        // What a case changed on our own side is undone here: culture, allies, claims, wars and
        // the war flag for this slot. The claim objects themselves stay in claims_ until TearDown.
        ours_->SetCulture(0);
        ours_->GetAllies().RemoveAll();
        ours_->GetClaims().RemoveAll();
        DeleteWars(wars_);
        player_->SetAtWarWith(slot, false);
    }
}

TEST_F(DeclareWarActionTest, StrengthCountsLeviesNotRaisedAndTheArmiesOfTheSideEachProvinceFallsTo)
{
    const struct {
        const char* what;
        /// Arranges the realms and answers the viewed country.
        std::function<CTQCountry*()> arrange;
        std::int32_t ours;
        std::int32_t theirs;
    } cases[] = {
        {"another realm: their vassal's levy is theirs, a stranger's nobody's",
         [this] {
             // Ours is 100.4, cut to 100. Theirs is their own 50 and their vassal's 30, together
             // 80. The 70 of realm 23 belong to neither side.
             CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
             CCharacter* theirVassal = Realm(22, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*theirVassal, them);
             Realm(23, kReligionCatholic, GetDuchyTier());
             Levy(1, player_.get(), 100.4F);
             Levy(2, them->GetCountry(), 50.0F);
             Levy(3, theirVassal->GetCountry(), 30.0F);
             Levy(4, GetCountryAt(23), 70.0F);
             return them->GetCountry();
         },
         100, 80},
        {"our levy raised: only its division counts, in our army",
         [this] {
             CCharacter* them = Realm(31, kReligionCatholic, GetKingdomTier());
             Levy(6, player_.get(), 100.0F);
             Army(*player_, 40.0F);
             CDivision* raised = player_->GetUnits().GetHead()->data->GetHead()->data;
             // Giving the province a division marks its levy as raised, so its 100 men no longer
             // count and only the army's 40 do. The other side has a levy of 50 and an army of
             // 25.5, and 75.5 is cut to 75, not rounded up.
             GetProvince(6)->SetDivisionId(raised->GetId());
             Levy(7, them->GetCountry(), 50.0F);
             Army(*them->GetCountry(), 25.5F);
             return them->GetCountry();
         },
         40, 75},
        {"our direct vassal: his provinces are his, though we rule them too",
         [this] {
             // The vassal's 50 count for him alone and are not added to our 100 as well.
             CCharacter* vassal = Realm(41, kReligionCatholic, GetCountyTier());
             rulerTitles_.MakeVassal(*vassal, ours_);
             Levy(8, player_.get(), 100.0F);
             Levy(9, vassal->GetCountry(), 50.0F);
             return vassal->GetCountry();
         },
         100, 50},
        {"one realm, another vassal of our king: the realm less our provinces",
         [this] {
             // We and the viewed duke share one king, so his side is the whole realm without us:
             // his 50 and the king's 20 make 70, and our 100 stay ours.
             CCharacter* king = Realm(51, kReligionCatholic, GetKingdomTier());
             CCharacter* them = Realm(52, kReligionCatholic, GetDuchyTier());
             // Nothing in the loop below undoes ties of vassalage. A case added after this one
             // would run with our ruler still under this king.
             rulerTitles_.MakeVassal(*ours_, king);
             rulerTitles_.MakeVassal(*them, king);
             Levy(10, player_.get(), 100.0F);
             Levy(11, them->GetCountry(), 50.0F);
             Levy(12, king->GetCountry(), 20.0F);
             return them->GetCountry();
         },
         100, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTQCountry* viewed = c.arrange();
        const CDeclareWarAction::Strength strength = CDeclareWarAction::CompareStrength(*player_, *viewed);
        EXPECT_EQ(strength.ours, c.ours);
        EXPECT_EQ(strength.theirs, c.theirs);
        // The text puts our number before theirs, using the same whole numbers as the comparison.
        EXPECT_EQ(CDeclareWarAction::GetStrengthText(*player_, *viewed),
                  "We " + std::to_string(c.ours) + ", they " + std::to_string(c.theirs));
        // The provinces and armies of a case weigh nothing in the next.
        for (CTQCountry* country : armies_) {
            for (CTQUnit* unit : country->GetUnits()) {
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
        armies_.clear();
        // Covers the ids 1 to 12 used by the cases above; a case with a higher id needs a higher
        // bound. The division id is reset too, or a levy marked as raised would stay uncounted.
        for (std::int32_t id = 1; id <= 12; ++id) {
            GetProvince(id)->SetDivisionId(CTQID{});
            GetProvince(id)->SetRegimentSizes(CMilitaryComposition(), CMilitaryComposition());
        }
    }
}

TEST_F(DeclareWarActionTest, ATruceNamesBothRulersItsDateAndItsPriceAndWithoutOneNothingIsSaid)
{
    CCharacter* them = Realm(21, kReligionCatholic, GetKingdomTier());
    // Without a truce the answer is an empty string.
    EXPECT_EQ(CDeclareWarAction::GetTruceText(*ours_, *them), "");
    CRelation* truce = Relate(CRelation::kTruce, ours_, them);
    ASSERT_NE(truce, nullptr);
    // Our ruler is named first, then the other, then the date with its month taken from the text
    // "JUNE", and the price with one decimal.
    const std::string expected = ours_->GetFullName() + " and " + them->GetFullName() + " since June 11, 1100: 100.0";
    EXPECT_EQ(CDeclareWarAction::GetTruceText(*ours_, *them), expected);
}

TEST_F(DeclareWarActionTest, SealingAsksTheHostForAWarOfOurOwnAndShowsTheWindowAgainWithoutATrailEntry)
{
    RecordedOrders orders;
    CCharacter* them = Realm(21, kReligionMuslim, GetKingdomTier());
    player_->ShowWindow(CTQPlayer::kActionWindow, 0);
    View(them->GetCountry());
    // Measured after the window was opened and the country viewed, so that any growth found later
    // could only come from Perform.
    const std::size_t trail = player_->GetStateSelections().size();
    action_->Perform();
    // The request reaches the server directly; the check at the end confirms that nothing was put
    // in the queue as well.
    ASSERT_EQ(HandedToServer().size(), 1U);
    const CTQEvent& event = *HandedToServer().front();
    EXPECT_EQ(event.GetType(), 196U);
    EXPECT_EQ(event.GetDate(), CDate(0, 0, 0));
    EXPECT_EQ(event.GetReceiver(), (CTQID{2, 9}));
    const CTQWarEvent war(event);
    // The request names no war: it carries the empty id {0, 0} along with our slot and the
    // target's.
    EXPECT_EQ(war.Get(CTQWarEventData::war), (CTQID{0, 0}));
    EXPECT_EQ(war.Get(CTQWarEventData::country), kLocalSlot);
    EXPECT_EQ(war.Get(CTQWarEventData::target), 21);
    EXPECT_FALSE(war.Get(CTQWarEventData::flag1));
    EXPECT_FALSE(war.Get(CTQWarEventData::flag2));
    // The action window is current after sealing, yet the trail is as long as before, so showing
    // it again added no step to go back through.
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kActionWindow);
    EXPECT_EQ(player_->GetStateSelections().size(), trail);
    EXPECT_TRUE(RecordedOrders::TakeQueued().empty());
}

} // namespace
