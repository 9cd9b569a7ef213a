/** @file MapModes.cpp The map modes: every province's colour, shade and terrain palette for a mode, as one country sees the map. */
#include "graphics/MapModes.h"

#include "core/ControllerTable.h"
#include "core/LocalPlayerState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/DebugLog.h"
#include "drawing/CPaletteDB.h"
#include "game/CTQGlobal.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CCharacter.h"
#include "realm/LawTable.h"
#include "realm/TitleTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <cstdio>

namespace {

// The colour columns the modes paint with; what each looks like is the data of the
// colour scales.
constexpr std::int32_t kUnownedEconomyColour = 0;
constexpr std::int32_t kVassalColour = 1;
constexpr std::int32_t kLandColour = 2;
constexpr std::int32_t kAllyColour = 3;
constexpr std::int32_t kClaimColour = 9;
constexpr std::int32_t kOwnColour = 11;
constexpr std::int32_t kWarColour = 16;
constexpr std::int32_t kRealmColour = 17;
constexpr std::int32_t kWaterColour = 23;

constexpr std::int32_t kNeutralShade = 15;
constexpr std::int32_t kSelectedShade = -16;
/// The heretic effect, which colours a province of the two Christian faiths apart.
constexpr int kHeresyEffect = 1;
constexpr int kEconomyPalettes = 10;

/// The religions by index and the columns they show without and with heresy.
struct ReligionColours {
    std::int32_t plain;
    std::int32_t heretic;
};
constexpr ReligionColours kReligionColours[] = {{14, 16}, {19, 21}, {1, 1}, {9, 9}, {10, 10}};
/// The advance mode's columns by how many of the group's five advances a province has:
/// light grey, light yellow, yellow, dark yellow, light green, dark green.
constexpr std::int32_t kAdvanceCountColours[] = {4, 9, 7, 6, 17, 11};

/// Palettes "economy_1.bmp" .. "economy_10.bmp" by the whole part of the economy:
/// 0..9 one higher, below 0 the first and above 9 the last.
CPalette* EconomyPalette(float economy)
{
    int number = 1;
    if (economy >= static_cast<float>(kEconomyPalettes)) {
        number = kEconomyPalettes;
    } else if (economy > -1.0f) {
        number = static_cast<int>(economy) + 1;
    }
    char name[32];
    std::snprintf(name, sizeof name, "economy_%d.bmp", number);
    return GetPalette(name);
}

/// The diplomacy colour of land with an owner, as the viewpoint sees it.
std::int32_t DiplomacyColour(const CProvince& province, CTQCountry& owner, std::int32_t viewpoint)
{
    const CCharacter* ruler = owner.GetRuler();
    if (ruler == nullptr) {
        return kLandColour;
    }
    if (owner.GetId().number == viewpoint) {
        return kOwnColour;
    }
    const CCharacter* liege = ruler->GetLiege();
    const CTQCountry* liegeCountry = liege != nullptr ? liege->GetCountry() : nullptr;
    if (liegeCountry != nullptr && liegeCountry->GetId().number == viewpoint) {
        return kVassalColour;
    }
    CTQCountry* viewer = GetCountryAt(viewpoint);
    if (viewer != nullptr && owner.GetTopLiege() == viewer->GetTopLiege()) {
        return kRealmColour;
    }
    if (owner.IsAtWarWith(viewpoint)) {
        return kWarColour;
    }
    if (owner.IsAlliedWith(viewpoint)) {
        return kAllyColour;
    }
    // A viewpoint without a country or ruler has no claims to show.
    const CCharacter* viewerRuler = viewer != nullptr ? viewer->GetRuler() : nullptr;
    const CTitle* county = LookupTitle(province.GetProvinceId());
    if (viewerRuler != nullptr && county != nullptr && viewerRuler->HasClaimOn(*county)) {
        return kClaimColour;
    }
    return kLandColour;
}

/// The law mode's column for land of the owner: whether it has the local player's chosen law.
std::int32_t LawColour(const CTQCountry* owner)
{
    const CTQPlayer* player = GetLocalPlayer();
    const int law = player != nullptr ? player->GetShownLaw() : kNoLaw;
    return owner != nullptr && IsLawIndex(law) && owner->HasLaw(law) ? kOwnColour : kLandColour;
}

/// The advance mode's column of the province: how far it has come in the local player's
/// chosen group.
std::int32_t AdvanceColour(const CProvince& province)
{
    const CTQPlayer* player = GetLocalPlayer();
    const CAdvanceTypeGroup* group = player != nullptr ? GetAdvanceTypeGroup(player->GetShownAdvanceGroup()) : nullptr;
    if (group == nullptr) {
        return kLandColour;
    }
    std::size_t known = 0;
    for (int position = 0; position < CAdvanceTypeGroup::kPositions; ++position) {
        known += province.GetAdvances().HasAdvance(group->GetAdvanceIndex(position)) ? 1 : 0;
    }
    return kAdvanceCountColours[known];
}

/// The viewpoint of the diplomacy mode: the selected province's owner, else the country.
std::int32_t DiplomacyViewpoint(std::int32_t country)
{
    const CProvince* selected = EventProvince(GetSelectedProvince());
    const CTQCountry* owner = selected != nullptr ? selected->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetId().number : country;
}

/// The colour of the country slot on the map; the default land colour outside the table.
std::int32_t CountryColour(std::int32_t slot)
{
    const CTagEntry* entry = GetTagEntry(slot);
    return entry != nullptr ? static_cast<std::int32_t>(entry->colour) : kLandColour;
}

/// The owners of the scenario's description; null while no scenario has been read.
const CTQScenarioInformation* ScenarioDescription()
{
    const CTQGlobal* global = GetGlobal();
    return global != nullptr ? global->GetScenarioInfo() : nullptr;
}

/// The column of a land province in a mode of provinces 1..1003; false leaves it as it was.
bool LandColour(std::int32_t mode, const CProvince& province, std::int32_t viewpoint, std::int32_t& colour)
{
    CTQCountry* owner = province.GetOwner();
    switch (mode) {
    case kMapModeTerrain:
        colour = kLandColour;
        return true;
    case kMapModeDiplomacy:
        colour = owner != nullptr ? DiplomacyColour(province, *owner, viewpoint) : kLandColour;
        return true;
    case kMapModeLaw:
        colour = LawColour(owner);
        return true;
    case kMapModeAdvance:
        colour = AdvanceColour(province);
        return true;
    case kMapModeRealms:
        colour = owner != nullptr ? CountryColour(owner->GetTopLiege()->GetId().number) : kLandColour;
        return true;
    case kMapModeReligion: {
        const std::int32_t religion = province.GetReligion();
        if (religion < 0 || religion >= static_cast<std::int32_t>(std::size(kReligionColours))) {
            return false;
        }
        const ReligionColours& colours = kReligionColours[religion];
        colour = province.GetEffects().Get(kHeresyEffect) != 0 ? colours.heretic : colours.plain;
        return true;
    }
    case kMapModeScenario: {
        const CTQScenarioInformation* scenario = ScenarioDescription();
        const bool listed = scenario != nullptr && scenario->GetProvinceOwner(province.GetProvinceId()) == viewpoint;
        colour = listed ? CountryColour(viewpoint) : kLandColour;
        return true;
    }
    default:
        return false;
    }
}

/// The economy mode also paints province 0 and gives owned land its economy's palette.
void PaintEconomy()
{
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = GetProvince(id);
        if (province->IsWater()) {
            province->SetMapColour(kWaterColour);
        } else if (province->GetOwner() == nullptr) {
            province->SetMapColour(kUnownedEconomyColour);
        } else {
            province->SetMapColour(kLandColour);
            province->SetMapPalette(EconomyPalette(province->GetEconomy()));
        }
    }
}

void PaintProvinces(std::int32_t mode, std::int32_t viewpoint)
{
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        CProvince* province = GetProvince(id);
        std::int32_t colour = kWaterColour;
        if (province->IsWater() || LandColour(mode, *province, viewpoint, colour)) {
            province->SetMapColour(colour);
        }
    }
}

} // namespace

void SetMapMode(std::int32_t country, std::int32_t mode)
{
    const bool localPlayer = GetLocalPlayerState().exists;
    if (GetCountryAt(country) == nullptr && localPlayer) {
        country = GetLocalPlayerSlot();
    }
    MapModeRecord& record = GetMapModeRecord();
    record.viewedCountry = country;
    record.mode = mode;
    if (GetProvince(0) == nullptr) {
        return;
    }

    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = GetProvince(id);
        province->SetMapShade(kNeutralShade);
        province->SetMapPalette(GetTilePalette());
    }
    InvalidateMap();

    if (mode < kMapModeTerrain || mode > kMapModeScenario) {
        TraceLog("Illegal color code!");
    } else {
        // Only the terrain and the economy are shown under the terrain texture.
        SetMapLayer(kTextureLayer, mode == kMapModeTerrain || mode == kMapModeEconomy ? 1 : 0);
        if (mode == kMapModeEconomy) {
            PaintEconomy();
        } else {
            PaintProvinces(mode, mode == kMapModeDiplomacy ? DiplomacyViewpoint(country) : country);
        }
    }

    if (CProvince* selected = EventProvince(GetSelectedProvince())) {
        selected->AddMapShade(kSelectedShade);
    }
    if (CTQPlayer* player = GetLocalPlayer()) {
        player->UpdateVisibility();
    }
}
