/** @file RulerArmsDisplay.h The map's coats of arms of rulers, made as the windows' coats of arms. */
#pragma once

/// Lets the map make a ruler's CCoatOfArms; once at start-up, after the sprite maker.
void InstallRulerArms();
