/** @file CountryObjectList.cpp The country object list and the making of a country by its controller. */
#include "countries/CountryObjectList.h"

#include "core/CTQObjectList.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CTQRebels.h"
#include "countries/CountryClasses.h"
#include "events/SystemReceivers.h"
#include "platform/shell/TarskAssert.h"

#include <memory>

namespace {

std::unique_ptr<CTQObjectList> g_countryObjects;

/// A new object of the class the controller asks for; the plain country where the
/// class's layer has not installed its maker.
CTQCountry* MakeCountry(std::int32_t slot, std::uint32_t controller)
{
    const CountryClasses& classes = GetCountryClasses();
    const CountryMaker* maker = nullptr;
    switch (controller) {
    case kComputerController:
        // Only the authoritative machine runs computer players; elsewhere their
        // countries follow the events like any other.
        maker = IsServer() ? &classes.computer : nullptr;
        break;
    case kLocalPlayerController:
        maker = IsTutorial() ? &classes.tutorial : &classes.localPlayer;
        break;
    case kRebelController:
        return new CTQRebels;
    default:
        break;
    }
    return maker != nullptr && *maker ? (*maker)(slot) : new CTQCountry;
}

} // namespace

CTQObjectList* GetCountryObjectList()
{
    return g_countryObjects.get();
}

void CreateCountryObjectList()
{
    DeleteCountryObjectList();
    g_countryObjects = std::make_unique<CTQObjectList>();
    CTQObjectList* list = g_countryObjects.get();
    GetSystemReceivers().countries = [list](CTQEvent* event) { return list->HandleEvent(event); };
}

void DeleteCountryObjectList()
{
    GetSystemReceivers().countries = nullptr;
    g_countryObjects.reset();
}

bool CreateCountryObject(std::int32_t slot)
{
    // A second object for a taken slot would live on in the list beside the first,
    // receiving the system's events, while the table forgets one of them.
    if (slot < 0 || slot >= kCountrySlotCount || GetCountryAt(slot) != nullptr) {
        Tarsk::ReportAssert("GetCountryAt(slot) == nullptr", __FILE__, __LINE__);
        return IsServer();
    }
    CTQCountry* country = MakeCountry(slot, GetCountryController(slot));
    SetCountryAt(slot, country);
    country->SetTag(GetTagFromId(slot));
    country->SetName(GetTagEntry(slot)->name);
    country->SetId(CTQID{CTQCountry::kIdKind, slot});
    if (!g_countryObjects) {
        CreateCountryObjectList();
    }
    g_countryObjects->AddTail(country);
    country->LoadFlagSprite();
    country->BuildCoatOfArms();
    return IsServer();
}
