/** @file CCrusade.cpp The crusade's events, value, battle rewards, tooltips and block, the crusade bonus of a country, and the running game's crusade. */
#include "countries/CCrusade.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/TruncateToInt.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/CLSymbol.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/FormatText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CTQEvent.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "military/CBattleResult.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "realm/CharacterMessages.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdlib>
#include <string>

namespace {

// Keeps the crusade's state and turns it into numbers for rulers. Start and end events reach
// HandleEvent through the system receiver that CreateCrusade installs; a start event sets the
// target. GetValue sums the income of land under heathen rulers, weighted by faith and by nearness
// to the target, once per game day. GetCrusadeBonus scales that sum by a ruler's power, and the
// target tooltip shows the rounded result. Battle rewards take a separate path, as piety and
// prestige requests queued for the character server. The one instance hangs on this pointer, so
// GetCrusade gives null before CreateCrusade and after DeleteCrusade.
CCrusade* g_crusade = nullptr;

/// How much the land of a ruler of the faith counts towards the crusade.
float GetFaithWeight(std::int32_t religion)
{
    switch (religion) {
    case kReligionMuslim: return 5.0F;
    case kReligionPagan: return 3.0F;
    case kReligionJewish: return 1.0F;
    // Catholics and every faith not listed weigh nothing, which lets GetValue skip their
    // provinces.
    default: return 0.0F;
    }
}

/// The messages of the crusade go to the local player; without one nobody hears them.
void TellLocalPlayer(std::int32_t type)
{
    const std::int32_t slot = GetLocalPlayerSlot();
    if (slot >= 0) {
        PostCharacterMessage(type, slot, "", "", "");
    }
}

/// The ruler is of the faith the crusade is fought for.
bool IsCatholic(const CCharacter* ruler)
{
    // A missing ruler counts as not Catholic, so RewardBattle and GetCrusadeBonus can use the
    // ruler after this test without a null check of their own.
    return ruler != nullptr && ruler->GetReligion() == kReligionCatholic;
}

void PostScoreRequest(std::uint32_t type, float amount, const CCharacter& character)
{
    // Nothing changes on the character here: the amount travels as a request to the character
    // server, which is addressed by its fixed id while the character goes along as data.
    auto* event = new CTQCharacterFloatEvent;
    event->SetType(type);
    event->SetReceiver(kCharacterServerId);
    event->Set(CTQCharacterFloatEventData::amount, amount);
    event->Set(CTQCharacterFloatEventData::character, character.GetId());
    QueueEventOnServer(event);
}

} // namespace

int CCrusade::HandleEvent(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_CRUSADES_LOST:
    case CTQEVT_CRUSADES_WON:
        // The target stays set, so GetTarget still names the province after the crusade has ended.
        ended_ = 1;
        active_ = 0;
        break;
    case CTQEVT_START_CRUSADES: {
        // The old target is saved before the event's value overwrites it, because calling the
        // crusade off is judged by who holds that province.
        const std::int32_t oldTarget = target_;
        active_ = 1;
        ended_ = 0;
        target_ = CTQIntEvent(*event).Get(CTQIntData::value);
        if (target_ != 0) {
            TellLocalPlayer(kStartedMessage);
            break;
        }
        active_ = 0;
        // With no earlier target there was nothing to call off, so no message goes out.
        if (oldTarget == 0) {
            break;
        }
        // Called off: lost when the old target is held by a ruler of another faith.
        const CProvince* old = FindProvince(oldTarget);
        const CTQCountry* holder = old != nullptr ? old->GetController() : nullptr;
        const CCharacter* ruler = holder != nullptr ? holder->GetRuler() : nullptr;
        // The controller decides here, not the owner as in GetOwnerWeight. A province without a
        // controller or ruler counts as won, which is why the null test stands beside IsCatholic:
        // that alone would report it lost.
        TellLocalPlayer(ruler != nullptr && !IsCatholic(ruler) ? kLostMessage : kWonMessage);
        break;
    }
    default:
        break;
    }
    return 0;
}

std::int32_t CCrusade::GetTargetKingdom() const
{
    const CProvince* target = target_ != 0 ? FindProvince(target_) : nullptr;
    return target != nullptr ? target->GetKingdomId() : 0;
}

float CCrusade::GetProvinceFactor(const CProvince& province, std::int32_t targetKingdom) const
{
    if (target_ == 0) {
        return 0.05F;
    }
    // This test must come before the kingdom test, since the target lies in its own kingdom and
    // would otherwise count 2 instead of 10.
    if (province.GetProvinceId() == target_) {
        return 10.0F;
    }
    return province.GetKingdomId() == targetKingdom ? 2.0F : 0.25F;
}

float CCrusade::GetProvinceFactor(const CProvince& province) const
{
    return GetProvinceFactor(province, GetTargetKingdom());
}

float CCrusade::GetOwnerWeight(const CProvince& province)
{
    const CTQCountry* owner = province.GetOwner();
    const CCharacter* ruler = owner != nullptr ? owner->GetRuler() : nullptr;
    return ruler != nullptr ? GetFaithWeight(ruler->GetReligion()) : 0.0F;
}

float CCrusade::GetValue()
{
    const CDate& today = GetCurrentDate();
    // The date alone decides whether the stored value still holds. A target that changes later on
    // the same day therefore shows in the value from the next day on.
    if (cacheDate_ == today) {
        return cachedValue_;
    }
    cacheDate_ = today;
    // Looked up once before the loop, so that the target province is not searched for again with
    // every province.
    const std::int32_t targetKingdom = GetTargetKingdom();
    float value = 0.0F;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = FindProvince(id);
        if (province == nullptr || province->GetOwner() == nullptr) {
            continue;
        }
        const float weight = GetOwnerWeight(*province);
        if (weight == 0.0F) {
            continue; // Christian land adds nothing, and its income need not be asked
        }
        const float gold = GetProvinceStandsScore(province->GetModifier(), *province).GetGold();
        // A province with 4 gold under a Muslim ruler adds 5 * 2 * 4 = 40 inside the target's
        // kingdom, 5 * 10 * 4 = 200 as the target itself and 5 * 0.25 * 4 = 5 elsewhere.
        value += weight * GetProvinceFactor(*province, targetKingdom) * gold;
    }
    cachedValue_ = value;
    return value;
}

void CCrusade::RewardBattle(const CBattleResult& battle, bool attackers, const CList<std::int32_t>& countries)
{
    const float value = attackers ? battle.GetCrusadeValueAttacker() : battle.GetCrusadeValueDefender();
    for (const std::int32_t slot : countries) {
        const CTQCountry* country = GetCountryAt(slot);
        const CCharacter* ruler = country != nullptr ? country->GetRuler() : nullptr;
        if (!IsCatholic(ruler)) {
            continue;
        }
        // For a side value of 10 a Catholic ruler is sent 20 piety and 10 prestige; with the
        // crusader trait the reward is 50, which makes 100 piety and 50 prestige.
        const float reward = ruler->HasTrait(kCrusaderTrait) ? kCrusaderFactor * value : value;
        PostScoreRequest(CTQEVT_PIETY, 2.0F * reward, *ruler);
        PostScoreRequest(CTQEVT_PRESTIGE, reward, *ruler);
    }
}

const char* CCrusade::GetTargetRolloverText(CTQCountry& country)
{
    static std::string text;
    const CProvince* target = target_ != 0 ? FindProvince(target_) : nullptr;
    text = target != nullptr ? FormatText(LookupText("CRUSADES_TARGET"), target->GetName()) : std::string();
    // Adding 0.5 before truncating rounds to the nearest whole number, 2.4 to 2 and 2.5 to 3. This
    // works because GetCrusadeBonus never returns less than 0.
    text += FormatText(LookupText("CRUSADES_INSTANT_ROLLOVER"), TruncateToInt(country.GetCrusadeBonus() + 0.5F));
    return text.c_str();
}

const char* CCrusade::GetDelayedRolloverText()
{
    static std::string text;
    text = FormatText(LookupText("CRUSADES_DELAYED_ROLLOVER"));
    return text.c_str();
}

int CCrusade::Read(CScriptReader& reader)
{
    // A key absent from the block leaves its field as it was, so a new crusade keeps its defaults
    // for whatever the file omits.
    while (ReadBlockStatement(reader, "end of file inside the crusade")) {
        switch (reader.GetLhs().id) {
        case kw_active:
            // Any value other than yes reads as no.
            active_ = RequireValue(reader).id == kw_yes ? 1 : 0;
            break;
        case kw_ended:
            ended_ = RequireValue(reader).id == kw_yes ? 1 : 0;
            break;
        case kw_target: {
            // The target is looked up in the province table, which holds no other ids.
            const std::int64_t target = reader.IntegerOf<std::int64_t>(reader.GetRhs().text);
            // The number is read in 64 bits and checked before it is narrowed, so a huge value
            // cannot wrap round into a valid id. 0 passes and means no target.
            if (target < 0 || target >= kProvinceCount) {
                reader.ScriptError("the crusade's target is no province");
            }
            target_ = static_cast<std::int32_t>(target);
            break;
        }
        default:
            reader.ScriptError("unknown lhs in scenario file (crusade)");
        }
    }
    return 0;
}

CLSList* CCrusade::Write()
{
    // These are the keys that Read accepts, so a key added here needs a case there. The day's
    // value is not written; a newly made crusade works it out again when first asked.
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_active, new CLBool(active_)));
    block->Add(new CLSymbol(kw_ended, new CLBool(ended_)));
    block->Add(new CLSymbol(kw_target, new CLInteger(target_)));
    return block;
}

// ---------------------------------------------------------------- the country's share

float CTQCountry::GetCrusadeBonus()
{
    CCharacter* ruler = GetRuler();
    CCrusade* crusade = GetCrusade();
    if (!IsCatholic(ruler) || crusade == nullptr) {
        return 0.0F;
    }
    // A power rating of 100 and a crusade value of 20000 give 0.5 * 2 = 1, and 5 for a crusader.
    float bonus = ruler->GetPowerRating() / 200.0F * (crusade->GetValue() / 10000.0F);
    if (ruler->HasTrait(CCrusade::kCrusaderTrait)) {
        bonus *= CCrusade::kCrusaderFactor;
    }
    // Taken off after the crusader factor, so each heathen counted lowers the result by a flat
    // 0.2: a crusader's 5 with two of them becomes 4.6. A result below 0 is cut to 0.
    bonus -= 0.2F * static_cast<float>(GetHeathenCount());
    return bonus > 0.0F ? bonus : 0.0F;
}

// ---------------------------------------------------------------- the running game's crusade

CCrusade* GetCrusade()
{
    return g_crusade;
}

CCrusade* CreateCrusade()
{
    // The earlier crusade goes first, so that it has given up the fixed id before the new one
    // takes it.
    DeleteCrusade();
    g_crusade = new CCrusade;
    g_crusade->SetId(kCrusadeId);
    CCrusade* crusade = g_crusade;
    GetSystemReceivers().crusade = [crusade](CTQEvent* event) { return crusade->HandleEvent(event); };
    return g_crusade;
}

void DeleteCrusade()
{
    if (g_crusade == nullptr) {
        return;
    }
    // The receiver holds a bare pointer to the crusade, so it is cleared before the delete;
    // otherwise the next system event would reach a freed object.
    GetSystemReceivers().crusade = nullptr;
    delete g_crusade;
    g_crusade = nullptr;
}
