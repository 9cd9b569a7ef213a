/** @file SineTable.h The sines of whole degrees, and the turning of a point about a centre by them. */
#pragma once

#include <cstdint>

/// Entries 0..449: the sine of i degrees; entry i + 90 is the cosine of i.
constexpr int kSineTableSize = 450;

/// Fills the table; start-up does it once, before anything turns a point.
void BuildSineTable();

/// Turns the offset (x, y) from the centre by `angle` whole degrees and adds the centre
/// back. Each result is truncated towards zero and kept to its low 16 bits as a signed
/// value, as the sprites' coordinates are. Any angle, negative ones too, is taken
/// modulo 360.
void RotatePoint(std::int32_t& outX, std::int32_t& outY, std::int16_t x, std::int16_t y, std::int32_t angle,
                 std::int32_t centreX, std::int32_t centreY);
