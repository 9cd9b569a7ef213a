/** @file CAIPlan.h An agent with one goal: its priority, its place in a tree of plans, and the requests it files with its king. */
#pragma once

#include "ai/CAIKing.h"
#include "ai/CAIPeon.h"
#include "core/CDate.h"

#include <array>
#include <cstdint>

class CAIMilitaryPlan;
class CAIRequest;

/// The kinds of plan: each is named by GetName.
constexpr std::int32_t kPlanTransport = 6;
constexpr std::int32_t kPlanDefend = 12;
constexpr std::int32_t kPlanInvasion = 16;

/// The name of a kind of plan; "_CAI_PLAN_UNDEFINED_" for one the table does not know.
const char* GetPlanName(std::int32_t kind);

/// A plan: an agent with one goal, usually a province. Plans attached to plans form a
/// tree whose root keeps every unit of the tree and whose priority alone counts when
/// the king serves requests or hands out units. A plan holds at most one request per
/// kind of means.
class CAIPlan : public CAIPeon {
public:
    /// A plan of the king's country serving the king: its own root, priority 0, never
    /// started, no requests.
    explicit CAIPlan(CAIKing* king);

    CAIKing* GetKing() override;
    /// Serves the boss; a plan's root becomes the boss's root.
    void Attach(CAIAgent* boss) override;
    /// The king cancels the plan's requests first.
    void Kill() override;
    /// Stamps the start date.
    void Start() override;
    CTQUnit* ResolveMovingUnit(CTQUnit* unit) override { return ResolveUnit(unit); }
    bool IsPlan() const override { return true; }
    CAIPlan* GetPlan() override { return this; }
    const char* GetName() const override { return GetPlanName(GetPlanType()); }
    /// Releases the peon; an active plan whose peon gave up gives up too.
    void OnPeonCanceled(CAIAgent* peon) override;

    // The units of a tree of plans are kept by its root.
    void AttachUnit(CTQUnit* unit) override;
    void DetachAllUnits() override;
    bool HasUnit(CTQUnit* unit) const override;
    void RemoveUnit(CTQUnit* unit) override;
    void AddUnit(CTQUnit* unit) override;

    virtual std::int32_t GetPlanType() const = 0;
    /// Whether a division request of a higher priority may take its units.
    virtual bool CanReleaseUnits() const { return false; }
    virtual CAIMilitaryPlan* GetMilitaryPlan() { return nullptr; }
    virtual void ResetPriority() { priority_ = 1.0F; }
    /// 1.0 when its root's priority is strictly above the other's root's, else 0.0.
    virtual float HasHigherPriority(const CAIPlan& other) const;

    CAIPlan* GetRootPlan() const { return root_; }
    float GetPriority() const { return priority_; }
    void SetPriority(float priority) { priority_ = priority; }
    /// The priority that counts: its root's.
    float GetRootPriority() const { return root_->priority_; }
    const CDate& GetStartDate() const { return startDate_; }
    /// Its request of the kind (0..6); null for none.
    CAIRequest* GetRequest(std::uint32_t kind) const { return requests_.at(kind); }
    void SetRequest(std::uint32_t kind, CAIRequest* request) { requests_.at(kind) = request; }

private:
    CAIPlan* root_;
    float priority_ = 0.0F;
    CDate startDate_;
    std::array<CAIRequest*, kAIRequestKindCount> requests_{};
};
