/** @file CTQGame.h The game object: builds a game from a scenario or save in a fixed order, saves it and tears it down again. */
#pragma once

#include "data/CLScripter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCharacter;
class CSpriteHandle;
class CTQEvent;

/// The running game. Its start-up (Init) builds every per-game object in a fixed
/// order: the servers, the titles, papacy, crusade and relations, the provinces, the
/// game file, the rebel and "NONE" countries, the areas and the first events. Its
/// teardown (Shutdown) removes all of them again, so that the process can start
/// another game without a restart. It also answers whether a game has started or
/// ended, and carries out the pending save at the end of a frame.
///
/// One instance exists from the moment a game is chosen until it is left (GetGame).
class CTQGame : public CLScripter {
public:
    /// Room of the game file name: 255 characters and the NUL.
    static constexpr std::size_t kNameSize = 256;

    /// Stores the mode and the name unchanged and runs Init. A name longer than the
    /// field is refused: the fatal error names it.
    CTQGame(const char* name, std::uint32_t mode);
    /// Runs Shutdown.
    ~CTQGame() override;

    CTQGame(const CTQGame&) = delete;
    CTQGame& operator=(const CTQGame&) = delete;

    /// The game object writes nothing into a save: an empty block.
    CLScript* Write() override;

    /// Builds the game from the game file `name`. 1.
    int Init();
    /// Tears the game down. 1.
    int Shutdown();
    /// Sets `ended` on the game end (75), else `started` on the game start (74). 0.
    int HandleEvent(CTQEvent* event);

    /// Stores the text as the name, leaving out every '+', '?' and '*'; returns the
    /// length of the given text. A text that does not fit the field leaves the name as
    /// it was.
    std::size_t SetName(const char* name);
    /// Stores the name unchanged and writes the whole game into it: 1 on success.
    /// The new file replaces the old one only once it is complete; a name that does not
    /// fit the field is refused (0).
    int SaveAs(const char* name);
    /// The end of a frame: while a save is pending, runs every due event, saves under
    /// `name` and writes the settings block to the scenario's option file.
    void ProcessPending();
    /// Empties the country table and the character window's list of ids, as before a
    /// scenario file is read.
    static void ClearTables();
    /// Reads the game file: the countries it makes go into a fresh object list. 1.
    int LoadGameFile(const char* name);
    /// Hands every inconsistency of the game just read to the debug channel and keeps
    /// it (GetFindings); a ruler who is his own liege loses his liege.
    void ValidateGameData();
    /// How long the last reading of the game file took, in system ticks (1/60 s); for
    /// the debug channel, never for the game.
    std::uint32_t GetLoadTicks() const { return loadTicks_; }
    /// The findings of the last validation, one message each.
    const std::vector<std::string>& GetFindings() const { return findings_; }

    const char* GetName() const { return name_; }
    std::uint32_t GetMode() const { return mode_; }
    bool HasStarted() const { return started_ != 0; }
    bool HasEnded() const { return ended_ != 0; }
    std::uint32_t GetLeaveCode() const { return leaveCode_; }
    void SetLeaveCode(std::uint32_t code) { leaveCode_ = code; }
    bool IsSavePending() const { return savePending_ != 0; }
    void SetSavePending(bool pending) { savePending_ = pending ? 1 : 0; }
    bool IsGameOverConfirmed() const { return gameOverConfirmed_ != 0; }
    void SetGameOverConfirmed(bool confirmed) { gameOverConfirmed_ = confirmed ? 1 : 0; }

private:
    /// Creates the rebels with their leader and "NONE" when the file made neither.
    void CreateMissingCountries();
    /// Gives each province's owner its control, and each county held by a vassal a
    /// country of its own.
    void LinkProvinces();
    /// Lets the network session start the game, or posts the start event.
    void StartPlay();
    /// Deletes every country's armies.
    void DeleteArmies();
    /// Seats every living courtier with a council position in his country's council.
    void SeatCouncils();
    /// Reports each pair of his marriages that names the same spouse.
    void ReportDoubleMarriages(CCharacter& character);

    std::uint32_t mode_ = 0;
    std::uint32_t leaveCode_ = 0;
    char name_[kNameSize] = {};
    std::uint32_t ended_ = 0;
    std::uint32_t started_ = 0;
    std::uint32_t savePending_ = 0;
    std::uint32_t gameOverConfirmed_ = 0;
    /// Formats a finding, keeps it and hands it to the debug channel.
    void Report(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::vector<std::string> findings_;
    std::uint32_t loadTicks_ = 0;
    /// The default sprite, kept while the game lives.
    std::unique_ptr<CSpriteHandle> sprite_;
    /// The placeholder who leads troops when nobody else can.
    std::unique_ptr<CCharacter> anonymousSoldier_;
};

/// The running game; null while none exists.
CTQGame* GetGame();
/// Makes the game of the file (deleting any earlier one first) and returns it.
CTQGame* CreateGame(const char* name, std::uint32_t mode);
/// The chosen game built with the game seed: the game's generator is seeded with it
/// first, so that every machine of a session, each handed the host's seed, builds and
/// plays the same game whatever it drew before; the game keeps the seed.
CTQGame* CreateSeededGame(const char* name, std::uint32_t seed);
/// Deletes the running game, if any, and clears the pointer.
void DeleteGame();

/// True when a network facade exists and its session counts more than one player.
bool IsMultiplayerGame();
