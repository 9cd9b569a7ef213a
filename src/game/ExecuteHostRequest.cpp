/** @file ExecuteHostRequest.cpp The host's check and execution of the realm requests, and the handler that answers channel {2, 6} with it. */
#include "game/ExecuteHostRequest.h"

#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/CTagEntry.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/DivisionEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventNames.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "game/ChannelTable.h"
#include "military/CMilitaryComposition.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "realm/LawTable.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceEffectTable.h"
#include "world/ProvinceImprovementTable.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Valid province ids run from 1 to kProvinceCount - 1. Id 0 fails as a negative one does, so a
// request that names no province never gets as far as a lookup.
bool IsProvinceId(std::int32_t id)
{
    return id > 0 && id < kProvinceCount;
}

// Slots count from 0, so slot 0 passes here while province 0 does not. Passing says only that the
// number is in range: the slot may still hold no country, and the executors test GetCountryAt for
// null themselves.
bool IsSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kCountrySlotCount;
}

// Both ends belong to the range, and the test relies on the religion constants following one
// another without a gap: with 0 to 5, a 5 passes and a 6 is refused.
bool IsReligion(std::int32_t religion)
{
    return religion >= kReligionCatholic && religion <= kReligionOther;
}

/// A province command's province and the index of the table its type names.
const char* CheckProvinceIndex(const CTQEvent& request, bool (*knownIndex)(std::int32_t), const char* what)
{
    const CTQIntIntEvent record(request);
    // The province is tested first, so a request that is wrong in both numbers is reported as a
    // bad province id.
    if (!IsProvinceId(record.Get(CTQIntIntEventData::first))) {
        return "province id";
    }
    return knownIndex(record.Get(CTQIntIntEventData::second)) ? nullptr : what;
}

// The table is its own range check: an index without a type yields null, and no separate limit has
// to be kept in step with it.
bool IsImprovementIndex(std::int32_t index)
{
    return GetProvinceImprovementType(index) != nullptr;
}

// Covers both the adding and the removing of an advance, so a removal must also name an advance
// the table has.
bool IsAdvanceIndex(std::int32_t index)
{
    return GetAdvanceType(index) != nullptr;
}

// Shares its signature with the two index checks above, because CheckProvinceIndex takes the check
// as a plain function pointer.
bool IsEffectIndex(std::int32_t index)
{
    return GetProvinceEffectType(index) != nullptr;
}

/// What in the request lies outside its table; null when every number it carries is
/// one the game knows. A request comes from a player's machine or a scripted effect:
/// nothing it names is looked up before this passes.
const char* FindBadNumber(const CTQEvent& request)
{
    // Each case reads the request through the record class that its executor uses as well; the two
    // must agree, or the numbers checked would not be the ones acted on. A type newly executed by
    // ExecuteHostRequest needs a case here too, since the default lets it through unchecked.
    switch (request.GetType()) {
    case CTQEVT_REQUEST_INVESTMENT_CHANGE:
        return IsSlot(CTQInvestmentEvent(request).Get(CTQInvestmentEventData::country)) ? nullptr : "country slot";
    case CTQEVT_REQUEST_SET_MAINTENANCE:
        return IsSlot(CTQMaintenanceEvent(request).Get(CTQMaintenanceEventData::country)) ? nullptr : "country slot";
    case CTQEVT_CHANGE_BUDGET:
        return IsSlot(CTQBudgetPercentageEvent(request).Get(CTQBudgetPercentageEventData::country)) ? nullptr
                                                                                                     : "country slot";
    case CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT:
    case CTQEVT_CREATE_PROVINCE_IMPROVEMENT:
    case CTQEVT_DESTROY_PROVINCE_IMPROVEMENT:
        return CheckProvinceIndex(request, &IsImprovementIndex, "improvement index");
    case CTQEVT_ADD_ADVANCE:
    case CTQEVT_REMOVE_ADVANCE:
        return CheckProvinceIndex(request, &IsAdvanceIndex, "advance index");
    case CTQEVT_ADD_PROVINCE_EFFECT:
    case CTQEVT_REMOVE_PROVINCE_EFFECT:
        return CheckProvinceIndex(request, &IsEffectIndex, "effect index");
    case CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT:
        // The province is all that this request carries, so there is no second number to check.
        return IsProvinceId(CTQIntEvent(request).Get(CTQIntData::value)) ? nullptr : "province id";
    case CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES:
    case CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES:
        // Only the province is a table number; the amount beside it is no index and is not looked
        // at here.
        return IsProvinceId(CTQIntFloatEvent(request).Get(CTQIntFloatEventData::index)) ? nullptr : "province id";
    case CTQEVT_SET_PROV_RELIGION: {
        const CTQProvinceReligionEvent record(request);
        if (!IsReligion(record.Get(CTQProvinceReligionEventData::value))) {
            return "religion";
        }
        return IsProvinceId(record.Get(CTQProvinceReligionEventData::province)) ? nullptr : "province id";
    }
    case CTQEVT_SET_PROV_CULTURE: {
        const CTQProvinceCultureEvent record(request);
        if (!IsCultureIndex(record.Get(CTQProvinceCultureEventData::value))) {
            return "culture";
        }
        return IsProvinceId(record.Get(CTQProvinceCultureEventData::province)) ? nullptr : "province id";
    }
    case CTQEVT_WIN_SIEGE:
    case CTQEVT_SET_DEVELOPMENT_FOCUS:
        // Only the country is checked for these two. The focus value is resolved later in
        // ExecuteCountryValue, which drops it when no advance group answers to it.
        return IsSlot(CTQIntCountryEvent(request).Get(CTQIntCountryEventData::country)) ? nullptr : "country slot";
    case CTQEVT_INSTITUTE_LAW: {
        const CTQIntCountryEvent record(request);
        if (!IsSlot(record.Get(CTQIntCountryEventData::country))) {
            return "country slot";
        }
        // The law shares its record class with the siege and the focus, but its value is an index
        // into the law table and is checked here.
        return IsLawIndex(record.Get(CTQIntCountryEventData::value)) ? nullptr : "law index";
    }
    case CTQEVT_CREATE_DIVISION: {
        const CTQDivisionEvent record(request);
        // In a division record value2 holds the country and value the province. The leader's id is
        // not a table index; ExecuteCreateDivision resolves it and gives up when it finds no
        // character.
        if (!IsSlot(static_cast<std::int32_t>(record.Get(CTQDivisionEventData::value2)))) {
            return "country slot";
        }
        return IsProvinceId(static_cast<std::int32_t>(record.Get(CTQDivisionEventData::value))) ? nullptr
                                                                                                 : "province id";
    }
    case CTQEVT_CREATE_COUNTRY: {
        using D = CTQCreateCountryEventData;
        const CTQCreateCountryEvent record(request);
        // Two slots are carried: country is the one the new country takes, value the one of the
        // country that gives up the provinces.
        if (!IsSlot(record.Get(D::country)) || !IsSlot(record.Get(D::value))) {
            return "country slot";
        }
        // One bad id among the listed provinces drops the whole request. An empty list passes this
        // loop and is turned away later by ExecuteCreateCountry.
        for (std::uint32_t i = 0; i < record.Get(D::count); ++i) {
            if (!IsProvinceId(static_cast<std::int32_t>(record.Get(D::entries.At(i))))) {
                return "province id";
            }
        }
        return nullptr;
    }
    // A type without a case counts as good, but the switch in ExecuteHostRequest has no case for
    // it either, so it ends there without effect.
    default:
        return nullptr;
    }
}

/// A new execution of the class E for the country, undated; it carries the fields the
/// caller sets.
template <class E>
std::unique_ptr<E> MakeExecution(std::uint32_t type, const CTQCountry& receiver)
{
    auto event = std::make_unique<E>();
    event->SetType(type);
    // The receiver is the country that is to carry the event out. Executors often keep the
    // request's type, so the receiver is what they must choose with care.
    event->SetReceiver(receiver.GetId());
    return event;
}

/// Carried out here at once and on every machine.
void Post(std::unique_ptr<CTQEvent> execution)
{
    // Ownership leaves the unique_ptr here, so the caller must have set every field before and
    // must not touch the event afterwards.
    ProcessEventLocalAndNet(execution.release());
}

/// A province command of a province and an index, executed by the country given.
void PostProvinceIndex(std::uint32_t type, const CTQCountry* executor, std::int32_t province, std::int32_t index)
{
    // Callers pass the province's owner or controller as they find it; a province without one ends
    // the request here, with nothing posted.
    if (executor == nullptr) {
        return;
    }
    auto event = MakeExecution<CTQIntIntEvent>(type, *executor);
    event->Set(CTQIntIntEventData::first, province);
    event->Set(CTQIntIntEventData::second, index);
    Post(std::move(event));
}

// Runs only after FindBadNumber has accepted the province and the index, so neither is
// range-checked again. The request itself is not passed on: a new event of the same type is built
// from its two numbers.
void ExecuteProvinceIndex(const CTQEvent& request)
{
    const CTQIntIntEvent record(request);
    const std::int32_t id = record.Get(CTQIntIntEventData::first);
    const std::int32_t index = record.Get(CTQIntIntEventData::second);
    CProvince* province = GetProvince(id);
    CTQCountry* owner = province->GetOwner();
    switch (request.GetType()) {
    case CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT:
        // Starting a building is the one command here that must also satisfy a rule of the game.
        // The check comes before the post, because the event then runs on every machine.
        if (owner != nullptr && owner->CanBuildImprovement(*province, index)) {
            PostProvinceIndex(request.GetType(), owner, id, index);
        }
        return;
    case CTQEVT_ADD_PROVINCE_EFFECT:
        // The one who holds the province pillages it, not its lord.
        PostProvinceIndex(request.GetType(), province->GetController(), id, index);
        return;
    default:
        // Finished or destroyed improvements, advances and the removal of an effect go to the
        // owner without a further condition. An effect is thus added through the controller but
        // removed through the owner.
        PostProvinceIndex(request.GetType(), owner, id, index);
        return;
    }
}

void ExecuteCancelBuilding(const CTQEvent& request)
{
    const std::int32_t id = CTQIntEvent(request).Get(CTQIntData::value);
    const CProvince* province = GetProvince(id);
    // The owner has to hold the province as well: the test below turns the request away when
    // another country controls it. An occupation of exactly 0 passes, while 0.1 already stops it.
    const CTQCountry* owner = province->GetOwner();
    // Nothing is called off while a battle or a siege goes on there.
    if (owner == nullptr || province->GetController() != owner || province->HasCombat()
        || province->GetOccupied() > 0.0F) {
        return;
    }
    auto event = MakeExecution<CTQIntEvent>(CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT, *owner);
    event->Set(CTQIntData::value, id);
    Post(std::move(event));
}

// Serves both pairs of privileges, which differ only in the event type carried over. The amount is
// handed on unchanged to the province's owner, and a province without an owner drops the request.
void ExecutePrivileges(const CTQEvent& request)
{
    const CTQIntFloatEvent record(request);
    const std::int32_t id = record.Get(CTQIntFloatEventData::index);
    const CTQCountry* owner = GetProvince(id)->GetOwner();
    if (owner == nullptr) {
        return;
    }
    auto event = MakeExecution<CTQIntFloatEvent>(request.GetType(), *owner);
    event->Set(CTQIntFloatEventData::index, id);
    event->Set(CTQIntFloatEventData::amount, record.Get(CTQIntFloatEventData::amount));
    Post(std::move(event));
}

/// A province's religion or culture: the value first, the province second.
template <class E>
void ExecuteProvinceValue(const CTQEvent& request)
{
    using D = typename E::Data;
    // E is the religion or the culture record. Both name their fields value and province, which
    // lets one body serve the two requests; another record class would need the same names in its
    // Data.
    const E record(request);
    const std::int32_t id = record.Get(D::province);
    const CTQCountry* owner = GetProvince(id)->GetOwner();
    if (owner == nullptr) {
        return;
    }
    auto event = MakeExecution<E>(request.GetType(), *owner);
    event->Set(D::value, record.Get(D::value));
    event->Set(D::province, id);
    Post(std::move(event));
}

// The request and its execution are two different event types: CTQEVT_REQUEST_INVESTMENT_CHANGE
// comes in and CTQEVT_INVESTMENT_CHANGE goes out.
void ExecuteInvestment(const CTQEvent& request)
{
    using D = CTQInvestmentEventData;
    const CTQInvestmentEvent record(request);
    // A slot within range may hold no country; the request then ends without a message.
    if (const CTQCountry* country = GetCountryAt(record.Get(D::country))) {
        auto event = MakeExecution<CTQInvestmentEvent>(CTQEVT_INVESTMENT_CHANGE, *country);
        event->Set(D::country, record.Get(D::country));
        event->Set(D::investments, record.Get(D::investments));
        Post(std::move(event));
    }
}

// Turns CTQEVT_REQUEST_SET_MAINTENANCE into CTQEVT_SET_MAINTENANCE for the country in the slot.
// Both amounts are copied as they stand, and the slot is repeated in the record beside the
// receiver.
void ExecuteMaintenance(const CTQEvent& request)
{
    using D = CTQMaintenanceEventData;
    const CTQMaintenanceEvent record(request);
    if (const CTQCountry* country = GetCountryAt(record.Get(D::country))) {
        auto event = MakeExecution<CTQMaintenanceEvent>(CTQEVT_SET_MAINTENANCE, *country);
        event->Set(D::country, record.Get(D::country));
        event->Set(D::first, record.Get(D::first));
        event->Set(D::second, record.Get(D::second));
        Post(std::move(event));
    }
}

// Unlike investment and maintenance, the budget uses one event type for both the request and the
// execution, so only the receiver is new.
void ExecuteBudget(const CTQEvent& request)
{
    using D = CTQBudgetPercentageEventData;
    const CTQBudgetPercentageEvent record(request);
    if (const CTQCountry* country = GetCountryAt(record.Get(D::country))) {
        auto event = MakeExecution<CTQBudgetPercentageEvent>(CTQEVT_CHANGE_BUDGET, *country);
        event->Set(D::country, record.Get(D::country));
        event->Set(D::shares, record.Get(D::shares));
        Post(std::move(event));
    }
}

/// The won siege, the law and the focus: a value and the country that acts.
void ExecuteCountryValue(const CTQEvent& request)
{
    using D = CTQIntCountryEventData;
    const CTQIntCountryEvent record(request);
    const CTQCountry* country = GetCountryAt(record.Get(D::country));
    if (country == nullptr) {
        return;
    }
    std::int32_t value = record.Get(D::value);
    // A focus request names an advance group by its index, while the execution carries the group's
    // id, so the value is translated. For a siege or a law it goes through untouched.
    if (request.GetType() == CTQEVT_SET_DEVELOPMENT_FOCUS) {
        const CAdvanceTypeGroup* group = GetAdvanceTypeGroup(value);
        // This is the range check of the focus value, which FindBadNumber leaves open; an unknown
        // group drops the request silently.
        if (group == nullptr) {
            return;
        }
        value = group->GetId();
    }
    auto event = MakeExecution<CTQIntCountryEvent>(request.GetType(), *country);
    event->Set(D::value, value);
    event->Set(D::country, country->GetId().number);
    Post(std::move(event));
}

/// Whether no more troops of any type are asked for than a levy of the province holds.
bool FitsLevyOf(const CMilitaryComposition& troops, const CProvince& province)
{
    const std::array<float, kTroopTypeCount>& asked = troops.GetValues();
    // Both limits are allowed: against a maximum of 100, a count of 0 or 100 fits, while -1 or
    // 100.5 does not. A NaN fails both comparisons and so never fits.
    const auto fits = [](float count, float most) { return count >= 0.0F && count <= most; };
    // Compares type by type, each count with the maximum at the same position, so a surplus of one
    // type is not offset by a shortage of another. A single misfit refuses the whole composition.
    return std::equal(asked.begin(), asked.end(), province.GetMaximumRegimentSize().GetValues().begin(), fits);
}

/// A division that another machine asks for: the network has held its country and its
/// province to the country that machine plays; its leader must be of that country too,
/// or the soldier who leads when nobody else can, and its troops what the province's
/// levy could be. The host's own divisions (levies, hired and scripted regiments) are
/// its own affair.
bool IsOwnDivision(const CTQEvent& request, const CCharacter& leader, const CMilitaryComposition& troops,
                   std::int32_t provinceId)
{
    // Must come first: the host's own requests skip the leader and levy tests below, which its
    // scripted regiments need not meet.
    if (IsFromLocalOrHost(request)) {
        return true;
    }
    const CTQCountry* leaderCountry = leader.GetCountry();
    // The default character is accepted whatever his country. Any other leader needs a country,
    // and the request must come from that country's player.
    const bool ownLeader = leader.GetId() == kDefaultCharacterId
                        || (leaderCountry != nullptr && IsFromLocalOrOwner(request, leaderCountry->GetId().number));
    const CProvince* home = GetProvince(provinceId);
    return ownLeader && home != nullptr && FitsLevyOf(troops, *home);
}

// Resolves the country and the leader, tests whether the sender may ask for this division, and
// leaves building and posting the event to the country's PostCreateDivisionEvent.
void ExecuteCreateDivision(const CTQEvent& request)
{
    using D = CTQDivisionEventData;
    const CTQDivisionEvent record(request);
    CTQCountry* country = GetCountryAt(static_cast<std::int32_t>(record.Get(D::value2)));
    // The id may belong to something other than a character. The cast gives null for that as well
    // as for an id that nothing answers to, so one test covers both.
    const auto* leader = dynamic_cast<const CCharacter*>(FindIdentity(record.Get(D::second)));
    if (country == nullptr || leader == nullptr) {
        return;
    }
    const auto province = static_cast<std::int32_t>(record.Get(D::value));
    const CMilitaryComposition troops = CMilitaryComposition::FromValues(record.Get(D::troops));
    // Stands before the post because nothing after it holds the troops to the levy. A refusal is
    // reported with the sender's session slot, unlike the silent return above for a missing
    // country or leader.
    if (!IsOwnDivision(request, *leader, troops, province)) {
        std::fprintf(stderr, "Dropped division request from session slot %d: not a division of its own\n",
                     static_cast<int>(request.GetOrigin()));
        return;
    }
    country->PostCreateDivisionEvent(record.Get(D::division), province, leader, record.Get(D::value1),
                                     CAdvanceTuple::FromWords(record.Get(D::advances)), troops,
                                     {record.Get(D::flag1), record.Get(D::flag2), record.Get(D::flag3)});
}

void ExecuteCreateCountry(const CTQEvent& request)
{
    using D = CTQCreateCountryEventData;
    const CTQCreateCountryEvent record(request);
    const CTQCountry* giver = GetCountryAt(record.Get(D::value));
    const std::uint32_t count = record.Get(D::count);
    // An empty province list stops here, before anything is made; the ruler's record below reads
    // entry 0 and needs at least one.
    if (giver == nullptr || count == 0) {
        return;
    }
    const std::int32_t tag = record.Get(D::country);
    // The id is drawn before the character exists, so that his creation and the country's event
    // can both name the same ruler.
    const CTQID ruler = NewDynamicId();
    const CTagEntry* entry = GetTagEntry(tag);
    // A slot without a tag entry falls back to culture 0, and the ruler's religion then follows
    // from that culture too.
    const auto culture = entry != nullptr ? static_cast<std::int32_t>(entry->culture) : 0;

    // The new ruler is made here first; the creation of his country then reaches
    // every machine, and with it whatever the peers need of him.
    using C = CTQCharacterCreationEventData;
    auto creation = std::make_unique<CTQCharacterCreationEvent>();
    creation->SetType(CTQEVT_CHARACTER_CREATION);
    creation->SetReceiver(kCharacterServerId);
    creation->Set(C::country, giver->GetId());
    creation->Set(C::seed, static_cast<std::uint32_t>(GameRand()));
    // The positions matter to the reader of the record: the first listed province is at 0, the
    // culture's religion at 3 and the culture itself at 4.
    creation->Set(C::values, std::array<std::uint32_t, 5>{record.Get(D::entries.At(0)), 0, 2,
                                                          static_cast<std::uint32_t>(GetCultureReligion(culture)),
                                                          static_cast<std::uint32_t>(culture)});
    creation->Set(C::character, ruler);
    creation->Set(C::parent, kNullId);
    // Processed at once and on this machine only, so the ruler is already there when the country's
    // event is posted below.
    ProcessAndDeleteEvent(creation.release());

    // The number of entries is fixed when the event is made, which is why count is not set among
    // the fields below and the copying loop reads it back from the event.
    auto event = std::make_unique<CTQCreateCountryEvent>(EventEntryCount{count});
    event->SetType(CTQEVT_CREATE_COUNTRY);
    // The giver receives the event and carries it out; the new country appears only as a slot in
    // the record.
    event->SetReceiver(giver->GetId());
    event->Set(D::country, tag);
    event->Set(D::value, giver->GetId().number);
    event->Set(D::holder, ruler);
    event->Set(D::flag, 0);
    for (std::uint32_t i = 0; i < event->Get(D::count); ++i) {
        event->Set(D::entries.At(i), record.Get(D::entries.At(i)));
    }
    Post(std::move(event));
}

/// The country slot of a province's owner or controller, for the network's check of
/// the requests that act on a province; -1 for none.
std::int32_t ProvinceCountry(std::int32_t id, ProvinceRole role)
{
    // The network asks this about a request that FindBadNumber has not seen yet, so the id needs
    // its own range check before the lookup.
    const CProvince* province = IsProvinceId(id) ? GetProvince(id) : nullptr;
    if (province == nullptr) {
        return -1;
    }
    const CTQCountry* country = role == ProvinceRole::Owner ? province->GetOwner() : province->GetController();
    // Country slots start at 0, so -1 can never be mistaken for one.
    return country != nullptr ? country->GetId().number : -1;
}

} // namespace

int ExecuteHostRequest(CTQEvent* event)
{
    if (!IsServer()) {
        return 0;
    }
    // Has to stay ahead of the switch, since the executors look provinces up without testing the
    // range again.
    if (const char* bad = FindBadNumber(*event)) {
        std::fprintf(stderr, "Dropped realm request %u (%s): bad %s\n", event->GetType(), GetEventName(event), bad);
        return 0;
    }
    switch (event->GetType()) {
    case CTQEVT_REQUEST_INVESTMENT_CHANGE: ExecuteInvestment(*event); break;
    case CTQEVT_REQUEST_SET_MAINTENANCE: ExecuteMaintenance(*event); break;
    case CTQEVT_CHANGE_BUDGET: ExecuteBudget(*event); break;
    case CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT:
    case CTQEVT_CREATE_PROVINCE_IMPROVEMENT:
    case CTQEVT_DESTROY_PROVINCE_IMPROVEMENT:
    case CTQEVT_ADD_ADVANCE:
    case CTQEVT_REMOVE_ADVANCE:
    case CTQEVT_ADD_PROVINCE_EFFECT:
    case CTQEVT_REMOVE_PROVINCE_EFFECT: ExecuteProvinceIndex(*event); break;
    case CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT: ExecuteCancelBuilding(*event); break;
    case CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES:
    case CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES: ExecutePrivileges(*event); break;
    case CTQEVT_SET_PROV_RELIGION: ExecuteProvinceValue<CTQProvinceReligionEvent>(*event); break;
    case CTQEVT_SET_PROV_CULTURE: ExecuteProvinceValue<CTQProvinceCultureEvent>(*event); break;
    case CTQEVT_WIN_SIEGE:
    case CTQEVT_INSTITUTE_LAW:
    case CTQEVT_SET_DEVELOPMENT_FOCUS: ExecuteCountryValue(*event); break;
    case CTQEVT_CREATE_DIVISION: ExecuteCreateDivision(*event); break;
    case CTQEVT_CREATE_COUNTRY: ExecuteCreateCountry(*event); break;
    default: break;
    }
    return 0;
}

// Registers two plain functions, so the object holds no state of its own. Both registrations are
// shared by the whole process: only one handler should exist at a time, because the end of either
// would empty them for both.
CRealmRequestHandler::CRealmRequestHandler()
{
    SetChannelHandler(HostChannel::RealmRequests, &ExecuteHostRequest);
    SetProvinceCountryQuery(&ProvinceCountry);
}

// Undoes the constructor in reverse order, leaving the channel without a handler and the network
// without a province query.
CRealmRequestHandler::~CRealmRequestHandler()
{
    SetProvinceCountryQuery(nullptr);
    SetChannelHandler(HostChannel::RealmRequests, nullptr);
}
