/** @file CTQPlayer.h The country of the player at this machine. */
#pragma once

#include "countries/CTQCountry.h"

/// Stand-in until the local player arrives: a country that puts the requests made to
/// it before the player and tells him the answers to his own. The real one also shows
/// its events, selects and draws its units and sends the player's commands.
class CTQPlayer : public CTQCountry {
public:
    /// An invalid request is dropped unanswered. Otherwise one the country must accept,
    /// or one it sent itself, is answered yes at once, and the answer pop-up opens in
    /// every case: the player sees what was decided for him. 3.
    int HandleRequest(CRequest* request) override;
    /// Tells the player the answer, then carries it out. 3.
    int HandleResponse(CRequest* request, std::int32_t answer) override;
};

/// Lets CreateCountryObject make the local player's country as CTQPlayer.
void InstallLocalPlayerCountry();
