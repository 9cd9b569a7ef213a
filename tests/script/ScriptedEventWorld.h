/** @file ScriptedEventWorld.h A fixture for the scripted events' tests: a small game on the demo world's provinces with an event file of the test's own. */
#pragma once

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "events/CScheduler.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "realm/CCharacter.h"
#include "script/CScriptedEventManager.h"
#include "script/PollEventsDaily.h"
#include "support/GameWorld.h"

#include <string>
#include <vector>

/// The country 1263 ruled by character 1 holds the land provinces 1, 2 and 3; its
/// courtiers are the characters 2 and 3. Today is the first day of 1066 and the game
/// has started.
class ScriptedEventWorld : public GameWorld {
protected:
    void TearDown() override
    {
        SetPollEventsDaily(0);
        GameWorld::TearDown();
    }

    /// Starts the game with the event file's text and processes the start of play.
    void StartWithEvents(const std::string& events)
    {
        folder_.Write("db/events/test.txt", events + " ");
        const std::string king = GetTagFromId(kKingdom);
        Start("event = \"db\\events\\test.txt\" " + Character(1, king) + Character(2, king) + Character(3, king) +
              Held(kKingdom, 1) + Held(1, 1) + Held(2, 1) + Held(3, 1) + Country(king, 1));
        GetScheduler()->ExecuteDue();
        GetScheduler()->Clear();
    }

    static CScriptedEventManager& Manager() { return *GetScriptedEventManager(); }

    static CCharacter* CharacterOf(int number)
    {
        return dynamic_cast<CCharacter*>(FindIdentity(CTQID{6, number}));
    }

    /// A queued trigger: the event's id number and its scope.
    struct Trigger {
        std::int32_t event;
        TQEventScope scope;
        friend bool operator==(const Trigger&, const Trigger&) = default;
    };

    /// The events queued, in order; the queue is emptied.
    static std::vector<CTQEvent*> TakeQueued(std::vector<std::unique_ptr<CTQEvent>>& keep)
    {
        std::vector<CTQEvent*> queued;
        while (CTQEvent* event = GetScheduler()->Pop()) {
            keep.emplace_back(event);
            queued.push_back(event);
        }
        return queued;
    }

    /// The triggers queued, in order; the queue is emptied.
    static std::vector<Trigger> TakeTriggers()
    {
        std::vector<std::unique_ptr<CTQEvent>> keep;
        std::vector<Trigger> triggers;
        for (CTQEvent* event : TakeQueued(keep)) {
            if (event->GetType() == CTQEVT_TRIGGER_EVENT) {
                triggers.push_back({event->GetReceiver().number,
                                    CTQTriggerEventEvent(*event).Get(CTQTriggerEventEventData::scope)});
            }
        }
        return triggers;
    }

    static constexpr std::int32_t kKingdom = 1263;
};
