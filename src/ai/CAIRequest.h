/** @file CAIRequest.h What a plan asks its king for: money, colonists, diplomats, merchants, divisions, a barrack or a port site. */
#pragma once

#include <cstdint>

class CAIAgent;
class CAIKing;
class CAIPlan;
class CProvince;

/// The kinds of request; each indexes the king's per-kind lists, flags and a plan's slots.
enum AIRequestKind : std::uint32_t {
    kMoneyRequest = 0,
    kColonistRequest = 1,
    kDiplomatRequest = 2,
    kMerchantRequest = 3,
    kDivisionRequest = 4,
    kBarrackRequest = 5,
    kPortRequest = 6,
};
constexpr std::uint32_t kAIRequestKindCount = 7;

/// A plan's request, kept by the king in the list of its kind until it is fulfilled or
/// detached. While both are linked the plan's slot of the kind holds the request and
/// the request names the plan; Detach clears both.
class CAIRequest {
public:
    CAIRequest(std::uint32_t kind, CAIPlan* requester) : kind_(kind), requester_(requester) {}
    /// The king deletes its requests through this base.
    virtual ~CAIRequest() = default;
    CAIRequest(const CAIRequest&) = delete;
    CAIRequest& operator=(const CAIRequest&) = delete;

    /// Nothing more is wanted.
    virtual bool IsFulfilled() const { return GetValue() <= 0.000001F; }
    virtual bool IsUnitRequest() const { return false; }
    virtual void Reset() = 0;
    virtual float GetValue() const = 0;
    /// Takes what the giver can spare of the means.
    virtual void Grant(CAIAgent* giver) = 0;
    /// Hands the king's units to the requester; only division requests have any.
    virtual void GrantUnits(CAIKing*) {}

    std::uint32_t GetKind() const { return kind_; }
    CAIPlan* GetRequester() const { return requester_; }
    /// The plan no longer holds it and it names no plan: the next clean-up of its kind
    /// deletes it.
    void Detach();

private:
    std::uint32_t kind_;
    CAIPlan* requester_;
};

/// A request for an amount, never below 0.
class CAIValueRequest : public CAIRequest {
public:
    using CAIRequest::CAIRequest;
    void Reset() override { SetValue(0.0F); }
    float GetValue() const override { return value_; }
    void SetValue(float value) { value_ = value > 0.0F ? value : 0.0F; }

private:
    float value_ = 0.0F;
};

/// Ducats.
class CAIMoneyRequest : public CAIValueRequest {
public:
    explicit CAIMoneyRequest(CAIPlan* requester) : CAIValueRequest(kMoneyRequest, requester) {}
    void Grant(CAIAgent* giver) override;
};

class CAIColonistRequest : public CAIValueRequest {
public:
    explicit CAIColonistRequest(CAIPlan* requester) : CAIValueRequest(kColonistRequest, requester) {}
    void Grant(CAIAgent* giver) override;
};

class CAIDiplomatRequest : public CAIValueRequest {
public:
    explicit CAIDiplomatRequest(CAIPlan* requester) : CAIValueRequest(kDiplomatRequest, requester) {}
    void Grant(CAIAgent* giver) override;
};

class CAIMerchantRequest : public CAIValueRequest {
public:
    explicit CAIMerchantRequest(CAIPlan* requester) : CAIValueRequest(kMerchantRequest, requester) {}
    void Grant(CAIAgent* giver) override;
};

/// A request for units rather than an amount of means.
class CAIUnitRequest : public CAIValueRequest {
public:
    using CAIValueRequest::CAIValueRequest;
    bool IsUnitRequest() const override { return true; }
};

/// Divisions for a target province, handed over as whole armies.
class CAIArmyRequest : public CAIUnitRequest {
public:
    CAIArmyRequest(CAIPlan* requester, CProvince* target) : CAIUnitRequest(kDivisionRequest, requester), target_(target)
    {
    }
    void Grant(CAIAgent*) override {}
    void GrantUnits(CAIKing* king) override;
    CProvince* GetProvince() const { return target_; }
    void SetProvince(CProvince* target) { target_ = target; }

private:
    CProvince* target_;
};

/// A province to build in, for a province of the requester's; one granted site fulfils
/// it whatever its value.
class CAIBuildRequest : public CAIValueRequest {
public:
    using CAIValueRequest::CAIValueRequest;
    CProvince* GetProvince() const { return province_; }
    void SetProvince(CProvince* province) { province_ = province; }

private:
    CProvince* province_ = nullptr;
};

/// A barrack site: near the province, in its area or one next to it.
class CAIBarrackRequest : public CAIBuildRequest {
public:
    explicit CAIBarrackRequest(CAIPlan* requester) : CAIBuildRequest(kBarrackRequest, requester) {}
    void Grant(CAIAgent* giver) override;
};

/// A port site: near the province and in its area, never among hostile armies.
class CAIPortRequest : public CAIBuildRequest {
public:
    explicit CAIPortRequest(CAIPlan* requester) : CAIBuildRequest(kPortRequest, requester) {}
    void Grant(CAIAgent* giver) override;
};
