/** @file CScriptedEventManager.h The scripted events of a game: their files, the daily pass that fires them and the relay of the choices. */
#pragma once

#include "core/TQEventScope.h"
#include "data/CTQID.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CNewGameEvent;
class CTQEvent;

/// Holds every scripted event that the game's event files define, in four lists by
/// kind. Once a day the authoritative machine tests them in a random pass and posts a
/// trigger (477) for each that fires; the host then turns each choice (478) that
/// answers a trigger into the execution (479). One exists per game, reached through
/// GetScriptedEventManager, with the receiver id {2, 11}; while it lives the router
/// offers it the system's events and those addressed to that id, and the characters'
/// affairs fire its events through it.
class CScriptedEventManager {
public:
    /// The lists in their order: character, province, province-pair and
    /// character-pair events.
    static constexpr std::size_t kListCount = 4;

    CScriptedEventManager();
    /// Deletes every event; takes the manager out of the router.
    ~CScriptedEventManager();
    CScriptedEventManager(const CScriptedEventManager&) = delete;
    CScriptedEventManager& operator=(const CScriptedEventManager&) = delete;

    /// Reads an event file (a path of the data folder) and appends its events to their
    /// lists in file order. Every error in it is fatal.
    void LoadEventFile(const char* path);

    /// 22: the daily pass, 0. 478: on the authoritative machine the execution of a
    /// choice that answers a trigger; 3 on every machine. Anything else: 0.
    int HandleEvent(CTQEvent* event);

    /// The daily random pass; only the authoritative machine runs it.
    void DailyPass();

    /// The event with the id number, searched through the lists in their order; the
    /// last one found when several match; null when none does.
    CNewGameEvent* FindEvent(std::int32_t id) const;

    /// Queues the trigger (477) of the event for the scope, here and for every machine.
    void PostTriggerEvent(const CNewGameEvent& event, const TQEventScope& scope);

    /// Notes, on the host, that the trigger of the event for the scope asked the
    /// country to choose, so that one choice of the machine playing that country is
    /// carried out for it. It replaces an unanswered trigger of the event for the same
    /// objects, and those whose scope has no country any more are dropped.
    void ExpectChoice(CTQID event, const TQEventScope& scope, std::int32_t country);

    /// The events of list 0..3 in file order.
    const std::vector<std::unique_ptr<CNewGameEvent>>& GetEvents(std::size_t list) const { return lists_[list]; }

private:
    /// A trigger that waits for its country's choice.
    struct ExpectedChoice {
        CTQID event;
        TQEventScope scope;
        std::int32_t country = 0;
    };

    using EventList = std::vector<std::unique_ptr<CNewGameEvent>>;

    void RelayChoice(const CTQEvent& event);
    void PassCharacters(const CNewGameEvent& event);
    void PassProvinces(const CNewGameEvent& event);
    void PassProvincePairs(const CNewGameEvent& event);
    /// Whether the event fires for the scope at the stride n; posts its trigger when it does.
    bool Fire(const CNewGameEvent& event, const TQEventScope& scope, std::int32_t n);

    std::array<EventList, kListCount> lists_;
    std::vector<ExpectedChoice> expected_;
};

CScriptedEventManager* CreateScriptedEventManager();
/// Destroys the manager when one exists.
void DestroyScriptedEventManager();
/// The game's manager; null outside a game.
CScriptedEventManager* GetScriptedEventManager();
