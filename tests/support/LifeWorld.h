/** @file LifeWorld.h A fixture for the tests of a character's life: countries, rulers, courtiers, the character server, the scheduler. */
#pragma once

#include "core/CountrySlots.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "realm/CCharacterServer.h"
#include "support/RelationWorld.h"

#include <cstdint>
#include <string>
#include <vector>

/// The relation world with the character server (which owns the characters born or
/// made in the test) and the scheduler that keeps the requests posted.
class LifeWorld : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        CreateScheduler();
        server_ = std::make_unique<CCharacterServer>();
    }
    void TearDown() override
    {
        server_.reset();
        DeleteScheduler();
        RelationWorld::TearDown();
    }

    /// The "NONE" country, made on first use.
    CTQCountry* None()
    {
        CTQCountry* none = GetCountryAt(kNoneSlot);
        return none != nullptr ? none : Country(kNoneSlot);
    }

    /// Born so many whole years and days before today.
    void SetAge(CCharacter& character, int years, int days = 100)
    {
        CDate birth = CDate::CDateDifference(today_, CDate(0, 0, years));
        birth.AddDays(-days);
        character.SetBirthDate(birth);
    }

    /// Today becomes the first day from today on whose day ordinal plus the id number
    /// is a multiple of n: the day of the character's check that runs every n days.
    void GoToCheckDay(const CCharacter& character, std::int32_t n)
    {
        while ((today_.GetOrdinal() + character.GetId().number) % n != 0) {
            today_.AddDays(1);
        }
    }

    /// The events waiting in the scheduler, in order.
    static std::vector<CTQEvent*> Queued()
    {
        std::vector<CTQEvent*> queued;
        GetScheduler()->ForEach([&queued](CTQEvent* event) { queued.push_back(event); });
        return queued;
    }

    std::unique_ptr<CCharacterServer> server_;
};
