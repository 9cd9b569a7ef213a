/** @file CAIGeneral.cpp The general's set-up, the changes it values, its end, and the armies it passes to its plans. */
#include "ai/CAIGeneral.h"

#include "ai/AITopics.h"
#include "ai/CAIInvasionPlan.h"
#include "ai/ExchangeSort.h"
#include "countries/CountrySubscribers.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

/// The topics a general hears besides a military minister's, in the order it subscribes.
/// An army's step it would hear with the hook that does nothing, as every agent's does:
/// it is left out, so that each step of every army calls only those that act on it.
constexpr std::int32_t kGeneralTopics[] = {kControlChangeTopic, kRebelsRaisedTopic};

/// The most running plans one offer weighs.
constexpr std::size_t kOfferEntries = 100;

struct Entry {
    CAIMilitaryPlan* plan = nullptr;
    std::int64_t distance = 0;
};

/// The squared distance of the map positions; 0 when either province is missing.
std::int64_t SquaredDistance(const CProvince* a, const CProvince* b)
{
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const std::int64_t dx = a->GetCentrePoint().x - b->GetCentrePoint().x;
    const std::int64_t dy = a->GetCentrePoint().y - b->GetCentrePoint().y;
    return dx * dx + dy * dy;
}

} // namespace

void CAIGeneral::Setup(CTQLandArea* area)
{
    // The invasion prototype alone: a general makes no other kind of plan.
    SetPrototype(1, std::make_unique<CAIInvasionPlan>(King()));
    SetArea(area);
    for (const std::int32_t topic : kGeneralTopics) {
        Subscribe(topic, false);
    }
}

void CAIGeneral::OnProvinceControlChanged(CTQCountry*, CProvince* province)
{
    OnProvinceChanged(province);
}

void CAIGeneral::OnRebelsRaised(CProvince* province)
{
    OnProvinceChanged(province);
}

void CAIGeneral::OnProvinceChanged(CProvince* province)
{
    if (province->GetArea() != nullptr && province->GetArea() == GetArea()) {
        EvaluateTarget(1, province);
    }
}

void CAIGeneral::Stop()
{
    for (const std::int32_t topic : kGeneralTopics) {
        Unsubscribe(topic);
    }
    DeletePrototypes();
    CAIMilitaryMinister::Stop();
}

bool CAIGeneral::TakeUnit(CTQUnit* unit)
{
    std::array<Entry, kOfferEntries> entries{};
    std::size_t count = 0;
    for (CAIAgent* peon : GetPeons()) {
        if (count == kOfferEntries) {
            break;
        }
        CAIMilitaryPlan* plan = peon->GetPlan() != nullptr ? peon->GetPlan()->GetMilitaryPlan() : nullptr;
        if (plan == nullptr || plan->GetPlanType() == kPlanDefend || plan->HasUnit(unit)) {
            continue;
        }
        entries.at(count++) = Entry{plan, SquaredDistance(unit->GetProvince(), plan->GetTargetProvince())};
    }
    ExchangeSort(entries, count, [](const Entry& entry) { return entry.distance; });
    for (std::size_t i = 0; i < count; ++i) {
        if (OfferUnit(entries.at(i).plan, unit)) {
            return true;
        }
    }
    AttachUnit(unit);
    return false;
}
