/** @file CTQUnitListTooltip.cpp The tooltip that lists a province's armies by owner, with their troops and divisions. */
#include "military/CTQUnitList.h"

#include "countries/CTQCountry.h"
#include "data/FormatText.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"

#include <algorithm>
#include <vector>

// Builds the text in two passes over the list: the first gathers the distinct owners of the armies
// the viewer can see, the second writes each owner's visible armies, each followed by its
// divisions. The text is then cut to kTooltipLimit characters.
std::string CTQUnitList::GetTooltipText(const CTQCountry& viewer) const
{
    // The owners seen, in the order their armies are met.
    std::vector<const CTQCountry*> owners;
    bool onlyViewers = true;
    for (const CTQUnit* unit : *this) {
        const CTQCountry* owner = unit->GetOwnerCountry();
        // Tested before visibility, so an unseen foreign army also turns the owner headings on.
        if (owner != &viewer) {
            onlyViewers = false;
        }
        if (!unit->IsVisibleTo(viewer)) {
            continue;
        }
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) {
            owners.push_back(owner);
        }
    }
    std::string text;
    for (std::size_t group = 0; group < owners.size(); ++group) {
        const CTQCountry* owner = owners[group];
        // Armies without an owner form a group of their own, which gets no heading.
        if (!onlyViewers && owner != nullptr) {
            text += FormatLiteral("%s:\n", owner->GetName());
        }
        bool first = true;
        for (const CTQUnit* unit : *this) {
            if (unit->GetOwnerCountry() != owner || !unit->IsVisibleTo(viewer)) {
                continue;
            }
            if (!first) {
                text += "\n";
            }
            first = false;
            text += FormatLiteral("%s        (%.f)", unit->GetName(), static_cast<double>(unit->GetTotalTroops()));
            for (const CDivision* division : *unit) {
                text += FormatLiteral("\n- %s (%d)", division->GetName(), division->GetTotalTroops());
            }
        }
        // An army's lines end without a break, so the break between two groups is added here.
        if (group + 1 < owners.size()) {
            text += "\n";
        }
        // A group is written whole and may overshoot the limit; the cut below trims it.
        if (text.size() >= kTooltipLimit) {
            break;
        }
    }
    if (text.size() > kTooltipLimit) {
        text.resize(kTooltipLimit);
    }
    return text;
}
