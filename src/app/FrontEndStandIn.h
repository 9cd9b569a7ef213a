/** @file FrontEndStandIn.h Stand-in of the front end: whether it is active, and the game it chose. */
#pragma once

#include <cstdint>

/// Until the front end and its menus arrive: start-up opens it, and its first frame
/// leaves it with the demo scenario, so that the program goes straight into a game.
/// Tests may keep it open. The real front end draws its pages, takes the player's
/// choice of scenario and nation and opens the winner, loser and tutorial pages.
class FrontEndStandIn {
public:
    static constexpr const char* kChosenGame = "scenarios\\demo";

    /// Page 0, the main menu: the front end becomes active.
    static void Open();
    /// The front end's frame: it leaves at once with its chosen game unless kept open.
    static void RunFrame();
    static bool IsActive();
    /// The front end takes no choice while kept open.
    static void KeepOpen(bool keep);
    /// The name chosen, without its ".tqg"; and its game mode.
    static const char* GetChosenGame() { return kChosenGame; }
    static std::uint32_t GetChosenMode() { return 0; }
    /// The front end's release at the shutdown: inactive.
    static void Release();
    /// Every country to the computer but the first nation the game file's header
    /// offers, which the player at this machine takes; a file without one leaves him none.
    static void ChooseFirstNation(const char* gameFile);
};
