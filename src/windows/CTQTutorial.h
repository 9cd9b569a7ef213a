/** @file CTQTutorial.h The local player's country in the tutorial. */
#pragma once

#include "windows/CTQPlayer.h"

/// Stand-in until the tutorial arrives: the local player's country, which takes requests
/// and answers as every local player's country does. The real one also
/// leads the player through the tutorial's steps.
class CTQTutorial : public CTQPlayer {
public:
    using CTQPlayer::CTQPlayer;
};

/// Lets CreateCountryObject make the local player's country in the tutorial as CTQTutorial.
void InstallTutorialCountry();
