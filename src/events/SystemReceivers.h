/** @file SystemReceivers.h The table of receivers of events addressed to the system, where each subsystem plugs in. */
#pragma once

#include <functional>

class CTQEvent;

/// An event handler plugged into the router. It answers as every handler does: 0 when
/// it did not take the event, non-zero when it did (3 is the value used).
using EventHook = std::function<int(CTQEvent*)>;
/// A yes-or-no question the router asks about the state of a subsystem.
using StateQuery = std::function<bool()>;
/// Something the router asks a subsystem to do.
using StateAction = std::function<void()>;

/// The one table through which the event router reaches the subsystems that take
/// events addressed to the system. The router offers an event only to the hooks that
/// are installed; an empty hook means the subsystem does not exist (no options page is
/// open, no game has a local player, no session wrapper was made ...), and an empty
/// query answers no.
///
/// How a subsystem plugs in: when its object is created (or, for the options page,
/// opened) it installs its hooks, and it empties them again when the object goes, e.g.
///     GetSystemReceivers().crusade = [crusade](CTQEvent* event) { return crusade->HandleEvent(event); };
///     ...
///     GetSystemReceivers().crusade = nullptr;
/// The router holds a copy of a hook while it runs it, so a handler may close its own
/// subsystem (and empty its hook) while it handles an event. Tests install recording
/// fakes the same way and clear the table with ResetSystemReceivers.
///
/// The server object and the client identity are not here: the router reaches the
/// server through the registries' lookup of its id and the client through GetClient.
/// Objects with ids of their own (countries, provinces, units ...) are found through
/// the registries too.
struct SystemReceivers {
    /// The game object. Whether a game runs, and its waiting-for-players flag, the
    /// router reads and clears in the game state (core/GameState.h).
    struct Game {
        /// The started flag, set by the game-started event.
        StateQuery hasStarted;
        /// CTQGame::HandleEvent: sets the started flag on 74 and the ended flag on 75.
        EventHook handleEvent;
    };

    /// The game clock.
    struct Clock {
        /// CTQTimer::HandleEvent; the clock takes nothing but is still offered every event.
        EventHook handleEvent;
        /// Whether the clock's periodic timer is installed.
        StateQuery isInstalled;
        /// CTQTimer::CheckRunning: lets the clock run when nothing holds it.
        StateAction checkRunning;
    };

    /// The debug flag of the command line; while it is set, processing is traced.
    StateQuery debugFlag;

    /// COptMain::HandleEvent; installed while the in-game options page is open.
    EventHook optionsPage;
    /// CTQPlayer::HandleEvent (CTQTutorial's in the tutorial); installed while a local
    /// player exists. Only the winner event is handed to it here.
    EventHook localPlayer;
    /// CNewFrontEnd::HandleEvent; offered system events while no game runs.
    EventHook frontEnd;

    Game game;
    Clock clock;

    /// CDisplayList::HandleEvent; installed while the display list exists. The clock's
    /// animation ticks go here alone, never through the router.
    EventHook displayList;

    /// CDirectPlay::HandleEvent; installed while a session wrapper exists.
    EventHook session;

    // Offered only once the game has started, in this order.
    /// CGameMap::HandleEvent, which offers the event to every province slot.
    EventHook gameMap;
    /// The global game data's handler (its daily and monthly phases).
    EventHook global;
    /// CInterface::HandleEvent; when it takes an event the countries are not offered it.
    EventHook gameInterface;
    /// The country list's CTQObjectList::HandleEvent.
    EventHook countries;
    /// ForwardEventToCharacters; offered the day event only.
    EventHook characters;
    /// CTQGameEventServer::HandleEvent.
    EventHook gameEventServer;
    /// ScriptedEventsHandleEvent with the scripted-event manager; also the receiver of
    /// events addressed to the manager's id (2, 11).
    EventHook scriptedEvents;
    /// CCrusade::HandleEvent.
    EventHook crusade;
    /// CPapacy::HandleEvent.
    EventHook papacy;
};

/// The process's table of system receivers.
SystemReceivers& GetSystemReceivers();
/// Empties every hook and query: no subsystem is reached until it installs itself again.
void ResetSystemReceivers();
/// The debug flag is installed and set: whoever traces into the debug log asks this.
bool IsDebugFlagSet();
