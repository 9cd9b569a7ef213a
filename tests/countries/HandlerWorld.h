/** @file HandlerWorld.h A realm world for the tests of the country's war, title and tag-change handlers: rulers with ids and titles, the relation and war lists, the scheduler, recorded messages and countries that note what they are asked. */
#pragma once

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "countries/CRelations.h"
#include "support/RelationWorld.h"
#include "countries/CountryMessages.h"
#include "countries/GlobalWarList.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/TitleEvents.h"
#include "military/CWar.h"
#include "support/QueuedEvents.h"
#include "support/TestWars.h"

#include "RealmWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One message as the message handler would receive it.
struct RecordedMessage {
    std::int32_t type;
    std::int32_t country;
    std::array<std::string, 6> texts; ///< empty for the texts the message does not take
    std::int32_t province;
};

inline std::vector<RecordedMessage>& RecordedMessages()
{
    static std::vector<RecordedMessage> messages;
    return messages;
}

inline void RecordCountryMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts,
                                 std::int32_t province)
{
    RecordedMessage message{type, country, {}, province};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        message.texts[i] = texts[i] != nullptr ? texts[i] : "";
    }
    RecordedMessages().push_back(message);
}

/// A country that notes the calls to its vassals' and allies' wars, and that the
/// computer may play.
class CallRecordingCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    bool IsAI() const override { return ai; }
    void OnWarOnVassal(CTQCountry& vassal, CTQCountry& enemy) override
    {
        vassalCalls.emplace_back(vassal.GetId().number, enemy.GetId().number);
    }
    void OnWarOnAlly(CTQCountry& ally, CTQCountry& enemy) override
    {
        allyCalls.emplace_back(ally.GetId().number, enemy.GetId().number);
    }

    bool ai = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> vassalCalls;
    std::vector<std::pair<std::int32_t, std::int32_t>> allyCalls;
};

/// The realm world's countries 1..4 and recording countries 5..7, each ruler with the
/// id (10, slot), without titles until a test gives them; the relation list, the game's war list, the
/// scheduler and the message poster. A single-player machine unless BecomeClient.
class HandlerWorld : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        CreateScheduler();
        CreateRelations();
        SetGlobalWarList(&wars_);
        RecordedMessages().clear();
        SetCountryMessagePoster(&RecordCountryMessage);
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            Ruler(slot).SetId(CTQID{10, slot});
        }
        for (std::int32_t slot = 5; slot <= 7; ++slot) {
            SeatRuler(Recording(slot), Ruler(slot), CTQID{10, slot});
        }
    }
    void TearDown() override
    {
        SetCountryMessagePoster(nullptr);
        SetGlobalWarList(nullptr);
        DeleteWars(wars_);
        DestroyRelations();
        DeleteScheduler();
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        ResetCountryControl();
        RealmWorld::TearDown();
    }

    /// The ruler of a slot 1..7.
    CCharacter& Ruler(std::int32_t slot)
    {
        return slot <= 4 ? RealmWorld::Ruler(slot) : extraRulers_[static_cast<std::size_t>(slot - 5)];
    }
    CTQCountry& Country(std::int32_t slot)
    {
        return slot <= 4 ? RealmWorld::Country(slot) : Recording(slot);
    }
    CallRecordingCountry& Recording(std::int32_t slot) { return recording_[static_cast<std::size_t>(slot - 5)]; }

    /// A new character under the id (10, 100 + n) at the country's court.
    CCharacter& Person(CTQCountry& court)
    {
        people_.push_back(std::make_unique<CCharacter>());
        CCharacter& person = *people_.back();
        person.SetId(CTQID{10, 100 + static_cast<std::int32_t>(people_.size())});
        person.SetCountry(&court);
        return person;
    }

    /// A client of a session: the authoritative machine is another one.
    static void BecomeClient()
    {
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }

    /// The claims posted so far, as (claimant's id number, title index).
    static std::vector<std::pair<std::int32_t, std::int32_t>> PostedClaims()
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> claims;
        for (CTQEvent* event : QueuedOfType(CTQEVT_CREATECLAIM)) {
            const CTQCreateClaimEvent claim(*event);
            claims.emplace_back(claim.Get(CTQCreateClaimEventData::character).number,
                                claim.Get(CTQCreateClaimEventData::title));
        }
        return claims;
    }

    /// The claims the character would be given on every title he holds.
    static std::vector<std::pair<std::int32_t, std::int32_t>> ClaimsOnTitlesOf(const CCharacter& claimant,
                                                                               CCharacter& holder)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> claims;
        for (const CTitle* title : holder.GetTitles()) {
            claims.emplace_back(claimant.GetId().number, static_cast<std::int32_t>(title->GetIndex()));
        }
        return claims;
    }

    CList<CWar*> wars_;
    std::array<CallRecordingCountry, 3> recording_{CallRecordingCountry{5}, CallRecordingCountry{6},
                                                   CallRecordingCountry{7}};
    std::array<CCharacter, 3> extraRulers_;
    std::vector<std::unique_ptr<CCharacter>> people_;
};
