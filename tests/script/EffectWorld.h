/** @file EffectWorld.h The small scripted game with what the effect tests need: effects read from text, their texts, and a record of what they post. */
#pragma once

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "game/ChannelTable.h"
#include "script/CCompositeEventEffect.h"
#include "script/ScriptWorld.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One game event an effect posted: queued, handed at once to a host channel, or
/// processed here and sent to every machine.
struct Posted {
    std::uint32_t type;
    CTQID receiver;
    std::shared_ptr<const CTQEvent> event; ///< the event, or a copy rebuilt as a receiving machine would

    /// The record read as the event class E.
    template <class E>
    E As() const
    {
        return E(*event);
    }
};

/// The typed copy of an event as another machine rebuilds it from the network form.
inline Posted Rebuilt(const CTQEvent& event)
{
    CTQNetEvent raw;
    raw.SetFromEvent(event);
    std::shared_ptr<const CTQEvent> copy(CreateEventFromNet(&raw));
    return {event.GetType(), event.GetReceiver(), copy};
}

/// The events posted, in the order of posting within each of the two ways.
struct PostedEvents {
    std::vector<Posted> atOnce; ///< handed to the host channels {2, 6} and {2, 9} while the effect ran
    std::vector<Posted> queued; ///< waiting in the scheduler
    std::vector<Posted> sent;   ///< processed here and sent to every machine

    /// The types of the queued events, in order.
    std::vector<std::uint32_t> QueuedTypes() const
    {
        std::vector<std::uint32_t> types;
        for (const Posted& posted : queued) {
            types.push_back(posted.type);
        }
        return types;
    }
    bool Empty() const { return atOnce.empty() && queued.empty() && sent.empty(); }
};

inline std::vector<Posted>* g_hostChannelRecord = nullptr;
inline std::vector<Posted>* g_sentRecord = nullptr;

/// The host channels' stand-in while an effect runs: it notes the request and carries
/// out nothing, so that the tests see the effect's requests and not the host's work.
inline int RecordHostRequest(CTQEvent* event)
{
    g_hostChannelRecord->push_back(Rebuilt(*event));
    return 3;
}

/// The session's sender while an effect runs: the machine hosts a session, and what it
/// sends to every machine is noted as the receiving machines rebuild it.
inline bool RecordSent(CTQNetEvent& event)
{
    std::shared_ptr<const CTQEvent> rebuilt(CreateEventFromNet(&event));
    g_sentRecord->push_back({rebuilt->GetType(), rebuilt->GetReceiver(), rebuilt});
    return true;
}

/// ScriptWorld with effects read from text, a text database of the test's own and the
/// record of what the effects post. Nothing is queued when a test begins.
class EffectWorld : public ScriptWorld {
protected:
    void TearDown() override
    {
        DeleteTextDatabase();
        ScriptWorld::TearDown();
    }

    /// An effect list of the scope kind holding the effect of the block's statements
    /// ("type = ..." first), as an event file's action holds it.
    std::unique_ptr<CCompositeEventEffect> Effect(const std::string& statements,
                                                  std::int32_t kind = TQEventScope::kCharacter)
    {
        auto list = std::make_unique<CCompositeEventEffect>(kind);
        CScriptReader reader;
        folder_.Write("db/effect.txt", "effect = { " + statements + " } } ");
        reader.Open("db\\effect.txt", "r");
        list->Read(reader);
        return list;
    }

    /// The fatal error of reading the effect block.
    std::string FailureOf(const std::string& statements, std::int32_t kind = TQEventScope::kCharacter)
    {
        EXPECT_THROW(Effect(statements, kind), CFatalDataError) << statements;
        return GetFatalErrorText();
    }

    /// The text database holds these texts (key, text).
    void Texts(const std::vector<std::pair<std::string, std::string>>& texts)
    {
        std::string table;
        for (const auto& [key, text] : texts) {
            table += key + ";" + text + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/text.csv", table);
        DeleteTextDatabase();
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    /// What the effect describes after a Prepare with the scope.
    static std::string Described(CEventEffect& effect, const TQEventScope& scope)
    {
        GameSrand(scope.GetSeed());
        effect.Prepare(scope);
        GameSrand(scope.GetSeed());
        CEffectDescription text;
        effect.Describe(text, scope);
        return text.GetText();
    }

    /// What the effect posts when it executes after a Prepare with the scope, as the
    /// scripted event runs it: the generator seeded before each, on the host of a session.
    static PostedEvents Executed(CEventEffect& effect, const TQEventScope& scope)
    {
        GetScheduler()->Clear();
        PostedEvents posted;
        g_hostChannelRecord = &posted.atOnce;
        g_sentRecord = &posted.sent;
        SetChannelHandler(HostChannel::RealmRequests, &RecordHostRequest);
        SetChannelHandler(HostChannel::RequestQueue, &RecordHostRequest);
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return true; });
        CTQNetEvent::SetSessionSender(&RecordSent);
        GameSrand(scope.GetSeed());
        effect.Prepare(scope);
        GameSrand(scope.GetSeed());
        effect.Execute(scope);
        GetScheduler()->SendOutgoing();
        CTQNetEvent::SetSessionSender(nullptr);
        SetSessionHostQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetChannelHandler(HostChannel::RequestQueue, nullptr);
        SetChannelHandler(HostChannel::RealmRequests, nullptr);
        g_hostChannelRecord = nullptr;
        g_sentRecord = nullptr;
        while (CTQEvent* event = GetScheduler()->Pop()) {
            posted.queued.push_back({event->GetType(), event->GetReceiver(), std::shared_ptr<const CTQEvent>(event)});
        }
        return posted;
    }
};
