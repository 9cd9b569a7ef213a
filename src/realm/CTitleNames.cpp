/** @file CTitleNames.cpp The texts that name a title's holder and the realm it heads. */
#include "realm/CTitle.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"

#include <string>

namespace {

/// The emperor's title, named with the empire's texts whatever else holds.
constexpr std::int32_t kEmpireTitle = kEmpireSlot;
/// The one kingdom whose ecclesiastical holder is a king; other church kingdoms have dukes.
constexpr std::int32_t kPapalKingdom = kPapalSlot;
constexpr std::int32_t kTurkishCulture = 33;

/// The keys of one row of a naming table: county, duchy, kingdom; null where the row
/// names no key.
struct TierKeys {
    const char* county;
    const char* duchy;
    const char* kingdom;

    const char* For(const CTier* tier) const
    {
        if (tier->IsCounty()) {
            return county;
        }
        return tier->IsDuchy() ? duchy : kingdom;
    }
};

/// The keys of a feudal title; the female ones only where a row has them of its own.
struct FeudalKeys {
    TierKeys male;
    TierKeys female;
};

FeudalKeys FeudalHolderKeys(std::int32_t religion, std::int32_t culture)
{
    if (religion == kReligionMuslim) {
        // A moslem ruler's rank is the same for a man and a woman.
        const TierKeys keys = culture == kTurkishCulture
                                  ? TierKeys{"TIER_COUNT_TURKISH", "TIER_DUKE_MUSLIM", "TIER_KING_TURKISH"}
                                  : TierKeys{"TIER_COUNT_MUSLIM", "TIER_DUKE_MUSLIM", "TIER_KING"};
        return {keys, keys};
    }
    if (religion == kReligionOrthodox) {
        return {{"TIER_COUNT", "TIER_DUKE_ORTHODOX", "TIER_KING"},
                {"TIER_COUNTESS", "TIER_DUCHESS_ORTHODOX", "TIER_QUEEN"}};
    }
    if (religion == kReligionPagan) {
        return {{"TIER_COUNT_PAGAN", "TIER_DUKE_PAGAN", "TIER_KING"},
                {"TIER_COUNTESS_PAGAN", "TIER_DUCHESS_PAGAN", "TIER_QUEEN"}};
    }
    return {{"TIER_COUNT", "TIER_DUKE", "TIER_KING"}, {"TIER_COUNTESS", "TIER_DUCHESS", "TIER_QUEEN"}};
}

/// The key of the holder's rank; null for a government that names none.
const char* HolderRankKey(std::int32_t index, const CTier* tier, std::int32_t government, const CCharacter& holder)
{
    if (index == kEmpireTitle) {
        return "TIER_KING_EMPIRE";
    }
    switch (government) {
    case CTQCountry::kRepublic:
        return TierKeys{"TIER_COUNT_REPUBLIC", "TIER_DUKE_REPUBLIC", "TIER_KING_REPUBLIC"}.For(tier);
    case CTQCountry::kEcclesiastical:
        return TierKeys{"TIER_COUNT_ECCLESTICAL", "TIER_DUKE_ECCLESTICAL",
                        index == kPapalKingdom ? "TIER_KING_ECCLESTICAL" : "TIER_DUKE_ECCLESTICAL"}
            .For(tier);
    case CTQCountry::kKnightOrder:
        return "TIER_GRANDMASTER";
    case CTQCountry::kFeudal: {
        const FeudalKeys keys = FeudalHolderKeys(holder.GetReligion(), holder.GetCulture());
        return (holder.GetGender() == CCharacter::kFemale ? keys.female : keys.male).For(tier);
    }
    default:
        return nullptr;
    }
}

/// The key of the realm's kind; null where the realm is named by the title alone.
const char* RealmKey(std::int32_t index, const CTier* tier, std::int32_t government, std::int32_t religion,
                     std::int32_t culture)
{
    if (index == kEmpireTitle) {
        return "TIER_EMPIRE";
    }
    if (government == CTQCountry::kRepublic) {
        return TierKeys{"TIER_COUNTY_REPUBLIC", "TIER_DUCHY_REPUBLIC", "TIER_KINGDOM_REPUBLIC"}.For(tier);
    }
    if (government == CTQCountry::kEcclesiastical) {
        return TierKeys{"TIER_COUNTY_ECCLESTICAL", "TIER_DUCHY_ECCLESTICAL", nullptr}.For(tier);
    }
    if (government != CTQCountry::kFeudal) {
        return nullptr;
    }
    if (religion == kReligionMuslim) {
        return culture == kTurkishCulture
                   ? TierKeys{"TIER_COUNTY_TURKISH", "TIER_DUCHY_MUSLIM", "TIER_KINGDOM_TURKISH"}.For(tier)
                   : TierKeys{"TIER_COUNTY_MUSLIM", "TIER_DUCHY_MUSLIM", "TIER_KINGDOM"}.For(tier);
    }
    if (religion == kReligionOrthodox) {
        return TierKeys{"TIER_COUNTY", "TIER_DUCHY_ORTHODOX", "TIER_KINGDOM"}.For(tier);
    }
    if (religion == kReligionPagan) {
        return TierKeys{"TIER_COUNTY_PAGAN", "TIER_DUCHY_PAGAN", "TIER_KINGDOM_PAGAN"}.For(tier);
    }
    return TierKeys{"TIER_COUNTY", "TIER_DUCHY", "TIER_KINGDOM"}.For(tier);
}

/// A character at no court is named as a feudal holder, the form a new country starts with.
std::int32_t GovernmentOf(const CCharacter& holder)
{
    const CTQCountry* country = holder.GetCountry();
    return country != nullptr ? country->GetGovernment() : CTQCountry::kFeudal;
}

// The buffers of the answers; the rank-of text and the full name share one.
std::string g_rankText;
std::string g_rankOfText;
std::string g_realmName;

} // namespace

const char* CTitle::GetHolderRankText(const CCharacter& holder) const
{
    const char* key = HolderRankKey(GetId().number, GetTier(), GovernmentOf(holder), holder);
    g_rankText = key != nullptr ? LookupText(key) : "";
    return g_rankText.c_str();
}

const char* CTitle::GetHolderRankOfText(const CCharacter& holder) const
{
    g_rankOfText = std::string(GetHolderRankText(holder)) + " " + LookupText("TIER_OF");
    return g_rankOfText.c_str();
}

const char* CTitle::GetFullName(const CCharacter& holder) const
{
    GetHolderRankOfText(holder);
    g_rankOfText += std::string(" ") + GetName();
    return g_rankOfText.c_str();
}

const char* CTitle::GetRealmName(std::int32_t government, std::int32_t religion, std::int32_t culture) const
{
    const char* key = RealmKey(GetId().number, GetTier(), government, religion, culture);
    g_realmName = std::string(key != nullptr ? LookupText(key) : "") + " " + GetName();
    return g_realmName.c_str();
}
