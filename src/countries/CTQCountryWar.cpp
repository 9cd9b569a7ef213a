/** @file CTQCountryWar.cpp The country's handlers of war declarations, annexations, trades and gifts. */
#include "countries/CTQCountry.h"

#include "core/CSimpleScore.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "countries/CRelation.h"
#include "countries/CountryMessages.h"
#include "countries/GlobalWarList.h"
#include "countries/LocalPlayerCountry.h"
#include "countries/TitleClaims.h"
#include "data/CNewText.h"
#include "events/CombatEvents.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/EconomyEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/WarEvents.h"
#include "military/CTQUnit.h"
#include "military/CWar.h"
#include "platform/sound/PlaySample.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kWarDeclaredSample = 18;
/// What the vassals of a liege who attacks his own vassal lose, of the victim's loyalty.
constexpr float kAttackedVassalLoyaltyFactor = -0.5F;
/// The prestige a ruler loses for each regiment standing in the land of a ruler of his
/// own faith when he joins a war against him as an ally.
constexpr float kSurprisePrestigePerRegiment = -50.0F;
/// The host level of a computer country that goes to war.
constexpr std::int32_t kFullHostLevel = 3;
/// The trade's six columns: provinces to this country and to the other, provinces that
/// become this country's and the other's partners, advances to this country and to the other.
constexpr std::size_t kTradeEntries = CTQDiplomaticEventData::kTradeEntries;
// A gift to a vassal: the first 200 gold of his purse count at 1/250, the rest at 1/500.
constexpr float kGiftPurse = 200.0F;
constexpr float kGiftPurseDivisor = 250.0F;
constexpr float kGiftDivisor = 500.0F;
/// What the computer players' base values hear of a lost battle, a lost battle against a
/// fortress unit, and the code of a loss.
constexpr float kBattleLostSignal = -0.5F;
constexpr float kFortressBattleLostSignal = -3.0F;
constexpr std::int32_t kLossSignal = 2;
/// What the annexed country's base values hear of an annexation, and its code.
constexpr float kAnnexSignal = 20.0F;
constexpr std::int32_t kAnnexSignalCode = 3;

/// The number of the text the local player's own declaration shows, 1..4. The choice
/// is his screen's alone: it is taken from the war's id and draws nothing from the
/// game's generator, which every machine must draw in step.
int BadWordsNumber(CTQID war)
{
    return static_cast<int>(static_cast<std::uint32_t>(war.number) % 4U) + 1;
}

/// The regiments of the country's armies that stand in a province the character rules.
std::int32_t RegimentsInLandOf(CTQCountry& country, const CCharacter& ruler)
{
    std::int32_t regiments = 0;
    for (CTQUnit* unit : country.GetUnits()) {
        const CProvince* province = unit->GetProvince();
        if (province != nullptr && province->IsRuledBy(&ruler)) {
            regiments += static_cast<std::int32_t>(unit->GetDivisionCount());
        }
    }
    return regiments;
}

/// The country of the character's liege; null without a liege or his country.
CTQCountry* LiegeCountryOf(const CCharacter& character)
{
    const CCharacter* liege = character.GetLiege();
    return liege != nullptr ? liege->GetCountry() : nullptr;
}

/// Processes a province or advance event addressed to the country at once, here only.
template <class E, class K>
void ProcessOnThisMachine(std::uint32_t type, const CTQCountry& country, const K& field, std::int32_t value)
{
    auto event = std::make_unique<E>();
    event->SetType(type);
    event->SetReceiver(country.GetId());
    event->Set(field, value);
    ProcessAndDeleteEvent(event.release());
}

} // namespace

// ---------------------------------------------------------------- war

int CTQCountry::OnExecSetupWar(CTQEvent* event)
{
    using D = CTQWarEventData;
    const CTQWarEvent record(*event);
    CTQCountry* attacker = GetCountryAt(record.Get(D::country));
    CTQCountry* defender = GetCountryAt(record.Get(D::target));
    CCharacter* attackerRuler = attacker != nullptr ? attacker->GetRuler() : nullptr;
    CCharacter* defenderRuler = defender != nullptr ? defender->GetRuler() : nullptr;
    if (attackerRuler == nullptr || defenderRuler == nullptr) {
        return 3;
    }
    const bool defendVassal = record.Get(D::flag1) != 0;
    const bool joinAlly = record.Get(D::flag2) != 0;

    if (CRelation* truce = attackerRuler->GetTruceWith(defenderRuler)) {
        const CSimpleScore cost = attackerRuler->GetTruceBreakingCost(defenderRuler);
        attackerRuler->AddScore(CSimpleScore(-cost.GetGold(), -cost.GetPrestige(), -cost.GetPiety()));
        truce->End();
    }
    if (CRelation* alliance = attackerRuler->GetAllianceWith(defenderRuler)) {
        alliance->End();
    }

    auto war = std::make_unique<CWar>(attackerRuler->GetId(), defenderRuler->GetId());
    war->SetId(record.Get(D::war));
    war->SetType(defendVassal ? CWar::kDefendVassal : joinAlly ? CWar::kJoinAlly : CWar::kOwnWar);
    AppendGlobalWar(war.release());

    CTQCountry* top = attackerRuler->GetTopCountry();
    if (top != nullptr && top == defenderRuler->GetTopCountry()) {
        SplitRealmAtWar(*attackerRuler, *defenderRuler, *top);
    }

    // The day a war begins is the last of peace and the first of war, whichever the
    // countries' own days ran before it: the host, where the computer's wars begin in
    // the midst of the day, and its clients, where they arrive after it, agree.
    for (CTQCountry* party : {attacker, defender}) {
        if (!party->IsAtWar()) {
            party->lastPeace_ = GetCurrentDate();
        }
        party->lastWar_ = GetCurrentDate();
    }
    attacker->SetAtWar(true);
    defender->SetAtWar(true);
    attacker->SetAtWarWith(defender->GetId().number, true);
    defender->SetAtWarWith(attacker->GetId().number, true);

    if (attacker->IsLocalPlayer()) {
        char key[32];
        std::snprintf(key, sizeof key, "MESS_BADWORDS%d", BadWordsNumber(record.Get(D::war)));
        PostCountryMessage(kDeclareWarMessage, attacker->GetId().number,
                           {LookupText(key), attacker->GetName(), nullptr, nullptr, nullptr, nullptr},
                           attacker->GetCapitalId());
        PlaySample(kWarDeclaredSample);
    } else if (defender->IsLocalPlayer()) {
        const std::string name = defenderRuler->GetFullName();
        PostCountryMessage(kWarDeclaredOnUsMessage, GetLocalPlayerSlot(),
                           {"", name.c_str(), nullptr, nullptr, nullptr, nullptr});
        PlaySample(kWarDeclaredSample);
    } else {
        PostCountryMessage(kDeclareWarOtherMessage, attacker->GetId().number,
                           {attacker->GetName(), attacker->GetName(), defender->GetName(), nullptr, nullptr, nullptr},
                           attacker->GetCapitalId());
    }

    // A ruler called to an ally's war who already stands in the enemy's land of his own
    // faith took him by surprise.
    if (!defendVassal && joinAlly && !attackerRuler->IsOfOtherFaith(*defenderRuler)) {
        const std::int32_t regiments = RegimentsInLandOf(*attacker, *defenderRuler);
        attacker->SetBadboy(std::max(attacker->GetBadboy() + static_cast<float>(regiments), 0.0F));
        attackerRuler->AddScore(CSimpleScore(0.0F, kSurprisePrestigePerRegiment * static_cast<float>(regiments), 0.0F));
    }

    for (CTQCountry* party : {attacker, defender}) {
        if (party->IsAI()) {
            party->RequestMobilizeHost(*party, kFullHostLevel);
        }
    }

    if (!defender->IsIndependent()) {
        if (CTQCountry* liege = LiegeCountryOf(*defenderRuler)) {
            liege->OnWarOnVassal(*defender, *attacker);
        }
    }
    if (!attacker->IsIndependent()) {
        if (CTQCountry* liege = LiegeCountryOf(*attackerRuler)) {
            liege->OnWarOnVassal(*attacker, *defender);
        }
    }
    // An ally who joins calls no allies of his own: his declaration carries flag B. A
    // ruler who attacks his own ally still lists him until the lists are rebuilt: neither
    // side is asked to fight for the other against himself.
    for (CCharacter* ally : defenderRuler->GetAllies()) {
        CTQCountry* country = ally->GetCountry();
        if (country != nullptr && ally != attackerRuler) {
            country->OnWarOnAlly(*defender, *attacker);
        }
    }
    if (!joinAlly) {
        for (CCharacter* ally : attackerRuler->GetAllies()) {
            CTQCountry* country = ally->GetCountry();
            if (country != nullptr && ally != defenderRuler) {
                country->OnWarOnAlly(*attacker, *defender);
            }
        }
    }
    return 3;
}

void CTQCountry::SplitRealmAtWar(CCharacter& attackerRuler, CCharacter& defenderRuler, CTQCountry& top)
{
    CCharacter* vassal = nullptr;
    if (defenderRuler.GetLiege() == &attackerRuler) {
        vassal = &defenderRuler;
    }
    if (attackerRuler.GetLiege() == &defenderRuler) {
        vassal = &attackerRuler;
    }
    // The top ruler watching two of his vassals fight claims what the attacker holds.
    // The claims are requests: the host alone posts them, once.
    CCharacter* topRuler = top.GetRuler();
    if (topRuler != nullptr && topRuler != &attackerRuler && topRuler != &defenderRuler && IsServer()) {
        ClaimTitlesOf(*topRuler, attackerRuler);
    }
    if (vassal == nullptr) {
        return;
    }
    if (defenderRuler.GetLiege() == &attackerRuler) {
        const float loss = vassal->GetLoyalty() * kAttackedVassalLoyaltyFactor;
        CTQCountry* liegeCountry = attackerRuler.GetCountry();
        if (liegeCountry != nullptr) {
            for (const std::int32_t slot : liegeCountry->GetVassals()) {
                CTQCountry* country = GetCountryAt(slot);
                if (country != nullptr && country->GetRuler() != nullptr) {
                    country->GetRuler()->AddLoyalty(loss);
                }
            }
        }
    }
    if (IsServer()) {
        if (CCharacter* liege = vassal->GetLiege()) {
            ClaimTitlesOf(*liege, *vassal);
        }
    }
    vassal->SetLiege(nullptr);
}

// ---------------------------------------------------------------- annexation and trade

int CTQCountry::OnDiplomaticEvent(CTQEvent* event)
{
    using D = CTQDiplomaticEventData;
    const CTQDiplomaticEvent record(*event);
    CTQCountry* other = GetCountryAt(record.Get(D::country));
    if (other == nullptr) {
        return 3;
    }
    const std::int32_t kind = record.Get(D::action);
    if (kind == D::kAnnexAction) {
        other->UpdateBorders();
        other->Annex(GetId().number, false);
        return 3;
    }
    if (kind == D::kTradeAnswerAction && record.Get(D::value1) == D::kTradeAccepted) {
        const auto columns = record.Get(D::columns);
        const auto entry = [&columns](std::size_t column, std::size_t i) {
            return static_cast<std::int32_t>(columns[column * kTradeEntries + i]);
        };
        for (std::size_t i = 0; i < kTradeEntries; ++i) {
            if (entry(0, i) > 0) {
                ProcessOnThisMachine<CTQProvEvent>(CTQEVT_PROVCHANGEOWNER, *this, CTQProvEventData::province, entry(0, i));
            }
            if (entry(1, i) > 0) {
                ProcessOnThisMachine<CTQProvEvent>(CTQEVT_PROVCHANGEOWNER, *other, CTQProvEventData::province, entry(1, i));
            }
            if (entry(4, i) > 0) {
                ProcessOnThisMachine<CTQIntEvent>(CTQEVT_GAIN_TECH, *this, CTQIntData::value, entry(4, i));
            }
            if (entry(5, i) > 0) {
                ProcessOnThisMachine<CTQIntEvent>(CTQEVT_GAIN_TECH, *other, CTQIntData::value, entry(5, i));
            }
            if (entry(2, i) > 0) {
                if (CProvince* province = GetProvince(entry(2, i))) {
                    province->SetPartnerCountry(GetId().number);
                }
            }
            if (entry(3, i) > 0) {
                if (CProvince* province = GetProvince(entry(3, i))) {
                    province->SetPartnerCountry(other->GetId().number);
                }
            }
        }
    }
    UpdateBorders();
    other->UpdateBorders();
    if (IsLocalPlayer() || other->IsLocalPlayer()) {
        PostRefreshWindowsEvent();
    }
    return 3;
}

int CTQCountry::OnExecSetAnnexation(CTQEvent* event)
{
    const CTQAnnexationEvent record(*event);
    Annex(record.Get(CTQAnnexationEventData::other), false);
    return 3;
}

int CTQCountry::HandleAnnexCountry(CTQEvent* event)
{
    const CTQCountryEvent record(*event);
    const std::int32_t slot = record.Get(CTQCountryEventData::country);
    if (CTQCountry* annexed = GetCountryAt(slot)) {
        annexed->GetBaseValues().Signal(kAnnexSignal, kAnnexSignalCode);
    }
    Annex(slot, false);
    RefreshMapForLocalPlayer();
    return 3;
}

// ---------------------------------------------------------------- gifts

int CTQCountry::OnSendGift(CTQEvent* event)
{
    const CTQGiftEvent record(*event);
    CTQCountry* giver = GetCountryAt(record.Get(CTQGiftEventData::country));
    CCharacter* giverRuler = giver != nullptr ? giver->GetRuler() : nullptr;
    if (giverRuler == nullptr || ruler_ == nullptr) {
        return 3;
    }
    const float amount = record.Get(CTQGiftEventData::amount);
    if (ruler_->GetLiege() == giverRuler) {
        // Gold counts for more to a vassal with an empty purse, and is shared out over
        // a great vassal's lands and vassals.
        const float gold = ruler_->GetScore().GetGold();
        const float scarce = gold >= kGiftPurse ? 0.0F : std::min(amount, kGiftPurse - gold);
        const float gain = scarce / kGiftPurseDivisor + (amount - scarce) / kGiftDivisor;
        const auto holdings =
            static_cast<std::int32_t>(ruler_->GetVassals().GetCount() + controlledProvinces_.GetCount());
        ruler_->AddLoyalty(gain / static_cast<float>(std::max(holdings, 1)));
    }
    giverRuler->AddScore(CSimpleScore(-amount, 0.0F, 0.0F));
    ruler_->AddScore(CSimpleScore(amount, 0.0F, 0.0F));
    return 3;
}

// ---------------------------------------------------------------- battles and sieges

int CTQCountry::OnProvBattleLost(CTQEvent* event)
{
    const CTQBattleWonEvent record(*event);
    const bool fortress = record.Get(CTQBattleWonEventData::id).type != 0;
    baseValues_.Signal(fortress ? kFortressBattleLostSignal : kBattleLostSignal, kLossSignal);
    return 3;
}

int CTQCountry::OnProvSiegeLost(CTQEvent* event)
{
    const CTQBattleWonEvent record(*event);
    const CProvince* province = GetProvince(record.Get(CTQBattleWonEventData::value));
    const float level = province != nullptr ? static_cast<float>(province->GetFortressLevel()) : 0.0F;
    baseValues_.Signal(-(level + 1.0F), kLossSignal);
    return 3;
}

int CTQCountry::OnWinSiege(CTQEvent* event)
{
    const CTQIntCountryEvent record(*event);
    if (CProvince* province = GetProvince(record.Get(CTQIntCountryEventData::value))) {
        province->AdvanceSiege(1.0F, this, ruler_);
    }
    return 3;
}
