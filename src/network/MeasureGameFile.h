/** @file MeasureGameFile.h The size and byte sum by which the host and its clients tell whether two copies of a game file are the same. */
#pragma once

#include <cstdint>
#include <optional>

/// What the announcement of a game file carries of it.
struct SGameFileMeasure {
    std::uint32_t size = 0;
    /// Every byte taken as a signed 8-bit value, summed in 32 bits.
    std::uint32_t byteSum = 0;
};

/// The measure of the game file of the data folder; none when it does not open.
std::optional<SGameFileMeasure> MeasureGameFile(const char* path);
