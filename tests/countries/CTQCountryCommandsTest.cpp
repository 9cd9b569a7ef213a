/** @file CTQCountryCommandsTest.cpp Tests of the country's commands: the one event each sends, where, how, with which fields. */
#include "countries/CTQCountry.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "data/ByteOrder.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/DiplomacyEvents.h"
#include "events/EventCatalogue.h"
#include "events/EventOrigin.h"
#include "events/GenericEvents.h"
#include "events/NetEventReceive.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"

#include "events/EventTestSupport.h"
#include "events/NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

/// The sending country's slot; on a client the session slot of the same number plays it.
constexpr std::int32_t kSlot = 7;

/// Where an event of a command was seen.
enum class Where { Handled, Queued, Sent };

// One journal entry. The flags and the class name are taken from the event as it was seen, while
// the event itself is a copy owned by the entry, so it can still be examined after the original
// has been handled, sent or cleared from the scheduler.
struct Seen {
    Where where;
    std::uint32_t type;
    std::string className; ///< empty for a network copy
    bool local;
    bool net;
    std::unique_ptr<CTQEvent> event; ///< a copy: of its class, or the network copy
};

// Shared by the recording handlers, the session sender and Run, which append to it through Record.
// Run empties it before the command and moves the entries out afterwards, so what one run returns
// holds nothing from the run before.
std::vector<Seen> g_journal;

// Appends one sighting with a copy of the event. A sent event is kept as a network copy filled by
// SetFromEvent, and its class name stays empty. A handled or queued one is cloned by the factory
// that the catalogue lists for its type number, so that type must be in the catalogue, because
// info is dereferenced here.
void Record(Where where, const CTQEvent& event)
{
    const EventTypeInfo* info = FindEventType(event.GetType());
    std::unique_ptr<CTQEvent> copy;
    std::string className;
    if (where == Where::Sent) {
        auto raw = std::make_unique<CTQNetEvent>();
        raw->SetFromEvent(event);
        copy = std::move(raw);
    } else {
        // The name comes from the dynamic type of the object the command built, not from the
        // catalogue entry of its type number. A command that pairs the right number with the wrong
        // class is therefore caught when the table's className is compared.
        className = ClassName(typeid(event));
        copy.reset(info->factoryClass->fromEvent(event));
    }
    g_journal.push_back(
        {where, event.GetType(), className, event.GetProcessLocal() != 0, event.GetSendToNet() != 0, std::move(copy)});
}

/// The sender, which notes what its own handlers are handed.
class RecordingCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    // Notes the event and stops there: the handler of CTQCountry is not called, so an event
    // addressed to this country is not carried out. That lets the table's rows run one after
    // another, as host and as client, on the same country object.
    int HandleEvent(CTQEvent* event) override
    {
        Record(Where::Handled, *event);
        return 0;
    }
};

/// Every host channel {2, n}.
class RecordingServer : public CTQStaticObject {
public:
    // Stands in for the receiver on the host. The event is noted and goes no further, so the tests
    // see what would reach the server without any of its effects.
    int HandleEvent(CTQEvent* event) override
    {
        Record(Where::Handled, *event);
        return 0;
    }
};

RecordingServer g_server;

/// The posting operations, as the two machines see them act.
enum class Posting { QueueEventOnServer, ProcessEventOnServer, ProcessEventLocalAndNet, QueueEventLocalAndNet, QueueEvent, Unknown };

/// The record after its header, bytes that the command draws itself left open.
class Fields {
public:
    // Appends a word with its lowest byte first, whatever the byte order of the machine. For
    // example 4712, which is 0x1268, becomes the bytes 68 12 00 00. Returning the object lets a
    // row chain its fields in record order.
    Fields& U(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }
    // Compares by bit pattern and not by value, so there is no tolerance: 0.25F is the word
    // 0x3E800000 and must arrive as exactly the bytes 00 00 80 3E.
    Fields& F(float value) { return U(std::bit_cast<std::uint32_t>(value)); }
    Fields& Id(CTQID id) { return U(id.type).U(static_cast<std::uint32_t>(id.number)); }
    // A date takes two words: a zero word, then day, month and year packed from the low end. The
    // day 12, 10, 1100 gives 0x0C, 0x0A and 0x044C, so the second word is 0x044C0A0C. The casts to
    // unsigned types of the field's width keep a negative field from setting the bits of its
    // neighbours.
    Fields& Date(const CDate& date)
    {
        return U(0).U(static_cast<std::uint8_t>(date.day) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(date.month)) << 8
                      | static_cast<std::uint32_t>(static_cast<std::uint16_t>(date.year)) << 16);
    }
    /// Words that the command draws (a new id, a random number): anything.
    Fields& Any(int words)
    {
        // Empty optionals leave the values open but still count towards the length, so Any(2)
        // demands eight bytes at this place and shifts the fields after it accordingly.
        bytes_.insert(bytes_.end(), 4 * static_cast<std::size_t>(words), std::nullopt);
        return *this;
    }

    /// The record's fields match, and nothing follows them.
    bool Match(const CTQEvent& event) const
    {
        const std::uint32_t size = event.GetSize();
        // The length is compared first, which keeps the loop below inside the record and also
        // refuses one with extra or missing fields. With no fields given, as in the godmode rows,
        // a match means a record that is nothing but its header.
        if (size != CTQEvent::kHeaderSize + bytes_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            if (bytes_[i] && *bytes_[i] != event.GetData()[CTQEvent::kHeaderSize + i]) {
                return false;
            }
        }
        return true;
    }

private:
    // The expected bytes after the header, in order; an element without a value accepts whatever
    // byte stands there.
    std::vector<std::optional<std::uint8_t>> bytes_;
};

constexpr CTQID kRealmCommands{2, 6};
constexpr CTQID kRequests{2, 9};
constexpr CTQID kCharacters{2, 10};
constexpr CTQID kAllServers{2, -1};
constexpr CTQID kSystem{0xFFFF, -1};
constexpr CTQID kThisCountry{3, kSlot};
constexpr CTQID kNoId{0, 0};

// Puts the sending country into a connected session whose server, clock and network are under the
// test's control. Whether the machine is host or client is left open by SetUp and chosen by each
// call of Run.
class CountryCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitIdRegistries(CTQID{}, 0);
        CreateScheduler();
        // The clock is given the address of the member, not a date, so a test can move the current
        // day later by assigning to today_, as the send date test does.
        SetClockDate(&today_);
        SetSessionConnectedQuery([] { return true; });
        // Takes the place of the network: a message that would leave is written to the journal,
        // and the result true reports it as sent.
        CTQNetEvent::SetSessionSender([](CTQNetEvent& event) {
            Record(Where::Sent, event);
            return true;
        });
        SetServerLookup([]() -> CTQStaticObject* { return &g_server; });
        // Registers the recording country under its slot, so events addressed to {3, 7} end in its
        // HandleEvent and show up as handled.
        SetCountryAt(kSlot, &country_);
        g_journal.clear();

        // The ids set here are the ones the table's expected records spell out: province 17, ruler
        // {10, 70} and character {10, 71}. The ruler matters as well, since the assassination
        // event names him ahead of the character passed to the command. Changing an id here means
        // changing the rows too.
        province_.SetProvinceId(17);
        ruler_.SetId(CTQID{10, 70});
        character_.SetId(CTQID{10, 71});
        country_.SetRuler(&ruler_);
    }

    // The slot and the clock hold pointers to members of this fixture, which is destroyed after
    // the test, so they are cleared here before those pointers go stale. The hooks are
    // process-wide settings and would otherwise still be in force in the next test.
    void TearDown() override
    {
        g_journal.clear();
        SetCountryAt(kSlot, nullptr);
        SetServerLookup(nullptr);
        CTQNetEvent::SetSessionSender(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        SetClockDate(nullptr);
        DeleteScheduler();
    }

    /// Runs the command on a host or a client of a connected session; what it handed
    /// over at once, what waits in the scheduler and what left for the network.
    std::vector<Seen> Run(const std::function<void()>& command, bool host)
    {
        // The unary plus turns both lambdas into plain function pointers, which gives the two
        // branches of the conditional the same type.
        SetSessionHostQuery(host ? +[] { return true; } : +[] { return false; });
        g_journal.clear();
        command();
        // The order decides how an event is classed. Flushing first lets messages meant to leave
        // at once reach the session sender and be noted as sent; what ForEach then still finds is
        // noted as queued. Clearing last keeps those leftovers out of the next run.
        GetScheduler()->SendOutgoing();
        GetScheduler()->ForEach([](CTQEvent* event) { Record(Where::Queued, *event); });
        GetScheduler()->Clear();
        std::vector<Seen> seen = std::move(g_journal);
        // A vector that has been moved from is valid but its contents are unspecified, so it is
        // emptied explicitly.
        g_journal.clear();
        return seen;
    }

    /// What a run shows, for the events of one type: "H11 S" is an event handled here
    /// marked for here and the network, then its network copy sent.
    static std::string Trace(const std::vector<Seen>& seen, std::uint32_t type)
    {
        // The two digits after H or Q are the local flag and the network flag: "Q01" is an event
        // waiting in the scheduler that is marked for the network but not for here. S has no
        // digits. Filtering by type keeps a second event out of the picture, such as the 448 that
        // the send date row posts along with its 164.
        std::string trace;
        for (const Seen& s : seen) {
            if (s.type != type) {
                continue;
            }
            trace += trace.empty() ? "" : " ";
            trace += s.where == Where::Handled ? "H" : s.where == Where::Queued ? "Q" : "S";
            if (s.where != Where::Sent) {
                trace += std::string(s.local ? "1" : "0") + (s.net ? "1" : "0");
            }
        }
        return trace;
    }

    /// The posting operation, from how a host and a client deal with the command.
    static Posting PostingOf(const std::string& host, const std::string& client)
    {
        // Both traces are needed to tell the operations apart. A host shows "Q10" for
        // QueueEventOnServer and for QueueEvent alike, and the client's "Q01" or "Q10" decides
        // between them.
        const struct {
            const char* host;
            const char* client;
            Posting posting;
        } kSignatures[] = {
            {"Q10", "Q01", Posting::QueueEventOnServer},        {"H10", "S", Posting::ProcessEventOnServer},
            {"H11 S", "H11 S", Posting::ProcessEventLocalAndNet}, {"Q11", "Q11", Posting::QueueEventLocalAndNet},
            {"Q10", "Q10", Posting::QueueEvent},
        };
        // The whole trace must be equal, so a command that posted its event twice would give "Q10
        // Q10", fit no signature and come out as Unknown. No row expects Unknown, so the
        // comparison in the test fails; this is how the single event per command is enforced.
        for (const auto& signature : kSignatures) {
            if (host == signature.host && client == signature.client) {
                return signature.posting;
            }
        }
        return Posting::Unknown;
    }

    // Months count from 0, as the send date test shows by going from month 11 to month 0 of the
    // next year. The table's send date row expects this day plus seven, 19, 10, 1100.
    CDate today_{12, 10, 1100};
    RecordingCountry country_{kSlot};
    CCharacter ruler_;
    CCharacter character_;
    CTitle title_{1263};
    CProvince province_;
};

/// The messages a client's run puts on the network: those sent now and those queued
/// to be sent.
std::vector<const CTQEvent*> LeavingTheClient(const std::vector<Seen>& seen)
{
    // The pointers refer to events owned by the given entries, so they are valid only while that
    // vector lives. Handled entries are left out because their network copy is listed as sent and
    // would count twice: "H11 S" yields one message, "Q11" one, and "Q10" none.
    std::vector<const CTQEvent*> leaving;
    for (const Seen& s : seen) {
        if (s.where == Where::Sent || (s.where == Where::Queued && s.net)) {
            leaving.push_back(s.event.get());
        }
    }
    return leaving;
}

/// One row of the commands' table: the command, and the event it must send.
struct Row {
    // Used as the trace label, so a failed check names the row it belongs to.
    const char* command;
    std::function<void()> call;
    std::uint32_t type;
    const char* className;
    CTQID receiver;
    Posting posting;
    Fields fields;
};

/// Every command of the country once, with the objects it names: a province 17, effect
/// 3, advance 5, improvement 9, armies 501 and 502 of kind 4712, division 601.
class CommandTable {
public:
    // The rows' closures keep references to the arguments and to this object's own members and run
    // long after the constructor has returned. The arguments must therefore be objects that
    // outlive the table, as the fixture's members do, and not temporaries.
    CommandTable(CTQCountry& c, const CCharacter& character_, const CTitle& title_, const CProvince& province_,
                 const CDate& today_)
    {
        armies.AddTail(&army);
        armies.AddTail(&other);
        offer.Set(CTQDiplomaticEventData::country, 9);
        // The thirty words get distinct values, 100 to 129, so a list or word that lands in the
        // wrong place changes the record and is noticed.
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i] = 100 + static_cast<std::uint32_t>(i);
        }
        offer.Set(CTQDiplomaticEventData::columns, lists);
        offer.Set(CTQDiplomaticEventData::end1, 0.25F);
        offer.Set(CTQDiplomaticEventData::end2, 0.75F);
        // Builds the record expected for a reply to the offer: five leading words, the thirty list
        // words and the two floats, 37 words or 148 bytes after the header. The replies differ in
        // the second word alone, 2 for accepting and 1 for declining.
        const auto trade = [this](std::uint32_t answer) {
            Fields fields;
            fields.U(21).U(answer).U(kSlot).U(9).U(0);
            for (const std::uint32_t word : lists) {
                fields.U(word);
            }
            return fields.F(0.25F).F(0.75F);
        };
        using P = Posting;
        // The expected fields pin the order in the record, which often differs from the order of
        // the command's arguments. Religion and culture put the value before the province,
        // liberating puts the other country before the sender, the bishopric puts the title before
        // the character where the other title commands do the reverse, and removing a division
        // writes its id twice.
        rows = {
            {"assassinate", [&] { c.PostAssassinateEvent(character_); }, 440, "CTQAssassinateEvent", kCharacters,
             P::QueueEventOnServer, Fields().Id({10, 70}).Id({10, 71}).U(1).U(0)},
            {"add effect", [&] { c.PostAddProvinceEffectEvent(province_, effect); }, 481, "CTQIntIntEvent", kRealmCommands,
             P::QueueEventOnServer, Fields().U(17).U(3)},
            {"remove effect", [&] { c.PostRemoveProvinceEffectEvent(province_, effect); }, 482, "CTQIntIntEvent",
             kRealmCommands, P::QueueEventOnServer, Fields().U(17).U(3)},
            {"add advance", [&] { c.PostAddAdvanceEvent(province_, advance); }, 451, "CTQIntIntEvent", kRealmCommands,
             P::QueueEventOnServer, Fields().U(17).U(5)},
            {"remove advance", [&] { c.PostRemoveAdvanceEvent(province_, advance); }, 452, "CTQIntIntEvent",
             kRealmCommands, P::QueueEventOnServer, Fields().U(17).U(5)},
            {"create improvement", [&] { c.PostCreateProvinceImprovementEvent(province_, improvement); }, 449,
             "CTQIntIntEvent", kRealmCommands, P::QueueEventOnServer, Fields().U(17).U(9)},
            {"destroy improvement", [&] { c.PostDestroyProvinceImprovementEvent(province_, improvement); }, 450,
             "CTQIntIntEvent", kRealmCommands, P::QueueEventOnServer, Fields().U(17).U(9)},
            {"start building", [&] { c.PostStartBuildingProvinceImprovementEvent(province_, improvement); }, 447,
             "CTQIntIntEvent", kRealmCommands, P::QueueEventOnServer, Fields().U(17).U(9)},
            {"cancel building", [&] { c.PostCancelBuildingProvinceImprovementEvent(province_); }, 448, "CTQIntEvent",
             kRealmCommands, P::QueueEventOnServer, Fields().U(17)},
            {"religion", [&] { c.PostSetProvReligionEvent(province_, 4); }, 434, "CTQProvinceReligionEvent",
             kRealmCommands, P::QueueEventOnServer, Fields().U(4).U(17)},
            {"culture", [&] { c.PostSetProvCultureEvent(province_, 12); }, 436, "CTQProvinceCultureEvent", kRealmCommands,
             P::QueueEventOnServer, Fields().U(12).U(17)},
            {"nobles", [&] { c.PostChangePeasantNoblesPrivilegesEvent(province_, -0.5F); }, 453, "CTQIntFloatEvent",
             kRealmCommands, P::QueueEventOnServer, Fields().U(17).F(-0.5F)},
            {"clergy", [&] { c.PostChangeBurgherClergyPrivilegesEvent(province_, 0.5F); }, 454, "CTQIntFloatEvent",
             kRealmCommands, P::QueueEventOnServer, Fields().U(17).F(0.5F)},
            {"law", [&] { c.PostInstituteLawEvent(13); }, 463, "CTQIntCountryEvent", kRealmCommands,
             P::QueueEventOnServer, Fields().U(13).U(kSlot)},
            {"focus", [&] { c.PostSetDevelopmentFocusEvent(group); }, 465, "CTQIntCountryEvent", kRealmCommands,
             P::QueueEventOnServer, Fields().U(static_cast<std::uint32_t>(-1)).U(kSlot)},
            {"budget", [&] { c.PostChangeBudgetEvent({0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F}); }, 229,
             "CTQBudgetPercentageEvent", kRealmCommands, P::QueueEventOnServer,
             Fields().U(kSlot).F(0.1F).F(0.2F).F(0.3F).F(0.4F).F(0.5F).F(0.6F)},
            {"mobilise", [&] { c.PostMobilizeProvinceEvent(17, 1); }, 446, "CTQIntIntEvent", kThisCountry,
             P::ProcessEventLocalAndNet, Fields().U(17).U(1)},
            {"grant", [&] { c.PostGrantTitleEvent(character_, title_); }, 484, "CTQCountryTwoIdEvent", kRequests,
             P::QueueEventOnServer, Fields().U(kSlot).Id({10, 71}).Id({11, 1263})},
            {"grab", [&] { c.PostGrabTitleEvent(character_, title_); }, 485, "CTQCountryTwoIdEvent", kRequests,
             P::QueueEventOnServer, Fields().U(kSlot).Id({10, 71}).Id({11, 1263})},
            {"usurp", [&] { c.PostUsurpTitleEvent(character_, title_); }, 486, "CTQCountryTwoIdEvent", kRequests,
             P::QueueEventOnServer, Fields().U(kSlot).Id({10, 71}).Id({11, 1263})},
            {"claim", [&] { c.PostClaimTitleEvent(character_, title_); }, 487, "CTQCountryTwoIdEvent", kRequests,
             P::QueueEventOnServer, Fields().U(kSlot).Id({10, 71}).Id({11, 1263})},
            {"bishopric", [&] { c.PostCreateBishopryEvent(title_, character_); }, 488, "CTQCountryTwoIdEvent", kRequests,
             P::QueueEventOnServer, Fields().U(kSlot).Id({11, 1263}).Id({10, 71})},
            {"war", [&] { c.PostReqSetupWarEvent(9, true, false); }, 196, "CTQWarEvent", kRequests,
             P::ProcessEventOnServer, Fields().Id(kNoId).U(kSlot).U(9).U(1).U(0)},
            {"liberate", [&] { c.PostLiberateVassalEvent(9, 1); }, 230, "CTQTwoCountryEvent", kRequests,
             P::ProcessEventOnServer, Fields().U(9).U(kSlot).U(1)},
            {"new ruler", [&] { c.PostNewRulerEvent(character_); }, 441, "CTQNewRulerEvent", kCharacters,
             P::ProcessEventOnServer, Fields().Id({10, 71}).Id(kThisCountry)},
            {"cousin", [&] { c.PostCreateRandomCousinEvent(); }, 443, "CTQCreateRandomCousinEvent", kCharacters,
             P::ProcessEventLocalAndNet, Fields().Any(2).Id(kThisCountry).Any(1)},
            {"army", [&] { c.PostCreateArmyEvent(CTQID{4712, 501}, 17); }, 100, "CTQBuildArmyEvent", kThisCountry,
             P::ProcessEventLocalAndNet,
             Fields().U(17).U(0).Date(CDate()).Id({4712, 501}).Date(today_).Id(kNoId).Any(2).Id(kNoId)},
            {"division", [&] { c.PostCreateDivisionEvent(CTQID{4712, 601}, 17, &character_, 12, advances, troops, {1, 0, 1}); },
             104, "CTQDivisionEvent", kThisCountry, P::ProcessEventLocalAndNet,
             Fields().Id({4712, 601}).U(17).Id({10, 71}).U(12).U(0).U(1).U(2).U(3).U(4).U(5).U(0)
                 .F(1).F(2).F(3).F(4).F(5).F(6).F(7).U(1).U(0).U(1).U(0)},
            {"division of the middle flag", [&] { c.PostCreateDivisionEvent(CTQID{4712, 601}, 17, &character_, 12, advances, troops, {0, 1, 0}); },
             104, "CTQDivisionEvent", kThisCountry, P::ProcessEventLocalAndNet,
             Fields().Id({4712, 601}).U(17).Id({10, 71}).U(12).U(0).U(1).U(2).U(3).U(4).U(5).U(0)
                 .F(1).F(2).F(3).F(4).F(5).F(6).F(7).U(0).U(1).U(0).U(0)},
            {"add division", [&] { c.PostAddDivisionEvent(CTQID{4712, 501}, &division); }, 105, "CTQAddDivisionEvent",
             kThisCountry, P::ProcessEventLocalAndNet, Fields().Id({4712, 501}).Id({4712, 601}).U(0)},
            {"add division to unit", [&] { c.PostAddDivisionEventToUnit(army, &division); }, 105, "CTQAddDivisionEvent",
             kThisCountry, P::ProcessEventLocalAndNet, Fields().Id({4712, 501}).Id({4712, 601}).U(0)},
            {"remove division", [&] { c.PostRemoveDivisionEvent(division); }, 107, "CTQAddDivisionEvent", kThisCountry,
             P::ProcessEventLocalAndNet, Fields().Id({4712, 601}).Id({4712, 601}).U(0)},
            {"kill division", [&] { c.PostKillDivisionEvent(const_cast<CDivision*>(&division), 3, 1); }, 106,
             "CTQKillDivisionEvent", kThisCountry, P::ProcessEventLocalAndNet, Fields().Id({4712, 601}).U(3).U(1).U(0)},
            {"disband", [&] { c.PostRequestDisbandUnitEvent(army); }, 61, "CTQUnitEvent", kAllServers,
             P::QueueEventLocalAndNet, Fields().Id({4712, 501}).U(1)},
            {"merge", [&] { c.PostUnitMergeEvents(armies); }, 70, "CTQUnitMergeEvent", kAllServers,
             P::ProcessEventOnServer, Fields().Id({4712, 501}).Id({4712, 502})},
            {"godmode", [&] { c.PostSetGodmodeEvent(true); }, 166, "CTQGenericEvent", kThisCountry,
             P::ProcessEventLocalAndNet, Fields()},
            {"no godmode", [&] { c.PostSetGodmodeEvent(false); }, 167, "CTQGenericEvent", kThisCountry,
             P::ProcessEventLocalAndNet, Fields()},
            {"refresh", [&] { c.PostRefreshWindowsEvent(); }, 72, "CTQGenericEvent", kSystem, P::QueueEvent, Fields()},
            {"send date", [&] {
                 // A new event is built inside the closure because the row runs several times and
                 // the command passes on the one it is given. This row checks the 164 that goes
                 // ahead of it; the 448 is examined in the send date test.
                 auto* next = new CTQIntEvent;
                 next->SetType(448);
                 next->SetReceiver(kRealmCommands);
                 next->Set(CTQIntData::value, 17);
                 c.PostSetSendDateEvent(next, 5);
             },
             164, "CTQSetAllowedToSendDateEvent", kThisCountry, P::ProcessEventLocalAndNet,
             Fields().U(5).Date(CDate(19, 10, 1100))},
            {"accept trade", [&] { c.PostAcceptTradeEvent(offer); }, 125, "CTQDiplomaticEvent", kRequests,
             P::ProcessEventOnServer, trade(2)},
            {"decline trade", [&] { c.PostDeclineTradeEvent(offer); }, 125, "CTQDiplomaticEvent", kRequests,
             P::ProcessEventOnServer, trade(1)},
        };
    }
    // A copy would be wrong on two counts: its closures would still point at the original table
    // through the captured this, and its army list would hold the addresses of the original's
    // units.
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    const CProvinceEffectType effect{3};
    const CAdvanceType advance{5};
    const CProvinceImprovementType improvement{9};
    const CAdvanceTypeGroup group{2}; // not read: its id is -1
    CTQUnit army{CTQID{4712, 501}};
    CTQUnit other{CTQID{4712, 502}};
    CList<CTQUnit*> armies;
    const CDivision division{CTQID{4712, 601}};
    static constexpr std::uint8_t kWords[] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
    const CAdvanceTuple advances = CAdvanceTuple::LoadBytes(kWords);
    const CMilitaryComposition troops = CMilitaryComposition::FromValues({1, 2, 3, 4, 5, 6, 7});
    CTQDiplomaticEvent offer;
    std::array<std::uint32_t, 30> lists{}; ///< the offer's six lists of five words
    std::vector<Row> rows;
};

// Runs each row as host and then as client and derives the posting operation from the pair of
// traces. Class, receiver, date and fields are then checked on one event of the host's run.
TEST_F(CountryCommandsTest, EveryCommandSendsItsOneEventAsTheTableSays)
{
    const CommandTable table(country_, character_, title_, province_, today_);
    for (const Row& row : table.rows) {
        SCOPED_TRACE(row.command);
        const std::vector<Seen> host = Run(row.call, true);
        const std::vector<Seen> client = Run(row.call, false);
        EXPECT_EQ(PostingOf(Trace(host, row.type), Trace(client, row.type)), row.posting)
            << Trace(host, row.type) << " / " << Trace(client, row.type);
        // The host's run is used because its first entry is an event handled or queued there, with
        // its class name known. On a client, ProcessEventOnServer leaves just a network copy,
        // whose class name is empty.
        const Seen* first = nullptr;
        for (const Seen& s : host) {
            if (s.type == row.type) {
                first = &s;
                break;
            }
        }
        // This has to be an assertion that ends the test, since the checks below dereference the
        // pointer.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->className, row.className);
        EXPECT_EQ(first->event->GetReceiver(), row.receiver);
        // The event's own date stays at the default one. Dates that a command does send, such as
        // today's in the army row, are part of the fields.
        EXPECT_EQ(first->event->GetDate(), CDate());
        EXPECT_TRUE(row.fields.Match(*first->event));
    }
}

// The emptiness checks look at the whole run and not at a single type, so an event of some other
// kind would fail them too.
TEST_F(CountryCommandsTest, AWarOnItselfAndAMergeOfOneArmyPostNothing)
{
    EXPECT_TRUE(Run([&] { country_.PostReqSetupWarEvent(kSlot, false, false); }, true).empty());

    CTQUnit first(CTQID{4712, 501});
    CTQUnit second(CTQID{4712, 502});
    CTQUnit third(CTQID{4712, 503});
    CList<CTQUnit*> armies;
    armies.AddTail(&first);
    EXPECT_TRUE(Run([&] { country_.PostUnitMergeEvents(armies); }, true).empty());

    // Three armies, the first named again: two merges into the first.
    armies.AddTail(&second);
    // The list now reads 501, 502, 501, 503. The repeated 501 must be passed over and not end the
    // walk, which leaves the pairs 501 with 502 and 501 with 503. On a host these are handled on
    // the spot without a network copy, hence two entries in all.
    armies.AddTail(&first);
    armies.AddTail(&third);
    const std::vector<Seen> seen = Run([&] { country_.PostUnitMergeEvents(armies); }, true);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_TRUE(Fields().Id({4712, 501}).Id({4712, 502}).Match(*seen[0].event));
    EXPECT_TRUE(Fields().Id({4712, 501}).Id({4712, 503}).Match(*seen[1].event));
}

TEST_F(CountryCommandsTest, TheSendDateIsAWeekOnAndTheGivenEventFollows)
{
    // The expected date follows from 27 + 7 = 34, less the 30 days of the month, which is day 4 of
    // month 0 in 1101.
    today_ = CDate(27, 11, 1100); // a week on is in the next year
    const std::vector<Seen> seen = Run(
        [&] {
            auto* next = new CTQIntEvent;
            next->SetType(448);
            // Addressed to the sending country, so the recording handler sees the event as handled
            // here and its place after the 164 can be checked.
            next->SetReceiver(kThisCountry);
            next->Set(CTQIntData::value, 33);
            country_.PostSetSendDateEvent(next, 2);
        },
        true);
    // The two traces show how both events travel but not which came first; the indexed checks
    // below settle that. Being an assertion, it also makes sure the entries exist before they are
    // indexed.
    ASSERT_EQ(Trace(seen, 164) + " / " + Trace(seen, 448), "H11 S / H11 S");
    EXPECT_EQ(seen[0].type, 164U);
    EXPECT_TRUE(Fields().U(2).Date(CDate(4, 0, 1101)).Match(*seen[0].event));
    EXPECT_EQ(seen[1].type, 448U); // handled here right after, then both sent
    EXPECT_TRUE(Fields().U(33).Match(*seen[1].event));
}

// Plays both ends of the connection: every command runs as on a client, each message it puts on
// the network is packed into bytes, and those bytes are rebuilt as if received from slot 7. A null
// result counts as a refusal.
TEST_F(CountryCommandsTest, TheHostCarriesOutWhatAClientSendsForItsOwnCountryButNotTheExecutingEvents)
{
    // The types that only the host may send: a client's are refused whoever they name.
    const std::set<std::uint32_t> kHostOnly = {100, 104, 107, 164, 166, 167, 443};

    // Slots and countries share their numbers and slot 0 is the host, so the sender, slot 7, is a
    // mere client that speaks for country 7.
    SessionSlotQueries queries;
    queries.countryOfSlot = [](std::int32_t slot) { return slot; };
    queries.isHostSlot = [](std::int32_t slot) { return slot == 0; };
    SetSessionSlotQueries(queries);
    // The fixture's province 17 is the client's country's, owned and held.
    SetProvinceCountryQuery([](std::int32_t province, ProvinceRole) { return province == 17 ? kSlot : -1; });

    const CommandTable table(country_, character_, title_, province_, today_);
    std::set<std::uint32_t> refused;
    std::set<std::uint32_t> accepted;
    for (const Row& row : table.rows) {
        const std::vector<Seen> seen = Run(row.call, false);
        for (const CTQEvent* event : LeavingTheClient(seen)) {
            const std::vector<std::uint8_t> message = PackMessage(*event);
            std::unique_ptr<CTQEvent> received;
            StderrOf([&] {
                received = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kSlot);
            });
            (received != nullptr ? accepted : refused).insert(event->GetType());
        }
    }
    EXPECT_EQ(refused, kHostOnly);
    // The levy of a province and the moves and ends of divisions are the player's orders
    // to his own country.
    const std::set<std::uint32_t> kRequestsOfTheClient = {61,  70,  105, 106, 125, 196, 229, 230, 434, 436,
                                                        440, 441, 446, 447, 448, 449, 450, 451, 452, 453,
                                                        454, 463, 465, 481, 482, 484, 485, 486, 487, 488};
    // Both sets are compared for equality, so a new row whose event leaves the client must have
    // its type added to one of them.
    EXPECT_EQ(accepted, kRequestsOfTheClient);
    // TearDown does not reset these two queries, so they are withdrawn here to keep them from
    // later tests.
    SetProvinceCountryQuery(nullptr);
    SetSessionSlotQueries(SessionSlotQueries{});
}

} // namespace
