/** @file CTQUnitServer.h The host's one decider of marches and of the monthly attrition. */
#pragma once

#include "core/CTQStaticObject.h"

#include <cstdint>

class CDate;
class CTQCountry;
class CTQEvent;
class CTQUnit;

/// Takes every movement decision for the armies and runs their monthly attrition. It
/// answers the host channel of the units, so it acts on the authoritative machine only;
/// what it decides reaches every machine as events addressed to the armies. It keeps
/// no state: the dated steps it queues live in the scheduler, addressed to its id.
class CTQUnitServer : public CTQStaticObject {
public:
    /// The unit server's id {2, 3}.
    CTQUnitServer();

    /// A move order (50) from the army's own country, the month (23), a return to a
    /// friendly province (54) and a step falling due (57); 0 for anything else.
    int HandleEvent(CTQEvent* event) override;

    // Marching.

    /// An order to march the unit (null: nothing) to the province, replacing its path
    /// or appended to it. Stops it on a replacing order to where it stands, lets it
    /// retreat when it fights, refuses ocean and lake, and otherwise sends the path
    /// found to every machine and schedules the first step when one is due. 0.
    int AddDestination(CTQUnit* unit, std::uint32_t destination, bool replace, const CDate& orderDate);
    /// Dates the unit's step from one province to the next: it leaves today (or on the
    /// start date when that is later) and arrives after the travel time. The other
    /// machines learn the dates (45); the step event (57) waits here for the arrival.
    void ScheduleStep(CTQUnit& unit, std::uint32_t from, std::uint32_t to, const CDate& start);
    /// A step falls due (57): the unit enters the province when it still may (its next
    /// step scheduled first), else it stops. A vanished unit is ignored. 0.
    int OnStepArrival(CTQEvent* event);
    /// Ends the unit's march: a retreating unit turns toward its retreat province, or
    /// is deleted with nowhere to go; another marching unit cancels its path.
    void StopUnit(CTQUnit& unit);
    /// Resumes the step a combat interrupted, counting the days marched before it.
    void ContinueMove(CTQUnit& unit);
    /// The unit's queued step event will be dropped when it falls due; the unit no
    /// longer points at it.
    static void DetachPendingStep(CTQUnit& unit);
    /// The unit's days from one province to the other over land; at least 1.
    static std::int32_t GetTravelTime(const CTQUnit& unit, std::uint32_t from, std::uint32_t to);
    /// GetTravelTime (unit, from, to) < days, without a search when the unit's own path
    /// shows that the search would find a route too long.
    static bool ArrivesWithin(const CTQUnit& unit, std::uint32_t from, std::uint32_t to, std::int32_t days);

    // Placing.

    /// An army (54) that may not stay where it stands is placed, on every machine, in
    /// its owner's capital; one that may stay, or that vanished, is left. 0.
    int SendToFriendlyProvince(CTQEvent* event);
    /// The name is, ignoring case, that of one of the country's armies or of one of
    /// their divisions.
    static bool IsNameInUse(CTQCountry& country, const char* name);

    // Attrition.

    /// Every army out of combat loses its province's attrition rate of its troops;
    /// divisions and armies left without troops are disbanded.
    void ApplyMonthlyAttrition();

private:
    /// A move order (50), carried out only for an army of the country that sent it.
    int TakeOrder(const CTQEvent& event);
};

/// The game object, which keeps the server, stands above the armies: the global data
/// installs the server when the game makes it and removes it (null) before it goes.
void SetInstalledUnitServer(CTQUnitServer* server);
/// The installed server; null while no game runs.
CTQUnitServer* GetInstalledUnitServer();
