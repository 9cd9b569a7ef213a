/** @file LiegeChains.h The version of what the liege chains are made of, so that a country's top liege can be kept. */
#pragma once

#include <cstdint>

namespace liege_chains {
/// The version behind GetLiegeChainVersion, in the open so that the question inlines:
/// every country asks for its top liege all day long. Written by NoteLiegeChainChanged
/// alone.
extern std::uint64_t g_version;
} // namespace liege_chains

/// Moves the version on. Called wherever a liege chain can change: a country's ruler,
/// a character's titles or realm slot, a title's tenures, holder or liege, the title
/// and the country tables.
inline void NoteLiegeChainChanged()
{
    ++liege_chains::g_version;
}

/// The version as it stands; it starts above 0, so that an answer kept at 0 is never
/// current.
inline std::uint64_t GetLiegeChainVersion()
{
    return liege_chains::g_version;
}
