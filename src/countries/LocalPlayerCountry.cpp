/** @file LocalPlayerCountry.cpp The country of the player at this machine, and the repaint that shows him a change of the realms. */
#include "countries/LocalPlayerCountry.h"

#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "world/MapDisplay.h"

CTQCountry* LocalPlayerCountry()
{
    return GetCountryAt(GetLocalPlayerSlot());
}

void RefreshMapForLocalPlayer()
{
    RefreshMapMode();
    if (CTQCountry* player = LocalPlayerCountry()) {
        player->RequestRefresh();
    }
    InvalidateMap();
}
