/** @file CTQGame.cpp Building, saving and tearing down a game. */
#include "game/CTQGame.h"

#include "ai/AINotices.h"
#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "countries/CountyCultures.h"
#include "countries/CreateRealm.h"
#include "data/CLSList.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/CopyText.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "drawing/CSpriteHandle.h"
#include "events/CCycleCounter.h"
#include "events/CScheduler.h"
#include "events/CTQClient.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "game/CTQGlobal.h"
#include "game/CTQServer.h"
#include "game/ExecuteHostRequest.h"
#include "game/GameHooks.h"
#include "military/CTQCombatServer.h"
#include "military/CTQUnitServer.h"
#include "military/UnitDisplay.h"
#include "game/SaveGameFile.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/CTitleServer.h"
#include "realm/TitleTable.h"
#include "scenario/CLoadingDisplay.h"
#include "scenario/CScenarioReader.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/InterfaceState.h"
#include "script/CScriptedEventManager.h"
#include "script/CTQGameEventServer.h"
#include "world/AreaBuild.h"
#include "world/CGameMapProvince.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Builds a game, saves it and takes it apart again, with one global pointer to the running
// instance. The constructor runs Init, which creates the per-game servers, reads the game file
// through LoadGameFile and then fills in what the file left open: missing countries, vassal
// realms, province control and councils. Afterwards HandleEvent records the start and the end, and
// ProcessPending carries out a requested save. Shutdown undoes Init, also when Init stopped
// halfway. Subsystems above the game are reached through hooks that may be empty.
CTQGame* g_game = nullptr;

/// Terrains 6, 7 and 8 are water: no one owns them.
bool IsLandTerrain(std::int32_t terrain)
{
    // Everything outside 6 to 8 counts as land, so 5 and 9 both do.
    return terrain < 6 || terrain > 8;
}

/// Calls a hook of a subsystem above the game, unless the subsystem is missing.
template <typename Hook, typename... Args>
void CallHook(const Hook& hook, Args... args)
{
    if (hook) {
        hook(args...);
    }
}

// Init calls this between its long steps, so that the hook gets a turn while the building holds up
// the caller.
void KeepAlive()
{
    CallHook(GetGameHooks().keepAlive);
}

/// A system event for this machine only, without a date unless one is given.
CTQEvent* MakeSystemEvent(std::uint32_t type)
{
    // The raw pointer goes to the caller, who passes it on to an event queue; nothing here keeps
    // or deletes it.
    auto* event = new CTQGenericEvent;
    event->SetType(type);
    event->SetReceiver(kSystemId);
    return event;
}

} // namespace

CTQGame::CTQGame(const char* name, std::uint32_t mode) : mode_(mode)
{
    // The NUL needs a byte too, so 255 characters fit and 256 do not; a null name is refused the
    // same way. The test stands before the try block because nothing has been built yet that
    // Shutdown would have to remove.
    if (name == nullptr || std::strlen(name) >= kNameSize) {
        FatalError("The game name is longer than %d characters.\n", static_cast<int>(kNameSize - 1));
    }
    CopyText(name_, name);
    // A fatal error while building leaves no game to delete: what was made so far goes
    // now, in order, while the registries it is filed in still exist.
    try {
        Init();
    } catch (...) {
        // C++ runs no destructor for an object whose constructor threw, so the teardown has to be
        // called by hand here.
        Shutdown();
        throw;
    }
}

CTQGame::~CTQGame()
{
    Shutdown();
}

CLScript* CTQGame::Write()
{
    return new CLSList;
}

int CTQGame::Init()
{
    KeepAlive();
    SetWaitingForPlayers(true);
    // Set up ahead of the titles and characters made below, which carry ids.
    InitIdRegistries(kNullId, GetSessionPlayerIndex());

    CreateAllTitles();
    CreateScriptedEventManager();
    CreatePapacy();
    CreateCrusade();
    anonymousSoldier_ = CCharacter::CreateAnonymousSoldier();
    CreateRelations();

    LoadingDisplayScope loading;
    loading.Step(12, LookupText("INIT_PROVINCES"));

    // Both flags are cleared before the receivers are connected, so a start or end event that
    // arrives later is not wiped out.
    ended_ = 0;
    started_ = 0;
    sprite_ = MakeSprite("gfx\\dummy.bmp");
    CallHook(GetGameHooks().loadPalette, "palette.act");
    SystemReceivers::Game& hook = GetSystemReceivers().game;
    // Both lambdas capture this object as a raw pointer. Shutdown must empty them, or the
    // receivers would call into a deleted game.
    hook.handleEvent = [this](CTQEvent* event) { return HandleEvent(event); };
    hook.hasStarted = [this] { return HasStarted(); };

    KeepAlive();
    ClearTables();
    ClearCountryTable();

    CreateServer();
    CreateClient();

    CTQGlobal* global = GetGlobal();
    // The global object holds these as raw pointers, and Shutdown fetches each one, deletes it and
    // sets its slot to null. A server added here needs its counterpart there.
    global->SetTitleServer(new CTitleServer);
    global->SetCharacterServer(new CCharacterServer);
    global->SetCombatServer(new CTQCombatServer);
    global->SetUnitServer(new CTQUnitServer);
    global->SetRealmRequestHandler(new CRealmRequestHandler);
    global->SetGameEventServer(new CTQGameEventServer);
    global->SetRequestQueue(new CRequestQueue);
    CallHook(GetGameHooks().createConsole);

    CGameMapProvince().LoadProvinces();
    CopyCountyCultures();

    KeepAlive();
    loading.Step(15, LookupText("INIT_SCENARIO"));
    LoadGameFile(name_);

    KeepAlive();
    // Only the server machine queues the end of the game. The end date is a reference into the
    // global object, so the year is replaced there as well, while month and day stay as they were.
    // When the event arrives, HandleEvent sets ended_.
    if (IsServer()) {
        CDate& end = global->GetEndDate();
        end.year = static_cast<std::int16_t>(GetGameEndYear());
        QueueEventAtDate(MakeSystemEvent(CTQEVT_GAME_END), end);
    }

    KeepAlive();
    CallHook(GetGameHooks().showMap, true);
    CallHook(GetGameHooks().arrowImages, true);

    KeepAlive();
    // The passes from here on work on what the file has loaded, so they cannot move above
    // LoadGameFile.
    CreateMissingCountries();
    KeepAlive();
    LinkProvinces();
    KeepAlive();
    BuildAreas();
    KeepAlive();
    // One country under the local player's control is enough, and the loop stops at the first. If
    // there is none, the sprites are not enabled here.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (GetCountryController(slot) == kLocalPlayerController) {
            EnableProvinceSprites();
            break;
        }
    }

    StartPlay();

    KeepAlive();
    loading.Step(95, LookupText("INIT_SCRIPT"));
    loading.End();
    KeepAlive();
    KeepAlive();

    if (IsTutorial()) {
        QueueEvent(MakeSystemEvent(CTQEVT_START_GAME_TIMER));
    } else {
        CallHook(GetGameHooks().showStartupBox);
        const auto& playerCount = GetGameHooks().sessionPlayerCount;
        const CConfig* config = GetConfig();
        // An empty player count hook is treated like a single player. With one player the hints
        // appear if the configuration asks for them; with two they do not.
        if ((!playerCount || playerCount() < 2) && config != nullptr && config->GetBlock().GetShowHints() != 0) {
            CallHook(GetGameHooks().showHints);
        }
    }

    SetGameRunning(true);

    KeepAlive();
    SeatCouncils();
    KeepAlive();
    // A papacy that already has a controller by now keeps it.
    if (CPapacy* papacy = GetPapacy(); papacy != nullptr && papacy->GetController() == nullptr) {
        papacy->UpdateController();
    }
    KeepAlive();
    return 1;
}

// The two slots are tested separately, so a file that made only one of the countries gets just the
// other. The rebel leader is made only together with his country; rebels that came from the file
// keep whatever ruler they have.
void CTQGame::CreateMissingCountries()
{
    if (GetCountryAt(kRebelSlot) == nullptr) {
        CreateCountryObject(kRebelSlot);
        CTQCountry* rebels = GetCountryAt(kRebelSlot);
        // Held until it is listed: a file that gave his id to someone else ends the game
        // at the SetId.
        auto made = std::make_unique<CCharacter>();
        made->SetId(kRebelLeaderId);
        // The plain pointer is still needed for the title and the ruler after release() has handed
        // the character to the server.
        CCharacter* leader = made.get();
        leader->SetCountry(rebels);
        leader->InitRebelLeader();
        GetGlobal()->GetCharacterServer()->AddCharacter(made.release());
        if (CTitle* title = LookupTitle(kRebelSlot)) {
            title->SetHolder(leader);
        }
        if (rebels != nullptr) {
            rebels->SetRuler(leader);
        }
    }
    if (GetCountryAt(kNoneSlot) == nullptr) {
        CreateCountryObject(kNoneSlot);
    }
}

// A province's id serves three times here: as the province, as the number of its county title and
// as the slot asked for the vassal's realm. If the owner's ruler holds county 120 himself, nothing
// is created; if another character holds it, he gets a realm in slot 120. Provinces without an
// owner are skipped, so they receive no controller either.
void CTQGame::LinkProvinces()
{
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = GetProvince(id);
        CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        if (owner == nullptr) {
            continue;
        }
        // The vassal's realm is made before control is given: a county that the file
        // leaves uncontrolled goes to its new owner, not to the liege, who would hold
        // it as an occupier without a war.
        const CTitle* county = LookupTitle(id);
        CCharacter* holder = county != nullptr ? county->GetHolder() : nullptr;
        if (holder != nullptr && holder != owner->GetRuler()) {
            CList<CTQID> titles;
            titles.AddTail(county->GetId());
            // No realm when the county's slot is taken: the holder stays where he is.
            if (CTQCountry* realm = CreateRealm(titles, holder, id)) {
                holder->SetCountry(realm);
            }
        }
        if (province->GetController() == nullptr) {
            // The owner is asked for again because CreateRealm may have changed it since the
            // variable above was filled.
            province->LinkController(province->GetOwner());
        }
    }
}

// The game counts as started only once the start event reaches HandleEvent. The event is queued
// here when there is no player count hook or the session is not connected. In a connected session
// nothing is queued; the boot-up flag is raised instead.
void CTQGame::StartPlay()
{
    const GameHooks& hooks = GetGameHooks();
    if (!hooks.sessionPlayerCount) {
        QueueEvent(MakeSystemEvent(CTQEVT_GAME_STARTED));
        return;
    }
    KeepAlive();
    if (!IsSessionConnected()) {
        QueueEvent(MakeSystemEvent(CTQEVT_GAME_STARTED));
        if (hooks.setBootUpFlag) {
            hooks.setBootUpFlag(false);
        }
        return;
    }
    // The players' boot-up exchange starts the game in a connected session.
    if (hooks.setBootUpFlag) {
        hooks.setBootUpFlag(true);
    }
}

// Court positions 2 to 6 are the council seats; a character with another position, or without a
// country, is passed over. If two living characters of one country hold the same position,
// SetCouncillor is called for both, in list order.
void CTQGame::SeatCouncils()
{
    for (CCharacter* character : GetGlobal()->GetLivingCharacters()) {
        const std::int32_t position = character->GetCourtPosition();
        CTQCountry* country = character->GetCountry();
        if (country != nullptr && position >= 2 && position <= 6) {
            country->SetCouncillor(position, character);
        }
    }
}

void CTQGame::DeleteArmies()
{
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            // The loop frees the units while their nodes stay in the list. RemoveAll then drops
            // the nodes with their stale pointers, so nothing may read the list in between.
            for (CTQUnit* unit : country->GetUnits()) {
                // The player's selections (the reorganisation's pair too) outlive the
                // armies: they let go of them first.
                country->DeselectUnit(*unit);
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
    }
}

int CTQGame::LoadGameFile(const char* name)
{
    CCycleCounter stopwatch;
    stopwatch.Start();
    CallHook(GetGameHooks().resetMessageHistory);
    CreateCountryObjectList();
    CScriptReader reader;
    reader.Open(name, "r");
    KeepAlive();
    ReadScenarioFile(reader);
    KeepAlive();
    // Validation runs before the purge, so that a dead ruler is still there to be reported.
    ValidateGameData();
    GetGlobal()->PurgeDeadCharacters();
    reader.Close();
    stopwatch.Stop();
    loadTicks_ = stopwatch.GetCount();
    DebugMessage("Loaded %s in %u ticks\n", name, static_cast<unsigned>(loadTicks_));
    return 1;
}

void CTQGame::Report(const char* format, ...)
{
    // A finding longer than 1023 characters is cut off; vsnprintf still ends it with a NUL.
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    findings_.emplace_back(text);
    // The finished text is passed as an argument, not as the format, because a percent sign in a
    // name would otherwise be read as a conversion.
    DebugMessage("%s", text);
}

void CTQGame::ReportDoubleMarriages(CCharacter& character)
{
    // Copied into a vector so that pairs can be compared by index. Each pair is visited once: a
    // spouse listed twice gives one finding, a spouse listed three times gives three.
    std::vector<CRef<CCharacter>> spouses;
    for (const CRef<CCharacter>& spouse : character.GetSpouses()) {
        spouses.push_back(spouse);
    }
    for (std::size_t first = 0; first < spouses.size(); ++first) {
        for (std::size_t second = first + 1; second < spouses.size(); ++second) {
            if (spouses[first] != spouses[second]) {
                continue;
            }
            // The reference may lead to no character; the finding then carries the id with an
            // empty name.
            const CCharacter* spouse = spouses[first].Get();
            Report("Character id: %d (Name: %s) and Character id: %d (Name: %s) are married twice.\n",
                   character.GetId().number, character.GetName(), spouses[first].GetId().number,
                   spouse != nullptr ? spouse->GetName() : "");
        }
    }
}

// Starts a new set of findings each time. Apart from the liege that is cleared below, the data is
// only reported on, not changed. LoadGameFile calls this before LinkProvinces runs, so a province
// that is owned but uncontrolled is reported here even though it is given a controller later.
void CTQGame::ValidateGameData()
{
    findings_.clear();
    for (std::int32_t slot = 1; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr || !IsRealCountryId(country->GetId().number)) {
            continue;
        }
        CCharacter* ruler = country->GetRuler();
        if (ruler == nullptr) {
            Report("Country %s has no ruler.\n", country->GetTag());
            continue;
        }
        const int number = ruler->GetId().number;
        CTQCountry* court = ruler->GetCountry();
        // A ruler at his own court needs only the test that he is alive. The liege and court tests
        // below concern a ruler who is listed elsewhere or nowhere.
        if (court == country) {
            if (!ruler->IsAlive()) {
                Report("%s (id: %d) is ruler of %s but he/she is DEAD!.\n", ruler->GetName(), number, country->GetTag());
            }
            continue;
        }
        if (ruler->GetLiege() == ruler) {
            Report("%s (id: %d) has himself as his liege.\n", ruler->GetName(), number);
            ruler->SetLiege(nullptr);
        }
        if (court == nullptr) {
            Report("%s (id: %d) is ruler of %s but coded as part of no court.\n", ruler->GetName(), number, country->GetTag());
        } else {
            Report("%s (id: %d) is ruler of %s but coded as part of %s court.\n", ruler->GetName(), number, country->GetTag(),
                   court->GetTag());
        }
    }
    for (CCharacter* character : GetGlobal()->GetCharacterServer()->GetCharacters()) {
        const int number = character->GetId().number;
        if (character->GetCountry() == nullptr) {
            Report("Character id: %d (Name: %s) has no country.\n", number, character->GetName());
        }
        if (character->GetCulture() == 0) {
            Report("Character id: %d (Name: %s) has no culture.\n", number, character->GetName());
        }
        if (character->GetDynasty() == nullptr) {
            Report("Character id: %d (Name: %s) has no dynasty assigned.\n", number, character->GetName());
        }
    }
    for (CCharacter* character : GetGlobal()->GetCharacterServer()->GetCharacters()) {
        ReportDoubleMarriages(*character);
    }
    // The tests are independent, so one province can give several findings: land with a controller
    // but no owner is reported both for the missing owner of its controller and as unowned land.
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr) {
            continue;
        }
        const CTQCountry* owner = province->GetOwner();
        const CTQCountry* controller = province->GetController();
        if (owner != nullptr && controller == nullptr) {
            Report("Province %d is specififed as owned by %s but nobody is specified as controller\n", id, owner->GetTag());
        }
        if (owner != nullptr && !IsLandTerrain(province->GetTerrain())) {
            Report("Province %d is specified as owned by %s, but is not land\n.", id, owner->GetTag());
        }
        if (controller != nullptr && owner == nullptr) {
            Report("Province %d is specififed as controlled by %s but nobody is specified as owner\n", id, controller->GetTag());
        }
        // Province 0 is exempt from this test alone.
        if (id >= 1 && owner == nullptr && IsLandTerrain(province->GetTerrain())) {
            Report("Province %d is a land province without an owner.\n", id);
        }
    }
}

// Runs from the destructor and also after an Init that failed at any point, so each object may be
// missing: pointers are tested first or go to delete, which accepts null. The order matters, since
// objects that refer to others go before them. Whatever Init creates anew needs its removal here,
// or it would leak into the next game.
int CTQGame::Shutdown()
{
    CallHook(GetGameHooks().clearCharacterWindowIds);
    DeletePapacy();
    DeleteCrusade();
    DestroyRelations();

    // The clock outlives the game, so it is stopped and reset rather than deleted.
    if (CTQTimer* clock = GetTimer()) {
        clock->Stop();
        clock->ResetRunningTicks();
    }
    sprite_.reset();
    SetGameRunning(false);
    SetWaitingForPlayers(false);
    CallHook(GetGameHooks().arrowImages, false);

    // Only the AI goes here; the countries themselves are still needed for their armies and go
    // with the object list further down.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            country->ReleaseAI();
        }
    }
    ClearAISubscriptions();
    DeleteAllAreas();
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        if (CProvince* province = GetProvince(id)) {
            province->Clear();
        }
    }

    CTQGlobal* global = GetGlobal();
    delete global->GetGameEventServer();
    global->SetGameEventServer(nullptr);
    // The queue is taken out of the global object first, so a lookup made while its requests are
    // being deleted finds none.
    if (CRequestQueue* queue = global->GetRequestQueue()) {
        global->SetRequestQueue(nullptr);
        DeleteRequestQueue(*queue);
        delete queue;
    }

    if (CScheduler* scheduler = GetScheduler()) {
        // Drops what is still queued, such as the game end that Init set, so that it cannot reach
        // the next game.
        scheduler->Clear();
    }
    // The deaths put off with the scheduler are gone: the next game starts its one
    // titled death a day afresh.
    CCharacter::ResetLastTitledDeath();
    global->SetScenarioInfo(nullptr);
    DeleteAllTitles();

    // The armies go with the unit server; they go before the characters, who may
    // still command them.
    DeleteArmies();
    ClearFadingCopies();
    delete global->GetTitleServer();
    global->SetTitleServer(nullptr);
    CCharacterServer* characters = global->GetCharacterServer();
    // The slot is emptied before the delete, unlike those of the neighbouring servers, so a lookup
    // made while the characters are being destroyed gets null.
    global->SetCharacterServer(nullptr);
    delete characters;
    delete global->GetUnitServer();
    global->SetUnitServer(nullptr);
    delete global->GetRealmRequestHandler();
    global->SetRealmRequestHandler(nullptr);
    delete global->GetCombatServer();
    global->SetCombatServer(nullptr);
    // As a member he would otherwise live on until after Shutdown; he has to be gone before the id
    // registries are cleared below.
    anonymousSoldier_.reset();

    DeleteServer();
    DeleteClient();
    CallHook(GetGameHooks().showMap, false);

    global->DeleteListeners();
    global->DeleteWars();
    // The scripts' flags belong to the game: the next one starts from those of its own
    // file, as it would in a process that never played.
    global->GetFlags().DeleteAll();
    DeleteCountryObjectList();
    // The slots would name deleted countries until the next game empties them.
    ClearCountryTable();
    DestroyScriptedEventManager();
    ClearIdRegistries();
    // The army groups are the game's: the next one, or the save read next, starts from
    // none rather than adding its own to these.
    ResetInterfaceState();

    // These still point at this object; once they are empty, no event reaches it any more.
    SystemReceivers::Game& hook = GetSystemReceivers().game;
    hook.handleEvent = nullptr;
    hook.hasStarted = nullptr;
    return 1;
}

// The flags only latch: no event clears them, and only Init sets them back to 0.
int CTQGame::HandleEvent(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_GAME_END) {
        ended_ = 1;
    } else if (event->GetType() == CTQEVT_GAME_STARTED) {
        started_ = 1;
    }
    return 0;
}

void CTQGame::ClearTables()
{
    ClearCountryTable();
    CallHook(GetGameHooks().clearCharacterWindowIds);
}

// The result is the length of the given text, not of what was kept: "a+b?" returns 4 and stores
// "ab". A result of 256 or more means the name was refused; a null name returns 0 and changes
// nothing.
std::size_t CTQGame::SetName(const char* name)
{
    const std::size_t length = name != nullptr ? std::strlen(name) : 0;
    if (name == nullptr || length >= kNameSize) {
        return length;
    }
    std::size_t kept = 0;
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c != '+' && *c != '?' && *c != '*') {
            // The write position never runs ahead of the reading one, so the length test above
            // bounds these writes too.
            name_[kept++] = *c;
        }
    }
    name_[kept] = '\0';
    return length;
}

// Unlike SetName this filters no characters. The new name is stored before the file is written and
// stays even if the writing fails.
int CTQGame::SaveAs(const char* name)
{
    if (name == nullptr || std::strlen(name) >= kNameSize) {
        return 0;
    }
    CopyText(name_, name);
    return SaveGameFile(name_) ? 1 : 0;
}

void CTQGame::ProcessPending()
{
    if (savePending_ == 0) {
        return;
    }
    if (CScheduler* scheduler = GetScheduler()) {
        // Due events run first, so the save already contains their effects.
        scheduler->ExecuteDue();
    }
    CTQTimer* clock = GetTimer();
    if (clock != nullptr) {
        // The clock stands still while the files are written, and CheckRunning decides afterwards
        // whether it goes on.
        clock->Stop();
    }
    SaveGameFile(name_);
    if (const CTQScenarioInformation* info = GetGlobal()->GetScenarioInfo()) {
        WriteOptionFile(info->GetOptionFile());
    }
    if (clock != nullptr) {
        clock->CheckRunning();
    }
    // Cleared whatever SaveGameFile returned, so one request leads to one attempt.
    savePending_ = 0;
}

CTQGame* GetGame()
{
    return g_game;
}

CTQGame* CreateGame(const char* name, std::uint32_t mode)
{
    DeleteGame();
    // The pointer is set only after the constructor returns. While Init runs, GetGame still gives
    // null, and it stays null if the building throws.
    g_game = new CTQGame(name, mode);
    return g_game;
}

CTQGame* CreateSeededGame(const char* name, std::uint32_t seed)
{
    // The old game goes before the seeding, so that a random number drawn during its teardown
    // cannot shift the new sequence. CreateGame's own DeleteGame then finds nothing to do. The
    // seed is also stored as the game's mode.
    DeleteGame();
    GameSrand(seed);
    return CreateGame(name, seed);
}

void DeleteGame()
{
    // During the delete the pointer still names the dying game, so code called from Shutdown can
    // reach it through GetGame. With no game running this does nothing.
    delete g_game;
    g_game = nullptr;
}

bool IsMultiplayerGame()
{
    const auto& count = GetGameHooks().sessionPlayerCount;
    return count && count() > 1;
}
