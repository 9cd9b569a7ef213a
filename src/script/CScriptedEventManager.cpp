/** @file CScriptedEventManager.cpp The event files, the daily pass and the relay of the choices. */
#include "script/CScriptedEventManager.h"

#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TruncateToInt.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CTQEvent.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "events/SystemReceivers.h"
#include "game/CTQGlobal.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/ScriptedEventTrigger.h"
#include "script/CNewGameEvent.h"
#include "script/EventScopeObjects.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdio>
#include <cstdlib>

namespace {

CScriptedEventManager* g_manager = nullptr;

/// The lists in their order, with the kind of their events and their keyword.
struct EventListKind {
    std::uint32_t keyword;
    std::int32_t kind;
};
constexpr std::array<EventListKind, CScriptedEventManager::kListCount> kLists = {{
    {kw_character_event, TQEventScope::kCharacter},
    {kw_province_event, TQEventScope::kProvince},
    {kw_province_x_province_event, TQEventScope::kProvincePair},
    {kw_character_x_character_event, TQEventScope::kCharacterPair},
}};
constexpr std::size_t kCharacterList = 0;
constexpr std::size_t kProvinceList = 1;
constexpr std::size_t kProvincePairList = 2;

constexpr std::int32_t kLastProvince = kProvinceCount - 1;
/// The walk's stride is this part of the shortest mean time to happen.
constexpr float kStrideShare = 0.25F;
/// The largest magnitude of Random.
constexpr float kRandomRange = 32767.0F;

/// The walk of one event through a table: every stride-th entry from a random start.
struct Walk {
    std::int32_t n = 1;
    std::int32_t stride = 1;
    std::int32_t start = 0;
};

/// Draws the walk of the event; n is also the span of days its chance is asked for.
Walk DrawWalk(const CNewGameEvent& event)
{
    Walk walk;
    walk.n = TruncateToInt(event.GetShortestMTTH() * kStrideShare);
    std::int64_t modulus = 2;
    if (walk.n > 0) {
        walk.stride = walk.n;
        modulus = 2 * std::int64_t{walk.n};
    }
    walk.start = static_cast<std::int32_t>(GameRand() % modulus);
    return walk;
}

/// The province of an id from the neighbour tables; null when it lies outside the provinces.
CProvince* ProvinceOrNull(std::int64_t id)
{
    return id >= 0 && id <= kLastProvince ? GetProvince(static_cast<std::int32_t>(id)) : nullptr;
}

} // namespace

CScriptedEventManager::CScriptedEventManager()
{
    GetSystemReceivers().scriptedEvents = [this](CTQEvent* event) { return HandleEvent(event); };
    SetScriptedEventTrigger([this](std::int32_t number, CTQID character) {
        if (const CNewGameEvent* event = FindScriptedEvent(number)) {
            PostTriggerEvent(*event, TQEventScope::ForCharacter(character));
        }
    });
    SetScopeCountryQuery([](const TQEventScope& scope) -> std::int32_t {
        const CTQCountry* country = GetCountry(scope);
        return country != nullptr ? country->GetId().number : -1;
    });
}

CScriptedEventManager::~CScriptedEventManager()
{
    SetScopeCountryQuery(nullptr);
    SetScriptedEventTrigger(nullptr);
    GetSystemReceivers().scriptedEvents = nullptr;
}

void CScriptedEventManager::LoadEventFile(const char* path)
{
    CScriptReader reader;
    reader.Open(path, "r");
    for (;;) {
        const int result = reader.ReadStatement();
        if (result == CScriptReader::kEndOfFile || result == CScriptReader::kBlockEnd) {
            break;
        }
        if (result == CScriptReader::kNoOperator) {
            reader.ScriptError("a word without \"=\" in event file");
        }
        std::size_t list = 0;
        while (list < kListCount && kLists[list].keyword != reader.GetLhs().id) {
            ++list;
        }
        if (list == kListCount) {
            reader.ScriptError("unknown event type in event file");
        }
        RequireBlock(reader);
        auto event = std::make_unique<CNewGameEvent>(kLists[list].kind);
        event->Read(reader);
        lists_[list].push_back(std::move(event));
    }
    reader.Close();
}

int CScriptedEventManager::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TIMER_DAY:
        DailyPass();
        return 0;
    case CTQEVT_SELECT_EFFECT_EVENT:
        if (IsServer()) {
            RelayChoice(*event);
        }
        return 3;
    default:
        return 0;
    }
}

CNewGameEvent* CScriptedEventManager::FindEvent(std::int32_t id) const
{
    CNewGameEvent* found = nullptr;
    for (const EventList& list : lists_) {
        for (const auto& event : list) {
            if (event->GetId().number == id) {
                found = event.get();
            }
        }
    }
    return found;
}

void CScriptedEventManager::PostTriggerEvent(const CNewGameEvent& event, const TQEventScope& scope)
{
    auto* trigger = new CTQTriggerEventEvent;
    trigger->SetType(CTQEVT_TRIGGER_EVENT);
    trigger->SetReceiver(event.GetId());
    trigger->Set(CTQTriggerEventEventData::scope, scope);
    QueueEventLocalAndNet(trigger);
}

void CScriptedEventManager::ExpectChoice(CTQID event, const TQEventScope& scope, std::int32_t country)
{
    // Only triggers that can still be answered wait: one whose scope has lost its
    // country leaves, and a new trigger of the event for the same objects takes the
    // place of one that nobody answered. So the triggers that a country never answers
    // are at most one per event and object of the game.
    std::erase_if(expected_, [&](const ExpectedChoice& waiting) {
        return GetCountry(waiting.scope) == nullptr ||
               (waiting.event == event && waiting.scope.kind == scope.kind && waiting.scope.firstId == scope.firstId &&
                waiting.scope.secondId == scope.secondId);
    });
    expected_.push_back(ExpectedChoice{event, scope, country});
}

void CScriptedEventManager::RelayChoice(const CTQEvent& event)
{
    const auto* choice = dynamic_cast<const CTQSelectEffectEventEvent*>(&event);
    if (choice == nullptr) {
        return;
    }
    using D = CTQSelectEffectEventEventData;
    const CTQID id = choice->Get(D::event);
    const TQEventScope scope = choice->Get(D::scope);
    const auto* scripted = dynamic_cast<const CNewGameEvent*>(FindIdentity(id));
    if (scripted == nullptr) {
        return;
    }
    // A choice is carried out only as the answer to a trigger that asked a country,
    // once, and only when it comes from the machine that plays that country: this
    // machine for its own player and the computer's countries.
    auto expected = expected_.begin();
    for (; expected != expected_.end(); ++expected) {
        if (expected->event == id && expected->scope == scope) {
            break;
        }
    }
    if (expected == expected_.end()) {
        std::fprintf(stderr, "Refused the choice of event %d: no trigger asked for it\n", static_cast<int>(id.number));
        return;
    }
    const bool fromChooser = event.IsLocalOrigin()
        ? GetCountryController(expected->country) != kRemotePlayerController
        : GetSessionSlotCountry(event.GetOrigin()) == expected->country;
    if (!fromChooser) {
        std::fprintf(stderr, "Refused the choice of event %d: it does not come from the machine that plays country %d\n",
                     static_cast<int>(id.number), static_cast<int>(expected->country));
        return;
    }
    expected_.erase(expected);

    auto* execution = new CTQExecuteEffectEventEvent;
    execution->SetType(CTQEVT_EXECUTE_EFFECT_EVENT);
    execution->SetReceiver(scripted->GetId());
    execution->Set(CTQExecuteEffectEventEventData::scope, scope);
    execution->Set(CTQExecuteEffectEventEventData::value, choice->Get(D::option));
    QueueEventOnServer(execution);
}

bool CScriptedEventManager::Fire(const CNewGameEvent& event, const TQEventScope& scope, std::int32_t n)
{
    const float p = event.GetProbability(scope, n);
    const float draw = static_cast<float>(std::abs(Random())) / kRandomRange;
    if (p > draw) {
        PostTriggerEvent(event, scope);
        return true;
    }
    return false;
}

void CScriptedEventManager::DailyPass()
{
    if (!IsServer()) {
        return;
    }
    // Seeded from the game's own generator, never the clock, so that a game of one
    // seed repeats; clients draw nothing here, they receive the triggers.
    GameSrand(static_cast<std::uint32_t>(GameRand()));
    for (const auto& event : lists_[kCharacterList]) {
        PassCharacters(*event);
    }
    for (const auto& event : lists_[kProvinceList]) {
        PassProvinces(*event);
    }
    for (const auto& event : lists_[kProvincePairList]) {
        PassProvincePairs(*event);
    }
    // The character-pair events fire only when posted directly.
}

void CScriptedEventManager::PassCharacters(const CNewGameEvent& event)
{
    const Walk walk = DrawWalk(event);
    const CTQGlobal* global = GetGlobal();
    if (global == nullptr) {
        return;
    }
    const auto living = global->GetLivingCharacters();
    for (std::size_t index = static_cast<std::size_t>(walk.start); index < living.size();
         index += static_cast<std::size_t>(walk.stride)) {
        CCharacter* character = living[index];
        const TQEventScope scope = TQEventScope::ForCharacter(character->GetId());
        if (character->IsAlive()) {
            Fire(event, scope, walk.n);
        }
    }
}

void CScriptedEventManager::PassProvinces(const CNewGameEvent& event)
{
    const Walk walk = DrawWalk(event);
    for (std::int64_t id = walk.start; id <= kLastProvince; id += walk.stride) {
        const CProvince* province = ProvinceOrNull(id);
        if (province == nullptr || province->GetController() == nullptr) {
            continue;
        }
        Fire(event, TQEventScope::ForProvince(province->GetId()), walk.n);
    }
}

void CScriptedEventManager::PassProvincePairs(const CNewGameEvent& event)
{
    const Walk walk = DrawWalk(event);
    // A pair event fires at most once a pass: the walk ends at the first pair that fires.
    const auto tryPair = [&](const CProvince& b, const CProvince& a) {
        return Fire(event, TQEventScope::ForProvinces(b.GetId(), a.GetId()), walk.n);
    };
    for (std::int64_t id = walk.start; id <= kLastProvince; id += walk.stride) {
        CProvince* a = ProvinceOrNull(id);
        if (a == nullptr || a->GetController() == nullptr) {
            continue;
        }
        for (const AdjacencyRecord& record : a->GetNeighbours()) {
            const CProvince* b = ProvinceOrNull(record.neighbour);
            if (b != nullptr && b->GetController() != nullptr && tryPair(*b, *a)) {
                return;
            }
        }
        for (const std::int32_t spread : a->GetSpreadNeighbours()) {
            const CProvince* b = ProvinceOrNull(spread);
            if (b != nullptr && tryPair(*b, *a)) {
                return;
            }
        }
        const CDivision* levy = a->GetDivision();
        const CTQUnit* unit = levy != nullptr ? levy->GetUnit() : nullptr;
        const CProvince* standing = unit != nullptr ? unit->GetProvince() : nullptr;
        if (standing != nullptr && tryPair(*standing, *a)) {
            return;
        }
    }
}

CScriptedEventManager* CreateScriptedEventManager()
{
    DestroyScriptedEventManager();
    g_manager = new CScriptedEventManager;
    return g_manager;
}

void DestroyScriptedEventManager()
{
    delete g_manager;
    g_manager = nullptr;
}

CScriptedEventManager* GetScriptedEventManager()
{
    return g_manager;
}
