/** @file EventScopeTest.cpp Tests of the event scope: its makers, the seed rule and the lookups of its objects. */
#include "core/GameRandom.h"
#include "core/TQEventScope.h"
#include "script/EventScopeObjects.h"
#include "support/ProvinceOwner.h"
#include "support/RelationWorld.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

/// Countries, characters and the province table; provinces 5 and 6 have owners.
class EventScopeTest : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        CreateProvinceTable();
    }
    void TearDown() override
    {
        DeleteProvinceTable();
        RelationWorld::TearDown();
    }

    static CTQID ProvinceId(std::int32_t id) { return CTQID{kProvinceKind, id}; }
};

TEST_F(EventScopeTest, ANewDecisionDrawsItsSeedAndAChildKeepsItsParents)
{
    GameSrand(99);
    const auto first = static_cast<std::uint32_t>(GameRand());
    const auto second = static_cast<std::uint32_t>(GameRand());

    GameSrand(99);
    TQEventScope none = TQEventScope::ForProvince(ProvinceId(5));
    none.Reset();
    EXPECT_EQ(none.kind, 4);
    EXPECT_EQ(none.firstId, CTQID{});
    EXPECT_EQ(none.secondId, CTQID{});
    EXPECT_EQ(none.GetSeed(), second);

    GameSrand(99);
    const TQEventScope pair = TQEventScope::ForProvinces(ProvinceId(5), ProvinceId(6));
    EXPECT_EQ(pair, (TQEventScope{3, ProvinceId(5), ProvinceId(6), first}));

    // A character met inside a pair's condition: a character scope of the pair's seed.
    TQEventScope child = pair;
    child.InitCharacter(pair, CTQID{10, 7});
    EXPECT_EQ(child, (TQEventScope{0, CTQID{10, 7}, CTQID{}, first}));
    child.InitProvince(child, ProvinceId(6));
    EXPECT_EQ(child, (TQEventScope{1, ProvinceId(6), CTQID{}, first}));
}

TEST_F(EventScopeTest, EachOptionRunsFromTheSeedPlusItsNumberTimes4711)
{
    const struct {
        std::uint32_t seed;
        std::int32_t n;
        std::uint32_t expected;
    } cases[] = {
        {0, 0, 0},
        {0, 3, 14133},
        {0, -1, 4294962585U}, // 2^32 - 4711
        {4294967295U, 1, 4710},
        {1000, 2, 10422},
    };
    for (const auto& c : cases) {
        TQEventScope scope{1, ProvinceId(5), CTQID{}, c.seed};
        scope.AddToSeed(c.n);
        EXPECT_EQ(scope.GetSeed(), c.expected) << c.seed << " + " << c.n;
    }
}

TEST_F(EventScopeTest, TheLookupsFindTheObjectsOfTheScopeAndItsCountry)
{
    CCharacter* ruler = Ruler(20);
    CTQCountry* south = Country(21);
    ProvinceOwner fifth(*GetProvince(5), 5, ruler->GetCountry());
    ProvinceOwner sixth(*GetProvince(6), 6, south);

    const TQEventScope character{0, ruler->GetId(), CTQID{}, 1};
    EXPECT_EQ(GetCharacter(character), ruler);
    EXPECT_EQ(GetCountry(character), ruler->GetCountry());

    const TQEventScope province{1, ProvinceId(6), CTQID{}, 1};
    EXPECT_EQ(GetProvince(province), GetProvince(6));
    EXPECT_EQ(GetCountry(province), south);

    // The country of a pair is the second province's owner: the walked province's.
    const TQEventScope pair{3, ProvinceId(5), ProvinceId(6), 1};
    EXPECT_EQ(GetProvince(pair), GetProvince(5));
    EXPECT_EQ(GetSecondProvince(pair), GetProvince(6));
    EXPECT_EQ(GetCountry(pair), south);
    const TQEventScope reversed{3, ProvinceId(6), ProvinceId(5), 1};
    EXPECT_EQ(GetCountry(reversed), ruler->GetCountry());
}

TEST_F(EventScopeTest, ScopesThatNameNothingOfTheirClassGiveNull)
{
    CCharacter* ruler = Ruler(20);
    ProvinceOwner fifth(*GetProvince(5), 5, ruler->GetCountry());
    CCharacter* courtier = Person(ruler->GetCountry());
    const CTQID gone = courtier->GetId();
    courtier->Unregister();

    TQEventScope reset{0, ruler->GetId(), ProvinceId(5), 1};
    reset.Reset();
    // A character's id asked for as a province, a province's as a character: ids of a
    // scope come from other machines, and an identity of another class is neither.
    const struct {
        const char* what;
        TQEventScope scope;
    } cases[] = {
        {"reset", reset},
        {"dead character", TQEventScope{0, gone, CTQID{}, 1}},
        {"province as character", TQEventScope{0, ProvinceId(5), CTQID{}, 1}},
        {"character as province", TQEventScope{1, ruler->GetId(), CTQID{}, 1}},
        {"character as provinces", TQEventScope{3, ruler->GetId(), ruler->GetId(), 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCountry(c.scope), nullptr) << c.what;
        if (c.scope.kind != 0) {
            EXPECT_EQ(GetProvince(c.scope), nullptr) << c.what;
            EXPECT_EQ(GetSecondProvince(c.scope), nullptr) << c.what;
        }
        if (c.scope.kind != 1 && c.scope.kind != 3) {
            EXPECT_EQ(GetCharacter(c.scope), nullptr) << c.what;
        }
    }
    // A kind that names no object has no country even when its first id is a character.
    EXPECT_EQ(GetCountry(TQEventScope{2, ruler->GetId(), CTQID{}, 1}), nullptr);
}

} // namespace
