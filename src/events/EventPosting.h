/** @file EventPosting.h The ten ways of handing a game event over: at once or queued, here, on the host or to the network. */
#pragma once

class CDate;
class CTQEvent;

// Every operation takes the event over: the caller must not touch it afterwards,
// except after ProcessEventToday, whose caller keeps it. Each one decides how the
// event's two flags are set (processLocal: handle it on this machine; sendToNet:
// also hand a copy to the network), whether it runs now or waits in the scheduler,
// and who deletes it. Together with the router they make the authority rule: a
// request runs only on the authoritative machine (IsServer), and what that machine
// runs, every machine runs.
//
// Whatever an operation does to the flags, an event of a type that the catalogue
// keeps local (staysLocal) is never marked for the network: no other machine could
// rebuild it.

/// Processes the event now, its flags as they are, and deletes it. The router's result.
int ProcessAndDeleteEvent(CTQEvent* event);
/// Marks the event for this machine and the network, processes it now and deletes it.
int ProcessEventLocalAndNet(CTQEvent* event);
/// A request that must be settled within this step: handled here on the
/// authoritative machine, only sent to the network on a client; then deleted.
int ProcessEventOnServer(CTQEvent* event);
/// Marks the event for the network only, processes it now (which sends it) and deletes it.
void SendEventToNetNow(CTQEvent* event);
/// Stamps today's date into the event and processes it, flags as they are; the
/// event is not deleted: its caller keeps it.
int ProcessEventToday(CTQEvent* event);

/// Appends the event to the immediate queue, flags as they are.
void QueueEvent(CTQEvent* event);
/// An event received from another machine, flags as they are: queued as QueueEvent
/// does, but a day step and what came after it wait their turn (CScheduler::PostReceived).
void QueueReceivedEvent(CTQEvent* event);
/// Marks the event for this machine and the network and appends it to the immediate queue.
void QueueEventLocalAndNet(CTQEvent* event);
/// A request: on the authoritative machine queued to be handled here, on a client
/// queued only to be sent to the network.
void QueueEventOnServer(CTQEvent* event);
/// Dates the event (day, month and year of `date`), marks it for this machine only
/// and queues it for that day; a date whose day ordinal is not above 0 means the
/// immediate queue. Dated events never travel.
void QueueEventAtDate(CTQEvent* event, const CDate& date);
/// QueueEventOnServer for a later day: dated as QueueEventAtDate, flagged as
/// QueueEventOnServer.
void QueueEventOnServerAtDate(CTQEvent* event, const CDate& date);
