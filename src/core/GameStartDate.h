/** @file GameStartDate.h Where the clock reads the day a game began: the global game data publishes it here. */
#pragma once

class CDate;

/// The global game data publishes its start date when it is created and withdraws it
/// (null) when it goes.
void SetGameStartDate(const CDate* date);

/// The start date of the game; null while none is published.
const CDate* GetGameStartDate();
