/** @file CTQPreferences.h The computer player's preferences of a country. */
#pragma once

/// Stand-in until the computer players arrive: a country owns one from its creation;
/// the real one holds the preference blocks that the computer player reads from its
/// AI file.
class CTQPreferences {};
