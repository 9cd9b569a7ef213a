/** @file CTQCombatResults.cpp What a battle's end tells the wars, the crusade and the countries, and its report. */
#include "military/CTQCombat.h"

#include "core/GameState.h"
#include "countries/CCrusade.h"
#include "countries/GlobalWarList.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CombatEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "military/CBattleResult.h"
#include "military/CTQCombatant.h"
#include "military/CWar.h"
#include "military/CombatSubscribers.h"
#include "realm/CCharacter.h"

#include <memory>
#include <string>

namespace {

/// The result every listener of a battle is given; only the side of the war's aggressor
/// differs from war to war.
CBattleResult MakeResult(const CTQCombat& combat, bool aggressorIsAttacker)
{
    // Losses, country counts and the defender's absence keep the battle's attacker and defender
    // order, whichever side the aggressor is on. The closing date is today's, so the result has to
    // be made on the day the battle ends.
    return CBattleResult::CBattleResultOf(
        combat.GetProvinceId(), combat.GetStartDate(), GetCurrentDate(), combat.GetAttackerLosses(),
        combat.GetDefenderLosses(), aggressorIsAttacker, combat.GetDefender().IsGone(),
        static_cast<std::int32_t>(combat.GetAttacker().GetCountries().GetCount()),
        static_cast<std::int32_t>(combat.GetDefender().GetCountries().GetCount()));
}

/// The crusade pays the Christian side of a battle against heathens, with that side's
/// own countries.
void RewardCrusade(const CTQCombat& combat)
{
    CCrusade* crusade = GetCrusade();
    if (crusade == nullptr || !crusade->IsActive()) {
        return;
    }
    const CTQCombatCountryList& attackers = combat.GetAttacker().GetCountries();
    const CTQCombatCountryList& defenders = combat.GetDefender().GetCountries();
    // A single Christian country makes its whole side count as not heathen. Two heathen sides, or
    // two sides with a Christian each, earn nothing.
    const bool heathenAttackers = CTQCombatant::AllNonChristian(attackers);
    const bool heathenDefenders = CTQCombatant::AllNonChristian(defenders);
    if (heathenDefenders && !heathenAttackers) {
        // The second argument names the paid side, true for the attackers, and must match the list
        // passed after it. Who won is not tested here.
        crusade->RewardBattle(MakeResult(combat, true), true, attackers);
    } else if (heathenAttackers && !heathenDefenders) {
        crusade->RewardBattle(MakeResult(combat, true), false, defenders);
    }
}

/// Every running war between the two sides' rulers keeps the battle, seen from its
/// aggressor's side.
void PostToWars(const CTQCombat& combat)
{
    const CList<CWar*>* wars = GetGlobalWarList();
    if (wars == nullptr) {
        return;
    }
    const CTQCombatCountryList& attackers = combat.GetAttacker().GetCountries();
    const CTQCombatCountryList& defenders = combat.GetDefender().GetCountries();
    for (CWar* war : *wars) {
        if (!war->IsActive()) {
            continue;
        }
        // Both halves must hold, so a war that involves only one side of the battle gets nothing.
        // The else keeps a war from receiving the same battle twice.
        if (war->FindAlly(attackers) && war->ListHoldsDefender(defenders)) {
            war->PostBattleResult(MakeResult(combat, true));
        } else if (war->FindAlly(defenders) && war->ListHoldsDefender(attackers)) {
            war->PostBattleResult(MakeResult(combat, false));
        }
    }
}

void PostBattleWon(const CTQCombat& combat, std::int32_t slot, const CTQCombatCountryList& losers)
{
    using D = CTQBattleWonEventData;
    // The entry count is fixed at creation and must equal the number of losers written below:
    // three losers fill entries 0, 1 and 2.
    auto event = std::make_unique<CTQBattleWonEvent>(EventEntryCount{losers.GetCount()});
    event->SetType(CTQEVT_PROVBATTLEWON);
    event->SetReceiver(CTQID{kCountryKind, slot});
    event->Set(D::value, combat.GetProvinceId());
    event->Set(D::id, combat.GetId());
    std::uint32_t index = 0;
    for (const std::int32_t loser : losers) {
        event->Set(D::entries.At(index++), static_cast<std::uint32_t>(loser));
    }
    ProcessEventLocalAndNet(event.release());
}

void PostBattleLost(const CTQCombat& combat, std::int32_t slot)
{
    using D = CTQBattleLostEventData;
    auto event = std::make_unique<CTQBattleLostEvent>();
    event->SetType(CTQEVT_PROVBATTLELOST);
    event->SetReceiver(CTQID{kCountryKind, slot});
    event->Set(D::province, combat.GetProvinceId());
    // Finish works out the decisive flag before it calls ReportResults, so the value is settled by
    // now.
    event->Set(D::value, static_cast<std::uint16_t>(combat.IsDecisive() ? 1 : 0));
    ProcessEventLocalAndNet(event.release());
}

/// One side's line of the report: its leader and what it lost.
void AppendSideReport(std::string& text, CTQCombatant& side, const CMilitaryComposition& losses)
{
    // A side may have no leader; its line is then built with an empty name.
    const CCharacter* leader = side.GetLeader();
    const std::string name = leader != nullptr ? leader->GetNameWithDynasty() : std::string();
    const int total = losses.GetTotal();
    // Without losses there is no list per troop type to show, so a text that takes only the name
    // is used.
    if (total == 0) {
        text += FormatText(LookupText("COMBAT_NO_LOSS"), name.c_str());
        return;
    }
    std::string list;
    losses.Format(list, true);
    text += FormatText(LookupText("COMBAT_LOST"), name.c_str(), total, list.c_str());
}

} // namespace

// Finish calls this last but one, after it has rebuilt the winner's countries and posted the end.
// Only the authoritative machine goes on, since the won and lost events reach the others over the
// net.
void CTQCombat::ReportResults()
{
    if (!IsServer()) {
        return;
    }
    RewardCrusade(*this);
    PostToWars(*this);

    const bool attackerWon = !attacker_->IsGone() && defender_->IsGone();
    CTQCombatant& winner = attackerWon ? *attacker_ : *defender_;
    CTQCombatant& loser = attackerWon ? *defender_ : *attacker_;
    // There is a winner only if exactly one side is gone. If both are gone, the defender is taken
    // as winner but is gone, so it is a draw. If neither is, as when a side has no leader, the
    // attacker is taken as loser but still stands, which is a draw too.
    const bool draw = winner.IsGone() || !loser.IsGone();
    // The countries' handlers run in between: the lists are taken as the battle left them.
    const CTQCombatCountryList winners = winner.GetCountries();
    const CTQCombatCountryList losers = loser.GetCountries();
    // True for one notification in the whole battle, so that subscribers can tell the first call
    // from the rest. It carries over into the second loop and reaches a loser only when the
    // winners' list is empty.
    bool first = true;
    for (const std::int32_t slot : winners) {
        // A draw sends no won or lost event, yet the subscribers of both sides still hear of it.
        if (!draw) {
            PostBattleWon(*this, slot, losers);
        }
        NotifyCombatSubscribers(slot, *this, draw ? BattleOutcome::kDraw : BattleOutcome::kWon, first);
        first = false;
    }
    for (const std::int32_t slot : losers) {
        if (!draw) {
            PostBattleLost(*this, slot);
        }
        NotifyCombatSubscribers(slot, *this, draw ? BattleOutcome::kDraw : BattleOutcome::kLost, first);
        first = false;
    }
}

const char* CTQCombat::GetReportText()
{
    static std::string text;
    // The buffer keeps the previous report and the helper only appends, so it is emptied first.
    // The returned pointer is good until the next call for any battle.
    text.clear();
    AppendSideReport(text, *attacker_, attackerLosses_);
    text += '\n';
    AppendSideReport(text, *defender_, defenderLosses_);
    return text.c_str();
}
