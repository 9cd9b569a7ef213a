/** @file GameSounds.h The game's sound: the run's sound object with its samples by number, and its music. */
#pragma once

/// Makes the run's sound object, loads the 36 samples into the slots of their numbers
/// and sets them to the settings' sample volume.
void LoadGameSounds();

/// Makes the run's music play list on the music folder, the year and the music volume
/// asked of the running game and its settings.
void StartGameMusic();
