/** @file CCharacterRelationsTest.cpp A character's marriages, truces and alliances: finding, making, spouses, and the price of a broken truce. */
#include "realm/CCharacter.h"

#include "countries/GlobalWarList.h"
#include "military/CWar.h"
#include "support/RelationWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These tests build people, rulers and relations with the helpers of RelationWorld, then check
// what each character answers about them from both sides of the relation. Most change one thing
// between two questions, so an answer that failed to follow the change would show. Wars are the
// one thing the fixture adds: War puts them in a list shared by the whole class, and TearDown must
// take that list out of the game and empty it.
class CharacterRelationsTest : public RelationWorld {
protected:
    // The game's pointer to the list is cleared before the wars are deleted, so nothing can reach
    // a deleted war through it, and the base is torn down last.
    void TearDown() override
    {
        SetGlobalWarList(nullptr);
        for (CWar* war : g_wars) {
            delete war;
        }
        g_wars.RemoveAll();
        RelationWorld::TearDown();
    }

    /// A running war between the two, in the game's war list.
    void War(CCharacter* attacker, CCharacter* defender)
    {
        SetGlobalWarList(&g_wars);
        // The list holds plain pointers, so each war made here lives until TearDown deletes it.
        g_wars.AddTail(new CWar(attacker->GetId(), defender->GetId()));
    }

    // Being static, the list outlives the fixture object that GoogleTest makes for each test; wars
    // left in it would carry over into the next one.
    static inline CList<CWar*> g_wars;
};

// Keeps the order of the list, so a comparison checks the order of the spouses as well as who they
// are.
std::vector<CTQID> IdsOf(const CList<CRef<CCharacter>>& references)
{
    std::vector<CTQID> ids;
    for (const CRef<CCharacter>& reference : references) {
        ids.push_back(reference.GetId());
    }
    return ids;
}

TEST_F(CharacterRelationsTest, AnEndedMarriageLeavesTheFirstPartnerButStaysAmongTheSpouses)
{
    CCharacter* husband = Person();
    CCharacter* first = Person();
    CCharacter* second = Person();
    CRelation* ended = Relate(CRelation::kMarriage, husband, first);
    ended->End();
    // A default CTQID is the answer for no partner.
    EXPECT_EQ(husband->GetFirstPartnerId(), CTQID{});
    // The husband is the second party here and was the first in the ended marriage, so both places
    // must count.
    Relate(CRelation::kMarriage, second, husband);
    EXPECT_EQ(husband->GetFirstPartnerId(), second->GetId());
    EXPECT_EQ(second->GetFirstPartnerId(), husband->GetId());
    EXPECT_EQ(first->GetFirstPartnerId(), CTQID{});
    EXPECT_EQ(IdsOf(husband->GetSpouses()), (std::vector<CTQID>{first->GetId(), second->GetId()}));
    EXPECT_EQ(IdsOf(first->GetSpouses()), std::vector<CTQID>{husband->GetId()});
    // A truce is no marriage.
    Relate(CRelation::kTruce, husband, Person());
    EXPECT_EQ(husband->GetSpouses().GetCount(), 2U);
}

TEST_F(CharacterRelationsTest, TheFirstPartnerFollowsEachEndAndEachChangeOfTheList)
{
    // Each answer is asked before the change that must alter it.
    CCharacter* wife = Person();
    CCharacter* first = Person();
    CCharacter* second = Person();
    EXPECT_EQ(wife->GetFirstPartnerId(), CTQID{});
    CRelation* marriage = Relate(CRelation::kMarriage, first, wife);
    EXPECT_EQ(wife->GetFirstPartnerId(), first->GetId());
    EXPECT_EQ(first->GetFirstPartnerId(), wife->GetId());
    // With two marriages running, the one listed earlier still gives the answer.
    CRelation* later = Relate(CRelation::kMarriage, wife, second);
    EXPECT_EQ(wife->GetFirstPartnerId(), first->GetId());

    // The end reaches both parties, whichever of them it was asked through.
    EXPECT_TRUE(marriage->End());
    EXPECT_EQ(wife->GetFirstPartnerId(), second->GetId());
    EXPECT_EQ(first->GetFirstPartnerId(), CTQID{});

    // This marriage has not ended; taking it off her own list is enough to change her answer.
    wife->RemoveRelation(later);
    EXPECT_EQ(wife->GetFirstPartnerId(), CTQID{});
    wife->AddRelation(later);
    EXPECT_EQ(wife->GetFirstPartnerId(), second->GetId());
    // Empties the list directly, without RemoveRelation, so the answer cannot rely on that method
    // to learn of a change.
    wife->GetRelations().RemoveAll();
    EXPECT_EQ(wife->GetFirstPartnerId(), CTQID{});
}

TEST_F(CharacterRelationsTest, AnAllianceIsMadeOnceAndMarksBothCountriesAtOnce)
{
    CCharacter* a = Ruler(1263);
    CCharacter* b = Ruler(1264);
    CRelation* alliance = a->GetOrCreateAlliance(b);
    ASSERT_NE(alliance, nullptr);
    // The one who asks for the alliance becomes its primary party.
    EXPECT_EQ(alliance->GetPrimary(), a);
    EXPECT_EQ(alliance->GetSecondary(), b);
    EXPECT_EQ(alliance->GetStartDate(), today_);
    EXPECT_TRUE(a->GetCountry()->IsAlliedWith(1264));
    EXPECT_TRUE(b->GetCountry()->IsAlliedWith(1263));

    EXPECT_EQ(a->GetOrCreateAlliance(b), alliance);
    // Asked from the other side, the search must match the parties in either order, or a second
    // alliance would be made.
    EXPECT_EQ(b->GetOrCreateAlliance(a), alliance);
    EXPECT_EQ(GetRelationList()->GetCount(), 1U);
    EXPECT_EQ(a->GetRelations().GetCount(), 1U);
    EXPECT_EQ(b->GetRelations().GetCount(), 1U);
    EXPECT_EQ(a->GetAllies().GetCount(), 1U);
    EXPECT_TRUE(a->GetAllies().Contains(b));
    EXPECT_TRUE(b->GetAllies().Contains(a));
    EXPECT_TRUE(a->HasAllianceWith(b));
    EXPECT_FALSE(a->HasTruceWith(b));

    // With nobody, or outside a game, nothing is made.
    EXPECT_EQ(a->FindOrCreateRelation(nullptr, CRelation::kTruce), nullptr);
    EXPECT_EQ(GetRelationList()->GetCount(), 1U);
    EXPECT_EQ(a->GetRelations().GetCount(), 1U);
    DestroyRelations();
    // Both characters' lists are emptied by hand after the relations are destroyed, so the count
    // below starts from nothing.
    a->GetRelations().RemoveAll();
    b->GetRelations().RemoveAll();
    EXPECT_EQ(a->GetOrCreateTruce(b), nullptr);
    EXPECT_TRUE(a->GetRelations().IsEmpty());
    // Puts the relations back before the base's TearDown runs.
    CreateRelations();
}

TEST_F(CharacterRelationsTest, AnAllianceWithSomeoneAtNoCourtMarksNoCountry)
{
    CCharacter* king = Ruler(1263);
    CCharacter* exile = Person();
    CRelation* alliance = king->GetOrCreateAlliance(exile);
    ASSERT_NE(alliance, nullptr);
    EXPECT_TRUE(king->GetAllies().Contains(exile));
    EXPECT_TRUE(exile->GetAllies().Contains(king));
    // The exile has no country, and that must not be recorded as an alliance with slot 0.
    EXPECT_FALSE(king->GetCountry()->IsAlliedWith(0));
}

TEST_F(CharacterRelationsTest, ATruceIsFoundFromEitherPartyWhileItHolds)
{
    CCharacter* a = Ruler(1263);
    CCharacter* b = Ruler(1264);
    CCharacter* c = Ruler(1265);
    CRelation* truce = a->GetOrCreateTruce(b);
    EXPECT_EQ(a->GetTruceWith(b), truce);
    EXPECT_EQ(b->GetTruceWith(a), truce);
    EXPECT_EQ(b->GetOrCreateTruce(a), truce);
    EXPECT_EQ(a->GetTruceWith(c), nullptr);
    EXPECT_EQ(a->FindRelation(b, CRelation::kAlliance), nullptr);
    EXPECT_FALSE(a->GetCountry()->HasTruceWith(1264)); // the daily pass marks truces

    truce->End();
    EXPECT_FALSE(b->HasTruceWith(a));
    // An ended truce is not revived: a new one is made, with this time's asker as primary.
    CRelation* renewed = b->GetOrCreateTruce(a);
    EXPECT_NE(renewed, truce);
    EXPECT_EQ(renewed->GetPrimary(), b);
}

TEST_F(CharacterRelationsTest, BreakingATruceCostsLessWhenTheOtherFightsOneOfHisVassals)
{
    CCharacter* king = Ruler(1263);
    CCharacter* enemy = Ruler(1264);
    CCharacter* stranger = Ruler(1265);
    CCharacter* vassal = Ruler(1000);
    CCharacter* courtier = Person(king->GetCountry()); // at his court, not a vassal ruler
    vassal->SetLiege(king);
    courtier->SetLiege(king);
    king->GetOrCreateTruce(enemy);

    // Gives the price as gold, prestige and piety, in that order.
    const auto cost = [&](CCharacter* other) {
        const CSimpleScore score = king->GetTruceBreakingCost(other);
        return std::vector<float>{score.GetGold(), score.GetPrestige(), score.GetPiety()};
    };
    EXPECT_EQ(cost(enemy), (std::vector<float>{0.0F, 100.0F, 0.0F}));
    // There is no truce with the stranger, so nothing is broken and the price is zero.
    EXPECT_EQ(cost(stranger), (std::vector<float>{0.0F, 0.0F, 0.0F}));
    // Neither of these two wars lowers the price: the stranger fights the vassal but is not the
    // truce partner, and the enemy fights only a courtier who rules no country.
    War(stranger, vassal);
    War(enemy, courtier);
    EXPECT_EQ(cost(enemy), (std::vector<float>{0.0F, 100.0F, 0.0F}));
    // The enemy now fights a vassal ruler, so the price falls from 100 prestige to 10, even though
    // the vassal is the attacker.
    War(vassal, enemy);
    EXPECT_TRUE(king->IsAtWarWithVassal(enemy));
    EXPECT_EQ(cost(enemy), (std::vector<float>{0.0F, 10.0F, 0.0F}));
    // The war stays in the list, but both parties now share a country, so it no longer counts and
    // the price returns to 100.
    enemy->SetCountry(vassal->GetCountry()); // a war within one country is over
    EXPECT_EQ(cost(enemy), (std::vector<float>{0.0F, 100.0F, 0.0F}));
}

// The limit itself is excluded: 0.8 is high and 0.79 is not, while a full 1.0 without a liege is
// not high either.
TEST_F(CharacterRelationsTest, HighLoyaltyNeedsALiegeAndMoreThan079)
{
    CCharacter* liege = Ruler(1263);
    const struct {
        bool hasLiege;
        float loyalty;
        bool high;
    } cases[] = {{false, 1.0F, false}, {true, 0.8F, true}, {true, 0.79F, false}, {true, 1.0F, true}};
    for (const auto& c : cases) {
        CCharacter* character = Person();
        // SetLiege works through the titles a character holds, so he needs one before the call.
        GiveTitle(*character);
        character->SetLiege(c.hasLiege ? liege : nullptr);
        character->SetLoyalty(c.loyalty);
        EXPECT_EQ(character->IsHighLoyalty(), c.high) << c.hasLiege << " " << c.loyalty;
    }
}

} // namespace
