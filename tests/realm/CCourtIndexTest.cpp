/** @file CCourtIndexTest.cpp The character server's courts: each court in list order however its people came and went. */
#include "realm/CCourtIndex.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

/// A server of six characters, listed as people_[0..5]; countries stand at slots 3 and 4
/// only.
class CourtIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCountryAt(3, &three_);
        SetCountryAt(4, &four_);
        for (int i = 0; i < 6; ++i) {
            people_.push_back(new CCharacter);
            server_->AddCharacter(people_.back());
        }
    }
    void TearDown() override
    {
        server_.reset();
        ClearCountryTable();
    }

    CTQCountry three_{3};
    CTQCountry four_{4};
    std::unique_ptr<CCharacterServer> server_ = std::make_unique<CCharacterServer>();
    std::vector<CCharacter*> people_;
};

TEST_F(CourtIndexTest, EachCourtAnswersInListOrderAfterMovesThatRefillItsGaps)
{
    // Each move out of a court fills the gap with its last entry: a place left stale
    // would take the wrong man out at his next move.
    for (const int i : {0, 1, 2, 3, 4, 5}) {
        people_[static_cast<std::size_t>(i)]->SetRealmIndex(3);
    }
    people_[1]->SetRealmIndex(4);
    people_[5]->SetCountry(&four_);
    people_[2]->SetRealmIndex(4);
    people_[0]->SetRealmIndex(4);
    people_[2]->SetRealmIndex(3); // back again: still in his list place
    const CCourtIndex& courts = server_->GetCourts();
    EXPECT_EQ(courts.At(3), (std::vector<CCharacter*>{people_[2], people_[3], people_[4]}));
    EXPECT_EQ(courts.At(4), (std::vector<CCharacter*>{people_[0], people_[1], people_[5]}));
    EXPECT_EQ(courts.At(0), (std::vector<CCharacter*>{}));
    EXPECT_EQ(courts.At(-1), (std::vector<CCharacter*>{}));
    EXPECT_EQ(courts.At(kCountrySlotCount), (std::vector<CCharacter*>{}));
}

TEST_F(CourtIndexTest, TheCourtlessAreThoseOfEmptySlotsAndSlotsOutsideTheTableInListOrder)
{
    people_[0]->SetRealmIndex(3);
    people_[1]->SetRealmIndex(kCountrySlotCount + 7);
    people_[2]->SetRealmIndex(4);
    people_[3]->SetRealmIndex(-2);
    people_[4]->SetRealmIndex(9);
    // people_[5] stays at slot 0, which holds no country.
    EXPECT_EQ(server_->GetCourts().At(0), (std::vector<CCharacter*>{people_[5]}));
    EXPECT_EQ(server_->GetCourts().WithoutCountry(),
              (std::vector<CCharacter*>{people_[1], people_[3], people_[4], people_[5]}));

    SetCountryAt(4, nullptr); // a country gone leaves its court without one
    EXPECT_EQ(server_->GetCourts().WithoutCountry(),
              (std::vector<CCharacter*>{people_[1], people_[2], people_[3], people_[4], people_[5]}));
    SetCountryAt(4, &four_);
}

TEST_F(CourtIndexTest, ACharacterDeletedLeavesHisCourtAndOneListedLaterComesLast)
{
    for (CCharacter* person : people_) {
        person->SetRealmIndex(3);
    }
    server_->GetCharacters().Remove(people_[1]);
    delete people_[1];
    server_->GetCharacters().Remove(people_[4]);
    delete people_[4];
    auto* late = new CCharacter;
    late->SetRealmIndex(3); // before he is listed: entered where he stands
    server_->AddCharacter(late);
    people_[0]->SetRealmIndex(4);
    EXPECT_EQ(server_->GetCourts().At(3), (std::vector<CCharacter*>{people_[2], people_[3], people_[5], late}));
    EXPECT_EQ(server_->GetCourts().At(4), (std::vector<CCharacter*>{people_[0]}));
}

} // namespace
