/** @file EventCatalogue.cpp The table of the 498 event type ids and the name lookup. */
#include "events/EventCatalogue.h"

#include "events/CTQChatEvent.h"
#include "events/CTQCreatePeaceOfferEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQInputEvent.h"
#include "events/CTQOptionsEvent.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/CTQQuestionEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/CTQSpeechEvent.h"
#include "events/CTQUnitMovePathEvent.h"
#include "events/CharacterEvents.h"
#include "events/ClockEvents.h"
#include "events/CombatEvents.h"
#include "events/ConstructionEvents.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/DivisionEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/ScriptEvents.h"
#include "events/SessionEvents.h"
#include "events/TitleEvents.h"
#include "events/UnitEvents.h"
#include "events/WarEvents.h"

#include <array>
#include <type_traits>

namespace {

/// The names of EventTypes.h by id; the one id without a name stays null.
constexpr std::array<const char*, kEventTypeCount> kNames = [] {
    // The braces set every pointer to null, and the duplicate check below depends on that: a slot
    // that is not null can only have been filled by an earlier entry of the list. The lambda runs
    // while compiling because its result initialises a constexpr array, so an id past the end of
    // the array also stops the build.
    std::array<const char*, kEventTypeCount> names{};
// Turns one entry of the event list into a check and an assignment. If two entries both had id 5,
// the second would find names[5] filled and reach the throw; a throw can't be part of a constant
// expression, so the build fails there and no exception exists at run time. The identifier is
// taken only because the list passes three arguments to the macro it is given.
#define BRANNOCH_EVENT_NAME(identifier, id, text)                                      \
    if (names[id] != nullptr) {                                                        \
        throw "an id is named twice";                                                  \
    }                                                                                  \
    names[id] = text;
    // Expands the whole list, one check and assignment for each entry, with the macro handed in by
    // name. It has to stand after the array is cleared and before it is returned. The macro is
    // dropped right afterwards, so that it can't leak into the code below.
    BRANNOCH_EVENT_TYPES(BRANNOCH_EVENT_NAME)
#undef BRANNOCH_EVENT_NAME
    return names;
}();

// Derives the wire form from the record of E, so that a row can't disagree with its class: a
// record that gains its first field for the wire changes from header only to payload without an
// edit in the table. Only types that messages really carry take their form from here; the helpers
// for the other types state Refused themselves.
template <class E>
constexpr EventWireForm WireFormOf()
{
    // The layout's wire part lists what travels behind the header. When it is empty, a message of
    // this type is complete with the header alone; otherwise a payload follows.
    return kRecordLayout<typename E::Data>.wire.empty() ? EventWireForm::HeaderOnly : EventWireForm::Payload;
}

// The one place where a row's basic facts are put together; the six helpers below differ only in
// what they pass. Local is the class that code on this machine builds, factory the class that a
// received message is rebuilt as, and either may be null when there is no such class. Trust rules
// and country words are not passed here, so they start at their defaults and are changed only by
// the calls chained to a row.
constexpr EventTypeInfo Entry(std::uint32_t id, const EventClassInfo* local, const EventClassInfo* factory,
                              EventWireForm wire, bool staysLocal)
{
    // The name is looked up by the same id that the row stores, so name and row can't drift apart.
    // The values go in by position, and a change to the order of the members of EventTypeInfo has
    // to be followed here. For the id without a name the pointer copied into the row is null.
    return EventTypeInfo{id, kNames[id], local, factory, wire, staysLocal};
}

/// A row of a type that messages carry, rebuilt as class E: by default only the host
/// may send it; the calls chained to it say what a client may send and what every
/// message of it is held to. Each names a field of E's record, and of no other.
template <class E>
struct Row {
    using Record = typename E::Data;
    // The only data of a row; E lives on in the type alone, where it decides which fields the
    // chained calls accept. The struct has no constructor, and the helpers fill it with braces. A
    // private data member or a constructor added here would end that way of building it.
    EventTypeInfo info;

    /// A message of the session that a client sends about itself, addressed to `receivers`.
    constexpr Row Session(EventReceivers receivers) const
    {
        // Senders and receivers are set together, because a permission to send means something
        // only with its address. A row holds one such pair, so a later Request on the same row
        // would replace it. There is no default for the receivers: chat goes to ChatLine, ping to
        // ClientIdentity and the other session rows to System.
        return With([&](EventTrust& trust) {
            trust.senders = EventSenders::Session;
            trust.receivers = receivers;
        });
    }
    /// A request that a client sends to the host's servers.
    constexpr Row Request(EventReceivers receivers = EventReceivers::RequestChannels) const
    {
        // Opens the type to clients, but says nothing yet about whom the request acts for; that
        // takes ActsFor, ActsForScope or ActsOnProvince in the same chain. Row 60 chains none of
        // them, while row 142 names its country field. The default suits most requests; rows 105,
        // 106, 445 and 446 pass OwnCountry instead, and row 478 passes ScriptedEventManager.
        return With([&](EventTrust& trust) {
            trust.senders = EventSenders::Request;
            trust.receivers = receivers;
        });
    }
    /// The field holds the sending machine's session slot.
    template <class K>
    constexpr Row SenderSlot(const EventField<K, Record>& field) const
    {
        // Says only where the slot lies and how to read it. It sets no range, so the rows that use
        // it chain InRange for the same field as well: SessionSlot for the pauses and for ping,
        // and SessionSlotOrNone for chat.
        return Mark(SenderMark::Slot, field);
    }
    /// The field holds the session player id of the sending machine.
    template <class K>
    constexpr Row SenderPlayer(const EventField<K, Record>& field) const
    {
        // Shares its place in the row with SenderSlot, so the later of the two calls would win.
        // The same record can need either reading: rows 11 and 262 both use
        // CTQBootUpEventData::player, but row 11 marks it as a player id and row 262 as a session
        // slot, with a slot range to match. Copying one row for the other would compile and
        // compare the wrong number.
        return Mark(SenderMark::Player, field);
    }
    /// The truth value that says the host sent it.
    template <class K>
    constexpr Row HostFlag(const EventField<K, Record>& field) const
    {
        // Keeps the place of the flag, not a value, since the flag is known only when a message
        // arrives. Row 3 is the one row that uses it, next to a sender mark, because country
        // choices come from clients and from the host under the same type id.
        return With([&](EventTrust& trust) { trust.hostFlagOffset = Offset(field); });
    }
    /// The country that the request acts for.
    template <class K>
    constexpr Row ActsFor(const EventField<K, Record>& field) const
    {
        // The country isn't always the first one in the record. In row 230 the request acts for
        // `other`, at offset 24, and not for `country`, at offset 20. This call doesn't mark the
        // field as a country slot for CountryWords; rows that need both say both. A second call on
        // the same row would replace the first.
        return With([&](EventTrust& trust) { trust.countryOffset = Offset(field); });
    }
    /// The field is a scope, and the request acts for the scope's country.
    constexpr Row ActsForScope(const EventField<FieldScope, Record>& field) const
    {
        // Stored apart from the country offset, because what lies there is a scope from which the
        // country has still to be found. The parameter type lets only scope fields in, so the
        // offset is taken directly and not through Offset, which checks for a plain whole number
        // of 32 bits. Row 478 is the only user.
        return With([&](EventTrust& trust) { trust.scopeCountryOffset = static_cast<std::uint16_t>(field.offset); });
    }
    /// The field is a province id, and the request acts for that province's owner or
    /// controller.
    template <class K>
    constexpr Row ActsOnProvince(const EventField<K, Record>& field, ProvinceRole role) const
    {
        // Offset and role are set together, since the province alone doesn't say which country
        // counts. Rows 481 and 482 carry the same record but differ here: adding an effect goes by
        // the controller, removing it by the owner. The rule is kept apart from ActsFor, so a row
        // can have both, as row 104 does with the country at 112 and the province at 28.
        return With([&](EventTrust& trust) {
            trust.provinceOffset = Offset(field);
            trust.provinceRole = role;
        });
    }
    // Holds a whole number to a range. There are three overloads: the kind of range tells floats
    // from whole numbers, and an id field picks the next overload, because a function that is not
    // a template is preferred to an equally good template. Calls add up, one rule each, so a row
    // may hold several fields to different ranges.
    template <class K>
    constexpr Row InRange(const EventField<K, Record>& field, ValueRange range) const
    {
        // Offset refuses floats and fields that are not 4 bytes wide while the table is compiled,
        // so a rule can't be laid over half of a wider field.
        return HoldTo(Offset(field), range);
    }
    /// The number of an id field.
    constexpr Row InRange(const EventField<FieldId, Record>& field, ValueRange range) const
    {
        // An id is 8 bytes, its kind first and its number 4 bytes further on, so the general
        // overload would refuse it. Here the rule is moved onto the number: an id at offset 20
        // gets its rule at 24. The kind isn't looked at by this rule.
        return HoldTo(static_cast<std::uint16_t>(field.offset + kIdNumberOffset), range);
    }
    /// A float, an array of them, or the troop counts of a composition.
    template <class K>
    constexpr Row InRange(const EventField<K, Record>& field, FloatRange range) const
    {
        // Puts the rule into the first free place. Offset 0 marks a place as free, which works
        // because record fields begin at 20, behind the header. Row 125 calls this twice: end1
        // fills the first place with offset 160, and end2 finds that taken and goes into the
        // second with 164. The return leaves only the lambda; With still hands back the changed
        // row.
        return With([&](EventTrust& trust) {
            for (FloatRule& rule : trust.floatRanges) {
                if (rule.offset == 0) {
                    rule = FloatsOf(field, range);
                    return;
                }
            }
            // Reached only when every place is taken. The table is a constant, so this ends the
            // build with the text in the error and can't drop a rule silently. The room is the
            // length of floatRanges; an array of floats needs just one place, whatever its length.
            throw "more float fields held to ranges than a row has room for";
        });
    }

    /// The words of the record (5 is the first field after the header) that hold a
    /// country slot.
    constexpr Row CountryWords(std::uint8_t first, std::uint8_t second = 0, std::uint8_t third = 0) const
    {
        // Words are counted from the start of the record, 4 bytes each, so a field's word is its
        // offset divided by 4: the countries of CTQRelationEventData at 28 and 32 are words 7 and
        // 8. Words 0 to 4 belong to the header, which leaves 0 free to mean an unused place. The
        // numbers are written by hand and no check ties them to the record, so they have to be
        // changed along with its offsets. A second call replaces all three.
        Row row = *this;
        row.info.countryWords.words = {first, second, third};
        return row;
    }
    /// The record's counted list holds country slots.
    constexpr Row CountryList() const
    {
        // Sets a mark without a position, so what counts as the list follows from the record. In
        // row 113 that is the count at 32 with its entries from 36 on. The mark is separate from
        // the three words, and setting one leaves the other as it was.
        Row row = *this;
        row.info.countryWords.countedList = true;
        return row;
    }

    // Lets rows of different classes stand in one array of EventTypeInfo. It is left implicit on
    // purpose of use: the array's braces take each row as it is, and an explicit operator would
    // need a cast in every line. The class E is gone after the conversion, so all chained calls
    // come before it.
    constexpr operator EventTypeInfo() const { return info; }

private:
    /// Where the 32-bit number of an id lies after its kind.
    static constexpr std::uint16_t kIdNumberOffset = 4;

    // Shared by the two overloads for whole numbers. The offset arrives ready for use, already
    // moved to the number in the case of an id, and is stored without a further check.
    constexpr Row HoldTo(std::uint16_t offset, ValueRange range) const
    {
        // Takes the first place whose offset is 0, so rules stand in the order of the calls. Row 8
        // fills three: slot, player count and country. The same field named twice isn't merged but
        // takes two places, and the reference in the loop is needed so that the rule lands in the
        // row and not in a copy.
        return With([&](EventTrust& trust) {
            for (RangeRule& rule : trust.ranges) {
                if (rule.offset == 0) {
                    rule = RangeRule{offset, range};
                    return;
                }
            }
            // Stops the build, as with the float rules, when a row asks for more rules than
            // trust.ranges can hold. Going on without the throw would leave the last field
            // unchecked with no sign of it.
            throw "more fields held to ranges than a row has room for";
        });
    }
    // Turns a field into a start, a number of floats and a range, so that a reader of the rule
    // needn't know the field's kind. The kind is decided while compiling, and only the matching
    // branch is built; that matters because a single float need not have the members that the
    // other branches use.
    template <class K>
    static constexpr FloatRule FloatsOf(const EventField<K, Record>& field, FloatRange range)
    {
        // The rule stores its offset in 16 bits, so the wider offset is narrowed here once for all
        // branches. For a composition, 4 bytes are then added to pass over its own word: the
        // troops of CTQDivisionEventData at 68 are checked from 72 on. Without that step the first
        // word, which is no float, would be read as one.
        const auto offset = static_cast<std::uint16_t>(field.offset);
        if constexpr (std::is_same_v<K, FieldF32>) {
            // A lone float is a run of one. The field end1 of a diplomatic event becomes offset
            // 160, count 1.
            return FloatRule{offset, 1, range};
        } else if constexpr (std::is_same_v<K, FieldComposition> || std::is_same_v<K, FieldScore>) {
            // The object's own word comes first.
            return FloatRule{static_cast<std::uint16_t>(offset + 4), static_cast<std::uint8_t>(K::kWireItems), range};
        } else {
            // Any other kind has to be an array of floats. The check depends on K, so it fires
            // only for a field that is really passed, for example an array of whole numbers, which
            // would otherwise be read as floats. The budget shares pass and give offset 24 with a
            // count of 6, one rule for all six. The count is stored in 8 bits, so a run can't be
            // longer than 255.
            static_assert(std::is_same_v<typename K::Element, FieldF32>, "a float rule reads 32-bit floats");
            return FloatRule{offset, static_cast<std::uint8_t>(K::kElements), range};
        }
    }
    // The common way in which the chained calls change trust: it takes a small function, applies
    // it to a copy and returns the copy. Working on copies lets the calls be const and constexpr
    // and lets them be chained on the temporary that a helper returns. The country words aren't
    // reached from here; CountryWords and CountryList change their own copy.
    template <class F>
    constexpr Row With(F change) const
    {
        // The copy carries over what earlier calls have set, so Request().ActsFor(field) keeps the
        // senders and receivers while it adds the country. Using the result is essential: a call
        // whose result is dropped changes nothing.
        Row row = *this;
        change(row.info.trust);
        return row;
    }
    // Serves SenderSlot and SenderPlayer, which differ only in the kind of number that they expect
    // at the offset.
    template <class K>
    constexpr Row Mark(SenderMark mark, const EventField<K, Record>& field) const
    {
        // Mark and offset are written in one step, since either is useless without the other. Both
        // come from the same call, so an offset can't be left behind from a mark of the other
        // kind.
        return With([&](EventTrust& trust) {
            trust.senderMark = mark;
            trust.senderOffset = Offset(field);
        });
    }
    /// Every rule reads a 32-bit number.
    template <class K>
    static constexpr std::uint16_t Offset(const EventField<K, Record>& field)
    {
        // The size alone wouldn't do, because a 32-bit float is 4 bytes as well and its bits would
        // be compared as a whole number; it is therefore shut out by name. An id with its 8 bytes
        // fails on the size, which is why ranges on ids have an overload of their own. The check
        // costs nothing at run time and names the offending row in the build.
        static_assert(K::kSize == 4 && !std::is_same_v<K, FieldF32>, "a rule reads a 32-bit whole number");
        return static_cast<std::uint16_t>(field.offset);
    }
};

/// Built with E here and rebuilt as E from a message.
template <class E>
constexpr Row<E> Rebuilt(std::uint32_t id)
{
    // The usual case: the same class is built here and rebuilt from a message, so both pointers
    // are the same and the wire form follows from E's record. The result is typed by E, so that
    // chained calls accept E's fields only. Without a chained Session or Request such a row stays
    // with the host as sender, as row 82 does.
    return Row<E>{Entry(id, &kEventClass<E>, &kEventClass<E>, WireFormOf<E>(), false)};
}

/// Built with Local here, but rebuilt as Factory from a message.
template <class Factory, class Local>
constexpr Row<Factory> RebuiltAs(std::uint32_t id)
{
    // The template arguments name Factory first, but Entry takes the local class first, so the
    // order turns round here. Wire form and row type come from Factory, because a message is read
    // with its record; rules chained to the row therefore name Factory's fields, not Local's. Row
    // 112 builds a CTQProvEvent here and rebuilds a CTQProvChangeEvent, and row 263 does the like
    // for the winner.
    return Row<Factory>{Entry(id, &kEventClass<Local>, &kEventClass<Factory>, WireFormOf<Factory>(), false)};
}

/// A row that no client may send, so that nothing but its country words is chained to it.
using PlainRow = Row<CTQGenericEvent>;

/// Rebuilt from a message, but the packer sends no payload for it.
template <class E>
constexpr PlainRow RebuiltUnpacked(std::uint32_t id)
{
    // Keeps the factory class but gives Refused by hand, where WireFormOf would report what E's
    // record holds. As a PlainRow it is not typed by E, so a rule on one of E's own fields
    // wouldn't compile. Rows 53, 63 to 65, 67 and 68 are of this sort.
    return PlainRow{Entry(id, &kEventClass<E>, &kEventClass<E>, EventWireForm::Refused, false)};
}

/// Built here and never rebuilt from a message.
template <class E>
constexpr PlainRow LocalOnly(std::uint32_t id)
{
    // The null factory is what sets it apart from RebuiltUnpacked: there is no class to make from
    // a message with this id. It suits input and screen events, such as the mouse rows 12 to 20,
    // which concern one machine. Code that uses the factory pointer has to test it first.
    return PlainRow{Entry(id, &kEventClass<E>, nullptr, EventWireForm::Refused, false)};
}

/// Built here and posted for every machine, though never rebuilt from a message.
template <class E>
constexpr PlainRow PostedButLocal(std::uint32_t id)
{
    // The same as LocalOnly except for the last argument; it is the only helper that passes true
    // for staysLocal. The two rows that need it, 381 and 382, can thus be told from events that
    // were never posted for other machines.
    return PlainRow{Entry(id, &kEventClass<E>, nullptr, EventWireForm::Refused, true)};
}

/// Only a name: no code builds it.
constexpr PlainRow NamedOnly(std::uint32_t id)
{
    // Both class pointers are null, so the row gives a name and nothing to build. It has to be
    // there all the same, because the table is indexed by id and a gap would shift the rows after
    // it. Such a row can still state country words, as row 94 does with word 7. When code begins
    // to build the type, the row needs one of the helpers above instead.
    return PlainRow{Entry(id, nullptr, nullptr, EventWireForm::Refused, false)};
}

// Who may send what: a client's messages are carried out for the session's own
// messages (chat, country choice, boot-up, pauses, ping, asking for the game file and
// acknowledging its chunks), each naming its own sender, and for the requests that it
// addresses to the host's servers, or to its own country for the orders of its armies
// that its player gives, each acting for the client's own country where the record
// names it. Everything else is carried out only when the host sent it.
constexpr std::array<EventTypeInfo, kEventTypeCount> kEventTypes = {{
    /*   0 */ Rebuilt<CTQChatEvent>(APPMSG_CHATSTRING).Session(EventReceivers::ChatLine)
              .SenderSlot(CTQChatEventData::sender).InRange(CTQChatEventData::sender, ValueRange::SessionSlotOrNone),
    /*   1 */ Rebuilt<CTQGenericEvent>(APPMSG_LOADGAME),
    /*   2 */ Rebuilt<CTQSetScenarioEvent>(APPMSG_SCENARIO),
    /*   3 */ Rebuilt<CTQSetCountryEvent>(APPMSG_COUNTRY).Session(EventReceivers::System)
              .SenderPlayer(CTQSetCountryEventData::player).HostFlag(CTQSetCountryEventData::fromHost)
              .InRange(CTQSetCountryEventData::country, ValueRange::CountryOrNone),
    /*   4 */ NamedOnly(APPMSG_NETSPEECH),
    /*   5 */ Rebuilt<CTQSetVictoryEvent>(APPSET_VICTORY),
    /*   6 */ Rebuilt<CTQSetOptionsEvent>(APPSET_OPTIONS),
    /*   7 */ LocalOnly<CTQGenericEvent>(CTQEVT_UPDATE_PLAYERS),
    /*   8 */ Rebuilt<CTQSendPlayerEvent>(CTQEVT_PLAYER_DATA)
              .InRange(CTQSendPlayerEventData::slot, ValueRange::SessionSlot)
              .InRange(CTQSendPlayerEventData::playerCount, ValueRange::SlotCount)
              .InRange(CTQSendPlayerEventData::country, ValueRange::CountryOrNone),
    /*   9 */ Rebuilt<CTQRemovePlayerEvent>(CTQEVT_PLAYER_REMOVE)
              .InRange(CTQRemovePlayerEventData::value, ValueRange::SessionSlot),
    /*  10 */ Rebuilt<CTQGenericEvent>(CTQEVT_SESSION_REMOVED),
    /*  11 */ Rebuilt<CTQBootUpEvent>(CTQEVT_BOOTUP_READY).Session(EventReceivers::System)
              .SenderPlayer(CTQBootUpEventData::player),
    /*  12 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSEWHEEL),
    /*  13 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSEMOVE),
    /*  14 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSELBUP),
    /*  15 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSERBUP),
    /*  16 */ NamedOnly(CTQEVT_MOUSEMBUP),
    /*  17 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSELBDOWN),
    /*  18 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSERBDOWN),
    /*  19 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSELBHELD),
    /*  20 */ LocalOnly<CTQInputEvent>(CTQEVT_MOUSELBDOUBLECLICK),
    /*  21 */ LocalOnly<CTQInputEvent>(CTQEVT_KEYUP),
    /*  22 */ Rebuilt<CTQTimerEvent>(CTQEVT_TIMER_DAY),
    /*  23 */ Rebuilt<CTQTimerEvent>(CTQEVT_TIMER_MONTH),
    /*  24 */ Rebuilt<CTQTimerEvent>(CTQEVT_TIMER_YEAR),
    /*  25 */ Rebuilt<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP),
    /*  26 */ LocalOnly<CTQAnimTickEvent>(CTQEVT_TICK_ANIMATIONS),
    /*  27 */ Rebuilt<CTQCombatEvent>(CTQEVT_COMBAT_CREATE),
    /*  28 */ Rebuilt<CTQCombatEvent>(CTQEVT_COMBAT_DELETE),
    /*  29 */ Rebuilt<CTQCombatUnitEvent>(CTQEVT_COMBAT_ADD_UNIT),
    /*  30 */ Rebuilt<CTQCombatUnitEvent>(CTQEVT_COMBAT_DELETE_UNIT),
    /*  31 */ Rebuilt<CTQCombatUnitEvent>(CTQEVT_COMBAT_REMOVE_UNIT),
    /*  32 */ Rebuilt<CTQCombatEvent>(CTQEVT_COMBAT_PHASE),
    /*  33 */ Rebuilt<CTQCombatEvent>(CTQEVT_COMBAT_STARTED),
    /*  34 */ Rebuilt<CTQCombatEvent>(CTQEVT_COMBAT_ENDED),
    /*  35 */ Rebuilt<CTQRetreatEvent>(CTQEVT_COMBAT_RETREAT),
    /*  36 */ Rebuilt<CTQRetreatEvent>(CTQEVT_COMBAT_RETREAT_NOW),
    /*  37 */ NamedOnly(CTQEVT_COMBAT_RESULT),
    /*  38 */ Rebuilt<CTQSiegeResultEvent>(CTQEVT_SIEGE_RESULT),
    /*  39 */ Rebuilt<CTQCreateFortressUnitEvent>(CTQEVT_CREATE_FORTRESS_UNIT),
    /*  40 */ Rebuilt<CTQFortressEvent>(CTQEVT_FORTRESS_DAMAGE),
    /*  41 */ Rebuilt<CTQLevelEvent>(CTQEVT_CITY_DAMAGE),
    /*  42 */ Rebuilt<CTQUnitMoveEvent>(CTQEVT_UNIT_ADD_DESTINATION),
    /*  43 */ NamedOnly(CTQEVT_UNIT_RETREAT_NOW),
    /*  44 */ Rebuilt<CTQUnitMoveEvent>(CTQEVT_UNITMOVE),
    /*  45 */ Rebuilt<CTQUnitMoveDateEvent>(CTQEVT_UNITMOVEDATE),
    /*  46 */ Rebuilt<CTQUnitEvent>(CTQEVT_UNITMOVECANCEL),
    /*  47 */ Rebuilt<CTQUnitEvent>(CTQEVT_UNITMOVE_INVALID),
    /*  48 */ Rebuilt<CTQUnitEvent>(CTQEVT_UNITCONTINUE),
    /*  49 */ Rebuilt<CTQUnitMovePathEvent>(CTQEVT_UNITMOVEPATH),
    /*  50 */ Rebuilt<CTQUnitMoveAddDestEvent>(CTQEVT_UNITMOVE_ADD_DEST).Request(),
    /*  51 */ Rebuilt<CTQUnitEvent>(CTQEVT_UNITDELETE),
    /*  52 */ NamedOnly(CTQEVT_UNITLOSSES),
    /*  53 */ RebuiltUnpacked<CTQRetreatMoraleEvent>(CTQEVT_SET_RETREAT_MORALE),
    /*  54 */ Rebuilt<CTQPhantomZoneEvent>(CTQEVT_GOTO_FRIENDLY_PROVINCE),
    /*  55 */ Rebuilt<CTQProvEvent>(CTQEVT_SET_IN_PROVINCE),
    /*  56 */ Rebuilt<CTQRenameObjectEvent>(CTQEVT_RENAME_OBJECT),
    /*  57 */ Rebuilt<CTQUnitServerMoveUpdateEvent>(CTQEVT_UNITSERVERUPDATE),
    /*  58 */ Rebuilt<CTQProvEvent>(CTQEVT_PROVDISC),
    /*  59 */ Rebuilt<CTQProvEvent>(CTQEVT_FINISHED_BUILD_FACILITY),
    /*  60 */ Rebuilt<CTQUnitEvent>(CTQEVT_REQUEST_SPLIT_ARMY).Request(),
    /*  61 */ Rebuilt<CTQUnitEvent>(CTQEVT_REQUEST_DISBAND_UNIT).Request(),
    /*  62 */ Rebuilt<CTQUnitEvent>(CTQEVT_DISBAND_UNIT),
    /*  63 */ RebuiltUnpacked<CTQIntEvent>(CTQEVT_UNIT_SET_BLITZ_DEST),
    /*  64 */ RebuiltUnpacked<CTQUnitEvent>(CTQEVT_UNIT_HALT),
    /*  65 */ RebuiltUnpacked<CTQUnitEvent>(CTQEVT_UNIT_ASSAULT),
    /*  66 */ Rebuilt<CTQChangeCourtPosEvent>(CTQEVT_CHANGE_COURT_POS).Request()
              .InRange(CTQChangeCourtPosEventData::position, ValueRange::CourtPosition),
    /*  67 */ RebuiltUnpacked<CTQUnitEvent>(CTQEVT_UNIT_UNLOADONARRIVAL),
    /*  68 */ RebuiltUnpacked<CTQUnitEvent>(CTQEVT_UNIT_REMAINONBOARD),
    /*  69 */ Rebuilt<CTQUnitFinishedEvent>(CTQEVT_UNIT_FINISH),
    /*  70 */ Rebuilt<CTQUnitMergeEvent>(CTQEVT_REQUEST_MERGE).Request(),
    /*  71 */ Rebuilt<CTQGenericEvent>(CTQEVT_REFRESHMAP),
    /*  72 */ Rebuilt<CTQGenericEvent>(CTQEVT_REFRESHWINDOWS),
    /*  73 */ Rebuilt<CTQGenericEvent>(CTQEVT_CLOSEALLWINDOWS),
    /*  74 */ Rebuilt<CTQGenericEvent>(CTQEVT_GAME_STARTED),
    /*  75 */ Rebuilt<CTQGenericEvent>(CTQEVT_GAME_END),
    /*  76 */ Rebuilt<CTQWinnerEvent>(CTQEVT_GAME_WINNER)
              .InRange(CTQWinnerEventData::country, ValueRange::CountryOrNone).CountryWords(5),
    /*  77 */ NamedOnly(CTQEVT_TOGGLE_CONSOLE),
    /*  78 */ Rebuilt<CTQGenericEvent>(CTQEVT_CHAT_WINDOW),
    /*  79 */ Rebuilt<CTQGenericEvent>(CTQEVT_CHANGE_PLAYER),
    /*  80 */ NamedOnly(CTQEVT_LOOT_PROVINCE),
    /*  81 */ NamedOnly(CTQEVT_UNLOOT_PROVINCE),
    /*  82 */ Rebuilt<CTQMoneyEvent>(CTQEVT_GAINMONEY),
    /*  83 */ Rebuilt<CTQMoneyEvent>(CTQEVT_LOSEMONEY),
    /*  84 */ Rebuilt<CTQTransferTroopsEvent>(CTQEVT_TRANSFER_ALL_ARMIES),
    /*  85 */ Rebuilt<CTQTransferTroopsEvent>(CTQEVT_TRANSFER_ALL_LEADERS),
    /*  86 */ Rebuilt<CTQTransferTroopsEvent>(CTQEVT_REQUEST_TRANSFER_OVERLOAD_FIX).Request(),
    /*  87 */ Rebuilt<CTQTransferLeaderEvent>(CTQEVT_TRANSFER_ONE_LEADER),
    /*  88 */ Rebuilt<CTQProvEvent>(CTQEVT_DESTROY_FACILITY),
    /*  89 */ NamedOnly(CTQEVT_REQ_BUILD_FACILITY),
    /*  90 */ NamedOnly(CTQEVT_EXEC_BUILD_FACILITY),
    /*  91 */ NamedOnly(CTQEVT_BUILDFACILITY_FAILED),
    /*  92 */ NamedOnly(CTQEVT_INCREASE_STABILITY),
    /*  93 */ NamedOnly(CTQEVT_DECREASE_STABILITY),
    /*  94 */ NamedOnly(CTQEVT_REQ_BOOST_INVESTMENT).CountryWords(7),
    /*  95 */ NamedOnly(CTQEVT_EXEC_BOOST_INVESTMENT).CountryWords(7),
    /*  96 */ Rebuilt<CTQIntEvent>(CTQEVT_GAIN_MANPOWER),
    /*  97 */ Rebuilt<CTQIntEvent>(CTQEVT_LAND_INVESTMENT),
    /*  98 */ Rebuilt<CTQGenericEvent>(CTQEVT_SET_MERC),
    /*  99 */ Rebuilt<CTQIntEvent>(CTQEVT_NAVAL_INVESTMENT),
    /* 100 */ Rebuilt<CTQBuildArmyEvent>(CTQEVT_CREATE_ARMY),
    /* 101 */ NamedOnly(CTQEVT_CREATE_AIR),
    /* 102 */ NamedOnly(CTQEVT_CREATE_ARMY_ON_FLEET),
    /* 103 */ Rebuilt<CTQBuildFleetEvent>(CTQEVT_CREATE_FLEET),
    /* 104 */ Rebuilt<CTQDivisionEvent>(CTQEVT_CREATE_DIVISION).Request().ActsFor(CTQDivisionEventData::value2)
              .ActsOnProvince(CTQDivisionEventData::value, ProvinceRole::Owner)
              .InRange(CTQDivisionEventData::troops, FloatRange::Finite),
    /* 105 */ Rebuilt<CTQAddDivisionEvent>(CTQEVT_ADD_DIVISION).Request(EventReceivers::OwnCountry),
    /* 106 */ Rebuilt<CTQKillDivisionEvent>(CTQEVT_KILL_DIVISION).Request(EventReceivers::OwnCountry),
    /* 107 */ Rebuilt<CTQAddDivisionEvent>(CTQEVT_REMOVE_DIVISION),
    /* 108 */ Rebuilt<CTQUpgradeDivisionEvent>(CTQEVT_UPGRADE_DIVISION),
    /* 109 */ Rebuilt<CTQReinforceDivisionEvent>(CTQEVT_REINFORCE_DIVISION),
    /* 110 */ NamedOnly(CTQEVT_START_PROVINCE_PROJECT),
    /* 111 */ Rebuilt<CTQProvChangeEvent>(CTQEVT_PROVCHANGECONTROL),
    /* 112 */ RebuiltAs<CTQProvChangeEvent, CTQProvEvent>(CTQEVT_PROVCHANGEOWNER),
    /* 113 */ Rebuilt<CTQBattleWonEvent>(CTQEVT_PROVBATTLEWON).CountryList(),
    /* 114 */ Rebuilt<CTQBattleLostEvent>(CTQEVT_PROVBATTLELOST).CountryList(),
    /* 115 */ NamedOnly(CTQEVT_PROVSIEGEWON).CountryList(),
    /* 116 */ NamedOnly(CTQEVT_PROVSIEGELOST).CountryList(),
    /* 117 */ NamedOnly(CTQEVT_DISCOVERPROVINCE),
    /* 118 */ NamedOnly(CTQEVT_SEND_STATUS),
    /* 119 */ NamedOnly(CTQEVT_EXEC_MISSIONARY_SUCCESS),
    /* 120 */ NamedOnly(CTQEVT_EXEC_MISSIONARY_FAIL),
    /* 121 */ NamedOnly(CTQEVT_SEND_MISSIONARY),
    /* 122 */ NamedOnly(CTQEVT_GET_MISSIONARY),
    /* 123 */ NamedOnly(CTQEVT_USE_MISSIONARY),
    /* 124 */ Rebuilt<CTQGameEventEvent>(CTQEVT_SET_EVENTSELECTION).CountryWords(8),
    /* 125 */ Rebuilt<CTQDiplomaticEvent>(CTQEVT_DIPLOMATIC_EVENT).Request().ActsFor(CTQDiplomaticEventData::country)
              .InRange(CTQDiplomaticEventData::end1, FloatRange::Finite)
              .InRange(CTQDiplomaticEventData::end2, FloatRange::Finite).CountryWords(7, 8),
    /* 126 */ Rebuilt<CTQDetoriateWarscoreEvent>(CTQEVT_DETORIATE_WAR_SCORE).CountryWords(5),
    /* 127 */ Rebuilt<CTQConstructionSpriteEvent>(CTQEVT_EXPIRE_CONSTRUCTION),
    /* 128 */ Rebuilt<CTQChangeModifierEvent>(CTQEVT_CHANGE_MODIFIER),
    /* 129 */ NamedOnly(CTQEVT_CREATE_LEADER),
    /* 130 */ NamedOnly(CTQEVT_ACTIVATE_LEADER),
    /* 131 */ NamedOnly(CTQEVT_REQUEST_REPLACEMENT_LEADER),
    /* 132 */ NamedOnly(CTQEVT_REQUEST_NEW_LEADER),
    /* 133 */ NamedOnly(CTQEVT_KILL_LEADER),
    /* 134 */ NamedOnly(CTQEVT_ARRIVE_LEADER),
    /* 135 */ NamedOnly(CTQEVT_CREATE_MONARCH),
    /* 136 */ NamedOnly(CTQEVT_SET_ADM),
    /* 137 */ NamedOnly(CTQEVT_SET_MIL),
    /* 138 */ NamedOnly(CTQEVT_SET_DIP),
    /* 139 */ Rebuilt<CTQIntEvent>(CTQEVT_SET_TECH_GROUP),
    /* 140 */ NamedOnly(CTQEVT_REQUEST_REPLACEMENT_MONARCH),
    /* 141 */ NamedOnly(CTQEVT_ACTIVATE_MONARCH),
    /* 142 */ Rebuilt<CTQInvestmentEvent>(CTQEVT_REQUEST_INVESTMENT_CHANGE).Request()
              .ActsFor(CTQInvestmentEventData::country).InRange(CTQInvestmentEventData::investments, FloatRange::Finite)
              .CountryWords(5),
    /* 143 */ Rebuilt<CTQInvestmentEvent>(CTQEVT_INVESTMENT_CHANGE).CountryWords(5),
    /* 144 */ Rebuilt<CTQGenericEvent>(CTQEVT_EYR_ADD_ANOTHER_YEAR),
    /* 145 */ NamedOnly(CTQEVT_EYR_REPORT),
    /* 146 */ NamedOnly(CTQEVT_EYR_CLOSE),
    /* 147 */ NamedOnly(CTQEVT_SONG_FINISHED),
    /* 148 */ NamedOnly(CTQEVT_REMOVE_PLAYER_INFO),
    /* 149 */ Rebuilt<CTQGameEventEvent>(CTQEVT_EXECUTE_EVENT).CountryWords(8),
    /* 150 */ NamedOnly(CTQEVT_MISSION_ACTIVATED),
    /* 151 */ NamedOnly(CTQEVT_MISSION_CHECK),
    /* 152 */ NamedOnly(CTQEVT_REQUEST_NEW_MISSION),
    /* 153 */ NamedOnly(CTQEVT_MISSION_COMPLETED),
    /* 154 */ NamedOnly(CTQEVT_MISSION_FAILED),
    /* 155 */ NamedOnly(CTQEVT_MISSION_NEWMISSION),
    /* 156 */ Rebuilt<CTQCreateCountryEvent>(CTQEVT_CREATE_COUNTRY).CountryWords(5, 6),
    /* 157 */ Rebuilt<CTQCountryEvent>(CTQEVT_CHANGE_COUNTRY),
    /* 158 */ NamedOnly(CTQEVT_INFLATION),
    /* 159 */ NamedOnly(CTQEVT_REQUEST_CONQUISTADOR_TEST),
    /* 160 */ NamedOnly(CTQEVT_REQUEST_NATIVE_ATTACK),
    /* 161 */ NamedOnly(CTQEVT_REQUEST_PERHAPS_NATIVE_ATTACK),
    /* 162 */ NamedOnly(CTQEVT_SET_NATIVES),
    /* 163 */ NamedOnly(CTQEVT_PACIFY_NATIVE),
    /* 164 */ Rebuilt<CTQSetAllowedToSendDateEvent>(CTQEVT_SET_SEND_DATE).CountryWords(5),
    /* 165 */ Rebuilt<CTQUnitEvent>(CTQEVT_SWITCH_ALLEGIANCE),
    /* 166 */ Rebuilt<CTQGenericEvent>(CTQEVT_ENABLE_GODMODE),
    /* 167 */ Rebuilt<CTQGenericEvent>(CTQEVT_DISABLE_GODMODE),
    /* 168 */ LocalOnly<CTQIntEvent>(CTQEVT_AI_TICK),
    /* 169 */ Rebuilt<CTQIdentityEvent>(CTQEVT_KILL),
    /* 170 */ Rebuilt<CTQPauseEvent>(CTQEVT_PAUSE).Session(EventReceivers::System).SenderSlot(CTQPauseEventData::slot)
              .InRange(CTQPauseEventData::slot, ValueRange::SessionSlot),
    /* 171 */ Rebuilt<CTQPauseEvent>(CTQEVT_UNPAUSE).Session(EventReceivers::System).SenderSlot(CTQPauseEventData::slot)
              .InRange(CTQPauseEventData::slot, ValueRange::SessionSlot),
    /* 172 */ Rebuilt<CTQPauseEvent>(CTQEVT_PAUSEADD).Session(EventReceivers::System).SenderSlot(CTQPauseEventData::slot)
              .InRange(CTQPauseEventData::slot, ValueRange::SessionSlot),
    /* 173 */ NamedOnly(CTQEVT_ECOTYPEGOODS),
    /* 174 */ NamedOnly(CTQEVT_SET_TO_CITY),
    /* 175 */ NamedOnly(CTQEVT_SET_MONARCH_NAME),
    /* 176 */ Rebuilt<CTQTickResourceEvent>(CTQEVT_TICK_RESOURCE),
    /* 177 */ Rebuilt<CTQMaintenanceEvent>(CTQEVT_REQUEST_SET_MAINTENANCE).Request()
              .ActsFor(CTQMaintenanceEventData::country).InRange(CTQMaintenanceEventData::first, FloatRange::Finite)
              .InRange(CTQMaintenanceEventData::second, FloatRange::Finite).CountryWords(5),
    /* 178 */ Rebuilt<CTQMaintenanceEvent>(CTQEVT_SET_MAINTENANCE).CountryWords(5),
    /* 179 */ NamedOnly(CTQEVT_CREATE_ALLIANCE),
    /* 180 */ NamedOnly(CTQEVT_ALLIANCE_ADD_OFFER),
    /* 181 */ NamedOnly(CTQEVT_ALLIANCE_SUB_OFFER),
    /* 182 */ NamedOnly(CTQEVT_REQUEST_SPLIT_WAR).CountryWords(7, 8),
    /* 183 */ NamedOnly(CTQEVT_SPLIT_WAR).CountryWords(19, 20),
    /* 184 */ Rebuilt<CTQWarEvent>(CTQEVT_WE_DECLARE_WAR).CountryWords(7, 8),
    /* 185 */ Rebuilt<CTQWarEvent>(CTQEVT_THEY_DECLARE_WAR).CountryWords(7, 8),
    /* 186 */ NamedOnly(CTQEVT_REQUEST_HONOR_ALLIANCE).CountryWords(5, 12, 13),
    /* 187 */ NamedOnly(CTQEVT_REQUEST_HONOR_GUARANTEE),
    /* 188 */ Rebuilt<CTQWarEvent>(CTQEVT_JOIN_WAR).CountryWords(7, 8),
    /* 189 */ NamedOnly(CTQEVT_OFFER_PEACE).CountryWords(5),
    /* 190 */ NamedOnly(CTQEVT_REQ_OFFER_ANNEXATION).CountryWords(5, 6),
    /* 191 */ NamedOnly(CTQEVT_REQ_SET_ANNEXATION).CountryWords(5, 6),
    /* 192 */ NamedOnly(CTQEVT_REQ_DECLINE_ANNEXATION).CountryWords(5, 6),
    /* 193 */ Rebuilt<CTQPeaceOfferEvent>(CTQEVT_REQ_ACCEPT_PEACE).Request().ActsFor(CTQPeaceOfferEventData::country)
              .CountryWords(5),
    /* 194 */ Rebuilt<CTQPeaceOfferEvent>(CTQEVT_REQ_DECLINE_PEACE).Request().ActsFor(CTQPeaceOfferEventData::country)
              .CountryWords(5),
    /* 195 */ NamedOnly(CTQEVT_REQ_CREATE_PEACE_OFFER).CountryWords(5, 10, 11),
    /* 196 */ Rebuilt<CTQWarEvent>(CTQEVT_REQ_SETUP_WAR).Request().ActsFor(CTQWarEventData::country).CountryWords(7, 8),
    /* 197 */ NamedOnly(CTQEVT_REQ_DISHONOR_ALLIANCE).CountryWords(5, 12, 13),
    /* 198 */ NamedOnly(CTQEVT_REQ_HONOR_ALLIANCE).CountryWords(5, 12, 13),
    /* 199 */ NamedOnly(CTQEVT_REQ_DISHONOR_GUARANTEE),
    /* 200 */ NamedOnly(CTQEVT_REQ_HONOR_GUARANTEE),
    /* 201 */ NamedOnly(CTQEVT_REQ_DIPLOMATIC_REQUEST),
    /* 202 */ NamedOnly(CTQEVT_EXEC_OFFER_ANNEXATION).CountryWords(5, 6),
    /* 203 */ Rebuilt<CTQAnnexationEvent>(CTQEVT_EXEC_SET_ANNEXATION).CountryWords(5, 6),
    /* 204 */ NamedOnly(CTQEVT_EXEC_DECLINE_ANNEXATION).CountryWords(5, 6),
    /* 205 */ NamedOnly(CTQEVT_EXEC_DESTROY_ALLIANCE),
    /* 206 */ NamedOnly(CTQEVT_EXEC_JOIN_ALLIANCE),
    /* 207 */ NamedOnly(CTQEVT_EXEC_LEAVE_ALLIANCE),
    /* 208 */ NamedOnly(CTQEVT_EXEC_INVITE_ALLIANCE),
    /* 209 */ NamedOnly(CTQEVT_EXEC_ASKJOIN_ALLIANCE),
    /* 210 */ NamedOnly(CTQEVT_EXEC_BANNED_FROM_ALLIANCE),
    /* 211 */ NamedOnly(CTQEVT_EXEC_DECLINE_ALLIANCE_OFFER),
    /* 212 */ NamedOnly(CTQEVT_EXEC_DECLINE_ALLIANCE_JOIN),
    /* 213 */ NamedOnly(CTQEVT_EXEC_ACCEPT_PEACE).CountryWords(5),
    /* 214 */ NamedOnly(CTQEVT_EXEC_DECLINE_PEACE).CountryWords(5),
    /* 215 */ NamedOnly(CTQEVT_EXEC_CREATE_PEACE_OFFER).CountryWords(5, 10, 11),
    /* 216 */ Rebuilt<CTQWarEvent>(CTQEVT_EXEC_SETUP_WAR).CountryWords(7, 8),
    /* 217 */ NamedOnly(CTQEVT_EXEC_DISHONOR_ALLIANCE).CountryWords(5, 12, 13),
    /* 218 */ NamedOnly(CTQEVT_EXEC_HONOR_ALLIANCE).CountryWords(5, 12, 13),
    /* 219 */ NamedOnly(CTQEVT_EXEC_DISHONOR_GUARANTEE),
    /* 220 */ NamedOnly(CTQEVT_EXEC_HONOR_GUARANTEE),
    /* 221 */ NamedOnly(CTQEVT_EXEC_DIPLOMATIC_REQUEST),
    /* 222 */ Rebuilt<CTQGiftEvent>(CTQEVT_SENDGIFT).CountryWords(6),
    /* 223 */ Rebuilt<CTQGenericEvent>(CTQEVT_COUNTRY_BROKEN),
    /* 224 */ NamedOnly(CTQEVT_ADD_ESCORTS),
    /* 225 */ NamedOnly(CTQEVT_ADD_TRANSPORTS),
    /* 226 */ NamedOnly(CTQEVT_REM_ESCORTS),
    /* 227 */ NamedOnly(CTQEVT_REM_TRANSPORTS),
    /* 228 */ NamedOnly(CTQEVT_ADD_WAR_ENTRY),
    /* 229 */ Rebuilt<CTQBudgetPercentageEvent>(CTQEVT_CHANGE_BUDGET).Request()
              .ActsFor(CTQBudgetPercentageEventData::country)
              .InRange(CTQBudgetPercentageEventData::shares, FloatRange::Share),
    /* 230 */ Rebuilt<CTQTwoCountryEvent>(CTQEVT_LIBERATE_VASSAL).Request().ActsFor(CTQTwoCountryEventData::other)
              .CountryWords(5, 6),
    /* 231 */ Rebuilt<CTQCountryEvent>(CTQEVT_CHANGE_TAG).CountryWords(5),
    /* 232 */ NamedOnly(CTQEVT_REPLACE_LEADER),
    /* 233 */ NamedOnly(CTQEVT_SETEVENTFLAG),
    /* 234 */ NamedOnly(CTQEVT_NEW_EMPEROR),
    /* 235 */ Rebuilt<CTQIdentityEvent>(CTQEVT_REQUEST_CANCEL_CONSTRUCTION).Request(),
    /* 236 */ Rebuilt<CTQIdentityEvent>(CTQEVT_CANCEL_CONSTRUCTION),
    /* 237 */ Rebuilt<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_INCOME_PROVINCE),
    /* 238 */ Rebuilt<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_MANPOWER_PROVINCE),
    /* 239 */ Rebuilt<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_MINE_PROVINCE),
    /* 240 */ Rebuilt<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_NATIVE_AGRESSIVE),
    /* 241 */ Rebuilt<CTQProvinceIncomeEvent>(CTQEVT_CHANGE_PROVINCE_RRISK),
    /* 242 */ Rebuilt<CTQProvEvent>(CTQEVT_SET_CAPITAL),
    /* 243 */ NamedOnly(CTQEVT_CREATE_PRODUCTION_FACILITY),
    /* 244 */ LocalOnly<CTQGenericEvent>(CTQEVT_CANCEL_SHOWDOT),
    /* 245 */ NamedOnly(CTQEVT_CHANGE_TE),
    /* 246 */ NamedOnly(CTQEVT_CHANGE_PE),
    /* 247 */ NamedOnly(CTQEVT_TRADE_RESTRICTIONS),
    /* 248 */ Rebuilt<CTQProvEvent>(CTQEVT_ADD_CORE),
    /* 249 */ Rebuilt<CTQProvEvent>(CTQEVT_REMOVE_CORE),
    /* 250 */ NamedOnly(CTQEVT_CREATE_COT),
    /* 251 */ NamedOnly(CTQEVT_CREATE_BANK),
    /* 252 */ NamedOnly(CTQEVT_CREATE_STOCK),
    /* 253 */ NamedOnly(CTQEVT_GOLD_LOST),
    /* 254 */ Rebuilt<CTQGenericEvent>(CTQEVT_ADD_OWNERAREA),
    /* 255 */ Rebuilt<CTQRelationEvent>(CTQEVT_REQ_RELATION).Request().ActsFor(CTQRelationEventData::country)
              .InRange(CTQRelationEventData::first, FloatRange::Finite)
              .InRange(CTQRelationEventData::second, FloatRange::Finite).CountryWords(7, 8),
    /* 256 */ Rebuilt<CTQRelationEvent>(CTQEVT_EXEC_RELATION).CountryWords(7, 8),
    /* 257 */ NamedOnly(CTQEVT_SHADOW_MINISTER),
    /* 258 */ NamedOnly(CTQEVT_CHANGE_MINISTER),
    /* 259 */ NamedOnly(CTQEVT_INIT_MINISTER),
    /* 260 */ NamedOnly(CTQEVT_ADD_MINISTER),
    /* 261 */ Rebuilt<CTQGenericEvent>(CTQEVT_START_GAME_TIMER),
    /* 262 */ Rebuilt<CTQBootUpEvent>(CTQEVT_PLAYER_START).Session(EventReceivers::System)
              .SenderSlot(CTQBootUpEventData::player).InRange(CTQBootUpEventData::player, ValueRange::SessionSlot),
    /* 263 */ RebuiltAs<CTQVictoryEvent, CTQCountryEvent>(CTQEVT_WE_HAVE_A_WINNER).CountryWords(5),
    /* 264 */ NamedOnly(CTQEVT_WHITE_PEACE),
    /* 265 */ LocalOnly<CTQQuestionEvent>(CTQEVT_QUESTIONBOX_OK),
    /* 266 */ LocalOnly<CTQQuestionEvent>(CTQEVT_QUESTIONBOX_CANCEL),
    /* 267 */ Rebuilt<CTQIntEvent>(CTQEVT_KICKOUT_PLAYER).InRange(CTQIntData::value, ValueRange::SessionSlot),
    /* 268 */ Rebuilt<CTQIntEvent>(CTQEVT_TIMER_DATE).InRange(CTQIntData::value, ValueRange::DaysPerStep),
    /* 269 */ Rebuilt<CTQIntEvent>(CTQEVT_PING).Session(EventReceivers::ClientIdentity).SenderSlot(CTQIntData::value)
              .InRange(CTQIntData::value, ValueRange::SessionSlot),
    /* 270 */ Rebuilt<CTQIntEvent>(CTQEVT_I_WANT_SCENARIO).Session(EventReceivers::System)
              .SenderSlot(CTQIntData::value).InRange(CTQIntData::value, ValueRange::SessionSlot),
    /* 271 */ Rebuilt<CTQInitPacketEvent>(CTQEVT_INIT_PACKET).InRange(CTQInitPacketData::slot, ValueRange::SessionSlot),
    /* 272 */ Rebuilt<CTQPacketEvent>(CTQEVT_PACKET).InRange(CTQPacketData::slot, ValueRange::SessionSlot)
              .InRange(CTQPacketData::used, ValueRange::ChunkBytes),
    /* 273 */ Rebuilt<CTQIntEvent>(CTQEVT_PACKET_RECIVED).Session(EventReceivers::System).SenderSlot(CTQIntData::value)
              .InRange(CTQIntData::value, ValueRange::SessionSlot),
    /* 274 */ Rebuilt<CTQVpEvent>(CTQEVT_ADD_VP),
    /* 275 */ Rebuilt<CTQIntEvent>(CTQEVT_CHECK_ECO_DATA),
    /* 276 */ Rebuilt<CTQOptionsEvent>(CTQEVT_SET_OPTIONS),
    /* 277 */ Rebuilt<CTQUnitSizeLossesEvent>(CTQEVT_UNITSIZELOSSES),
    /* 278 */ NamedOnly(CTQEVT_DROP_PLAYER_INGAME),
    /* 279 */ NamedOnly(CTQEVT_START_DEVELOPMENT),
    /* 280 */ NamedOnly(CTQEVT_DEPLOY_DEVELOPMENT),
    /* 281 */ Rebuilt<CTQIdentityEvent>(CTQEVT_CANCEL_DEVELOPMENT),
    /* 282 */ Rebuilt<CTQDivisionLossesEvent>(CTQEVT_DIVISION_LOSSES),
    /* 283 */ NamedOnly(CTQEVT_DEPLOY_TO_POOL),
    /* 284 */ NamedOnly(CTQEVT_PROMOTE_LEADER),
    /* 285 */ NamedOnly(CTQEVT_ADD_WORKER),
    /* 286 */ NamedOnly(CTQEVT_REMOVE_WORKER),
    /* 287 */ NamedOnly(CTQEVT_BUILD_FACTORY),
    /* 288 */ NamedOnly(CTQEVT_CHANGE_TAX),
    /* 289 */ Rebuilt<CTQIntEvent>(CTQEVT_EXPAND_RAILROAD),
    /* 290 */ Rebuilt<CTQLoanEvent>(CTQEVT_GET_LOAN),
    /* 291 */ Rebuilt<CTQLoanEvent>(CTQEVT_PAY_LOAN),
    /* 292 */ Rebuilt<CTQIntEvent>(CTQEVT_RAILROAD_LEVEL),
    /* 293 */ Rebuilt<CTQFloatEvent>(CTQEVT_RAILROAD_MODIFIER),
    /* 294 */ Rebuilt<CTQFloatEvent>(CTQEVT_RAILROAD_COST_MOD),
    /* 295 */ NamedOnly(CTQEVT_ACTIVATE_BUILDING_TYPE),
    /* 296 */ Rebuilt<CTQGenericEvent>(CTQEVT_ACTIVATE_TORPEDO_ATTACK),
    /* 297 */ Rebuilt<CTQFloatEvent>(CTQEVT_TA_TO_HIT),
    /* 298 */ Rebuilt<CTQFloatEvent>(CTQEVT_GA_TO_HIT),
    /* 299 */ Rebuilt<CTQFloatEvent>(CTQEVT_COMBAT_LOSS_MOD),
    /* 300 */ Rebuilt<CTQFloatEvent>(CTQEVT_POP_GROWTH_MOD),
    /* 301 */ Rebuilt<CTQFloatEvent>(CTQEVT_ATTRITION_MOD),
    /* 302 */ Rebuilt<CTQFloatEvent>(CTQEVT_WORK_HOUR_EFF),
    /* 303 */ Rebuilt<CTQFloatEvent>(CTQEVT_ENEMY_DEF_MOD),
    /* 304 */ Rebuilt<CTQFloatEvent>(CTQEVT_PLURALITY),
    /* 305 */ Rebuilt<CTQFloatEvent>(CTQEVT_GOODS_SALE_MOD),
    /* 306 */ Rebuilt<CTQFloatEvent>(CTQEVT_BOND_SALE_MOD),
    /* 307 */ Rebuilt<CTQFloatEvent>(CTQEVT_TAX_EFF),
    /* 308 */ Rebuilt<CTQFloatEvent>(CTQEVT_LOAN_INTEREST_RATE),
    /* 309 */ Rebuilt<CTQFloatEvent>(CTQEVT_LOAN_REPAYMENT_EFF),
    /* 310 */ Rebuilt<CTQGenericEvent>(CTQEVT_MAY_INC_CAPACITY),
    /* 311 */ Rebuilt<CTQFloatEvent>(CTQEVT_CAPACITY_COST_MOD),
    /* 312 */ Rebuilt<CTQFloatEvent>(CTQEVT_BUILDING_COST_MOD),
    /* 313 */ Rebuilt<CTQFloatEvent>(CTQEVT_PRODUCTION_RATIO),
    /* 314 */ Rebuilt<CTQFloatEvent>(CTQEVT_CAPITALIST_BONUS),
    /* 315 */ Rebuilt<CTQFloatEvent>(CTQEVT_ARISTOCRAT_BONUS),
    /* 316 */ Rebuilt<CTQFloatEvent>(CTQEVT_RICH_STRATA_INCOME_MOD),
    /* 317 */ Rebuilt<CTQFloatEvent>(CTQEVT_MIDDLE_STRATA_INCOME_MOD),
    /* 318 */ Rebuilt<CTQFloatEvent>(CTQEVT_LOW_STRATA_INCOME_MOD),
    /* 319 */ NamedOnly(CTQEVT_ACCOUNT_EFF),
    /* 320 */ NamedOnly(CTQEVT_CONVERT_POP_TYPE),
    /* 321 */ NamedOnly(CTQEVT_CONVERT_POP),
    /* 322 */ Rebuilt<CTQConvoyEvent>(CTQEVT_ADD_SHIPS),
    /* 323 */ Rebuilt<CTQIntFloatEvent>(CTQEVT_EVENT_CHANCE),
    /* 324 */ Rebuilt<CTQFloatEvent>(CTQEVT_MINORITY_EMIGRATION),
    /* 325 */ Rebuilt<CTQFloatEvent>(CTQEVT_PRESTIGE_MOD),
    /* 326 */ Rebuilt<CTQFloatEvent>(CTQEVT_RESEARCH_MOD),
    /* 327 */ Rebuilt<CTQFloatEvent>(CTQEVT_COLONIAL_MIGRATION),
    /* 328 */ Rebuilt<CTQFloatEvent>(CTQEVT_COLONY_CREATION_PRESTIGE_MOD),
    /* 329 */ Rebuilt<CTQFloatEvent>(CTQEVT_SAME_CULTURE_PROV_PRESTIGE_MOD),
    /* 330 */ Rebuilt<CTQFloatEvent>(CTQEVT_DEFENSE_SPENDING_PRESTIGE_MOD),
    /* 331 */ Rebuilt<CTQGenericEvent>(CTQEVT_TECH_PRESTIGE),
    /* 332 */ NamedOnly(CTQEVT_POP_MILITANCY),
    /* 333 */ NamedOnly(CTQEVT_POP_CONSCIOUSNESS),
    /* 334 */ NamedOnly(CTQEVT_POP_RESEARCH_MOD),
    /* 335 */ NamedOnly(CTQEVT_DOMINANT_ISSUE),
    /* 336 */ NamedOnly(CTQEVT_SOCIAL_ANTHROPOLOGY),
    /* 337 */ NamedOnly(CTQEVT_VOTE_ON_IDEOLOGY),
    /* 338 */ Rebuilt<CTQIntEvent>(CTQEVT_INTELLECTUAL_ESTABLISHMENT),
    /* 339 */ Rebuilt<CTQIntEvent>(CTQEVT_GOVERNMENT),
    /* 340 */ Rebuilt<CTQIntEvent>(CTQEVT_EXECUTIVE_DESIGNATION),
    /* 341 */ Rebuilt<CTQIntEvent>(CTQEVT_PARTY_SYSTEM),
    /* 342 */ Rebuilt<CTQIntEvent>(CTQEVT_NATIONAL_VALUE),
    /* 343 */ Rebuilt<CTQIntEvent>(CTQEVT_VOTING_RIGHTS),
    /* 344 */ Rebuilt<CTQIntEvent>(CTQEVT_PRESS_RIGHTS),
    /* 345 */ Rebuilt<CTQIntEvent>(CTQEVT_POLITICAL_PARTIES),
    /* 346 */ Rebuilt<CTQIntEvent>(CTQEVT_TRADE_UNIONS),
    /* 347 */ NamedOnly(CTQEVT_PUBLIC_MEETINGS),
    /* 348 */ Rebuilt<CTQIntEvent>(CTQEVT_MAX_WORKHOURS),
    /* 349 */ Rebuilt<CTQIntEvent>(CTQEVT_MIN_WAGES),
    /* 350 */ Rebuilt<CTQIntEvent>(CTQEVT_SAFETY_REGULATIONS),
    /* 351 */ Rebuilt<CTQIntEvent>(CTQEVT_HEALTH_CARE),
    /* 352 */ Rebuilt<CTQIntEvent>(CTQEVT_UNEMPLOYMENT_SUBSIDIES),
    /* 353 */ Rebuilt<CTQIntEvent>(CTQEVT_PENSION_FUNDS),
    /* 354 */ Rebuilt<CTQIntEvent>(CTQEVT_BAN_PARTY),
    /* 355 */ Rebuilt<CTQIntEvent>(CTQEVT_ALLOW_PARTY),
    /* 356 */ Rebuilt<CTQIntEvent>(CTQEVT_SLEEP_PARTY),
    /* 357 */ Rebuilt<CTQIntEvent>(CTQEVT_WAKE_PARTY),
    /* 358 */ NamedOnly(CTQEVT_GET_TECH).CountryWords(7, 8),
    /* 359 */ NamedOnly(CTQEVT_REGIME_FALLS),
    /* 360 */ NamedOnly(CTQEVT_SET_LEADER_SKILL),
    /* 361 */ NamedOnly(CTQEVT_SET_MINISTER_SKILL),
    /* 362 */ NamedOnly(CTQEVT_SET_LEADER_LOYALTY),
    /* 363 */ NamedOnly(CTQEVT_SET_MINISTER_LOYALTY),
    /* 364 */ NamedOnly(CTQEVT_RESISTANCE),
    /* 365 */ Rebuilt<CTQCivilWarEvent>(CTQEVT_CIVIL_WAR),
    /* 366 */ NamedOnly(CTQEVT_CIVIL_WAR_SPLIT),
    /* 367 */ NamedOnly(CTQEVT_TRANSFER_DIVISION).CountryWords(7),
    /* 368 */ NamedOnly(CTQEVT_HOLD_ELECTION),
    /* 369 */ NamedOnly(CTQEVT_STEAL_TECH).CountryWords(5),
    /* 370 */ Rebuilt<CTQIntEvent>(CTQEVT_GAIN_TECH),
    /* 371 */ NamedOnly(CTQEVT_DETECT_UNITS),
    /* 372 */ Rebuilt<CTQIndustryEvent>(CTQEVT_INDUSTRY),
    /* 373 */ Rebuilt<CTQInfrastructureEvent>(CTQEVT_INFRASTRUCTURE),
    /* 374 */ Rebuilt<CTQCoastalFortEvent>(CTQEVT_COASTAL_FORT),
    /* 375 */ Rebuilt<CTQLandFortEvent>(CTQEVT_LAND_FORT),
    /* 376 */ Rebuilt<CTQProvinceKeypointsEvent>(CTQEVT_PROVINCE_KEYPOINTS),
    /* 377 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_PRESTIGE).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 378 */ Rebuilt<CTQPeaceEvent>(CTQEVT_PEACE).CountryWords(5),
    /* 379 */ NamedOnly(CTQEVT_ACCESS),
    /* 380 */ NamedOnly(CTQEVT_KILL_MINISTER),
    /* 381 */ PostedButLocal<CTQUpdateDivisionEvent>(CTQEVT_UPDATE_DIVISION_VALUE),
    /* 382 */ PostedButLocal<CTQUpdateDivisionEvent>(CTQEVT_UPDATE_EXTRA_VALUE),
    /* 383 */ NamedOnly(CTQEVT_NEW_UNIT_MODEL),
    /* 384 */ NamedOnly(CTQEVT_ACTIVATE_UNIT_TYPE),
    /* 385 */ Rebuilt<CTQResearchModifierEvent>(CTQEVT_RESEARCH_COST),
    /* 386 */ Rebuilt<CTQResearchModifierEvent>(CTQEVT_RESEARCH_TIME),
    /* 387 */ Rebuilt<CTQResearchModifierEvent>(CTQEVT_RESEARCH_POS_OFFSET),
    /* 388 */ Rebuilt<CTQResearchModifierEvent>(CTQEVT_RESEARCH_NEG_OFFSET),
    /* 389 */ NamedOnly(CTQEVT_PRODUCTION_MODIFIER),
    /* 390 */ Rebuilt<CTQDeactivateTechEvent>(CTQEVT_DEACTIVATE_TECH),
    /* 391 */ Rebuilt<CTQEfficiencyModifierEvent>(CTQEVT_EFFICIENCY_MODIFIER),
    /* 392 */ Rebuilt<CTQIdentityEvent>(CTQEVT_PRIO_DEVELOPMENT),
    /* 393 */ NamedOnly(CTQEVT_SET_TRADE_DEAL),
    /* 394 */ Rebuilt<CTQProjectEvent>(CTQEVT_PRIO_PROJECT),
    /* 395 */ Rebuilt<CTQStartProjectEvent>(CTQEVT_START_PROJECT),
    /* 396 */ Rebuilt<CTQIdentityEvent>(CTQEVT_CANCEL_PROJECT),
    /* 397 */ Rebuilt<CTQUnitModifierEvent>(CTQEVT_UNIT_MODIFIER),
    /* 398 */ NamedOnly(CTQEVT_PORT_TAKEOVER).CountryWords(6),
    /* 399 */ NamedOnly(CTQEVT_PAST_ELECTION),
    /* 400 */ NamedOnly(CTQEVT_END_SATELLITE),
    /* 401 */ NamedOnly(CTQEVT_END_SATELLITE_MASTERY),
    /* 402 */ NamedOnly(CTQEVT_END_DOMINION),
    /* 403 */ NamedOnly(CTQEVT_END_DOMINION_MASTERY),
    /* 404 */ Rebuilt<CTQFlagEvent>(CTQEVT_SET_FLAG),
    /* 405 */ Rebuilt<CTQFlagEvent>(CTQEVT_INC_FLAG),
    /* 406 */ NamedOnly(CTQEVT_CHANGE_AI_CHANCE),
    /* 407 */ Rebuilt<CTQIntEvent>(CTQEVT_RESEARCH_POINTS),
    /* 408 */ NamedOnly(CTQEVT_NATIONAL_TRAUMA),
    /* 409 */ NamedOnly(CTQEVT_SEPARATISM),
    /* 410 */ NamedOnly(CTQEVT_REVANCHISM),
    /* 411 */ Rebuilt<CTQGenericEvent>(CTQEVT_TERMINATE_LOANS),
    /* 412 */ Rebuilt<CTQFloatEvent>(CTQEVT_EDUCATION_MOD),
    /* 413 */ Rebuilt<CTQFloatEvent>(CTQEVT_SOCIAL_REFORM_COST_MOD),
    /* 414 */ Rebuilt<CTQFloatEvent>(CTQEVT_POLITICAL_REFORM_COST_MOD),
    /* 415 */ NamedOnly(CTQEVT_REBEL_SPAWN_RATE),
    /* 416 */ Rebuilt<CTQFloatEvent>(CTQEVT_DIPLOMATIC_EFFICIENCY),
    /* 417 */ Rebuilt<CTQImpregnationEvent>(CTQEVT_IMPREGNATION),
    /* 418 */ Rebuilt<CTQBirthEvent>(CTQEVT_BIRTH).InRange(CTQBirthEventData::value, ValueRange::Province),
    /* 419 */ Rebuilt<CTQDeathEvent>(CTQEVT_DEATH),
    /* 420 */ NamedOnly(CTQEVT_NEW_COURTIER),
    /* 421 */ Rebuilt<CTQIntCountryEvent>(CTQEVT_WIN_SIEGE),
    /* 422 */ Rebuilt<CTQIdEvent>(CTQEVT_INDEPENDENCE),
    /* 423 */ Rebuilt<CTQFloatEvent>(CTQEVT_CHANGE_SIEGE),
    /* 424 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_MARTIAL).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 425 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_DIPLOMACY).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 426 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_INTRIGUE).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 427 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_STEWARDSHIP).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 428 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_HEALTH).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 429 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_FERTILITY).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 430 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_LOYALTY).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 431 */ Rebuilt<CTQCharacterFloatEvent>(kBadboyChangeType).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 432 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_PIETY).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 433 */ Rebuilt<CTQCharacterFloatEvent>(CTQEVT_GOLD).Request()
              .InRange(CTQCharacterFloatEventData::amount, FloatRange::Finite),
    /* 434 */ Rebuilt<CTQProvinceReligionEvent>(CTQEVT_SET_PROV_RELIGION).Request()
              .ActsOnProvince(CTQProvinceReligionEventData::province, ProvinceRole::Owner),
    /* 435 */ Rebuilt<CTQCharacterReligionEvent>(CTQEVT_SET_CHAR_RELIGION)
              .InRange(CTQCharacterReligionEventData::religion, ValueRange::Religion),
    /* 436 */ Rebuilt<CTQProvinceCultureEvent>(CTQEVT_SET_PROV_CULTURE).Request()
              .ActsOnProvince(CTQProvinceCultureEventData::province, ProvinceRole::Owner),
    /* 437 */ NamedOnly(CTQEVT_SET_CHAR_CULTURE),
    /* 438 */ Rebuilt<CTQCharacterTraitEvent>(CTQEVT_ADD_TRAIT).Request()
              .InRange(CTQCharacterTraitEventData::trait, ValueRange::Trait),
    /* 439 */ Rebuilt<CTQCharacterTraitEvent>(CTQEVT_REMOVE_TRAIT).Request()
              .InRange(CTQCharacterTraitEventData::trait, ValueRange::Trait),
    /* 440 */ Rebuilt<CTQAssassinateEvent>(CTQEVT_ASSASSINATE).Request(),
    /* 441 */ Rebuilt<CTQNewRulerEvent>(CTQEVT_NEW_RULER).Request().CountryWords(8),
    /* 442 */ Rebuilt<CTQInheritEvent>(CTQEVT_INHERIT),
    /* 443 */ Rebuilt<CTQCreateRandomCousinEvent>(CTQEVT_CREATE_RANDOM_COUSIN).CountryWords(8),
    /* 444 */ Rebuilt<CTQCharacterCreationEvent>(CTQEVT_CHARACTER_CREATION).Request()
              .InRange(CTQCharacterCreationEventData::country, ValueRange::Country)
              .InRange(CTQCharacterCreationEventData::values.At(0), ValueRange::Province).CountryWords(6),
    /* 445 */ Rebuilt<CTQCountryIntEvent>(CTQEVT_MOBILIZE_HOST).Request(EventReceivers::OwnCountry)
              .ActsFor(CTQCountryIntEventData::country),
    /* 446 */ Rebuilt<CTQIntIntEvent>(CTQEVT_MOBILIZE_PROVINCE).Request(EventReceivers::OwnCountry),
    /* 447 */ Rebuilt<CTQIntIntEvent>(CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Owner),
    /* 448 */ Rebuilt<CTQIntEvent>(CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT).Request()
              .ActsOnProvince(CTQIntData::value, ProvinceRole::Owner),
    /* 449 */ Rebuilt<CTQIntIntEvent>(CTQEVT_CREATE_PROVINCE_IMPROVEMENT).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Owner),
    /* 450 */ Rebuilt<CTQIntIntEvent>(CTQEVT_DESTROY_PROVINCE_IMPROVEMENT).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Owner),
    /* 451 */ Rebuilt<CTQIntIntEvent>(CTQEVT_ADD_ADVANCE).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Owner),
    /* 452 */ Rebuilt<CTQIntIntEvent>(CTQEVT_REMOVE_ADVANCE).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Owner),
    /* 453 */ Rebuilt<CTQIntFloatEvent>(CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES).Request()
              .ActsOnProvince(CTQIntFloatEventData::index, ProvinceRole::Owner)
              .InRange(CTQIntFloatEventData::amount, FloatRange::Finite),
    /* 454 */ Rebuilt<CTQIntFloatEvent>(CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES).Request()
              .ActsOnProvince(CTQIntFloatEventData::index, ProvinceRole::Owner)
              .InRange(CTQIntFloatEventData::amount, FloatRange::Finite),
    /* 455 */ Rebuilt<CTQFloatEvent>(CTQEVT_NOBLE_LOYALTY),
    /* 456 */ Rebuilt<CTQFloatEvent>(CTQEVT_NOBLE_PRIVILEGES),
    /* 457 */ Rebuilt<CTQFloatEvent>(CTQEVT_CLERGY_LOYALTY),
    /* 458 */ Rebuilt<CTQFloatEvent>(CTQEVT_CLERGY_PRIVILEGES),
    /* 459 */ Rebuilt<CTQFloatEvent>(CTQEVT_BURGHER_LOYALTY),
    /* 460 */ Rebuilt<CTQFloatEvent>(CTQEVT_BURGHER_PRIVILEGES),
    /* 461 */ Rebuilt<CTQFloatEvent>(CTQEVT_PEASANT_LOYALTY),
    /* 462 */ Rebuilt<CTQFloatEvent>(CTQEVT_PEASANT_PRIVILEGES),
    /* 463 */ Rebuilt<CTQIntCountryEvent>(CTQEVT_INSTITUTE_LAW).Request().ActsFor(CTQIntCountryEventData::country)
              .InRange(CTQIntCountryEventData::value, ValueRange::Law).CountryWords(6),
    /* 464 */ NamedOnly(CTQEVT_INSTITUTE_TAX),
    /* 465 */ Rebuilt<CTQIntCountryEvent>(CTQEVT_SET_DEVELOPMENT_FOCUS).Request()
              .ActsFor(CTQIntCountryEventData::country).CountryWords(6),
    /* 466 */ NamedOnly(CTQEVT_REQUEST),
    /* 467 */ Rebuilt<CTQResponseEvent>(CTQEVT_RESPONSE).Request(),
    /* 468 */ NamedOnly(CTQEVT_PEACE_REQUEST),
    /* 469 */ Rebuilt<CTQSimpleRequestEvent>(CTQEVT_REQUEST_MOBILIZE_HOST).Request()
              .ActsFor(CTQSimpleRequestEventData::sender).CountryWords(7, 8),
    /* 470 */ NamedOnly(CTQEVT_REQUEST_GRAND_MOBILIZATION),
    /* 471 */ Rebuilt<CTQSimpleRequestEvent>(CTQEVT_REQUEST_OFFER_VASSALIZATION).Request()
              .ActsFor(CTQSimpleRequestEventData::sender).CountryWords(7, 8),
    /* 472 */ Rebuilt<CTQSimpleRequestEvent>(CTQEVT_REQUEST_PLEDGE_ALLEGIENCE).Request()
              .ActsFor(CTQSimpleRequestEventData::sender).CountryWords(7, 8),
    /* 473 */ Rebuilt<CTQTwoIdRequestEvent>(CTQEVT_REQUEST_OFFER_MARRIGE).Request()
              .ActsFor(CTQTwoIdRequestEventData::sender).CountryWords(7, 8),
    /* 474 */ Rebuilt<CTQPeaceRequestEvent>(CTQEVT_REQUEST_SUE_FOR_PEACE).Request()
              .ActsFor(CTQPeaceRequestEventData::sender).InRange(CTQPeaceRequestEventData::score, FloatRange::Finite)
              .CountryWords(7, 8),
    /* 475 */ Rebuilt<CTQOneIdRequestEvent>(CTQEVT_REQUEST_REVOKE_TITLE).Request()
              .ActsFor(CTQOneIdRequestEventData::sender).CountryWords(7, 8),
    /* 476 */ Rebuilt<CTQSimpleRequestEvent>(CTQEVT_REQUEST_OFFER_ALLIANCE).Request()
              .ActsFor(CTQSimpleRequestEventData::sender),
    /* 477 */ Rebuilt<CTQTriggerEventEvent>(CTQEVT_TRIGGER_EVENT),
    /* 478 */ Rebuilt<CTQSelectEffectEventEvent>(CTQEVT_SELECT_EFFECT_EVENT)
              .Request(EventReceivers::ScriptedEventManager).ActsForScope(CTQSelectEffectEventEventData::scope),
    /* 479 */ Rebuilt<CTQExecuteEffectEventEvent>(CTQEVT_EXECUTE_EFFECT_EVENT),
    /* 480 */ Rebuilt<CTQBattleResultEvent>(CTQEVT_BATTLE_RESULT_EVENT),
    /* 481 */ Rebuilt<CTQIntIntEvent>(CTQEVT_ADD_PROVINCE_EFFECT).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Controller),
    /* 482 */ Rebuilt<CTQIntIntEvent>(CTQEVT_REMOVE_PROVINCE_EFFECT).Request()
              .ActsOnProvince(CTQIntIntEventData::first, ProvinceRole::Owner),
    /* 483 */ Rebuilt<CTQCreateClaimEvent>(CTQEVT_CREATECLAIM).InRange(CTQCreateClaimEventData::title, ValueRange::Title),
    /* 484 */ Rebuilt<CTQCountryTwoIdEvent>(CTQEVT_GRANTTITLE).Request().ActsFor(CTQCountryTwoIdEventData::country)
              .CountryWords(5),
    /* 485 */ Rebuilt<CTQCountryTwoIdEvent>(CTQEVT_GRABTITLE).Request().ActsFor(CTQCountryTwoIdEventData::country)
              .CountryWords(5),
    /* 486 */ Rebuilt<CTQCountryTwoIdEvent>(CTQEVT_USURPTITLE).Request().ActsFor(CTQCountryTwoIdEventData::country)
              .CountryWords(5),
    /* 487 */ Rebuilt<CTQCountryTwoIdEvent>(CTQEVT_CLAIMTITLE).Request().ActsFor(CTQCountryTwoIdEventData::country)
              .CountryWords(5),
    /* 488 */ Rebuilt<CTQCountryTwoIdEvent>(CTQEVT_CREATEBISHOPRY).Request().ActsFor(CTQCountryTwoIdEventData::country)
              .CountryWords(5),
    /* 489 */ Rebuilt<CTQIdEvent>(CTQEVT_SETPAPALCONTROLLER),
    /* 490 */ Rebuilt<CTQPureTwoCountryEvent>(CTQEVT_REQUEST_CHARACTER_TRANSFER).Request()
              .ActsFor(CTQPureTwoCountryEventData::first).CountryWords(5, 6),
    /* 491 */ Rebuilt<CTQIntEvent>(CTQEVT_START_CRUSADES),
    /* 492 */ Rebuilt<CTQGenericEvent>(CTQEVT_CRUSADES_LOST),
    /* 493 */ Rebuilt<CTQGenericEvent>(CTQEVT_CRUSADES_WON),
    /* 494 */ Rebuilt<CTQGenericEvent>(CTQEVT_SET_WILLINHERIT),
    /* 495 */ Rebuilt<CTQIdEvent>(CTQEVT_MISSCARRIGE),
    /* 496 */ Rebuilt<CTQIdEvent>(CTQEVT_DEATH_CHILDBIRTH),
    /* 497 */ Rebuilt<CTQSetPeaceEvent>(CTQEVT_SET_PEACE),
}};

/// Each row stands at its own id.
constexpr bool RowsStandAtTheirIds()
{
    // Walks the finished table while compiling. The array's braces would accept too few rows
    // without complaint and fill up the end, so the count of rows proves nothing by itself. If the
    // row for 30 were left out, the row for 31 would stand at index 30, and the walk would stop
    // there.
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        // Compares the position with the id constant that the row was made with. The number in the
        // comment before each row isn't seen by this test and serves the reader only. Two rows
        // that changed places are found, and so is a constant that was given a new number without
        // moving its row.
        if (kEventTypes[id].id != id) {
            return false;
        }
    }
    // With every id equal to its index, a plain index is a correct lookup, and no search or map is
    // needed.
    return true;
}
// Makes the order of the rows a condition of the build. FindEventType relies on it: without this
// line a misplaced row would give one event the classes and sender rules of another, and nothing
// would show it until such an event came along.
static_assert(RowsStandAtTheirIds());

} // namespace

// The way from a bare type id to its row. The pointer leads into the constant table, so it stays
// valid for the whole run, and the caller neither frees nor changes it. Null means that the id is
// outside the table. A result that is not null still doesn't promise a class: a row made by
// NamedOnly has neither a local nor a factory class, and one row has no name.
const EventTypeInfo* FindEventType(std::uint32_t id)
{
    // One comparison covers both ends because the id is unsigned: a -1 turned into an id becomes
    // 4294967295 and is refused like any other large number. With 498 types, 497 gives the last
    // row and 498 gives null. The test has to come before the index, since the array's operator
    // doesn't check its bounds.
    return id < kEventTypeCount ? &kEventTypes[id] : nullptr;
}
