/** @file CCharacterTest.cpp Tests of what a character answers about leading troops. */
#include "realm/CCharacter.h"

#include "core/ClockDate.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "military/CDivision.h"

#include <gtest/gtest.h>

namespace {

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override { SetClockDate(&today_); }
    void TearDown() override { SetClockDate(nullptr); }

    CDate today_{10, 5, 1100};
};

TEST_F(CharacterTest, OnlyAGrownLivingManWithoutSicknessOrWoundLeads)
{
    CCharacter man;
    man.SetBirthDate(CDate(10, 5, 1084)); // 16 today
    EXPECT_TRUE(man.CanLead());
    for (const int trait : {69, 29, 30, 31}) {
        man.SetTrait(trait, true);
        EXPECT_FALSE(man.CanLead()) << trait;
        man.SetTrait(trait, false);
    }
    man.SetTrait(28, true);
    man.SetTrait(71, true);
    EXPECT_TRUE(man.CanLead());
    man.SetTrait(72, true); // no such trait
    EXPECT_FALSE(man.HasTrait(72));
    EXPECT_FALSE(man.HasTrait(-1));

    CCharacter boy;
    boy.SetBirthDate(CDate(11, 5, 1084)); // 16 tomorrow
    EXPECT_FALSE(boy.CanLead());
    CCharacter woman;
    woman.SetBirthDate(CDate(1, 1, 1070));
    woman.SetGender(CCharacter::kFemale);
    EXPECT_FALSE(woman.CanLead());
    man.SetDeathDate(today_);
    EXPECT_FALSE(man.CanLead());

    CDivision division;
    EXPECT_FALSE(woman.IsCommanding());
    woman.SetCommandedUnit(&division);
    EXPECT_TRUE(woman.IsCommanding());
}

TEST_F(CharacterTest, TheDefaultCharacterIsTheOneRegisteredUnderItsId)
{
    InitIdRegistries(CTQID{}, 0);
    EXPECT_EQ(CCharacter::GetDefaultCharacter(), nullptr);
    {
        CCharacter soldier;
        soldier.SetIdParts(kDefaultCharacterId.type, kDefaultCharacterId.number);
        EXPECT_EQ(CCharacter::GetDefaultCharacter(), &soldier);
    }
    EXPECT_EQ(CCharacter::GetDefaultCharacter(), nullptr);
    ClearIdRegistries();
}

} // namespace
