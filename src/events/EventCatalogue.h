/** @file EventCatalogue.h The catalogue of the 498 event type ids: names, classes, records and network form. */
#pragma once

#include "events/EventField.h"

#include <cstdint>
#include <typeinfo>

class CTQEvent;

/// Type ids run from 0 to 497.
inline constexpr std::uint32_t kEventTypeCount = 498;

/// What the network packer makes of an id.
enum class EventWireForm : std::uint8_t {
    Refused,    ///< no support: the message is the header alone, with a complaint
    HeaderOnly, ///< the header is all there is to send
    Payload,    ///< the header, then the record's payload items
};

/// Which machines may send a message of an id and have it carried out. A message
/// from the host is always carried out; these say what a client may send.
enum class EventSenders : std::uint8_t {
    Host,       ///< only the host's messages are carried out
    AnyMachine, ///< a message of the session that every machine sends about itself
    Request,    ///< a request that a client addresses to one of the host's server ids
};

/// One concrete event class.
struct EventClassInfo {
    const std::type_info* type;
    const EventRecordLayout* record;
    /// A new event of the class whose record is a copy of the source's.
    CTQEvent* (*fromEvent)(const CTQEvent& source);
};

template <class E>
CTQEvent* BuildEventFrom(const CTQEvent& source)
{
    return new E(source);
}

/// The description of class E.
template <class E>
inline constexpr EventClassInfo kEventClass{&typeid(E), &kRecordLayout<typename E::Data>, &BuildEventFrom<E>};

/// One type id. This table is the one list of the ids: names, classes, record sizes
/// (through the class's record) and the network form are all read from it.
struct EventTypeInfo {
    const char* name;                   ///< null for the one id without a name
    const EventClassInfo* localClass;   ///< the class the game's own code builds it with; null if no code does
    const EventClassInfo* factoryClass; ///< the class a received record is rebuilt as; null: no network support
    EventWireForm wire;
    /// Posted for every machine by code that does not know better, though no
    /// receiver could rebuild it: posting must process it here and never send it.
    bool staysLocal;
    /// Who may send it: checked where messages arrive, before anything is carried out.
    EventSenders senders = EventSenders::Host;
};

/// The id's entry; null for an id above 497.
const EventTypeInfo* FindEventType(std::uint32_t id);
