/** @file CTQCountryDemesne.cpp How many provinces a ruler may hold himself, the efficiency his demesne leaves him, and the tooltip that explains it. */
#include "countries/CTQCountry.h"

#include "core/CDate.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/TruncateToInt.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"

#include <string>

namespace {

/// The limit of a realm that is never penalised: more than there are provinces.
constexpr float kUnlimited = 1004.0F;
constexpr float kNonFeudalLimit = 99999.0F;

/// What the era adds to the limit: 3 from 1300, 1 from 1100, else 0.
float EraBonus()
{
    const int year = GetCurrentDate().year;
    if (year >= 1300) {
        return 3.0F;
    }
    return year >= 1100 ? 1.0F : 0.0F;
}

/// Half the ruler's intrigue; a country without a ruler counts it 0.
float HalfIntrigue(const CCharacter* ruler)
{
    return ruler != nullptr ? ruler->GetAttributes().GetIntrigue() / 2.0F : 0.0F;
}

} // namespace

float CTQCountry::GetDemesneLimit() const
{
    float limit = HalfIntrigue(ruler_);
    if (government_ != kFeudal) {
        limit = kNonFeudalLimit;
    }
    if (IsMongol()) {
        limit = kUnlimited;
    }
    if (IsId(kEmpireSlot)) {
        limit *= 2.0F;
    }
    limit += EraBonus();
    if (IsKingdom()) {
        limit *= 2.0F;
    } else if (IsCounty()) {
        limit /= 2.0F;
    }
    return limit < 1.0F ? 1.0F : limit;
}

float CTQCountry::GetDemesneFactor(float bonus) const
{
    const auto count = static_cast<float>(GetDemesne().GetCount());
    const float limit = GetDemesneLimit();
    float factor = count <= limit ? 1.0F : 1.0F - 0.1F * (count - limit);
    factor += bonus;
    if (factor < 0.0F) {
        return 0.0F;
    }
    return factor > 1.0F ? 1.0F : factor;
}

const char* CTQCountry::GetDemesnePenaltyInfo() const
{
    static std::string info;
    std::string details = FormatText(LookupText("DPA_STEWARDSHIP2"), TruncateToInt(HalfIntrigue(ruler_)));
    if (IsId(kEmpireSlot)) {
        details += FormatText(LookupText("DPA_EMPEROR2"), 2);
    }
    const float era = EraBonus();
    if (era > 0.0F) {
        details += FormatText(LookupText("DPA_TIME"), TruncateToInt(era));
    }
    if (IsKingdom()) {
        details += LookupText("DPA_KING");
    } else if (IsCounty()) {
        details += LookupText("DPA_COUNTY");
    } else {
        details += LookupText("DPA_DUCHY");
    }

    const float limit = GetDemesneLimit();
    const auto count = static_cast<std::int32_t>(GetDemesne().GetCount());
    double percent = 100.0;
    if (limit < static_cast<float>(count)) {
        const float efficiency = 1.0F - 0.1F * (static_cast<float>(count) - limit);
        percent = efficiency < 0.0F ? 0.0 : 100.0 * static_cast<double>(efficiency);
    }
    info = FormatText(LookupText("DEMESNE_PENALTYINFO"), percent, count, TruncateToInt(limit));
    info += "\n";
    info += details;
    return info.c_str();
}
