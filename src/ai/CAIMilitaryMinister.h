/** @file CAIMilitaryMinister.h A minister that turns target provinces of its land area into running military plans. */
#pragma once

#include "ai/CAIMilitaryPlan.h"
#include "ai/CAIMinister.h"

#include <array>
#include <cstdint>
#include <memory>

class CAIKing;
class CProvince;
class CTQLandArea;

/// A minister of one land area: its prototypes value a province as a target, the best
/// two valued plans wait as candidates, and on the day after one was kept the choice
/// starts them within its capacity of running plans, a better one in place of the
/// weakest. It is only ever the base of a general.
class CAIMilitaryMinister : public CAIMinister {
public:
    using CAIMinister::CAIMinister;
    /// The prototypes and the waiting candidates go with it.
    ~CAIMilitaryMinister() override;

    /// A review tick (value not 0) forgets the armies it watches; a choice tick (0)
    /// starts what waits.
    void Think(std::int32_t value) override;
    void Stop() override;
    /// Takes charge of the area: active, two plans at most, its first review tick.
    virtual void SetArea(CTQLandArea* area);

    /// Values the province with the prototype of the index; true when the valued plan
    /// waits as a candidate, a fresh prototype in its place.
    bool EvaluateTarget(std::int32_t index, CProvince* province);
    /// The running plan or waiting candidate aiming at the province; null for none.
    CAIMilitaryPlan* FindPlanFor(const CProvince& province);
    /// Files the plan among the candidates by its priority, behind equal ones; false
    /// when it is not better than the two held. A kept plan is the minister's.
    bool InsertCandidate(std::unique_ptr<CAIMilitaryPlan>& plan);
    /// The running plan of the lowest priority, the first of equal ones; null for none.
    CAIMilitaryPlan* WeakestPlan();
    /// Starts the waiting candidates it has room for, or the first in place of the
    /// weakest plan when it is better; the rest are deleted.
    void ChooseCandidates();

    CTQLandArea* GetArea() const { return area_; }
    std::int32_t GetCandidateCount() const { return candidateCount_; }
    /// The candidate waiting in the place (0 or 1); null for none.
    CAIMilitaryPlan* GetCandidate(std::size_t place) const { return candidates_.at(place).get(); }
    CAIMilitaryPlan* GetPrototype(std::size_t index) const { return prototypes_.at(index).get(); }

protected:
    CAIKing* King();
    void SetPrototype(std::size_t index, std::unique_ptr<CAIMilitaryPlan> prototype);
    void DeletePrototypes();

private:
    std::int32_t capacity_ = 0;
    CTQLandArea* area_ = nullptr;
    std::array<std::unique_ptr<CAIMilitaryPlan>, 2> prototypes_;
    /// Best first; the third place only holds the worst for the moment of an insertion.
    std::array<std::unique_ptr<CAIMilitaryPlan>, 3> candidates_;
    std::int32_t candidateCount_ = 0;
    std::uint32_t choicePending_ = 0;
};
