/** @file CCharacterAddRegimentEffect.cpp Raising a regiment for a character's country. */
#include "script/CCharacterAddRegimentEffect.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/RegimentRaising.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CultureTable.h"
#include "script/EffectText.h"
#include "script/EventScopeObjects.h"
#include "world/AreaNames.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

/// Whether an id of the event file names a province: 0..1003.
bool IsProvinceNumber(std::int32_t id)
{
    // The upper bound is exclusive, so 1003 passes and 1004 does not. The initial -1 of
    // techProvinceId_ fails too, which is how Execute recognises that none was given.
    return id >= 0 && id < kProvinceCount;
}

/// The first province of the country's demesne in the region; 0 when none lies there.
std::int32_t FirstDemesneProvinceIn(const CTQCountry& country, std::int32_t region)
{
    // With several matches the order of the demesne list decides. Ids that resolve to no province
    // are skipped.
    for (const std::int32_t id : country.GetDemesne()) {
        const CProvince* province = FindProvince(id);
        if (province != nullptr && province->GetRegionIndex() == region) {
            return id;
        }
    }
    return 0;
}

} // namespace

int CCharacterAddRegimentEffect::ReadField(CScriptReader& reader)
{
    // Bound without any check on its form; the "tech_prov" case is the one that uses it, while the
    // others go through RequireValue or RequireBlock.
    const CToken& value = reader.GetRhs();
    switch (reader.GetLhs().id) {
    case kw_culture:
        culture_ = GetCultureIndex(RequireValue(reader).text);
        return 0;
    case kw_mercenaries:
        mercenaries_ = RequireValue(reader).id == kw_yes;
        return 0;
    case kw_strength:
        RequireBlock(reader);
        strength_.Read(reader);
        return 0;
    case kw_region:
        region_ = GetRegionIndexByName(RequireValue(reader).text);
        return 0;
    case kw_capital:
        atCapital_ = RequireValue(reader).id == kw_yes;
        return 0;
    case kw_tech_prov:
        techProvinceId_ = reader.IntegerOf<std::int32_t>(value.text);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

void CCharacterAddRegimentEffect::Execute(const TQEventScope& scope)
{
    // Other machines stop here, so the division and its army are made on the server alone.
    CTQCountry* country = GetCountry(scope);
    if (country == nullptr || !IsServer()) {
        return;
    }
    // 0 means "not found yet": "capital" = yes skips the search, and a region with no demesne
    // province gives 0 as well, so both end at the capital below.
    std::int32_t provinceId = atCapital_ ? 0 : FirstDemesneProvinceIn(*country, region_);
    if (provinceId == 0) {
        provinceId = country->GetCapitalId();
    }
    if (provinceId == 0 || FindProvince(provinceId) == nullptr) {
        return; // no capital to fall back on
    }
    // A "tech_prov" that names no province counts as none given.
    if (!IsProvinceNumber(techProvinceId_)) {
        // Written to the member, not to a local. If -1 was read and the regiment lands in province
        // 40, the field is 40 from then on and passes the range test next time.
        techProvinceId_ = provinceId;
    }
    // A number in range may still have no province behind it; the troops then get an empty advance
    // tuple.
    const CProvince* techProvince = FindProvince(techProvinceId_);
    // The division has to exist first, because its id is what the army is posted with. The default
    // character id stands in for a commander.
    const CTQID division = CreateDivisionAtOnce({provinceId, kDefaultCharacterId, culture_,
                                                 techProvince != nullptr ? techProvince->GetAdvances() : CAdvanceTuple(),
                                                 strength_, mercenaries_, country->GetId().number});
    PostArmyOfDivision(*country, provinceId, division);
}

void CCharacterAddRegimentEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    // Needs just the country: the text does not depend on which province Execute will choose.
    if (GetCountry(scope) != nullptr) {
        AppendEffectText(text, "EE_CHAR_ADD_REGIMENT", strength_.GetTotal(), GetCultureName(culture_));
    }
}
