/** @file TakeLocalCountry.cpp The country a menu page gives the player at this machine as it leaves for a game. */
#include "frontend/TakeLocalCountry.h"

#include "core/ControllerTable.h"
#include "network/CDirectPlay.h"

void TakeLocalCountry(std::int32_t country)
{
    ResetCountryControl();
    SetCountryController(country, kLocalPlayerController);
    if (CDirectPlay* session = GetDirectPlay()) {
        CDirectPlay::PlayerSlot* slot = session->GetPlayerSlot(session->GetLocalIndex());
        if (slot != nullptr && slot->country != country) {
            slot->country = country;
            session->SendLocalCountry();
        }
    }
}
