/** @file CCharacterServer.cpp The character server's lists of characters and dynasties. */
#include "realm/CCharacterServer.h"

#include "core/CharacterValueCounts.h"
#include "core/CountrySlots.h"
#include "core/DiplomacyCheat.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/TitleEvents.h"
#include "events/WarEvents.h"
#include "realm/CCharacter.h"
#include "realm/CDynasty.h"
#include "realm/CharacterRequestTrust.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "realm/TraitTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

CCharacterServer* current = nullptr;

/// Takes every one of the going characters out of the list.
void DropGoing(CList<CCharacter*>& list, const std::vector<const CCharacter*>& going)
{
    for (auto* node = list.GetHead(); node != nullptr;) {
        auto* const next = node->next;
        if (std::binary_search(going.begin(), going.end(), node->data)) {
            list.RemoveNode(CList<CCharacter*>::Position(node));
        }
        node = next;
    }
}

/// The courts' lists name characters without owning them, and each one going would
/// search his court's lists for himself, a late game's many dead in vain through all
/// the living of theirs: the lists let go of the whole server's characters at once,
/// one walk of each list. The order of pointers only answers whether one is going.
void ForgetCourtsOf(CList<CCharacter*>& characters)
{
    std::vector<const CCharacter*> going;
    going.reserve(characters.GetCount());
    for (const CCharacter* character : characters) {
        going.push_back(character);
    }
    std::sort(going.begin(), going.end());
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            DropGoing(country->GetMembers(), going);
            DropGoing(country->GetCourtiers(), going);
        }
    }
}

} // namespace

CCharacterServer::CCharacterServer()
{
    current = this;
    SetDynastyBlockReader(&CCharacterServer::ReadDynastyBlock);
    // A new game's first price follows no excommunication of the game before.
    ResetCharacterRequestTrust();
}

CCharacterServer::~CCharacterServer()
{
    if (current == this) {
        current = nullptr;
        SetDynastyBlockReader(nullptr);
    }
    characters_.Unlock();
    ForgetCourtsOf(characters_);
    for (CCharacter* character : characters_) {
        delete character;
    }
    for (CDynasty* dynasty : dynasties_) {
        delete dynasty;
    }
}

CCharacterServer* CCharacterServer::GetCurrent()
{
    return current;
}

void CCharacterServer::AddCharacter(CCharacter* character)
{
    characters_.AddTail(character);
    courts_.Enter(*character);
}

int CCharacterServer::ReadDynastyBlock(CScriptReader& reader)
{
    auto dynasty = std::make_unique<CDynasty>();
    const int result = dynasty->Read(reader);
    if (result == 0) {
        current->dynasties_.AddTail(dynasty.release());
    }
    return result;
}

namespace {

/// The request's event for every machine: the same type and record, no date, the
/// receiver given.
template <class E>
E* Readdressed(const CTQEvent& request, CTQID receiver)
{
    auto* event = new E(request);
    event->SetDate(CDate());
    event->SetReceiver(receiver);
    return event;
}

/// Queued behind the events already waiting.
template <class E>
void Queue(const CTQEvent& request, CTQID receiver)
{
    QueueEventLocalAndNet(Readdressed<E>(request, receiver));
}

/// Run before the request's handling goes on.
template <class E>
void RunAtOnce(const CTQEvent& request, CTQID receiver)
{
    ProcessEventLocalAndNet(Readdressed<E>(request, receiver));
}

/// Forwards the request to the character its field names, when he exists.
template <class E, class F>
void QueueToCharacter(const CTQEvent& request, const F& field)
{
    const CTQID id = E(request).Get(field);
    if (CCharacter::Find(id) != nullptr) {
        Queue<E>(request, id);
    }
}

float IntrigueOf(const CCharacter* character)
{
    return character != nullptr ? character->GetAttributes().GetIntrigue() : 0.0F;
}

/// The plot's two outcomes: whether it succeeds and whether the plotter is exposed.
struct PlotOutcome {
    bool success = false;
    bool exposed = false;
};

/// The plotter's strength against the target's defence, drawn from the game's
/// generator in a fixed order: the exposure, then two rolls.
PlotOutcome DrawPlot(CCharacter& plotter, CCharacter& target)
{
    CTQCountry* plotterCountry = plotter.GetCountry();
    if (IsDiplomacyCheatOn() && plotterCountry != nullptr && !plotterCountry->IsAI()) {
        return PlotOutcome{true, false};
    }
    float strength = IntrigueOf(&plotter);
    if (plotter.IsRuler()) {
        strength += IntrigueOf(plotterCountry->GetCouncillor(CCharacter::kSpymaster));
    }
    const CTQCountry* targetCountry = target.GetCountry();
    const std::int32_t capital = targetCountry != nullptr ? targetCountry->GetCapitalId() : 0;
    const CProvince* province = capital > 0 && capital < kProvinceCount ? GetProvince(capital) : nullptr;
    if (province != nullptr) {
        strength *= province->GetModifier().GetAssassinationFactor();
    }
    strength = std::max(strength, 2.0F);

    auto defence = static_cast<std::int32_t>(IntrigueOf(&target));
    if (targetCountry != nullptr && targetCountry != plotterCountry && targetCountry->GetCouncillor(CCharacter::kSpymaster) != nullptr) {
        defence = static_cast<std::int32_t>(static_cast<float>(defence) + IntrigueOf(targetCountry->GetCouncillor(CCharacter::kSpymaster)));
    }
    if (defence <= 1) {
        defence = 2;
    }
    const auto titles = static_cast<std::int32_t>(target.GetTitles().GetCount());

    PlotOutcome outcome;
    outcome.exposed = defence > GameRand() % 20;
    const int a = GameRand();
    const int b = GameRand();
    outcome.success = a % static_cast<std::int32_t>(strength) > titles + b % defence;
    return outcome;
}

void Assassinate(const CTQEvent& request)
{
    using D = CTQAssassinateEventData;
    const CTQAssassinateEvent plot(request);
    CCharacter* plotter = CCharacter::Find(plot.Get(D::actor));
    CCharacter* target = CCharacter::Find(plot.Get(D::target));
    CTQCountry* country = plotter != nullptr ? plotter->GetCountry() : nullptr;
    if (target == nullptr || country == nullptr || !country->CanAssassinate(*target)) {
        return;
    }
    const PlotOutcome outcome = DrawPlot(*plotter, *target);
    auto* event = Readdressed<CTQAssassinateEvent>(request, country->GetId());
    event->Set(D::flag1, outcome.success);
    event->Set(D::flag2, outcome.exposed);
    QueueEventLocalAndNet(event);
}

void Impregnate(const CTQEvent& request)
{
    const CTQID id = CTQImpregnationEvent(request).Get(CTQImpregnationEventData::first);
    CCharacter* mother = CCharacter::Find(id);
    if (mother != nullptr && mother->IsAlive() && !mother->IsPregnant() &&
        CCharacter::Find(mother->GetFirstPartnerId()) != nullptr) {
        Queue<CTQImpregnationEvent>(request, id);
    }
}

void GiveBirth(const CTQEvent& request)
{
    const CTQID id = CTQBirthEvent(request).Get(CTQBirthEventData::first);
    CCharacter* mother = CCharacter::Find(id);
    if (mother != nullptr && mother->IsAlive() && mother->IsPregnant()) {
        // A second birth request for the same child finds her no longer pregnant.
        mother->ClearPregnancy();
        Queue<CTQBirthEvent>(request, id);
    }
}

void CreateClaim(const CTQEvent& request)
{
    using D = CTQCreateClaimEventData;
    const CTQCreateClaimEvent claim(request);
    // The new claim's id must be free: registering a taken one would end the game.
    if (LookupTitle(claim.Get(D::title)) != nullptr && FindIdentity(claim.Get(D::claim)) == nullptr) {
        QueueToCharacter<CTQCreateClaimEvent>(request, D::character);
    }
}

void CreateCharacter(const CTQEvent& request)
{
    const CTQID court = CTQCharacterCreationEvent(request).Get(CTQCharacterCreationEventData::country);
    const CTQCountry* country = GetCountryAt(court.number);
    if (country != nullptr && country->GetRuler() != nullptr) {
        RunAtOnce<CTQCharacterCreationEvent>(request, country->GetRuler()->GetId());
    }
}

/// The types of the server's table.
bool IsCharacterRequestType(std::uint32_t type)
{
    static constexpr std::uint32_t kRequests[] = {
        CTQEVT_CHANGE_COURT_POS, CTQEVT_IMPREGNATION,      CTQEVT_BIRTH,          CTQEVT_DEATH,
        CTQEVT_INDEPENDENCE,     CTQEVT_SET_CHAR_RELIGION, CTQEVT_ADD_TRAIT,      CTQEVT_REMOVE_TRAIT,
        CTQEVT_ASSASSINATE,      CTQEVT_NEW_RULER,         CTQEVT_INHERIT,        CTQEVT_CREATE_RANDOM_COUSIN,
        CTQEVT_CHARACTER_CREATION, CTQEVT_CREATECLAIM,     CTQEVT_SETPAPALCONTROLLER, CTQEVT_MISSCARRIGE,
        CTQEVT_DEATH_CHILDBIRTH, CTQEVT_SET_PEACE,
    };
    return IsCharacterScoreType(type) || std::find(std::begin(kRequests), std::end(kRequests), type) != std::end(kRequests);
}

void AnswerRequest(const CTQEvent& request)
{
    // Score changes pass whatever the character: each keeps its type.
    if (IsCharacterScoreType(request.GetType())) {
        Queue<CTQCharacterFloatEvent>(request, CTQCharacterFloatEvent(request).Get(CTQCharacterFloatEventData::character));
        return;
    }
    switch (request.GetType()) {
    case CTQEVT_CHANGE_COURT_POS:
        QueueToCharacter<CTQChangeCourtPosEvent>(request, CTQChangeCourtPosEventData::character);
        break;
    case CTQEVT_IMPREGNATION:
        Impregnate(request);
        break;
    case CTQEVT_BIRTH:
        GiveBirth(request);
        break;
    case CTQEVT_DEATH:
        QueueToCharacter<CTQDeathEvent>(request, CTQDeathEventData::character);
        break;
    case CTQEVT_INDEPENDENCE:
    case CTQEVT_MISSCARRIGE:
    case CTQEVT_DEATH_CHILDBIRTH:
        Queue<CTQIdEvent>(request, CTQIdEvent(request).Get(CTQIdEventData::id));
        break;
    case CTQEVT_SET_CHAR_RELIGION: {
        const CTQCharacterReligionEvent religion(request);
        const std::int32_t index = religion.Get(CTQCharacterReligionEventData::religion);
        if (IsReligionIndex(index)) {
            Queue<CTQCharacterReligionEvent>(request, religion.Get(CTQCharacterReligionEventData::character));
        }
        break;
    }
    case CTQEVT_ADD_TRAIT:
    case CTQEVT_REMOVE_TRAIT: {
        const CTQCharacterTraitEvent trait(request);
        if (IsTraitIndex(trait.Get(CTQCharacterTraitEventData::trait))) {
            Queue<CTQCharacterTraitEvent>(request, trait.Get(CTQCharacterTraitEventData::character));
        }
        break;
    }
    case CTQEVT_ASSASSINATE:
        Assassinate(request);
        break;
    case CTQEVT_NEW_RULER: {
        const CTQNewRulerEvent ruler(request);
        CCharacter* character = CCharacter::Find(ruler.Get(CTQNewRulerEventData::first));
        if (character != nullptr && character->IsAlive()) {
            Queue<CTQNewRulerEvent>(request, ruler.Get(CTQNewRulerEventData::second));
        }
        break;
    }
    case CTQEVT_INHERIT:
        Queue<CTQInheritEvent>(request, CTQInheritEvent(request).Get(CTQInheritEventData::first));
        break;
    case CTQEVT_CREATE_RANDOM_COUSIN:
        RunAtOnce<CTQCreateRandomCousinEvent>(request,
                                              CTQCreateRandomCousinEvent(request).Get(CTQCreateRandomCousinEventData::second));
        break;
    case CTQEVT_CHARACTER_CREATION:
        CreateCharacter(request);
        break;
    case CTQEVT_CREATECLAIM:
        CreateClaim(request);
        break;
    case CTQEVT_SETPAPALCONTROLLER:
        Queue<CTQIdEvent>(request, kPapacyId);
        break;
    case CTQEVT_SET_PEACE:
        Queue<CTQSetPeaceEvent>(request, CTQSetPeaceEvent(request).Get(CTQSetPeaceEventData::first));
        break;
    default:
        break;
    }
}

} // namespace

int CCharacterServer::HandleEvent(CTQEvent* event)
{
    // Every system event passes the host's channels too: only the server's own
    // requests are judged and answered.
    if (IsServer() && IsCharacterRequestType(event->GetType()) && IsCharacterRequestTrusted(*event)) {
        AnswerRequest(*event);
    }
    return 0;
}

namespace {

// The walk of the living waits on memory for each character it reaches, scattered as
// they are over the heap: it asks ahead for the head of the object, where the fields
// of the day stand (CCharacter.h). His claims are walked only on the rare days they
// are due, and are not asked for.
constexpr std::size_t kFetchAhead = 8;
constexpr std::size_t kDailyBytes = 192;
constexpr std::size_t kCacheLine = 64;

void FetchDailyFields(const CCharacter* character)
{
    const auto* bytes = reinterpret_cast<const char*>(character);
    for (std::size_t offset = 0; offset < kDailyBytes; offset += kCacheLine) {
        __builtin_prefetch(bytes + offset);
    }
}

} // namespace

int SendEventToAllCharacters(CTQEvent* event, std::span<CCharacter* const> living)
{
    const std::size_t count = living.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) {
            FetchDailyFields(living[i + kFetchAhead]);
        }
        living[i]->HandleEvent(event);
    }
    return 0;
}
