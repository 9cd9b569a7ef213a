/** @file CAIPlan.cpp A plan's tree, priority, start and the names of the kinds of plan. */
#include "ai/CAIPlan.h"

#include "core/GameState.h"

#include <array>

namespace {

// The position in the table is the plan type, so the order must match GetPlanType and the kPlan
// constants: 2 is the land attack, 6 transport, 12 defend and 16 invasion. An entry put in the
// middle would rename all kinds behind it.
constexpr std::array<const char*, 69> kPlanNames = {
    "_CAI_PLAN_GATHERARMIES_",       "_CAI_PLAN_GATHERFLEETS_",         "_CAI_PLAN_LANDATTACK_",
    "_CAI_PLAN_NAVALATTACK_",        "_CAI_PLAN_MOVEARMY_",             "_CAI_PLAN_MOVEFLEET_",
    "_CAI_PLAN_TRANSPORT_",          "_CAI_PLAN_BUILDARMY_",            "_CAI_PLAN_BUILDFLEET_",
    "_CAI_PLAN_LANDCOMBAT_",         "_CAI_PLAN_NAVALCOMBAT_",          "_CAI_PLAN_CONQUER_",
    "_CAI_PLAN_DEFEND_",             "_CAI_PLAN_NAVALDEFEND_",          "_CAI_PLAN_BREAKBLOCKADE_",
    "_CAI_PLAN_BLOCKADE_",           "_CAI_PLAN_INVASION_",             "_CAI_PLAN_GARRISON_",
    "_CAI_PLAN_BOOST_STABILITY_",    "_CAI_PLAN_BOOST_TRADE_",          "_CAI_PLAN_BOOST_PRODUCTION_",
    "_CAI_PLAN_BOOST_LANDTECH_",     "_CAI_PLAN_BOOST_NAVALTECH_",      "_CAI_PLAN_SEND_COLONIST_",
    "_CAI_PLAN_SEND_MERCHANT_",      "_CAI_PLAN_SEND_TRADER_",          "_CAI_PLAN_BUILD_MANUFACTORY_",
    "_CAI_PLAN_DECLARE_WAR_",        "_CAI_PLAN_OFFER_ROYAL_MARRIAGE_", "_CAI_PLAN_OFFER_VASSALIZATION_",
    "_CAI_PLAN_CANCEL_ROYAL_MARRIAGE_", "_CAI_PLAN_CANCEL_VASSALIZATION_", "_CAI_PLAN_OFFER_ANNEXATION_",
    "_CAI_PLAN_EXCHANGE_DISCOVERIES_", "_CAI_PLAN_REFUSE_TRADE_",       "_CAI_PLAN_ALLOW_TRADE_",
    "_CAI_PLAN_ASK_FOR_LOAN_",       "_CAI_PLAN_ASK_REFUSE_TRADE_",     "_CAI_PLAN_ASK_OFFER_PEACE_",
    "_CAI_PLAN_ASK_LEAVE_NATION_",   "_CAI_PLAN_ASK_DECLARE_WAR_",      "_CAI_PLAN_INVITE_ALLIANCE_",
    "_CAI_PLAN_JOIN_ALLIANCE_",      "_CAI_PLAN_LEAVE_ALLIANCE_",       "_CAI_PLAN_BAN_ALLIANCE_",
    "_CAI_PLAN_ASK_LEAVE_AREA_",     "_CAI_PLAN_ASK_HOLD_AREA_",        "_CAI_PLAN_SEND_ECONOMIC_AID_",
    "_CAI_PLAN_OFFER_PEACE_",        "_CAI_PLAN_ALLY_AGAINST_",         "_CAI_PLAN_EXPLORE_SEAZONE_",
    "_CAI_PLAN_EXPLORE_PROVINCE_",   "_CAI_PLAN_GENOCIDE_",             "_CAI_PLAN_BUILD_BAILIFF_",
    "_CAI_PLAN_BUILD_CITYRIGHTS_",   "_CAI_PLAN_BUILD_COURTHOUSE_",     "_CAI_PLAN_BUILD_FORTRESS_",
    "_CAI_PLAN_BUILD_BARRACK_",      "_CAI_PLAN_BUILD_SHIPYARD_",       "_CAI_PLAN_MISSIONARY_",
    "_CAI_PLAN_INSULT_",             "_CAI_PLAN_CLAIM_THRONE_",         "_CAI_PLAN_OFFER_AGREEMENT_",
    "_CAI_PLAN_CANCEL_AGREEMENT_",   "_CAI_PLAN_MILITARY_ACCESS_",      "_CAI_PLAN_REVOKE_ACCESS_",
    "_CAI_PLAN_CANCEL_ACCESS_",      "_CAI_PLAN_GUARANTEE_",            "_CAI_PLAN_WARNING_",
};

} // namespace

const char* GetPlanName(std::int32_t kind)
{
    // Tested while still signed, since a negative kind would turn into a huge index in the cast.
    // With 69 names, 68 is the last kind known.
    if (kind < 0 || kind >= static_cast<std::int32_t>(kPlanNames.size())) {
        return "_CAI_PLAN_UNDEFINED_";
    }
    return kPlanNames[static_cast<std::size_t>(kind)];
}

// The king is dereferenced for its country and so must not be null. A new plan is its own root
// until Attach gives it a boss that is a plan.
CAIPlan::CAIPlan(CAIKing* king) : CAIPeon(king->GetCountry(), king), root_(this) {}

CAIKing* CAIPlan::GetKing()
{
    // A plan is always made for a king.
    return static_cast<CAIKing*>(CAIPeon::GetKing());
}

void CAIPlan::Attach(CAIAgent* boss)
{
    CAIAgent::Attach(boss);
    // The root is copied at this moment and not looked up later, so a parent is to be attached
    // before its children. With no boss, or one that is not a plan such as a minister, the plan is
    // its own root.
    root_ = boss != nullptr && boss->IsPlan() ? boss->GetPlan()->GetRootPlan() : this;
}

void CAIPlan::Kill()
{
    // Requests point back to the plan that filed them, so they are withdrawn while the plan is
    // still there to be asked.
    GetKing()->CancelRequests(this);
    CAIAgent::Kill();
}

void CAIPlan::Start()
{
    startDate_ = GetCurrentDate();
    CAIAgent::Start();
}

void CAIPlan::OnPeonCanceled(CAIAgent* peon)
{
    // The peon is let go before the plan cancels itself, so the one that has already given up is
    // no longer among its peons. An inactive plan only releases it.
    ReleasePeon(peon);
    if (IsActive()) {
        Cancel();
    }
}

void CAIPlan::AttachUnit(CTQUnit* unit)
{
    // Passed on until a plan that is its own root is reached, where the agent's own version runs.
    // The call is virtual, so an override in the root's class is honoured.
    if (root_ != this) {
        root_->AttachUnit(unit);
        return;
    }
    CAIAgent::AttachUnit(unit);
}

void CAIPlan::DetachAllUnits()
{
    // Called on any plan of a tree, this lets go of the units of the whole tree, not just those
    // attached through that plan.
    if (root_ != this) {
        root_->DetachAllUnits();
        return;
    }
    CAIAgent::DetachAllUnits();
}

bool CAIPlan::HasUnit(CTQUnit* unit) const
{
    // True as well for a unit that another plan of the same tree attached.
    return root_ != this ? root_->HasUnit(unit) : CAIAgent::HasUnit(unit);
}

void CAIPlan::RemoveUnit(CTQUnit* unit)
{
    if (root_ != this) {
        root_->RemoveUnit(unit);
        return;
    }
    CAIAgent::RemoveUnit(unit);
}

void CAIPlan::AddUnit(CTQUnit* unit)
{
    if (root_ != this) {
        root_->AddUnit(unit);
        return;
    }
    CAIAgent::AddUnit(unit);
}

float CAIPlan::HasHigherPriority(const CAIPlan& other) const
{
    // Two plans of one tree share a root and so give 0.0 either way round, as do roots of equal
    // priority: 20 against 20 is not higher.
    return GetRootPriority() > other.GetRootPriority() ? 1.0F : 0.0F;
}
