/** @file EffectPostsWorld.h The effect tests' small game with a record of every way an effect posts: queued, handed to a host channel at once, or sent to every machine. */
#pragma once

#include "core/GameState.h"
#include "data/FatalError.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "game/ChannelTable.h"
#include "script/EffectWorld.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

/// One game event an effect posted.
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

/// The events posted, in the order of posting within each of the three ways.
struct PostedEvents {
    std::vector<Posted> atOnce; ///< handed to the host channels {2, 6} and {2, 9} while the effect ran
    std::vector<Posted> queued; ///< waiting in the scheduler
    std::vector<Posted> sent;   ///< processed here and sent to every machine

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

/// EffectWorld where an effect runs on the host of a session, and every event it posts
/// is noted.
class EffectPostsWorld : public EffectWorld {
protected:
    /// What the effect posts when it executes after a Prepare with the scope, as the
    /// scripted event runs it.
    PostedEvents Executed(CEventEffect& effect, const TQEventScope& scope)
    {
        PostedEvents posted;
        g_hostChannelRecord = &posted.atOnce;
        g_sentRecord = &posted.sent;
        SetChannelHandler(HostChannel::RealmRequests, &RecordHostRequest);
        SetChannelHandler(HostChannel::RequestQueue, &RecordHostRequest);
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return true; });
        CTQNetEvent::SetSessionSender(&RecordSent);
        for (std::unique_ptr<CTQEvent>& event : Run(effect, scope)) {
            const CTQEvent& queued = *event;
            posted.queued.push_back({queued.GetType(), queued.GetReceiver(), std::move(event)});
        }
        GetScheduler()->SendOutgoing();
        CTQNetEvent::SetSessionSender(nullptr);
        SetSessionHostQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetChannelHandler(HostChannel::RequestQueue, nullptr);
        SetChannelHandler(HostChannel::RealmRequests, nullptr);
        g_hostChannelRecord = nullptr;
        g_sentRecord = nullptr;
        return posted;
    }

    /// A keyword and the class of effect it must make.
    struct KeywordClass {
        const char* keyword;
        std::type_index type;
    };
    /// Each keyword makes its class in a list of the scope kind.
    void ExpectKeywordsMake(std::int32_t kind, std::initializer_list<KeywordClass> cases)
    {
        for (const KeywordClass& c : cases) {
            const std::unique_ptr<CEventEffect> effect = Effect(std::string("type = ") + c.keyword, kind);
            const CEventEffect& made = *effect;
            EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.keyword;
        }
    }

    /// The fatal error of reading the block in a list of the scope kind.
    std::string FailureIn(std::int32_t kind, const std::string& block)
    {
        EXPECT_THROW(Effect(block, kind), CFatalDataError) << block;
        return GetFatalErrorText();
    }
};
