/** @file CNewGameEvent.cpp One scripted event: its block, its probability, its trigger and its actions. */
#include "script/CNewGameEvent.h"

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/FormatText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "script/CAndCondition.h"
#include "script/CEffectDescription.h"
#include "script/CCompositeEventEffect.h"
#include "script/CMeanTimeToHappen.h"
#include "script/CScriptedEventManager.h"
#include "script/EventScopeObjects.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// The provinces a "tag" number may name.
constexpr long kFirstProvince = 1;
constexpr long kLastProvince = 1003;

/// The shared description buffers: every call overwrites them, callers copy what they keep.
CEffectDescription g_actionText;
// Separate from the action buffer, so describing the immediate effect leaves an action text
// fetched before it intact.
CEffectDescription g_immediateText;

} // namespace

CNewGameEvent::CNewGameEvent(std::int32_t kind) : kind_(kind) {}

// Defined here because the owned conditions and effects are only forward declared in the header,
// and unique_ptr needs the complete types to delete them.
CNewGameEvent::~CNewGameEvent() = default;

// The event's kind goes to the constructor ahead of Read, so nested conditions and effects can be
// read for the same kind of scope.
template <typename T>
std::unique_ptr<T> CNewGameEvent::ReadBlock(CScriptReader& reader) const
{
    RequireBlock(reader);
    auto block = std::make_unique<T>(kind_);
    block->Read(reader);
    return block;
}

// A number is taken as a province and a word as an advance. An empty result tells ReadField to
// leave the name alone.
std::string CNewGameEvent::TagText(const CScriptReader& reader)
{
    const CToken& value = RequireValue(reader);
    if (value.id == kTokenNumber) {
        const std::int64_t province = reader.IntegerOf<std::int64_t>(value.text);
        // The range is tested in 64 bits before the cast to int; 4294967297 cast first would
        // become province 1.
        if (province < kFirstProvince || province > kLastProvince) {
            return std::string();
        }
        return GetIdName(static_cast<int>(province));
    }
    const CAdvanceType* advance = GetAdvanceType(GetAdvanceIndex(value.id));
    return advance != nullptr ? std::string(advance->GetName()) : std::string();
}

int CNewGameEvent::ReadField(CScriptReader& reader)
{
    // Filled by "tag" alone, so the other fields skip the name formatting at the end.
    std::string display;
    switch (reader.GetLhs().id) {
    case kw_id:
        SetIdParts(kScriptedEventKind, reader.IntegerOf<std::int32_t>(RequireValue(reader).text));
        break;
    case kw_name:
        name_ = RequireValue(reader).text;
        // A flag of its own, so that a name written as empty text still counts as given and
        // GetName does not fall back to the id's key.
        hasName_ = true;
        break;
    case kw_picture:
        picture_ = RequireValue(reader).text;
        break;
    case kw_tag:
        display = TagText(reader);
        break;
    case kw_trigger:
        trigger_ = ReadBlock<CAndCondition>(reader);
        break;
    case kw_mean_time_to_happen:
        meanTimeToHappen_ = ReadBlock<CMeanTimeToHappen>(reader);
        break;
    case kw_immidiate:
        immediate_ = ReadBlock<CCompositeEventEffect>(reader);
        break;
    case kw_action_a:
    case kw_action_b:
    case kw_action_c:
    // The four keyword ids must be consecutive, because their difference is the array slot: C
    // minus A gives 2. A repeated action block replaces the earlier one.
    case kw_action_d: {
        // Taken before the block is read: reading it moves the reader's statement on.
        const std::size_t action = reader.GetLhs().id - kw_action_a;
        actions_[action] = ReadBlock<CCompositeEventEffect>(reader);
        break;
    }
    default:
        return CReadOnly::ReadField(reader);
    }
    // The name key's text shows what "tag" names; a "tag" before the name changes nothing.
    if (hasName_ && !display.empty()) {
        // From here on name_ holds the finished text instead of a key, and GetName returns it as
        // it stands.
        name_ = FormatText(LookupText(name_.c_str()), display.c_str());
    }
    return 0;
}

std::string CNewGameEvent::GetName() const
{
    if (hasName_) {
        return name_;
    }
    char key[32];
    // Id 1234 gives "EVT_1234_NAME". The longest 32-bit number takes 11 characters, so the key
    // needs at most 21 bytes with its terminator.
    std::snprintf(key, sizeof(key), "EVT_%d_NAME", static_cast<int>(GetId().number));
    return LookupText(key);
}

int CNewGameEvent::GetActionCount() const
{
    int count = 0;
    // Stops at the first gap: with A, B and D present the count is 2, although ActionAt(3) still
    // finds D.
    while (count < kActionCount && actions_[static_cast<std::size_t>(count)] != nullptr) {
        ++count;
    }
    return count;
}

std::string CNewGameEvent::GetActionName(int index) const
{
    static constexpr const char* kLetters[kActionCount] = {"A", "B", "C", "D"};
    // The fallback to A keeps the array access in range; id 1234 with index 2 gives
    // "ACTIONNAME1234C".
    const char* letter = index >= 0 && index < kActionCount ? kLetters[index] : kLetters[0];
    char key[48];
    std::snprintf(key, sizeof(key), "ACTIONNAME%d%s", static_cast<int>(GetId().number), letter);
    return LookupText(key);
}

float CNewGameEvent::GetShortestMTTH() const
{
    // The substitute of 720000 days equals 2000 years of 360 days; GetProbability gives such an
    // event no chance at all.
    return meanTimeToHappen_ != nullptr ? meanTimeToHappen_->GetShortestDays() : kNoMeanTimeDays;
}

float CNewGameEvent::GetProbability(const TQEventScope& scope, std::int32_t n) const
{
    // A missing trigger counts as fulfilled. The modifiers are evaluated only once the trigger
    // holds.
    if (trigger_ != nullptr && !trigger_->Evaluate(scope)) {
        return 0.0F;
    }
    return meanTimeToHappen_ != nullptr ? meanTimeToHappen_->GetProbability(scope, n) : 0.0F;
}

// The one bounds check for action indices, which also come from execution messages; callers need
// only test for null.
CCompositeEventEffect* CNewGameEvent::ActionAt(int index) const
{
    return index >= 0 && index < kActionCount ? actions_[static_cast<std::size_t>(index)].get() : nullptr;
}

void CNewGameEvent::Prepare(const TQEventScope& scope)
{
    // Reseeding makes each call for the same scope start the same sequence, whatever was drawn
    // before.
    GameSrand(scope.GetSeed());
    for (const auto& action : actions_) {
        if (action != nullptr) {
            action->Prepare(scope);
        }
    }
    // Prepared last, so that having an immediate effect does not shift the draws of the actions.
    if (immediate_ != nullptr) {
        immediate_->Prepare(scope);
    }
}

// Pass a fresh copy of the scope for each action: describing 1 and then 2 on the same scope adds
// up to 3 x 4711 = 14133. The returned pointer shows the new text after the next call, for
// whichever event.
const char* CNewGameEvent::DescribeAction(int index, TQEventScope& scope)
{
    g_actionText.Clear();
    GameSrand(scope.GetSeed());
    if (CCompositeEventEffect* action = ActionAt(index)) {
        scope.AddToSeed(index);
        action->Describe(g_actionText, scope);
    }
    return g_actionText.GetText().c_str();
}

const char* CNewGameEvent::DescribeImmediate(TQEventScope& scope)
{
    g_immediateText.Clear();
    if (immediate_ != nullptr) {
        // The scope's seed moves only when there is an effect to describe, and a second call on
        // the same scope moves it again.
        scope.AddToSeed(-1);
        immediate_->Describe(g_immediateText, scope);
    }
    return g_immediateText.GetText().c_str();
}

void CNewGameEvent::ExecuteImmediate(TQEventScope& scope)
{
    // Returning here leaves the caller's scope unshifted as well.
    if (immediate_ == nullptr || !IsServer()) {
        return;
    }
    // The immediate effect draws from a sequence of its own, so that neither the
    // choice nor the chosen action repeats its dice.
    scope.AddToSeed(-1);
    GameSrand(scope.GetSeed());
    immediate_->Execute(scope);
}

float CNewGameEvent::GetActionWeight(int index, const TQEventScope& scope) const
{
    const CCompositeEventEffect* action = ActionAt(index);
    return action != nullptr ? action->GetWeight(scope) : 0.0F;
}

// Lets the country weigh the options through the CGameEventOptions interface without knowing about
// scripted actions.
float CNewGameEvent::GetOptionWeight(int option, const TQEventScope& scope) const
{
    return GetActionWeight(option, scope);
}

int CNewGameEvent::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_TRIGGER_EVENT:
        if (const auto* trigger = dynamic_cast<const CTQTriggerEventEvent*>(event)) {
            OnTrigger(*trigger);
        }
        // Returned by type alone, even if the cast finds another class and nothing is carried out.
        return 3;
    case CTQEVT_EXECUTE_EFFECT_EVENT:
        if (const auto* execution = dynamic_cast<const CTQExecuteEffectEventEvent*>(event)) {
            OnExecute(*execution);
        }
        return 3;
    default:
        return 0;
    }
}

void CNewGameEvent::OnTrigger(const CTQTriggerEventEvent& event)
{
    const TQEventScope scope = event.Get(CTQTriggerEventEventData::scope);
    CTQCountry* country = GetCountry(scope);
    // Without a country nobody could choose, so the immediate effect is not run either.
    if (country == nullptr) {
        return;
    }
    Prepare(scope);
    // ExecuteImmediate shifts the seed of the scope it is given; the copy keeps the original seed
    // for the second preparation, the expected choice and the selection.
    TQEventScope immediate = scope;
    ExecuteImmediate(immediate);
    if (IsServer()) {
        // The computer's choice is the first draw after the preparation, wherever the
        // immediate effect left the generator; the execution takes the same place.
        if (immediate_ != nullptr) {
            Prepare(scope);
        }
        if (CScriptedEventManager* manager = GetScriptedEventManager()) {
            // The manager is told before the country is asked, so the expectation stands even if
            // the answer comes at once.
            manager->ExpectChoice(GetId(), scope, country->GetId().number);
        }
    }
    // Runs on every machine that handles the trigger, not only on the server.
    country->SelectGameEventOption(*this, scope);
}

void CNewGameEvent::OnExecute(const CTQExecuteEffectEventEvent& event)
{
    if (!IsServer()) {
        return;
    }
    const TQEventScope scope = event.Get(CTQExecuteEffectEventEventData::scope);
    // The event object serves all scopes, so another trigger may have prepared it since the
    // choice; this sets it up again for this scope and restarts the sequence.
    Prepare(scope);
    const auto index = static_cast<int>(event.Get(CTQExecuteEffectEventEventData::value));
    if (CCompositeEventEffect* action = ActionAt(index)) {
        // The choice's draw, whether a computer drew it or a player chose: the action's
        // own draws follow it, so that the choice does not decide them.
        GameRand();
        // An index without an action executes nothing. The immediate effect is not repeated here,
        // since OnTrigger has run it.
        action->Execute(scope);
    }
}

CNewGameEvent* FindScriptedEvent(std::int32_t number)
{
    // The cast also gives null when the id belongs to an object of another class.
    return dynamic_cast<CNewGameEvent*>(FindIdentity(CTQID{kScriptedEventKind, number}));
}
