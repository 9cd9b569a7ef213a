/** @file CIdentityTest.cpp Tests of the ids, the three id-carrying bases, the registries, the dynamic id counter and the id block. */
#include "core/CIdentity.h"

#include "core/CIdRegistry.h"
#include "core/CRef.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQTimeID.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "core/WellKnownIds.h"
#include "data/CList.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "events/CTQClient.h"
#include "game/CTQServer.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

static std::ostream& operator<<(std::ostream& out, const CTQID& id)
{
    return out << "(" << id.type << ", " << id.number << ")";
}

namespace {

/// Every test starts with fresh registries and this machine as player 0.
class CIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { InitIdRegistries(kNullId, 0); }
    void TearDown() override { ClearIdRegistries(); }

    static std::uint32_t IdentityCount() { return GetIdentityRegistry()->GetCount(); }
    static std::uint32_t DynamicCount() { return GetDynamicObjectRegistry()->GetCount(); }
};

TEST_F(CIdentityTest, OnlyRegistrableKindsEnterTheRegistry)
{
    struct Case {
        std::uint16_t type;
        bool registered;
    };
    const Case cases[] = {
        {0, false},  {1, false},  {2, false},  {3, false},    {4, false},     {5, false},    {6, true},
        {7, true},   {8, false},  {9, true},   {10, true},    {11, true},     {12, true},    {13, true},
        {14, true},  {15, false}, {16, false}, {17, true},    {18, true},     {19, false},   {4711, false},
        {4712, true}, {4745, true}, {65533, true}, {65534, false},
    };
    for (const Case& c : cases) {
        CIdentity identity;
        identity.SetIdParts(c.type, 5);
        const CTQID id{c.type, 5};
        EXPECT_EQ(identity.GetId(), id);
        EXPECT_EQ(FindIdentity(id), c.registered ? &identity : nullptr) << "kind " << c.type;
        EXPECT_EQ(IdentityCount(), c.registered ? 1u : 0u) << "kind " << c.type;
    }
    EXPECT_EQ(IdentityCount(), 0u);
}

TEST_F(CIdentityTest, ARegisteredIdInUseIsADatabaseMismatch)
{
    CIdentity first;
    CIdentity second;
    first.SetIdParts(7, 100);
    EXPECT_THROW(second.SetIdParts(7, 100), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Database Mismatch: id (7, 100) is taken");
    EXPECT_EQ(second.GetId(), kNullId);
    // Setting an object's own registered id again is the same fault.
    EXPECT_THROW(first.SetIdParts(7, 100), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Database Mismatch: id (7, 100) is taken");
    EXPECT_EQ(FindIdentity({7, 100}), &first);
    EXPECT_EQ(IdentityCount(), 1u);
    // The widest id is named whole.
    first.SetIdParts(65535, INT32_MIN);
    EXPECT_THROW(second.SetIdParts(65535, INT32_MIN), CFatalDataError);
    EXPECT_STREQ(GetFatalErrorText(), "Database Mismatch: id (65535, -2147483648) is taken");
    first.SetIdParts(7, 100);
    // An id that is not registrable may be shared.
    first.SetId(kClientId);
    second.SetId(kClientId);
    EXPECT_EQ(first.GetId(), kClientId);
    EXPECT_EQ(IdentityCount(), 0u);
}

TEST_F(CIdentityTest, TheClientIdIsStoredWithoutRegistering)
{
    CTQClient* client = CreateClient();
    EXPECT_EQ(client->GetId(), kClientId);
    EXPECT_EQ(FindIdentity(kClientId), nullptr);
    EXPECT_EQ(IdentityCount(), 0u);
    DeleteClient();
    EXPECT_EQ(GetClient(), nullptr);
}

TEST_F(CIdentityTest, UnregisterMarksTheKindAndKeepsTheNumber)
{
    CIdentity a;
    CIdentity b;
    a.SetIdParts(7, 1);
    EXPECT_EQ(a.Unregister(), 1);
    EXPECT_EQ(a.GetId(), (CTQID{kUnregisteredKind, 1}));
    EXPECT_EQ(FindIdentity({7, 1}), nullptr);
    EXPECT_EQ(a.Unregister(), 0);
    // The old id is free again; giving a a new id leaves b's entry alone.
    b.SetIdParts(7, 1);
    a.SetIdParts(7, 2);
    EXPECT_EQ(FindIdentity({7, 1}), &b);
    EXPECT_EQ(FindIdentity({7, 2}), &a);
    EXPECT_EQ(IdentityCount(), 2u);
    // An id that is not registrable is only marked.
    CIdentity c;
    c.SetIdParts(3, 9);
    EXPECT_EQ(c.Unregister(), 1);
    EXPECT_EQ(c.GetId(), (CTQID{kUnregisteredKind, 9}));
    // Without registries there is nothing to leave.
    ClearIdRegistries();
    EXPECT_EQ(a.Unregister(), 0);
    EXPECT_EQ(a.GetId(), (CTQID{7, 2}));
}

TEST_F(CIdentityTest, AnObjectLeavesTheRegistryWhenDestroyedOrGivenAnotherId)
{
    auto moved = std::make_unique<CIdentity>();
    {
        CIdentity scoped;
        scoped.SetIdParts(9, 3);
        moved->SetIdParts(10, 4);
        moved->SetIdParts(11, 5);
        EXPECT_EQ(FindIdentity({10, 4}), nullptr);
        EXPECT_EQ(FindIdentity({11, 5}), moved.get());
        EXPECT_EQ(IdentityCount(), 2u);
    }
    EXPECT_EQ(FindIdentity({9, 3}), nullptr);
    EXPECT_EQ(IdentityCount(), 1u);

    // Leaving a registered id for one that is not registrable takes the entry out too:
    // a chain must never hold a destroyed object. The sanitizer checks the walk below.
    moved->SetId(kClientId);
    EXPECT_EQ(IdentityCount(), 0u);
    moved.reset();
    CIdentity next;
    next.SetIdParts(11, 5);
    EXPECT_EQ(FindIdentity({11, 5}), &next);
}

TEST_F(CIdentityTest, IdsOfOneChainAreEachFoundByTheirOwnId)
{
    static_assert(IdRegistryBucket(CTQID{6, 65536}) == IdRegistryBucket(CTQID{7, 0}));
    CIdentity six;
    CIdentity seven;
    six.SetIdParts(6, 65536);
    seven.SetIdParts(7, 0);
    EXPECT_EQ(FindIdentity({6, 65536}), &six);
    EXPECT_EQ(FindIdentity({7, 0}), &seven);
    six.Unregister();
    EXPECT_EQ(FindIdentity({6, 65536}), nullptr);
    EXPECT_EQ(FindIdentity({7, 0}), &seven);
}

namespace {

/// A registry entry of the plainest kind: an id and nothing else.
struct Keyed {
    CTQID id;
    CTQID GetId() const { return id; }
};

}

TEST(CIdRegistryTest, AnAnswerFollowsEveryInsertAndRemoval)
{
    CIdRegistry<Keyed> registry;
    Keyed older{{9, 1}};
    Keyed newer{{9, 1}};
    // Asked before it exists, the id must still find the object once it is put in.
    EXPECT_EQ(registry.Find({9, 1}), nullptr);
    registry.Insert(&older);
    EXPECT_EQ(registry.Find({9, 1}), &older);
    registry.Insert(&newer);
    EXPECT_EQ(registry.Find({9, 1}), &newer);
    // The newer one gone, the older comes to light again.
    EXPECT_TRUE(registry.Remove(&newer));
    EXPECT_EQ(registry.Find({9, 1}), &older);
    EXPECT_TRUE(registry.Remove(&older));
    EXPECT_EQ(registry.Find({9, 1}), nullptr);
    EXPECT_FALSE(registry.Remove(&older));
}

TEST(CIdRegistryTest, LentViewsShowEachFlatTableAsItStandsUntilTheRegistryGoes)
{
    // Kind n below 32 has table n, kind 4712 the first of the dynamic kinds' (32).
    std::array<FlatAnswers<Keyed>, kIdRegistryFlatTables> views{};
    const auto answer = [&views](std::size_t table, std::size_t number) -> Keyed* {
        return number < views[table].count ? views[table].answers[number] : nullptr;
    };
    Keyed first{{0, 2}};
    Keyed early{{9, 1}};
    Keyed made{{4712, 3}};
    Keyed late{{9, 40000}};
    {
        CIdRegistry<Keyed> registry;
        // Entries made before the lending are shown too, in the first table as in the others.
        registry.Insert(&first);
        registry.Insert(&early);
        registry.Insert(&made);
        registry.LendFlatTables(views);
        EXPECT_EQ(answer(0, 2), &first);
        EXPECT_EQ(answer(9, 1), &early);
        EXPECT_EQ(answer(32, 3), &made);
        EXPECT_EQ(answer(9, 2), nullptr);
        // A table grown far, and so moved, is shown where it stands now.
        registry.Insert(&late);
        EXPECT_EQ(answer(9, 40000), &late);
        EXPECT_EQ(answer(9, 1), &early);
        EXPECT_TRUE(registry.Remove(&early));
        EXPECT_EQ(answer(9, 1), nullptr);
    }
    for (const FlatAnswers<Keyed>& view : views) {
        EXPECT_EQ(view.count, 0U);
    }
}

TEST(CIdRegistryTest, AChainIsVisitedHeadToTailAndKeepsItsOrderWhenEntriesLeaveIt)
{
    // All of one chain: (6, n) for n a multiple of 8191.
    Keyed a{{6, 0}};
    Keyed b{{6, 8191}};
    Keyed c{{6, 16382}};
    Keyed shadowed{{6, 8191}};
    Keyed d{{6, 24573}};
    static_assert(IdRegistryBucket(CTQID{6, 0}) == IdRegistryBucket(CTQID{6, 24573}));
    CIdRegistry<Keyed> registry;
    const auto visited = [&registry] {
        std::vector<const Keyed*> order;
        registry.ForEach([&order](const Keyed& object) { order.push_back(&object); });
        return order;
    };
    for (Keyed* object : {&a, &shadowed, &c, &b, &d}) {
        registry.Insert(object);
    }
    EXPECT_EQ(visited(), (std::vector<const Keyed*>{&d, &b, &c, &shadowed, &a}));
    EXPECT_EQ(registry.Find({6, 8191}), &b);

    const struct {
        const Keyed* removed;
        bool registered;
        std::vector<const Keyed*> after;
        const Keyed* under8191; ///< what (6, 8191) then finds
    } steps[] = {
        {&c, true, {&d, &b, &shadowed, &a}, &b},
        {&b, true, {&d, &shadowed, &a}, &shadowed},
        {&b, false, {&d, &shadowed, &a}, &shadowed},
        {&d, true, {&shadowed, &a}, &shadowed},
        {&a, true, {&shadowed}, &shadowed},
        {&shadowed, true, {}, nullptr},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(registry.Remove(step.removed), step.registered) << step.removed->id.number;
        EXPECT_EQ(visited(), step.after) << step.removed->id.number;
        EXPECT_EQ(registry.Find({6, 8191}), step.under8191) << step.removed->id.number;
    }
    EXPECT_EQ(registry.GetCount(), 0u);
    EXPECT_EQ(registry.Find({6, 0}), nullptr);
    registry.Insert(&c);
    EXPECT_EQ(visited(), (std::vector<const Keyed*>{&c}));
    EXPECT_EQ(registry.Find({6, 16382}), &c);
}

TEST(CIdRegistryTest, FarMoreIdsThanChainsAreEachFoundAfterOthersWereAsked)
{
    // Three kinds of long runs of numbers, as characters, claims and titles pile up.
    constexpr std::int32_t kPerKind = 100000;
    std::vector<Keyed> objects;
    for (const std::uint16_t type : {std::uint16_t{6}, std::uint16_t{7}, std::uint16_t{4712}}) {
        for (std::int32_t number = 0; number < kPerKind; ++number) {
            objects.push_back(Keyed{{type, number}});
        }
    }
    CIdRegistry<Keyed> registry;
    for (std::size_t i = 0; i < objects.size(); i += 2) {
        registry.Insert(&objects[i]);
    }
    // Every id asked once while only half are in, then all again after the rest came.
    for (const Keyed& object : objects) {
        registry.Find(object.id);
    }
    for (std::size_t i = 1; i < objects.size(); i += 2) {
        registry.Insert(&objects[i]);
    }
    std::size_t wrong = 0;
    for (const Keyed& object : objects) {
        wrong += registry.Find(object.id) != &object ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(registry.Find({6, kPerKind}), nullptr);
}

TEST(CIdRegistryTest, AnIdFarBeyondItsKindsOthersIsFoundBeforeAndAfterTheOthersReachIt)
{
    // A save may give any number: one far beyond the rest of its kind, one of a kind far
    // above this session's, the highest. Each must be found while the dense run of its
    // kind is short, and still once the run has been counted up past it.
    constexpr std::int32_t kFar = 70000;
    Keyed far{{10, kFar}};
    Keyed stranger{{4712 + 40, 3}};
    Keyed highest{{4712, INT_MAX}};
    CIdRegistry<Keyed> registry;
    for (Keyed* object : {&far, &stranger, &highest}) {
        registry.Insert(object);
        EXPECT_EQ(registry.Find(object->id), object) << object->id.type << " " << object->id.number;
    }
    std::vector<Keyed> counted;
    for (std::int32_t number = 0; number <= kFar + 1; ++number) {
        counted.push_back(Keyed{{10, number}});
    }
    for (std::int32_t number = 0; number < kFar; ++number) {
        registry.Insert(&counted[static_cast<std::size_t>(number)]);
    }
    EXPECT_EQ(registry.Find({10, kFar}), &far);
    EXPECT_EQ(registry.Find({10, kFar - 1}), &counted[kFar - 1]);
    EXPECT_EQ(registry.Find({10, kFar + 1}), nullptr);
    // The run steps over it.
    registry.Insert(&counted[kFar + 1]);
    EXPECT_EQ(registry.Find({10, kFar}), &far);
    EXPECT_EQ(registry.Find({10, kFar + 1}), &counted[kFar + 1]);
    // Shadowed and removed where the run now stands.
    registry.Insert(&counted[kFar]);
    EXPECT_EQ(registry.Find({10, kFar}), &counted[kFar]);
    EXPECT_TRUE(registry.Remove(&counted[kFar]));
    EXPECT_EQ(registry.Find({10, kFar}), &far);
    EXPECT_TRUE(registry.Remove(&far));
    EXPECT_EQ(registry.Find({10, kFar}), nullptr);
    EXPECT_EQ(registry.Find({4712 + 40, 3}), &stranger);
    EXPECT_EQ(registry.Find({4712, INT_MAX}), &highest);
}

TEST_F(CIdentityTest, TheNumberIsSignedThirtyTwoBits)
{
    const std::int32_t numbers[] = {-1, -12, INT_MIN, INT_MAX, 0};
    std::vector<std::unique_ptr<CIdentity>> identities;
    for (std::int32_t number : numbers) {
        identities.push_back(std::make_unique<CIdentity>());
        identities.back()->SetIdParts(12, number);
    }
    for (std::size_t i = 0; i < identities.size(); ++i) {
        EXPECT_EQ(FindIdentity({12, numbers[i]}), identities[i].get()) << numbers[i];
        EXPECT_EQ(identities[i]->GetId().number, numbers[i]);
    }
    // (12, -1) and (13, -65537) share a key; the number is not widened or cut.
    CIdentity other;
    other.SetIdParts(13, -65537);
    EXPECT_EQ(FindIdentity({13, -65537}), &other);
    EXPECT_EQ(FindIdentity({12, -1}), identities[0].get());
}

TEST_F(CIdentityTest, DynamicIdsCountOnFromThisMachinesKind)
{
    InitIdRegistries(kNullId, 2);
    EXPECT_EQ(NewDynamicId(), (CTQID{4714, 1}));
    EXPECT_EQ(NewDynamicId(), (CTQID{4714, 2}));

    // A saved counter of this machine's kind is restored; one of another kind is not.
    InitIdRegistries({4714, 57}, 2);
    EXPECT_EQ(NewDynamicId(), (CTQID{4714, 58}));
    InitIdRegistries({4713, 900}, 2);
    EXPECT_EQ(NewDynamicId(), (CTQID{4714, 59}));

    // New ids register their objects.
    CIdentity identity;
    CTQDynamicObject unit;
    identity.AssignNewId();
    unit.AssignNewId();
    EXPECT_EQ(FindIdentity({4714, 60}), &identity);
    EXPECT_EQ(FindDynamicObject({4714, 61}), &unit);

    // A counter restored at the top of the range wraps instead of overflowing.
    InitIdRegistries({4714, INT_MAX}, 2);
    EXPECT_EQ(NewDynamicId(), (CTQID{4714, INT_MIN}));
}

TEST_F(CIdentityTest, ANewGameForgetsTheOldRegistries)
{
    auto survivor = std::make_unique<CIdentity>();
    auto unit = std::make_unique<CTQDynamicObject>(CTQID{4712, 4});
    survivor->SetIdParts(7, 3);
    NewDynamicId();

    InitIdRegistries(kNullId, 1);
    EXPECT_EQ(FindIdentity({7, 3}), nullptr);
    EXPECT_EQ(FindDynamicObject({4712, 4}), nullptr);
    EXPECT_EQ(NewDynamicId(), (CTQID{4713, 1}));
    // Objects of the old game that go later do not touch the new game's entries.
    CIdentity newcomer;
    CTQDynamicObject newUnit({4712, 4});
    newcomer.SetIdParts(7, 3);
    survivor.reset();
    unit.reset();
    EXPECT_EQ(FindIdentity({7, 3}), &newcomer);
    EXPECT_EQ(FindDynamicObject({4712, 4}), &newUnit);

    ClearIdRegistries();
    EXPECT_EQ(GetIdentityRegistry(), nullptr);
    EXPECT_EQ(FindIdentity({7, 3}), nullptr);
    EXPECT_EQ(FindDynamicObject({4712, 4}), nullptr);
    EXPECT_EQ(NewDynamicId(), (CTQID{0, 1}));
    // Ids set without registries are only stored.
    CIdentity late;
    late.SetIdParts(7, 8);
    EXPECT_EQ(late.GetId(), (CTQID{7, 8}));
}

TEST_F(CIdentityTest, EveryIdentityIsFoundWhileItsKindsTableGrowsAndAfterOthersLeave)
{
    // Made in play one after another, as a long game makes its characters: the kind's
    // table grows and moves many times, and every lookup must follow it.
    constexpr std::int32_t kCount = 5000;
    std::vector<std::unique_ptr<CIdentity>> made;
    for (std::int32_t number = 0; number < kCount; ++number) {
        made.push_back(std::make_unique<CIdentity>());
        made.back()->SetIdParts(4712, number);
        ASSERT_EQ(FindIdentity({4712, number}), made.back().get()) << number;
        ASSERT_EQ(FindIdentity({4712, 0}), made.front().get()) << number;
    }
    for (std::int32_t number = 0; number < kCount; ++number) {
        ASSERT_EQ(FindIdentity({4712, number}), made[static_cast<std::size_t>(number)].get()) << number;
    }
    EXPECT_EQ(FindIdentity({4712, kCount}), nullptr);
    EXPECT_EQ(FindIdentity({4712, -1}), nullptr);

    // One gone leaves nothing under its id; one given another id past the table's end
    // leaves its old id empty and is found under the new one, the numbers between empty.
    made[17].reset();
    EXPECT_EQ(FindIdentity({4712, 17}), nullptr);
    made[18]->SetIdParts(4712, kCount + 10);
    EXPECT_EQ(FindIdentity({4712, 18}), nullptr);
    EXPECT_EQ(FindIdentity({4712, kCount + 10}), made[18].get());
    EXPECT_EQ(FindIdentity({4712, kCount + 9}), nullptr);
    EXPECT_EQ(FindIdentity({4712, 19}), made[19].get());

    // A kind beyond the flat tables and a province id are found as before.
    CIdentity far;
    far.SetIdParts(9000, 3);
    EXPECT_EQ(FindIdentity({9000, 3}), &far);
    EXPECT_EQ(FindIdentity({4, 3}), nullptr); // no province table

    // The next game starts with none of them.
    InitIdRegistries(kNullId, 0);
    for (std::int32_t number : {0, 18, kCount - 1}) {
        EXPECT_EQ(FindIdentity({4712, number}), nullptr) << number;
    }
}

TEST_F(CIdentityTest, DynamicObjectsShadowAndLeaveTheNullId)
{
    auto first = std::make_unique<CTQDynamicObject>(CTQID{4712, 9});
    auto second = std::make_unique<CTQDynamicObject>(CTQID{4712, 9});
    EXPECT_EQ(DynamicCount(), 2u);
    EXPECT_EQ(FindDynamicObject({4712, 9}), second.get());
    // The shadowed object leaves its own entry, not the newer one's.
    first.reset();
    EXPECT_EQ(FindDynamicObject({4712, 9}), second.get());
    EXPECT_EQ(DynamicCount(), 1u);

    EXPECT_EQ(second->Unregister(), 1);
    EXPECT_EQ(second->GetId(), kNullId);
    EXPECT_EQ(FindDynamicObject({4712, 9}), nullptr);
    EXPECT_EQ(second->Unregister(), 0);

    // Any kind is registered here, but the null id is not.
    second->SetId({7, 2});
    EXPECT_EQ(FindDynamicObject({7, 2}), second.get());
    second->SetId(kNullId);
    EXPECT_EQ(DynamicCount(), 0u);
    // The two registries are apart: an identity of the same id is no dynamic object.
    CIdentity identity;
    identity.SetIdParts(4712, 20);
    EXPECT_EQ(FindDynamicObject({4712, 20}), nullptr);
}

TEST_F(CIdentityTest, SavedCountersAreTheHighestNumbersInUse)
{
    CIdentity a;
    CIdentity b;
    CTQDynamicObject c({4712, 40});
    CTQDynamicObject d({4714, -1});
    CTQDynamicObject e({4716, 99});
    a.SetIdParts(4712, 7);
    b.SetIdParts(4713, 12);
    std::vector<CTQID> table(4, CTQID{1, 1});
    UpdateDynamicIdCounters(table);
    // A negative number counts as a large unsigned one; kind 4716 lies past the table.
    const std::vector<CTQID> expected = {{4712, 40}, {4713, 12}, {4714, -1}, {4715, 0}};
    EXPECT_EQ(table, expected);
}

TEST_F(CIdentityTest, SavedCountersLeaveOutTheIdentitiesOfOneMachineAlone)
{
    // The host's computer players take ids of its kind that no other machine knows: a
    // save on the host must hold the counters a client's save of the same game holds.
    struct HostOnly : CIdentity {
        bool IsSharedState() const override { return false; }
    };
    CIdentity shared;
    HostOnly agent;
    shared.SetIdParts(4712, 7);
    agent.SetIdParts(4712, 30);
    std::vector<CTQID> table(1);
    UpdateDynamicIdCounters(table);
    EXPECT_EQ(table[0], (CTQID{4712, 7}));
    // Still found by its id, as the events that name it need.
    EXPECT_EQ(FindIdentity({4712, 30}), &agent);
}

TEST_F(CIdentityTest, AReferenceFindsAnObjectOfItsClassOrOfOneBelowItAndNothingOfAnother)
{
    struct Place : CIdentity {};
    struct Town : Place {};
    struct Other : CIdentity {};
    // The id comes second, as in the claims: the object starts before its id's part.
    struct Named {
        virtual ~Named() = default;
        int name = 0;
    };
    struct Charter : Named, CIdentity {};
    Place place;
    Town town;
    Other other;
    Charter charter;
    place.SetIdParts(9, 1);
    town.SetIdParts(9, 2);
    other.SetIdParts(9, 3);
    charter.SetIdParts(9, 4);
    struct Case {
        const char* name;
        const void* found;
        const void* expected;
    };
    const Case kCases[] = {
        {"a place as a place", CRef<Place>(CTQID{9, 1}).Get(), &place},
        {"a town as a place", CRef<Place>(CTQID{9, 2}).Get(), static_cast<Place*>(&town)},
        {"a town as a town", CRef<Town>(CTQID{9, 2}).Get(), &town},
        {"a place as a town", CRef<Town>(CTQID{9, 1}).Get(), nullptr},
        {"another class as a place", CRef<Place>(CTQID{9, 3}).Get(), nullptr},
        {"a charter", CRef<Charter>(CTQID{9, 4}).Get(), &charter},
        {"no object", CRef<Place>(CTQID{9, 5}).Get(), nullptr},
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(test.found, test.expected) << test.name;
    }
}

TEST_F(CIdentityTest, TheServerIsFoundForEveryNumberOfKindTwo)
{
    EXPECT_EQ(FindStaticObject({2, 1}), nullptr);
    CTQServer* server = CreateServer();
    EXPECT_EQ(server->GetId(), kServerId);
    const CTQID found[] = {{2, 1}, {2, 5}, {2, -1}, {2, 11}};
    for (const CTQID& id : found) {
        EXPECT_EQ(FindStaticObject(id), server) << id;
    }
    const CTQID none[] = {{3, -1}, {3, 1423}, {5, 1}, kSystemId, kNullId};
    for (const CTQID& id : none) {
        EXPECT_EQ(FindStaticObject(id), nullptr) << id;
    }
    DeleteServer();
    EXPECT_EQ(FindStaticObject({2, 1}), nullptr);
    // Provinces outside the table are found nowhere.
    EXPECT_EQ(FindIdentity({4, -1}), nullptr);
    EXPECT_EQ(FindIdentity({4, 1004}), nullptr);
}

TEST_F(CIdentityTest, IdListsCompareTypeAndNumber)
{
    CList<CTQID> ids;
    ids.AddTail({7, 1});
    ids.AddTail({6, 65536});
    EXPECT_TRUE(ids.Contains({6, 65536}));
    EXPECT_FALSE(ids.Contains({7, 0}));
    CList<CTQTimeID> dated;
    dated.AddTail({CDate(3, 4, 1100), {7, 1}});
    EXPECT_TRUE(dated.Contains({CDate(3, 4, 1100), {7, 1}}));
    EXPECT_FALSE(dated.Contains({CDate(3, 4, 1101), {7, 1}}));
    EXPECT_FALSE(dated.Contains({CDate(3, 4, 1100), {8, 1}}));
}

/// Reads "id = { ... }" statements as the readers of scenarios and saves do.
class ReadIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { BuildKeywordTree(); }
    void TearDown() override { FreeKeywordTree(); }

    /// Opens the text and reads its first statement, which opens the id block.
    void Open(const std::string& text)
    {
        folder_.Write("db/id.txt", text);
        reader_.Open("db\\id.txt", "r");
        ASSERT_EQ(reader_.ReadStatement(), CScriptReader::kStatement);
    }

    /// The left side of the statement that follows the block, or "" when there is none.
    std::string NextKey()
    {
        return reader_.ReadStatement() == CScriptReader::kStatement ? reader_.GetLhs().text : "";
    }

    TempDataFolder folder_;
    CScriptReader reader_;
};

TEST_F(ReadIdentityTest, ReadsTheBlockAndTakesItsBrace)
{
    struct Case {
        const char* text;
        int result;
        CTQID id;
    };
    const Case cases[] = {
        {"id = { type = 7 id = 12 } after = 1\n", 0, {7, 12}},
        {"id = { id = -12 type = 4712 } after = 1\n", 0, {4712, -12}},
        {"id = { } after = 1\n", 0, {1, 1}},
        // The number keeps its 32 bits whichever way round they were written.
        {"id = { type = 4712 id = 4294967295 } after = 1\n", 0, {4712, -1}},
        // A stray word is skipped with the token after it.
        {"id = { type = 9 odd pair id = 3 } after = 1\n", 0, {9, 3}},
        {"id = { type = 9 odd id = 3 } after = 1\n", 0, {9, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(c.text);
        CTQID id{1, 1};
        EXPECT_EQ(ReadIdentity(id, reader_), c.result);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(NextKey(), "after");
        reader_.Close();
    }
}

TEST_F(ReadIdentityTest, ANumberBeyondItsBitsIsAScriptErrorInsteadOfAnotherId)
{
    for (const char* text : {"id = { type = 70000 id = 1 }\n", "id = { type = -1 id = 1 }\n",
                             "id = { type = 6 id = 4294967296 }\n", "id = { type = 6 id = -2147483649 }\n"}) {
        SCOPED_TRACE(text);
        Open(text);
        CTQID id;
        EXPECT_THROW(ReadIdentity(id, reader_), CFatalDataError);
        EXPECT_NE(std::string(GetFatalErrorText()).find("number out of range"), std::string::npos) << text;
        reader_.Close();
    }
}

TEST_F(ReadIdentityTest, AnUnknownKeyIsMinusTwoForTheCaller)
{
    Open("id = { type = 7 name = x id = 3 }");
    CTQID id;
    EXPECT_EQ(ReadIdentity(id, reader_), -2);
    EXPECT_EQ(id, (CTQID{7, 0}));
    reader_.Close();

    // A word swallows even the "}" after it: the id reads on into what follows.
    Open("id = { type = 9 id = 3 word } after = 1\n");
    EXPECT_EQ(ReadIdentity(id, reader_), -2);
    EXPECT_EQ(id, (CTQID{9, 3}));
}

TEST_F(ReadIdentityTest, AnIdTakenWhileAFileIsReadIsADatabaseMismatchAtItsLine)
{
    InitIdRegistries(kNullId, 0);
    CIdentity holder;
    holder.SetIdParts(7, 100);
    CIdentity second;
    struct Case {
        bool reading;
        const char* text;
    };
    const Case cases[] = {
        {true, "ERROR : (Database Mismatch: id (7, 100) is taken) 'id = {' Line = 2 file = db\\id.txt"},
        {false, "Database Mismatch: id (7, 100) is taken"},
    };
    for (const Case& c : cases) {
        Open("\nid = { type = 7 id = 100 }\n");
        if (!c.reading) {
            reader_.Close();
        }
        EXPECT_THROW(second.SetIdParts(7, 100), CFatalDataError);
        EXPECT_STREQ(GetFatalErrorText(), c.text);
        reader_.Close();
    }
    EXPECT_EQ(FindIdentity({7, 100}), &holder);
    ClearIdRegistries();
}

TEST_F(ReadIdentityTest, TheEndOfTheFileInsideTheBlockIsAScriptError)
{
    const char* texts[] = {"id = { type = 7", "id = { type = 7 stray", "id = {"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Open(text);
        CTQID id;
        EXPECT_THROW(ReadIdentity(id, reader_), CFatalDataError);
        EXPECT_NE(std::string(GetFatalErrorText()).find("end of file inside an id"), std::string::npos)
            << GetFatalErrorText();
        reader_.Close();
    }
}

} // namespace
