/** @file CQLIdentityTest.cpp The lobby's identities and the registry that finds them by key. */
#include "network/lobby/CQLIdentity.h"

#include <gtest/gtest.h>

namespace {

// Checks that an identity enters a registry when it gets a key of type and number, and leaves it
// when re-keyed, unregistered or destroyed. The registry is shared by the whole process, so the
// fixture sets up a new one counting from {0, 0} for each of its tests and destroys it afterwards.
// Fresh keys come from one counter, so the numbers expected depend on the calls made earlier in
// the same test.
class CQLIdentityTest : public testing::Test {
protected:
    void SetUp() override { initIdentityRegistry({0, 0}); }
    void TearDown() override { destroyIdentityRegistry(); }
};

void ExpectKey(IdentityKey expected, IdentityKey actual)
{
    EXPECT_EQ(expected.type, actual.type);
    EXPECT_EQ(expected.number, actual.number);
}

TEST_F(CQLIdentityTest, NewKeysCountFromTheBase)
{
    ExpectKey({0, 1}, newIdentityKey());
    ExpectKey({0, 2}, newIdentityKey());
    initIdentityRegistry({7, 100});
    ExpectKey({7, 101}, newIdentityKey());
}

TEST_F(CQLIdentityTest, AKeyOfTheBaseTypeMovesTheCounterPastItOthersDoNot)
{
    CQLIdentity session;
    CQLIdentity client;
    session.SetIdParts(0, 50);
    ExpectKey({0, 51}, newIdentityKey());
    // Type 3333 is not the base type 0, so the counter goes on from 51 to 52 instead of jumping to
    // 667.
    client.SetIdParts(3333, 666);
    ExpectKey({0, 52}, newIdentityKey());
    // A lower number of the base type leaves the counter where it is.
    CQLIdentity low;
    low.SetIdParts(0, 3);
    ExpectKey({0, 53}, newIdentityKey());
    CQLIdentity assigned;
    EXPECT_EQ(1, assigned.AssignNewId());
    ExpectKey({0, 54}, assigned.GetId());
    EXPECT_EQ(&assigned, findIdentity({0, 54}));
}

TEST_F(CQLIdentityTest, ReKeyingTakesTheOldKeyOut)
{
    CQLIdentity identity;
    identity.SetIdParts(3334, 7);
    EXPECT_EQ(&identity, findIdentity({3334, 7}));
    identity.SetIdParts(3334, 8);
    EXPECT_EQ(nullptr, findIdentity({3334, 7}));
    EXPECT_EQ(&identity, findIdentity({3334, 8}));
}

TEST_F(CQLIdentityTest, AReKeyedIdentityLeavesNoEntryBehindWhenDestroyed)
{
    {
        CQLIdentity identity;
        identity.SetIdParts(3334, 7);
        identity.SetIdParts(3334, 8);
    }
    // A stale entry of the old key would point at the destroyed identity.
    EXPECT_EQ(nullptr, findIdentity({3334, 7}));
    EXPECT_EQ(nullptr, findIdentity({3334, 8}));
}

TEST_F(CQLIdentityTest, KeysSharingABucketAreToldApart)
{
    // (number + type * 65536) mod 8191 is 8 for both.
    CQLIdentity first;
    CQLIdentity second;
    first.SetIdParts(1, 0);
    second.SetIdParts(0, 65536);
    EXPECT_EQ(&first, findIdentity({1, 0}));
    EXPECT_EQ(&second, findIdentity({0, 65536}));
    // Taking one entry out of the shared bucket must leave the other within reach.
    EXPECT_EQ(1, second.Unregister());
    EXPECT_EQ(&first, findIdentity({1, 0}));
    EXPECT_EQ(nullptr, findIdentity({0, 65536}));
}

TEST_F(CQLIdentityTest, TheLastRegisteredOfOneKeyIsFoundAndEachLeavesOnItsOwn)
{
    CQLIdentity older;
    CQLIdentity newer;
    older.SetIdParts(3333, 666);
    newer.SetIdParts(3333, 666);
    EXPECT_EQ(&newer, findIdentity({3333, 666}));
    // Both entries have the same key, so removal has to go by the identity itself; going by key
    // alone could take out the older one.
    EXPECT_EQ(1, newer.Unregister());
    EXPECT_EQ(&older, findIdentity({3333, 666}));
}

TEST_F(CQLIdentityTest, DestroyingAnIdentityTakesItsEntryOutAndANullOneHasNone)
{
    {
        CQLIdentity identity;
        identity.SetIdParts(3334, 9);
        EXPECT_TRUE(identity.IsCreated());
    }
    EXPECT_EQ(nullptr, findIdentity({3334, 9}));
    CQLIdentity never;
    EXPECT_FALSE(never.IsCreated());
    EXPECT_EQ(0, never.Unregister());
}

TEST_F(CQLIdentityTest, ANewRegistryForgetsTheIdentitiesOfTheOldOne)
{
    CQLIdentity identity;
    identity.SetIdParts(3333, 666);
    initIdentityRegistry({0, 0});
    EXPECT_EQ(nullptr, findIdentity({3333, 666}));
    // The object outlived the registry it was entered in, so there is no entry to remove and it no
    // longer counts as created.
    EXPECT_EQ(0, identity.Unregister());
    EXPECT_FALSE(identity.IsCreated());
}

TEST(CQLIdentityWithoutRegistryTest, KeyingRegistersNothing)
{
    // This test has no fixture, so it makes sure itself that no registry exists. Keying still
    // succeeds, but lookups find nothing.
    destroyIdentityRegistry();
    CQLIdentity identity;
    EXPECT_EQ(1, identity.SetIdParts(3333, 666));
    EXPECT_TRUE(identity.IsCreated());
    EXPECT_EQ(nullptr, findIdentity({3333, 666}));
    EXPECT_EQ(0, identity.Unregister());
}

} // namespace
