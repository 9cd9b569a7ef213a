/** @file GlobalWarList.h Where the countries find the list of the game's wars. */
#pragma once

#include "data/CList.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CWar;

/// The global data, which keeps every war of the game, stands above the countries: it
/// installs its list when it is made and removes it (null) when it goes.
void SetGlobalWarList(CList<CWar*>* wars);
/// The installed list; null while no global data exists.
const CList<CWar*>* GetGlobalWarList();
/// Appends a new war to the installed list, which owns it from then on; without a list
/// nobody keeps wars, so the war is deleted and null returned.
CWar* AppendGlobalWar(CWar* war);
/// How a war leaves the game, in the order of the headless runner's row.
enum class WarEnd : std::size_t {
    kPeace,         ///< an accepted peace offer, its sides' or their liege's
    kScriptedPeace, ///< a scripted event's peace without terms
    kAnnexation,    ///< one side's ruler lost his realm
    kMerged,        ///< folded into an older war of the same sides
    kCount
};
inline constexpr std::array<const char*, static_cast<std::size_t>(WarEnd::kCount)> kWarEndNames = {
    "by-peace", "by-scripted-peace", "by-annexation", "merged"};
/// Takes the war out of the installed list and deletes it, as the global data deletes
/// the wars it keeps; without a list the war is only deleted. Counted by its end.
void RemoveGlobalWar(CWar* war, WarEnd end);
/// The wars removed since the program started, by their end; nothing of the game reads
/// them, they tell a run's story.
const std::array<std::uint32_t, static_cast<std::size_t>(WarEnd::kCount)>& GetWarsEnded();

/// What tells whoever keeps what he found in the installed list that he must look
/// again: a version that moves whenever the list, or the sides of a war in it, may have
/// changed (it never comes back to an earlier value within a run), and the list's
/// length and last war, which also catch a list changed in place by its owner.
struct GlobalWarsStamp {
    std::uint64_t version = 0;
    std::uint32_t count = 0;
    const void* tail = nullptr;
    bool operator==(const GlobalWarsStamp&) const = default;
};
GlobalWarsStamp GetGlobalWarsStamp();
/// Moves the version on; the changes of a war's sides and of the global data's own
/// list call it.
void NoteGlobalWarsChanged();

/// The global data also lends its rebuild of every country's war marks and counts while
/// it exists (null takes it back), for those who change a war outside its daily pass.
using WarTablesUpdate = void (*)();
void SetWarTablesUpdate(WarTablesUpdate update);
/// Runs the lent rebuild; nothing without one.
void UpdateGlobalWarTables();
