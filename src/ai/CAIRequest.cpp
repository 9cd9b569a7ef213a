/** @file CAIRequest.cpp The counted requests: money, colonists, diplomats and merchants taken from a giver's pool. */
#include "ai/CAIRequest.h"

#include "ai/CAIKing.h"
#include "ai/CAIPlan.h"

#include <algorithm>

namespace {

/// The means of one kind of counted request: the giver's pool, the hand-over and the
/// king's request that refills a plan that gave.
struct Means {
    float (CAIAgent::*pool)() const;
    void (*transfer)(CAIAgent* giver, CAIAgent* receiver, float amount);
    void (CAIKing::*request)(CAIPlan* plan, float amount);
};

void GrantMeans(CAIValueRequest& request, CAIAgent* giver, const Means& means)
{
    const float amount = std::min(request.GetValue(), (giver->*means.pool)());
    if (amount <= 0.0F) {
        return;
    }
    request.SetValue(request.GetValue() - amount);
    means.transfer(giver, request.GetRequester(), amount);
    // A plan that gave its means away asks for them again.
    if (giver->IsActive() && giver->IsPlan()) {
        (giver->GetPlan()->GetKing()->*means.request)(giver->GetPlan(), amount);
    }
}

} // namespace

void CAIRequest::Detach()
{
    if (requester_ != nullptr && requester_->GetRequest(kind_) == this) {
        requester_->SetRequest(kind_, nullptr);
    }
    requester_ = nullptr;
}

void CAIMoneyRequest::Grant(CAIAgent* giver)
{
    GrantMeans(*this, giver, {&CAIAgent::GetMoney, &CAIAgent::TransferMoney, &CAIKing::RequestMoney});
}

void CAIColonistRequest::Grant(CAIAgent* giver)
{
    GrantMeans(*this, giver, {&CAIAgent::GetColonists, &CAIAgent::TransferColonists, &CAIKing::RequestColonists});
}

void CAIDiplomatRequest::Grant(CAIAgent* giver)
{
    GrantMeans(*this, giver, {&CAIAgent::GetDiplomats, &CAIAgent::TransferDiplomats, &CAIKing::RequestDiplomats});
}

void CAIMerchantRequest::Grant(CAIAgent* giver)
{
    GrantMeans(*this, giver, {&CAIAgent::GetMerchants, &CAIAgent::TransferMerchants, &CAIKing::RequestMerchants});
}
