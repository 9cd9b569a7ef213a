/** @file RequestWorld.h A fixture for the tests of requests: countries with titled rulers, the scheduler, recorded messages and the host's channels. */
#pragma once

#include "core/ControllerTable.h"
#include "core/FormatDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CRequest.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/DiplomacyEvents.h"
#include "events/EventFactory.h"
#include "events/EventTypes.h"
#include "realm/CAttributeTuple.h"
#include "realm/CharacterMessages.h"
#include "support/ListValues.h"
#include "support/QueuedAnswers.h"
#include "support/QueuedEvents.h"
#include "support/RelationWorld.h"
#include "support/TestTexts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// A message as the message handler was asked to post it.
struct PostedMessage {
    std::int32_t type;
    std::int32_t country;
    std::vector<std::string> texts; ///< the texts given, up to the first left out
    friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PostedMessage& message)
    {
        out << message.type << " for " << message.country << ":";
        for (const std::string& text : message.texts) {
            out << " [" << text << "]";
        }
        return out;
    }
};

inline std::vector<PostedMessage>& PostedMessages()
{
    static std::vector<PostedMessage> messages;
    return messages;
}

/// What the request server {2, 9} and the character server {2, 10} were handed at once.
inline std::vector<std::pair<std::uint32_t, CTQID>>& ServerEvents()
{
    static std::vector<std::pair<std::uint32_t, CTQID>> events;
    return events;
}

/// Every host channel: it records the type of what it is handed.
class RecordingServer : public CTQStaticObject {
public:
    int HandleEvent(CTQEvent* event) override
    {
        ServerEvents().emplace_back(event->GetType(), event->GetReceiver());
        return 0;
    }
};

/// Countries made on demand in their slots, each ruled by a titled character; the
/// scheduler, whose queue holds what requests and answers post; the message handler's
/// messages recorded; the host channels recorded. A single-player game (the host) unless
/// a test makes this machine a client. Today is 10 June 1100.
class RequestWorld : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        CreateScheduler();
        SetCharacterMessagePoster([](std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts) {
            PostedMessage message{type, country, {}};
            for (const char* text : texts) {
                if (text == nullptr) {
                    break;
                }
                message.texts.emplace_back(text);
            }
            PostedMessages().push_back(std::move(message));
        });
        static RecordingServer server;
        SetServerLookup([]() -> CTQStaticObject* { return &server; });
        PostedMessages().clear();
        ServerEvents().clear();
    }
    void TearDown() override
    {
        PostedMessages().clear();
        ServerEvents().clear();
        SetServerLookup(nullptr);
        SetCharacterMessagePoster(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        DeleteScheduler();
        DeleteTextDatabase();
        ResetCountryControl();
        placed_.clear();
        RelationWorld::TearDown();
    }

    /// This machine becomes a client of a connected session.
    static void BeClient()
    {
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }

    /// A country of class C in the slot, ruled by a character with a title of his own
    /// unless asked otherwise.
    template <class C = CTQCountry>
    C& Place(std::int32_t slot, bool titled = true)
    {
        std::unique_ptr<C> country;
        if constexpr (std::is_constructible_v<C, std::int32_t>) {
            country = std::make_unique<C>(slot);
        } else {
            country = std::make_unique<C>();
        }
        country->SetId(CTQID{CTQCountry::kIdKind, slot});
        C& placed = *country;
        placed_.push_back(std::move(country));
        SetCountryAt(slot, &placed);
        CCharacter* ruler = Person(&placed);
        ruler->SetName(("Ruler" + std::to_string(slot)).c_str());
        placed.SetRuler(ruler);
        if (titled) {
            GiveTitle(*ruler);
        }
        return placed;
    }

    /// The ruler's diplomacy, on which the answer delay turns.
    static void SetDiplomacy(CCharacter& ruler, float diplomacy)
    {
        ruler.SetBaseAttributes(CAttributeTuple(0.0F, diplomacy, 0.0F, 0.0F, 0.0F, 0.0F));
    }

    /// The date as the player reads it.
    static std::string DateText(const CDate& date)
    {
        char text[kFormattedDateSize];
        FormatDate(text, sizeof(text), date);
        return text;
    }

    /// The answers waiting in the scheduler, as (request id, answer).
    static std::vector<std::pair<CTQID, std::int32_t>> Answers() { return QueuedAnswers(); }

    /// The host's broadcast of the request, rebuilt as a machine receives it; the
    /// scheduler is left empty.
    static std::unique_ptr<CTQEvent> Broadcast(const CRequest& request)
    {
        request.BroadcastRequestEvent();
        std::unique_ptr<CTQEvent> event;
        GetScheduler()->ForEach([&event](CTQEvent* queued) { event.reset(CreateEventFromNet(queued)); });
        GetScheduler()->Clear();
        return event;
    }

    std::vector<std::unique_ptr<CTQCountry>> placed_;
};
