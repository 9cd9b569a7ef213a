/** @file CTQBaseVP.h The base values of a country's AI file, which the victory-point event signals. */
#pragma once

#include <cstdint>

/// Stand-in until the computer players arrive: the block takes the victory-point
/// signal, which does nothing in the game either. The real block holds the base values
/// that the computer player reads from its AI file, and knows its country.
class CTQBaseVP {
public:
    /// The amount and index of a victory-point event; ignored.
    void Signal(float, std::int32_t) {}
};
