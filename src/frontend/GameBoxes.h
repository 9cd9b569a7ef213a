/** @file GameBoxes.h The front end's boxes at a game's start and end, as the game asks for them. */
#pragma once

/// A built game shows the start box, the winner's announcement the end box; once, with
/// the interface.
void InstallGameBoxes();
