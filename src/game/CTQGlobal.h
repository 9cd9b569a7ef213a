/** @file CTQGlobal.h The global game data: dates, wars, script flags and the tables rebuilt every day and month. */
#pragma once

#include "core/CDate.h"
#include "core/CTQObjectList.h"
#include "countries/CRequestQueue.h"
#include "countries/CountryTable.h"
#include "data/CFlags.h"
#include "data/CIndexedList.h"
#include "data/CLSList.h"
#include "data/CList.h"
#include "game/CBrideIndex.h"
#include "military/UnitDisplay.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CCharacter;
class CCharacterServer;
class CTitleServer;
class CTQCombatServer;
class CTQUnitServer;
class CRealmRequestHandler;
class CTQGameEventServer;
class CScriptReader;
class CTQEvent;
class CTQScenarioInformation;
class CWar;

/// The game state that belongs to no country, province or character. Beside the
/// start and end dates, the wars and the scripts' named flags it keeps tables derived
/// from the rest of the world, rebuilt at fixed moments so that the countries' daily
/// logic reads them by slot instead of searching: every day the living characters,
/// every country's truce and alliance marks and the war tables; every month the
/// marriageable women, the realm levy totals and the power ranking. It is the first
/// object to receive the day event, so its tables are fresh when countries and
/// characters run their own day.
///
/// One instance exists for the whole process (CreateGlobal). The derived tables hold
/// their last content from their rebuild in a game until the next game overwrites them.
class CTQGlobal {
public:
    /// Room of the living-character table.
    static constexpr std::uint32_t kLivingCapacity = 50000;

    /// One place of the power ranking.
    struct RankingEntry {
        std::uint32_t slot = 0;
        float power = -1.0F; ///< -1 for an empty or unreal slot
    };

    /// Empty lists, zero dates, no character server.
    CTQGlobal();
    /// Deletes the wars it still owns; the listeners go with their list.
    ~CTQGlobal();

    CTQGlobal(const CTQGlobal&) = delete;
    CTQGlobal& operator=(const CTQGlobal&) = delete;

    /// The start-up step after the global data files: no character or title server yet.
    void Init();
    /// The shutdown step: empties the bride list.
    void Release();
    /// The global block of a save: start date (today's, so that the save resumes on the
    /// day it was made), end date, "desc" when the game file had one, the wars with
    /// both sides, the flags, the papacy and the crusade.
    CLSList* Write();
    /// Reads the global block of a game file, its "{" already taken, up to and
    /// including its "}". 0. An unknown key, a block key without its "{" and the end of
    /// the file inside the block are fatal script errors.
    int Read(CScriptReader& reader);
    /// Runs the work of the game-started (74), day (22), month (23), set-flag (404)
    /// and add-to-flag (405) events, then offers every event to the listeners: 3 when
    /// one took it, else 0.
    int HandleEvent(CTQEvent* event);

    /// Daily phase 1, and after a game file is read: the living characters (all but
    /// the reserved two) in list order; the allies of every character a whole walk
    /// visits, and of every party of a listed alliance, are emptied. More than
    /// kLivingCapacity are counted but not stored.
    void RebuildLivingTable();
    /// Daily phase 2: every country's truce and alliance marks from the valid
    /// relations, the allies lists from the alliances; invalid truces and alliances
    /// are deleted, invalid marriages stay.
    void RebuildRelationTables();
    /// Daily phase 3, and right after wars change: the war counts, the at-war marks
    /// and the strength each country keeps free of its wars; wars no longer active are
    /// deleted.
    void UpdateWarTables();
    /// Daily phase 4, while the verification switch is on: a broken game state is
    /// fatal.
    void VerifyGameState();
    /// Daily phase 5, on the authoritative machine: every division without troops is
    /// killed through its country.
    void KillEmptyDivisions();
    /// Monthly: the bride list and the realm levy totals.
    void UpdateMonthlyTables();
    /// Monthly: the country slots by realm power, strongest first; slots of equal
    /// power stay in slot order.
    void UpdateRanking();
    /// After a game file is read: deletes the dead whom nothing refers to any more.
    void PurgeDeadCharacters();

    // What the scenario or save gives of itself.
    /// The game's name, at most 255 characters (longer names are cut).
    const char* GetName() const { return name_; }
    void SetName(const char* name);
    /// The header of the game file read last; null before one is read.
    CTQScenarioInformation* GetScenarioInfo() const { return scenarioInfo_.get(); }
    /// Releases the old header's nations and keeps the new header (null for none).
    void SetScenarioInfo(std::unique_ptr<CTQScenarioInformation> info);

    CDate& GetStartDate() { return startDate_; }
    /// Its year is replaced by the scenario's end year at game start.
    CDate& GetEndDate() { return endDate_; }
    /// The running game's character server; null between games. Not owned.
    CCharacterServer* GetCharacterServer() const { return characterServer_; }
    /// Holds the server and plugs it in: its request handler on the character channel
    /// {2, 10} and, for the day event, the walk of the living table in the router.
    /// Null unplugs the server held (before it goes), as Init and DeleteGlobal do.
    void SetCharacterServer(CCharacterServer* server);
    /// The running game's title server; null between games. Not owned.
    CTitleServer* GetTitleServer() const { return titleServer_; }
    void SetTitleServer(CTitleServer* server) { titleServer_ = server; }
    /// The other per-game servers, made and deleted by the game object; null between
    /// games. Not owned.
    CTQCombatServer* GetCombatServer() const { return combatServer_; }
    /// Holds the server, plugs it into its host channel {2, 2} and installs it for the
    /// armies; null unplugs the server held.
    void SetCombatServer(CTQCombatServer* server);
    CTQUnitServer* GetUnitServer() const { return unitServer_; }
    /// Holds the server, plugs it into its host channel {2, 3} and installs it for the
    /// armies; null unplugs the server held.
    void SetUnitServer(CTQUnitServer* server);
    CRealmRequestHandler* GetRealmRequestHandler() const { return realmRequestHandler_; }
    void SetRealmRequestHandler(CRealmRequestHandler* handler) { realmRequestHandler_ = handler; }
    CTQGameEventServer* GetGameEventServer() const { return gameEventServer_; }
    void SetGameEventServer(CTQGameEventServer* server) { gameEventServer_ = server; }
    /// The open requests of the running game; null between games. Not owned.
    CRequestQueue* GetRequestQueue() const { return requestQueue_; }
    /// Holds the queue and plugs it in: its handler on the request channel {2, 9} and
    /// the countries' way to it. Null unplugs the queue held (before it goes).
    void SetRequestQueue(CRequestQueue* queue);

    /// Every war of the game; the global data owns them. Handed out to be changed, the
    /// list moves the wars' version on.
    CList<CWar*>& GetWars();
    /// Deletes every war and empties the list (game teardown).
    void DeleteWars();
    /// Objects offered every event this object handles; empty unless something
    /// registers. The list owns them.
    CTQObjectList& GetListeners() { return listeners_; }
    /// Deletes every listener (game teardown).
    void DeleteListeners();
    CFlags& GetFlags() { return flags_; }

    const std::array<RankingEntry, kCountrySlotCount>& GetRanking() const { return ranking_; }
    /// The unmarried adult women at real courts; read by the computer players' marriages.
    /// Handed out to be changed, the list starts a new version.
    CList<CCharacter*>& GetBrides()
    {
        ++bridesVersion_;
        return brides_;
    }
    const CList<CCharacter*>& GetBrides() const { return brides_; }
    /// The brides of the religion no older than the age, in the list's order.
    const std::vector<CCharacter*>& GetBridesOf(std::int32_t religion, int oldest)
    {
        return brideIndex_.Select(brides_, bridesVersion_, religion, oldest);
    }
    /// Takes a bride who has been asked for out of the list.
    void RemoveBride(CCharacter* bride) { brideIndex_.Remove(brides_, bridesVersion_, bride); }
    /// Active wars the slot takes part in; 0 outside the table.
    std::uint16_t GetWarCount(std::int32_t slot) const;
    /// The slot's military strength less what its wars bind; 0 outside the table.
    float GetAvailableStrength(std::int32_t slot) const;
    /// Every living character found, also those beyond the table's room.
    std::uint32_t GetLivingCount() const { return livingCount_; }
    std::uint32_t GetLivingWomen() const { return livingWomen_; }
    /// A woman made in play counts at once, before the next daily count.
    void AddLivingWoman() { ++livingWomen_; }
    /// The stored living characters: at most kLivingCapacity.
    std::span<CCharacter* const> GetLivingCharacters() const;

private:
    /// The daily phases in order, each after its progress line.
    void RunDailyPhases();
    /// The day's living table from yesterday's: the marked characters asked again,
    /// the dead among them taken out, the newcomers asked and added. False when the
    /// list could not follow its changes since the last walk.
    bool PatchLivingTable(CIndexedList<CCharacter*>& characters, std::span<CCharacter* const> marks);
    /// The walk's question to a character it has not kept yet: whether he lives, and
    /// then he is added unless he is one of the reserved two.
    bool KeepLiving(CCharacter* character);
    /// Appends a living character to the living table and counts her among the women.
    void AddLiving(CCharacter* character);
    void HandleFlagEvent(const CTQEvent& event);

    char name_[256] = {};
    std::unique_ptr<CTQScenarioInformation> scenarioInfo_;
    /// Kept for the whole run; null without a display.
    std::unique_ptr<UnitFigure> unitSprite_;
    CDate startDate_;
    CDate endDate_;
    CCharacterServer* characterServer_ = nullptr;
    CTitleServer* titleServer_ = nullptr;
    CTQCombatServer* combatServer_ = nullptr;
    CTQUnitServer* unitServer_ = nullptr;
    CRealmRequestHandler* realmRequestHandler_ = nullptr;
    CTQGameEventServer* gameEventServer_ = nullptr;
    CRequestQueue* requestQueue_ = nullptr;
    CList<CWar*> wars_;
    CTQObjectList listeners_;
    std::array<RankingEntry, kCountrySlotCount> ranking_ = {};
    CList<CCharacter*> brides_;
    std::uint64_t bridesVersion_ = 0;
    CBrideIndex brideIndex_;
    std::array<std::uint16_t, kCountrySlotCount> warCount_ = {};
    std::array<float, kCountrySlotCount> availableStrength_ = {};
    std::vector<CCharacter*> living_; ///< every living character found, in list order
    std::uint32_t livingCount_ = 0;
    std::uint32_t livingWomen_ = 0;
    std::uint32_t tableWomen_ = 0; ///< the women of living_, without those counted in play since
    /// The character list the living table follows; null until its first whole walk.
    const CIndexedList<CCharacter*>* livingFollowed_ = nullptr;
    CFlags flags_;
};

/// The process's global game data; null before CreateGlobal and after DeleteGlobal.
CTQGlobal* GetGlobal();
/// Makes the global game data (deleting any earlier one) with the fantasy marker and the
/// verification switch off, publishes its start date to the clock and plugs its event
/// handler into the router. Returns it.
CTQGlobal* CreateGlobal();
/// Unplugs and deletes the global game data and clears the pointer.
void DeleteGlobal();

/// While non-zero, daily phase 4 verifies the game state. The developer console
/// toggles it in a game without other players.
std::uint32_t GetVerificationSwitch();
void SetVerificationSwitch(std::uint32_t on);
