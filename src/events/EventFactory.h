/** @file EventFactory.h Rebuilding the typed event from a record received over the network. */
#pragma once

class CTQEvent;

/// A new event of the class that the catalogue gives the received record's id, with
/// its own copy of the record (flags: not for the network, processed here), owned by
/// the caller; the received event is left as it is. A record from another machine is
/// not trusted: an id without network support or above 497, and a record whose size
/// does not fit its id, are dropped with a warning on standard error, and the answer
/// is null.
CTQEvent* CreateEventFromNet(const CTQEvent* received);
