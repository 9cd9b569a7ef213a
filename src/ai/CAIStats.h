/** @file CAIStats.h What the computer countries have done so far, counted for the headless runner. */
#pragma once

#include <array>
#include <cstdint>

/// Counts of the computer countries' decisions and answers since the program started
/// (or the counts were reset). Nothing of the game reads them: they only tell a run's
/// story.
struct CAIStats {
    /// The kinds of request, in the order of the answers.
    enum Kind : std::size_t { kPledge, kMarriage, kVassalization, kHost, kPeace, kRevoke, kAlliance, kKinds };
    static constexpr std::array<const char*, kKinds> kKindNames = {"pledge",  "marriage", "vassalization", "host",
                                                                   "peace",   "revoke",   "alliance"};
    /// What made a computer country go to war, in the order of the runner's row.
    enum WarStart : std::size_t {
        kDecided,        ///< its own choice of a weak or a hated enemy
        kInfidelVassals, ///< a vassal of an infidel it fights
        kRebellion,      ///< a vassal rising against his liege
        kSteppeSweep,    ///< a steppe realm falling on its neighbours
        kForVassals,     ///< a liege taking up his vassal's war
        kJoined,         ///< a war of an ally or of the realm joined
        kWarStarts
    };
    static constexpr std::array<const char*, kWarStarts> kWarStartNames = {
        "declared", "on-infidels'-vassals", "rebellions", "steppe-sweeps", "for-vassals", "joined"};

    std::array<std::uint32_t, kKinds> sent = {};     ///< requests the computer countries sent
    std::array<std::uint32_t, kKinds> answeredYes = {};
    std::array<std::uint32_t, kKinds> answeredNo = {};
    std::uint32_t peaceForced = 0; ///< peace offers accepted unasked, among the yes answers
    std::array<std::uint32_t, kWarStarts> warsStarted = {};
    std::uint32_t leviesRaised = 0;
    std::uint32_t divisionsDisbanded = 0;
    std::uint32_t frontMarches = 0; ///< armies a front sent to attack, to guard the capital or to hold it
    std::uint32_t titlesGrabbed = 0;   ///< with prestige, from a country at war with them
    std::uint32_t titlesGranted = 0;   ///< to a vassal or a son, bishoprics too
    std::uint32_t titlesClaimed = 0;
    std::uint32_t titlesUsurped = 0;
    std::uint32_t courtPositionsFilled = 0;
};

/// The one set of counts.
CAIStats& GetAIStats();
