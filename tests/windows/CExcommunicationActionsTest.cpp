/** @file CExcommunicationActionsTest.cpp Tests of the two excommunication actions: their candidates, the pope's price, their tooltips, seals and orders, and the world without a pope. */
#include "windows/CExcommunicateAction.h"
#include "windows/CRevokeExcommunicationAction.h"

#include "core/CSimpleScore.h"
#include "core/CountrySlots.h"
#include "countries/CPapacy.h"
#include "drawing/CVideo.h"
#include "events/EventTypes.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"
#include "support/QueuedEvents.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/COverlapBox.h"

#include "ActionRecords.h"
#include "ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The height at which the tests draw an action, with x at 0.
constexpr std::int32_t kOriginY = 80;
// The slot of the duchy that is viewed and whose court is offered for excommunication.
constexpr std::int32_t kViewedSlot = 37;

/// The papacy with its pope, and a Catholic duchy whose court is its ruler and two
/// courtiers; the two actions are the window's own.
class ExcommunicationActionsTest : public ActionWorld {
protected:
    // The cost text takes a name and two numbers, in this order: the person, the price and what
    // the pope has. Of the tooltip texts, those ending in 0 show while the action is available and
    // those ending in 1 while it is not.
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {
            {"IW_EXCO_IRO", "Casting out %s costs %d of his %d"},
            {"EXC_IRO_0", "Excommunicate"},
            {"EXC_IRO_1", "Nobody to cast out"},
            {"REVOKE_EXC_IRO_0", "Lift it"},
            {"REVOKE_EXC_IRO_1", "Nobody cast out"},
        };
    }

    // Realm returns the ruler, and his country is reached through him. The two courtiers are made
    // after the duchy, because they need its country.
    void SetUp() override
    {
        ActionWorld::SetUp();
        CreatePapacy();
        pope_ = Realm(kPapalSlot, kReligionCatholic, GetDuchyTier());
        them_ = Realm(kViewedSlot, kReligionCatholic, GetDuchyTier());
        court_ = them_->GetCountry();
        first_ = Person(court_);
        second_ = Person(court_);
    }

    void TearDown() override
    {
        // The papacy goes first, while the world below it still stands.
        DeletePapacy();
        ActionWorld::TearDown();
    }

    // The cast to a reference throws if the window keeps another kind of action in this place, so
    // a wrong index fails at once instead of giving a null pointer.
    CExcommunicateAction& Excommunicate()
    {
        return dynamic_cast<CExcommunicateAction&>(Window().GetAction(CActionWindow::kExcommunicate));
    }
    CRevokeExcommunicationAction& Revoke()
    {
        return dynamic_cast<CRevokeExcommunicationAction&>(Window().GetAction(CActionWindow::kRevokeExcommunication));
    }

    /// The court list made of these, in this order.
    void SetCourt(const std::vector<CCharacter*>& court)
    {
        court_->GetCourtiers().RemoveAll();
        for (CCharacter* character : court) {
            court_->GetCourtiers().AddTail(character);
        }
    }

    static std::vector<CCharacter*> Listed(CNewListBox* list)
    {
        std::vector<CCharacter*> listed;
        for (CNewListBoxEntry* row : RowsOf(list)) {
            // The cast is unchecked and holds because the candidate lists consist of character
            // rows.
            listed.push_back(static_cast<CCharacterListBoxEntry*>(row)->GetCharacter());
        }
        return listed;
    }

    /// The row of the character in the list; null when he is not listed.
    static CNewListBoxEntry* RowOf(CNewListBox* list, const CCharacter* character)
    {
        for (CNewListBoxEntry* row : RowsOf(list)) {
            if (static_cast<CCharacterListBoxEntry*>(row)->GetCharacter() == character) {
                return row;
            }
        }
        return nullptr;
    }

    CCharacter* pope_ = nullptr;
    CCharacter* them_ = nullptr;
    CTQCountry* court_ = nullptr;
    CCharacter* first_ = nullptr;
    CCharacter* second_ = nullptr;
};

TEST_F(ExcommunicationActionsTest, TheCandidatesAreTheCourtAndItsRulerOnceSplitByTheirExcommunication)
{
    // One courtier is cast out already, so each list has someone and both actions are available at
    // once.
    second_->SetTrait(CCharacter::kTraitExcommunicated, true);
    // The ruler is a candidate whether or not he is in his court list. Found there, he keeps his
    // place and is not listed twice; missing, he is added at the end.
    const struct {
        const char* what;
        std::vector<CCharacter*> court;
        std::vector<CCharacter*> toCastOut;
    } cases[] = {
        {"the ruler kept at his court", {first_, them_, second_}, {first_, them_}},
        {"the ruler away from it: last", {first_, second_}, {first_, them_}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetCourt(c.court);
        // Viewing comes after the court is set, so that the candidates are gathered from the new
        // court.
        View(court_);
        EXPECT_EQ(Listed(Excommunicate().GetPanel().GetCandidates()), c.toCastOut);
        EXPECT_EQ(Listed(Revoke().GetPanel().GetCandidates()), (std::vector<CCharacter*>{second_}));
        EXPECT_NE(Excommunicate().GetPanel().GetPortrait(), nullptr);
        EXPECT_NE(Revoke().GetPanel().GetPortrait(), nullptr);
        EXPECT_TRUE(Excommunicate().IsAvailable());
        EXPECT_STREQ(Excommunicate().GetTooltip(0, 0), "Excommunicate");
        EXPECT_TRUE(Revoke().IsAvailable());
        EXPECT_STREQ(Revoke().GetTooltip(0, 0), "Lift it");
    }
}

TEST_F(ExcommunicationActionsTest, ThePriceIsTheMonthlyPietyInWholePointsAndOnlyAnAffordableRulerIsSealed)
{
    // Both values have a fraction that rounding would lift to 3 and 101. The text expects 2 and
    // 100, so the fractions are cut off.
    court_->SetChurchRate(2.9F); // the ruler's monthly piety
    pope_->AddScore(CSimpleScore(0.0F, 100.7F, 0.0F));
    View(court_);
    CExcommunicateAction& excommunicate = Excommunicate();
    // The action is drawn before the row's place on the screen is asked for and pointed at.
    excommunicate.Draw(0, kOriginY, CVideo::GetDrawingImage());
    CNewListBox* list = excommunicate.GetPanel().GetCandidates();
    const CPoint onRuler = InsideRow(*RowOf(list, them_));
    EXPECT_EQ(excommunicate.GetCostText(onRuler.x, onRuler.y),
              "Casting out " + them_->GetFullName() + " costs 2 of his 100");
    // Away from the rows there is no cost text, and the result is null, not an empty string.
    EXPECT_EQ(excommunicate.GetCostText(900, 700), nullptr);

    const struct {
        const char* what;
        CCharacter* picked;
        bool sealable;
    } cases[] = {
        {"nobody picked", nullptr, false},
        {"a courtier: no ruler", first_, false},
        {"the ruler, his price within the pope's prestige", them_, true},
    };
    // The order of the cases matters: the ruler comes last and stays picked, and Perform below
    // acts on him.
    for (const auto& c : cases) {
        list->SetClickedEntry(c.picked != nullptr ? RowOf(list, c.picked) : nullptr);
        EXPECT_EQ(excommunicate.CanPerform(), c.sealable) << c.what;
    }
    excommunicate.Perform();
    // One order gives the ruler the trait and one changes prestige, for the price.
    EXPECT_EQ(QueuedOfType(CTQEVT_ADD_TRAIT).size(), 1u);
    EXPECT_EQ(QueuedOfType(CTQEVT_PRESTIGE).size(), 1u);
}

TEST_F(ExcommunicationActionsTest, WithEveryoneCastOutOnlyTheRevocationIsLeftAndItLiftsThePickedOne)
{
    // All three are marked before the country is viewed, so the list for casting out comes up
    // empty and its action unavailable.
    for (CCharacter* character : {them_, first_, second_}) {
        character->SetTrait(CCharacter::kTraitExcommunicated, true);
    }
    View(court_);
    EXPECT_FALSE(Excommunicate().IsAvailable());
    EXPECT_STREQ(Excommunicate().GetTooltip(0, 0), "Nobody to cast out");
    EXPECT_TRUE(Revoke().IsAvailable());
    EXPECT_STREQ(Revoke().GetTooltip(0, 0), "Lift it");

    CRevokeExcommunicationAction& revoke = Revoke();
    CNewListBox* list = revoke.GetPanel().GetCandidates();
    // A filled list is not enough: until someone is picked, the action cannot be performed.
    EXPECT_FALSE(revoke.CanPerform());
    list->SetClickedEntry(RowOf(list, first_));
    EXPECT_TRUE(revoke.CanPerform());
    revoke.Perform();
    EXPECT_EQ(QueuedOfType(CTQEVT_REMOVE_TRAIT).size(), 1u);
    // Unlike casting someone out, lifting it changes no prestige.
    EXPECT_TRUE(QueuedOfType(CTQEVT_PRESTIGE).empty());
}

TEST_F(ExcommunicationActionsTest, WithoutAPopeNeitherIsAvailableNorPricedNorSealed)
{
    second_->SetTrait(CCharacter::kTraitExcommunicated, true);
    View(court_);
    CNewListBox* list = Excommunicate().GetPanel().GetCandidates();
    // Both lists get a valid pick while there is still a pope, so that the refusals below come
    // from his absence and not from a missing pick.
    list->SetClickedEntry(RowOf(list, them_));
    Revoke().GetPanel().GetCandidates()->SetClickedEntry(RowOf(Revoke().GetPanel().GetCandidates(), second_));
    // The pope goes by leaving his country without a ruler. The lists are not rebuilt, so their
    // rows are still there.
    pope_->GetCountry()->SetRuler(nullptr);
    // The casts give both pointers the common base type, which the braced list needs for its
    // elements.
    for (CAction* action : {static_cast<CAction*>(&Excommunicate()), static_cast<CAction*>(&Revoke())}) {
        EXPECT_FALSE(action->IsAvailable());
        EXPECT_FALSE(action->CanPerform());
    }
    // The tooltip says that there is nobody, though the ruler is still listed: the text follows
    // availability and not the number of candidates.
    EXPECT_STREQ(Excommunicate().GetTooltip(0, 0), "Nobody to cast out");
    EXPECT_STREQ(Revoke().GetTooltip(0, 0), "Nobody cast out");
    Excommunicate().Draw(0, kOriginY, CVideo::GetDrawingImage());
    const CPoint onRuler = InsideRow(*RowOf(list, them_));
    EXPECT_EQ(Excommunicate().GetCostText(onRuler.x, onRuler.y), nullptr);
    // The portrait of the last pope found stays until a rebuild finds another.
    Excommunicate().RebuildCandidates();
    EXPECT_NE(Excommunicate().GetPanel().GetPortrait(), nullptr);
}

} // namespace
