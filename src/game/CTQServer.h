/** @file CTQServer.h The host event handler, the one receiver of every host channel. */
#pragma once

#include "core/CTQObj.h"
#include "core/CTQStaticObject.h"
#include "data/CTQID.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDivision;
class CTQCountry;
class CTQEvent;
class CTQUnit;

/// The receiver of every event addressed to a host channel {2, n}, and of every
/// system event while a game runs. On the authoritative machine it hands each event
/// to the handler of its channel (see ChannelTable.h) and answers the requests of
/// channel 1 itself: merging two armies, disbanding one, cancelling a construction,
/// raising an empty army beside one to be split.
/// A client takes nothing: its requests have gone to the host already. The object
/// keeps no state; every decision reads the game objects as they stand.
class CTQServer : public CTQObj, public CTQStaticObject {
public:
    /// The empty name and the host event handler's id.
    CTQServer();

    /// Routes by the number of the receiver id: -1 to channel 1 and then every other
    /// channel in turn (results ignored, 0), 1 to HandleHostRequest, the others to
    /// their installed handler, whose result it gives back. 0 on a client.
    int HandleEvent(CTQEvent* event) override;

    /// The requests of channel 1, on the authoritative machine only (0 elsewhere):
    /// checks the request and processes its executing events at once, here and on
    /// every machine. 0, or 3 for a merge refused because an army is being deleted.
    int HandleHostRequest(CTQEvent* event);

private:
    /// What the host answers to a request of its own channel.
    struct HostAnswer {
        /// 0, or 3 for a merge refused because an army is being deleted.
        int result = 0;
        /// The country that moves the divisions into the unit, through its own
        /// command, before the executions run; null when none are moved.
        CTQCountry* mover = nullptr;
        const CTQUnit* into = nullptr;
        std::vector<const CDivision*> divisions;
        /// The country that raises a new empty army in `raiseIn`, under an id that the
        /// host draws as it posts it; null when none is raised.
        CTQCountry* raiser = nullptr;
        std::int32_t raiseIn = 0;
        /// The events that carry the request out, in the order they must run; none
        /// when the request is refused.
        std::vector<std::unique_ptr<CTQEvent>> executions;
    };

    /// Checks a request of channel 1 against the game objects and builds its
    /// executing events, without running them: the check sees the world as the
    /// request found it, and the executions run in order afterwards. Other event
    /// types get an empty answer.
    HostAnswer AnswerHostRequest(const CTQEvent& request) const;
    HostAnswer AnswerMerge(const CTQEvent& request) const;
    HostAnswer AnswerDisband(const CTQEvent& request) const;
    HostAnswer AnswerCancelConstruction(const CTQEvent& request) const;
    HostAnswer AnswerSplit(const CTQEvent& request) const;

    /// Whether the machine that sent the request plays the country that owns what the
    /// request names (requests posted here or sent by the host always do): nobody may
    /// merge, disband, cancel or split for a country that is not theirs.
    static bool IsRequestFromOwner(const CTQEvent& request, CTQID owner);
};

/// The host event handler of the running game; null between games.
CTQServer* GetServer();
/// Makes a fresh host event handler (deleting any earlier one) and returns it.
CTQServer* CreateServer();
/// Deletes the host event handler and clears the pointer.
void DeleteServer();
