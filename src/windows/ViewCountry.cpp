/** @file ViewCountry.cpp The local player turns to a country from a coat of arms. */
#include "windows/ViewCountry.h"

#include "windows/CTQPlayer.h"

void ViewCountry(CTQPlayer& player, CTQCountry& country)
{
    player.SetViewedCountry(&country);
    player.ShowWindow(&country == &player ? CTQPlayer::kCountryWindow : CTQPlayer::kActionWindow, 1);
}
