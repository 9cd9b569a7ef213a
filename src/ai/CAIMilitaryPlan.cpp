/** @file CAIMilitaryPlan.cpp A military plan's life, traced, and its cloning. */
#include "ai/CAIMilitaryPlan.h"

#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "world/CProvince.h"

namespace {

// An empty name instead of null, because the result goes to a %s of the trace.
const char* CountryName(const CAIAgent& agent)
{
    return agent.GetCountry() != nullptr ? agent.GetCountry()->GetName() : "";
}

const char* TargetName(const CAIMilitaryPlan& plan)
{
    return plan.GetTargetProvince() != nullptr ? plan.GetTargetProvince()->GetName() : "";
}

} // namespace

void CAIMilitaryPlan::Kill()
{
    TraceLog("Post Kill for #%d (%s)!", GetId().number, GetName());
    CAIPlan::Kill();
}

void CAIMilitaryPlan::Start()
{
    // The priority traced is the root's, which for a plan below another plan is not its own.
    TraceLog("%s has started Plan #%d (%s) for the province %s. (Prio %.2f)", CountryName(*this), GetId().number,
             GetName(), TargetName(*this), static_cast<double>(GetRootPriority()));
    CAIPlan::Start();
}

void CAIMilitaryPlan::Finish()
{
    TraceLog("%s has finished Plan #%d (%s) for the province %s.", CountryName(*this), GetId().number, GetName(),
             TargetName(*this));
    CAIPlan::Finish();
}

void CAIMilitaryPlan::Cancel()
{
    TraceLog("%s has canceled Plan #%d (%s) for the province %s.", CountryName(*this), GetId().number, GetName(),
             TargetName(*this));
    CAIPlan::Cancel();
}

CAIMilitaryPlan* CAIMilitaryPlan::Clone(CAIKing*)
{
    // A class that does not override this yields null. In EvaluateTarget that null becomes the
    // next prototype, so such a class serves for one kept candidate and its index is refused
    // afterwards.
    TraceLog("No virtual constructor for %s!", GetName());
    return nullptr;
}

void CAIMilitaryPlan::Init(CProvince* target)
{
    // A prototype is initialised again and again, so the priority left by the last target, perhaps
    // -1.0, must go first. Overrides call this before they set their own value.
    ResetPriority();
    target_ = target;
}

std::int32_t CAIMilitaryPlan::GetTargetProvinceId() const
{
    return target_ != nullptr ? target_->GetProvinceId() : 0;
}
