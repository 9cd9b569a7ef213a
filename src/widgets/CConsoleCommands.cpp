/** @file CConsoleCommands.cpp The console's commands: the session's chat groups, loading and saving, the cheats and the reports. */
#include "widgets/CConsole.h"

#include "ai/CAIGeneral.h"
#include "ai/CAIKing.h"
#include "ai/CAIMilitaryPlan.h"
#include "ai/CAIPlan.h"
#include "ai/CAIRequest.h"
#include "core/CSimpleScore.h"
#include "core/ControllerTable.h"
#include "core/DiplomacyCheat.h"
#include "core/FullControlSwitch.h"
#include "core/GameState.h"
#include "core/HandsOffSwitch.h"
#include "core/NoFogSwitch.h"
#include "core/NoRevoltsSwitch.h"
#include "core/NoWarSwitch.h"
#include "core/ShowProvinceIdsSwitch.h"
#include "core/TQEventScope.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQChatEvent.h"
#include "events/EventPosting.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "network/CDirectPlay.h"
#include "platform/win32/WinStrings.h"
#include "realm/CCharacter.h"
#include "script/CNewGameEvent.h"
#include "script/CScriptedEventManager.h"
#include "script/PollEventsDaily.h"
#include "widgets/CharacterWindowCharacter.h"
#include "windows/CTQPlayer.h"
#include "world/AreaNames.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/// A word as the scan reads it: the input holds 100 characters at most.
using Word = std::array<char, CConsole::kMaxInput + 4>;

constexpr std::int32_t kLastLanguage = 9;
constexpr std::int32_t kLastGroup = 9;
constexpr std::int32_t kFirstProvince = 1;
// Both ends are part of the range: teleport and revolt accept 1 and 1003 and refuse 0 and 1004.
constexpr std::int32_t kLastProvince = 1003;
constexpr float kScoreGift = 1000.0F;
// These two limits cut off only the lines ReportCountry prints. The totals printed above those
// lines count the whole lists.
constexpr std::size_t kShownOwners = 2;
constexpr std::size_t kShownRequests = 8;

// Output reads its first argument as a format, so a percent sign meant for the console is doubled
// here. Lines handed straight to AddLine, such as the help, carry it single.
constexpr const char* kNotNetworkGame = "%%007Not A Network Game\n";

/// The session, when one exists and is active.
CDirectPlay* ActiveSession()
{
    // A session that exists but is not open is treated as no session at all, so callers need a
    // single null test before they use the pointer.
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && session->IsSessionOpen() ? session : nullptr;
}

bool IsGroupNumber(std::int32_t n)
{
    return n >= 0 && n <= kLastGroup;
}

/// The first country of the table whose tag is the word, without regard to case.
CTQCountry* FindCountryByTag(const char* tag)
{
    // Empty slots are skipped before the tag is read. When two countries share a tag the lower
    // slot wins, and null comes back when no country has it.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country != nullptr && Windows::stricmp(country->GetTag(), tag) == 0) {
            return country;
        }
    }
    return nullptr;
}

/// The local player's country: the first slot this machine plays.
CTQCountry* LocalCountry()
{
    // A negative slot means that this machine plays no country. The result is null then, and can
    // also be null for an empty slot, so callers test it.
    const std::int32_t slot = GetLocalPlayerSlot();
    return slot >= 0 ? GetCountryAt(slot) : nullptr;
}

/// A file the command writes; closed when it goes.
struct FileCloser {
    // unique_ptr calls this only for a pointer that is not null, so a failed fopen never reaches
    // fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The console's one-word switches: the command, the switch and its two lines.
struct CheatSwitch {
    const char* command;
    // The state is not kept in the table but read through this function each time, so the console
    // agrees with a switch that was changed elsewhere.
    bool (*isOn)();
    // Besides setting the switch, this pointer identifies it: RunCheatCommand compares it with
    // SetNoFog to find the one switch that needs a refresh.
    void (*set)(bool);
    const char* onLine;
    const char* offLine;
};

// The table takes functions of type bool() and void(bool), while this setting is kept as a number.
// This function and its partner translate between them; any value but 0 counts as on.
bool IsPollEventsDailyOn()
{
    return GetPollEventsDaily() != 0;
}

void SetPollEventsDailyOn(bool on)
{
    SetPollEventsDaily(on ? 1 : 0);
}

// The same translation for the verification switch, which is set as an unsigned number, 1 for on
// and 0 for off.
bool IsVerificationOn()
{
    return GetVerificationSwitch() != 0;
}

void SetVerificationOn(bool on)
{
    SetVerificationSwitch(on ? 1U : 0U);
}

/// In the order the commands are compared, `revolt` and the character commands between.
constexpr std::array<CheatSwitch, 9> kSwitches = {{
    {"eureka", IsPollEventsDailyOn, SetPollEventsDailyOn, "[CHEAT ON] Polling events every day!\n",
     "[CHEAT OFF] Polling events with normal frequence!\n"},
    {"paranoia", IsVerificationOn, SetVerificationOn, "[CHEAT ON] Verifying game state every day!\n",
     "[CHEAT OFF] Verifying game state turned of.\n"},
    {"fullcontrol", IsFullControlOn, SetFullControl, "[CHEAT ON] You have now total control!\n",
     "[CHEAT OFF] You have lost total control!\n"},
    {"showid", IsShowProvinceIdsOn, SetShowProvinceIds, "[CHEAT ON] Province ID's now shown!\n",
     "[CHEAT ON] Province ID's off!\n"},
    {"handsoff", IsHandsOffOn, SetHandsOff, "[CHEAT ON] Hand Offs!\n", "[CHEAT OFF] Hands Off!\n"},
    {"nofog", IsNoFogOn, SetNoFog, "[CHEAT ON] The fog of war is now gone!\n",
     "[CHEAT OFF] A misty fog of war suddenly appears!\n"},
    {"byzantine", IsDiplomacyCheatOn, SetDiplomacyCheat, "[CHEAT ON] Diplomacy and Intrigues always succeeds!\n",
     "[CHEAT OFF] Diplomacy and Intrigues is as unreliable as always!\n"},
    {"norevolts", IsNoRevoltsOn, SetNoRevolts, "[CHEAT ON] All rebels have been defeated!\n",
     "[CHEAT OFF] Rebels are hiding in the closet again!\n"},
    {"nowar", IsNoWarOn, SetNoWar, "[CHEAT ON] The AI is a chicken and won't declare war!\n",
     "[CHEAT OFF] The AI gets courageous and may declare war again!\n"},
}};

/// The score gifts to the local ruler: gold, prestige and piety.
struct ScoreGift {
    // Must differ from the names in kSwitches, since RunCheatCommand looks there first and a
    // switch of the same name would hide the gift.
    const char* command;
    float gold;
    float prestige;
    float piety;
};

// The rows follow the order of comparison, but the amounts keep the order that CSimpleScore takes:
// gold, prestige, piety. The word "piety" thus becomes CSimpleScore(0, 0, 1000).
constexpr std::array<ScoreGift, 3> kGifts = {{
    {"prestige", 0.0F, kScoreGift, 0.0F},
    {"piety", 0.0F, 0.0F, kScoreGift},
    {"gold", kScoreGift, 0.0F, 0.0F},
}};

} // namespace

// Returns true for each word it knows, even when the command was refused or only its usage was
// shown. False is kept for a word that none of the branches matches.
bool CConsole::RunSessionCommand(const char* word)
{
    // Each branch scans the whole line again. The %*s passes over the command word and is not
    // counted, so "creategroup red 3" gives 2 fields: name "red" and n 3.
    const char* line = input_.c_str();
    Word name{};
    Word text{};
    std::int32_t n = 0;
    // May be null. The network commands test it before use, while language, load, save and help
    // work without a session.
    CDirectPlay* session = ActiveSession();
    if (Windows::stricmp(word, "language") == 0) {
        // The cast lets one comparison check both ends: -1 becomes 4294967295 and fails against 9.
        // The scan stands first, so n is judged only after it has been read.
        const bool valid = std::sscanf(line, "%*s %d", &n) == 1 && static_cast<std::uint32_t>(n) <= kLastLanguage;
        if (CNewText* texts = GetTextDatabase(); valid && texts != nullptr) {
            texts->LoadTextDatabase(n);
            // The text is looked up after the load, so that the confirmation appears in the
            // language just chosen and not in the previous one.
            OutputText(LookupText("LANGUAGE"));
        } else {
            Output("%%007usage :  %%077language num should be between 0 - %d\n", kLastLanguage);
        }
    } else if (Windows::stricmp(word, "creategroup") == 0) {
        // The width of 103 leaves one place of the 104 in a Word for the closing zero. If
        // kMaxInput changes, the widths in all these scans have to follow.
        if (std::sscanf(line, "%*s %103s %d", name.data(), &n) != 2) {
            Output("%%007Usage: %%077creategroup name 0-9\n");
        } else if (session == nullptr || !IsGroupNumber(n)) {
            Output(kNotNetworkGame);
        } else {
            session->CreateGroup(name.data(), n);
            Output("%%770Group Created\n");
        }
    } else if (Windows::stricmp(word, "closegroup") == 0) {
        if (std::sscanf(line, "%*s %d", &n) != 1) {
            Output("%%007Usage: %%077closegroup 0-9\n");
        } else if (session == nullptr || !IsGroupNumber(n)) {
            Output(kNotNetworkGame);
        } else {
            session->DestroyGroup(n);
            Output("%%770Group %%007Closed\n");
        }
    } else if (Windows::stricmp(word, "messall") == 0) {
        if (std::sscanf(line, "%*s %103s", text.data()) != 1) {
            Output("%%007Usage: %%077messall message\n");
        } else if (session == nullptr) {
            Output(kNotNetworkGame);
        } else {
            QueueEventLocalAndNet(new CTQChatEvent(text.data(), session->GetLocalIndex(), kAllPlayersId));
            Output("%%070 Message sent to all players\n");
        }
    } else if (Windows::stricmp(word, "messgroup") == 0) {
        // The count is kept because two tests need it. A complete line without a session is
        // answered first; an incomplete line or a group outside 0 to 9 then gets the usage. The
        // last branch can therefore use the session without a further test.
        const int count = std::sscanf(line, "%*s %d %103s", &n, text.data());
        if (count == 2 && session == nullptr) {
            Output(kNotNetworkGame);
        } else if (count != 2 || !IsGroupNumber(n)) {
            Output("%%007Usage: %%077messgroup num mess\n");
        } else {
            session->SendGroupChat(text.data(), n);
            Output("%%070Message sent to all players in group %%550#%d\n", n);
        }
    } else if (Windows::stricmp(word, "addplayer") == 0) {
        ChangeGroupMember(true);
    } else if (Windows::stricmp(word, "removeplayer") == 0) {
        ChangeGroupMember(false);
    } else if (Windows::stricmp(word, "listplayers") == 0) {
        if (session == nullptr) {
            Output(kNotNetworkGame);
            // The command counts as handled although nothing is listed, so the word is not
            // reported as unknown.
            return true;
        }
        Output("%%070Name        %%770Tag       %%707Country");
        for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
            const CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(slot);
            // The session slot holds only the player's name and country id. The tag and the
            // country's name are both looked up from that id.
            Output("%%070%s        %%770%s       %%707%s", player.name.c_str(), GetTagFromId(player.country),
                   GetTagEntryName(player.country));
        }
    } else if (Windows::stricmp(word, "help") == 0) {
        // These lines go to AddLine without passing through the formatting of Output, which is why
        // their percent signs stand single.
        for (const char* help :
             {"%070     Help\n", "%070----------------\n", "%070creategroup %077name (0-9)\n", "%070closegroup %077(0-9)\n",
              "%070messall %077'text'\n", "%070messgroup %077'text'\n", "%070addplayer %077 Group(0-9) CountryTag\n",
              "%070removeplayer %077CountryTag\n", "%070listplayers\n", "%070load %077filename\n",
              "%070save %077filename\n", "%070----------------\n", "%070READY.\n"}) {
            AddLine(kOutput, help);
        }
    } else if (Windows::stricmp(word, "load") == 0 || Windows::stricmp(word, "save") == 0) {
        // Both words share the scan and the path, and this flag separates them again. It picks the
        // usage text and the action.
        const bool load = Windows::stricmp(word, "load") == 0;
        CTQGame* game = GetGame();
        if (std::sscanf(line, "%*s %103s", name.data()) != 1) {
            Output("\n");
            Output(load ? "%%007Usage :  %%077load filename\n" : "%%007Usage :  %%077save filename\n");
        } else if (game != nullptr) {
            // The argument is a bare name without folder or extension: "load york" reads
            // scenarios\york.tqg. Without a game object nothing is loaded or saved.
            const std::string path = FormatLiteral("scenarios\\%s.tqg", name.data());
            if (load) {
                // The order matters. The running game is shut down while it still has its old
                // name, and Init comes last because it has to start from the name just set.
                game->Shutdown();
                game->SetName(path.c_str());
                game->Init();
            } else {
                game->SaveAs(path.c_str());
            }
        }
        Output("\n");
    } else if (Windows::stricmp(word, "goto") == 0 || Windows::stricmp(word, "at") == 0) {
        Output("\n");
    } else {
        return false;
    }
    return true;
}

// Serves both addplayer and removeplayer, which take the group first and the tag second, as in
// "addplayer 3 TAG". The checks run from the line to the session, the tag and the controller; the
// first that fails prints its message and leaves the group unchanged.
void CConsole::ChangeGroupMember(bool add)
{
    Word tag{};
    std::int32_t n = 0;
    CDirectPlay* session = ActiveSession();
    if (std::sscanf(input_.c_str(), "%*s %d %103s", &n, tag.data()) != 2) {
        Output(add ? "%%007Usage: %%077addplayer group COUNTRYTAG\n" : "%%007Usage: %%077removeplayer group COUNTRYTAG\n");
        return;
    }
    if (session == nullptr || !IsGroupNumber(n)) {
        Output(kNotNetworkGame);
        return;
    }
    const int id = GetIdFromTag(tag.data());
    // The id 0 is the answer for a tag that names no country, so it is turned away before the
    // controller is looked up.
    if (id == 0) {
        Output("%%007 Wrong CountryTAG\n");
        return;
    }
    // Groups are made of the other people in the session. A country run by the computer or played
    // on this machine is refused for adding and for removing alike.
    const std::uint32_t controller = GetCountryController(id);
    if (controller == kComputerController || controller == kLocalPlayerController) {
        Output(add ? "%%007 Can't add ai or local player in group\n" : "%%007 Can't remove ai or local player from group\n");
        return;
    }
    // A country that no session player has chosen names no player.
    std::uint32_t player = static_cast<std::uint32_t>(-1);
    // The group calls want the player's session id, which is neither the slot number nor the
    // country id. The slots are searched for the country, and the first match supplies it.
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        if (session->GetPlayerSlot(slot)->country == id) {
            player = session->GetPlayerSlot(slot)->playerId;
            break;
        }
    }
    if (add) {
        session->AddPlayerToGroup(player, n);
        Output("%%070player added to group %%550#%d\n", n);
    } else {
        session->DeletePlayerFromGroup(player, n);
        Output("%%070player has been removed from group %%550#%d\n", n);
    }
}

// Tries the commands with code of their own first, then the two tables. Returns false for a word
// that it does not know.
bool CConsole::RunCheatCommand(const char* word)
{
    // In a multiplayer game each word is refused before anything is read or printed, so a cheat
    // looks like an unknown word there.
    if (IsMultiplayerGame()) {
        return false;
    }
    const char* line = input_.c_str();
    Word argument{};
    // The fields the scan fills, the command word counted.
    const int count = std::sscanf(line, "%*s %103s", argument.data()) == 1 ? 2 : 1;
    // A missing argument, or one that is not a number, becomes 0. Provinces start at 1, so the
    // range tests for teleport and revolt refuse such input without looking at the count.
    const std::int32_t number = std::atoi(argument.data());
    CTQCountry* local = LocalCountry();
    if (Windows::stricmp(word, "teleport") == 0) {
        if (number < kFirstProvince || number > kLastProvince) {
            Output("\n");
            Output("%%007Usage :  %%077teleport prov\n");
        } else {
            if (CTQPlayer* player = GetLocalPlayer(); player != nullptr && !player->GetSelectedUnits().IsEmpty()) {
                // Only the unit at the head of the selection is moved; the others stay where they
                // are.
                player->GetSelectedUnits().GetHead()->data->SetInProvince(static_cast<std::uint32_t>(number));
            }
            Output("\n%%777Ok\n");
        }
    } else if (Windows::stricmp(word, "state") == 0) {
        WriteStates();
    } else if (Windows::stricmp(word, "charevent") == 0 || Windows::stricmp(word, "provevent") == 0) {
        TestEvent(Windows::stricmp(word, "charevent") == 0);
    } else if (Windows::stricmp(word, "revolt") == 0) {
        // The range is checked before GetProvince is called, so that a number outside the table is
        // never looked up. It gives null, which the next test refuses together with a province
        // that has no owner.
        CProvince* province = number >= kFirstProvince && number <= kLastProvince ? GetProvince(number) : nullptr;
        if (count == 2 && province != nullptr && province->GetOwner() != nullptr) {
            province->RaiseEstateRebels(0);
        }
    } else if (Windows::stricmp(word, "die") == 0) {
        // Acts on the character shown in the character window. With none shown, the command prints
        // nothing but its closing line break.
        if (CCharacter* character = GetCharacterWindowCharacter()) {
            character->PostDeathEvent();
            Output("[CHEAT] Killed selected character!\n");
        }
    } else if (Windows::stricmp(word, "difrules") == 0) {
        SwitchGodMode();
    } else if (Windows::stricmp(word, "info") == 0) {
        if (count != 2) {
            Output("\n%%007Usage :  %%077info cid\n");
        } else {
            ReportCountry(argument.data());
        }
    } else if (Windows::stricmp(word, "ai") == 0) {
        if (count == 2) {
            WriteAIPlans(argument.data());
        }
    } else if (Windows::stricmp(word, "savestats") == 0) {
        WriteStatistics();
    } else if (Windows::stricmp(word, "dump") == 0) {
        // The listing goes to the debug sink, which keeps nothing: only the usage shows.
        if (count != 2) {
            Output("\n%%007Usage :  %%077dump cid\n");
        }
    } else {
        const CheatSwitch* cheat = nullptr;
        // The loop variable must remain a reference, because the address kept in cheat has to
        // point into the table after the loop ends. No command occurs twice, so running on past a
        // match cannot replace it.
        for (const CheatSwitch& candidate : kSwitches) {
            cheat = Windows::stricmp(word, candidate.command) == 0 ? &candidate : cheat;
        }
        const ScoreGift* gift = nullptr;
        for (const ScoreGift& candidate : kGifts) {
            gift = Windows::stricmp(word, candidate.command) == 0 ? &candidate : gift;
        }
        if (cheat != nullptr) {
            // The switch is turned to the opposite of its present state. The line below is chosen
            // by asking isOn again, so it reports the state that resulted.
            cheat->set(!cheat->isOn());
            // Of the nine switches only the fog asks the local country for a refresh. The others
            // just change their setting.
            if (cheat->set == SetNoFog && local != nullptr) {
                local->RequestRefresh();
            }
            Output("%s", cheat->isOn() ? cheat->onLine : cheat->offLine);
        } else if (gift != nullptr) {
            // The gift needs a local country that has a ruler. If either is absent, nothing is
            // given and no message appears.
            if (CCharacter* ruler = local != nullptr ? local->GetRuler() : nullptr) {
                ruler->AddScore(CSimpleScore(gift->gold, gift->prestige, gift->piety));
            }
        } else {
            // Leaves before the line break below, so an unknown word adds nothing to the console.
            return false;
        }
    }
    Output("\n");
    return true;
}

void CConsole::SwitchGodMode()
{
    CTQCountry* local = LocalCountry();
    if (local == nullptr) {
        return;
    }
    // The mode is not set directly: an event asks for the opposite of what the country has now.
    local->PostSetGodmodeEvent(!local->HasGodmode());
    Output("%s", local->HasGodmode() ? "[CHEAT ON] Playing like a god (the rules bend for you)!\n"
                                      : "[CHEAT OFF] Playing like everybody else...\n");
}

// Looks up a scripted event, shows its chance for the chosen character or province and then posts
// its trigger. The steps from the scan to the post run with trace_ at 1, and each way out sets it
// back to 0; a new return must do the same.
void CConsole::TestEvent(bool forCharacter)
{
    trace_ = 1;
    Word id{};
    Word extra{};
    // The second field is there only to detect a surplus word. Exactly one field is accepted, so
    // "provevent 12" passes while "provevent 12 x" gets the usage.
    if (std::sscanf(input_.c_str(), "%*s %103s %103s", id.data(), extra.data()) != 1) {
        Output("\n%%007Usage :  %%077event eidd)\n");
        trace_ = 0;
        return;
    }
    CCharacter* character = forCharacter ? GetCharacterWindowCharacter() : nullptr;
    CScriptedEventManager* manager = GetScriptedEventManager();
    // A missing manager gives null, just as an unknown id does, and both are reported as an event
    // not found. Past that test the manager is known to exist.
    CNewGameEvent* event = manager != nullptr ? manager->FindEvent(std::atoi(id.data())) : nullptr;
    if (event == nullptr) {
        Output("\nEvent not found\n");
        trace_ = 0;
        return;
    }
    // Without a character on the sheet there is nobody to test the event for.
    if (forCharacter && character == nullptr) {
        trace_ = 0;
        return;
    }
    // A character event is tested for the character in the character window, a province event for
    // the province selected at the moment.
    const TQEventScope scope = forCharacter ? TQEventScope::ForCharacter(character->GetId())
                                            : TQEventScope::ForProvince(CTQID{kProvinceKind, GetSelectedProvince()});
    const float p = event->GetProbability(scope, 1);
    if (p > 0.0F) {
        AddLine(kOutput, ChanceLine(p));
    } else {
        Output("\n Cannot happen! (trigger unsatisfied) ");
    }
    // This stands outside the branch above, so the trigger is posted even when the chance shown
    // was 0.
    manager->PostTriggerEvent(*event, scope);
    trace_ = 0;
}

// The name is reported for any country that is found. The figures on money and plans follow only
// on the server, for a country run by the computer that has an AI king.
void CConsole::ReportCountry(const char* tag)
{
    CTQCountry* country = FindCountryByTag(tag);
    if (country == nullptr) {
        Output("%%007Unknown country!\n");
        return;
    }
    Output("%%777Country: %s\n", country->GetName());
    CAIKing* king = country->GetAIKing();
    if (!IsServer() || !country->IsAI() || king == nullptr) {
        return;
    }
    // The cast drops the fraction: 120.75 is shown as 120 ducats.
    Output("%%777AI King: %d ducats\n", static_cast<int>(king->GetMoney()));
    CList<CAIPlan*>& owners = king->GetHolderList(kMoneyRequest);
    Output("%%777AI Money Owners: %d agents\n", static_cast<int>(owners.GetCount()));
    std::size_t shown = 0;
    // The owners are read backwards from the tail, while the requests further down are read from
    // the head. The loop ends after 2 lines or at the start of the list.
    for (auto* node = owners.GetTail(); node != nullptr && shown < kShownOwners; node = node->prev, ++shown) {
        const CAIPlan& plan = *node->data;
        Output("%%666%.2f - %s (%.2f ducats)\n", static_cast<double>(plan.GetPriority()), plan.GetName(),
               static_cast<double>(plan.GetMoney()));
    }
    CAIRequestList& requests = king->GetRequestList(kMoneyRequest);
    Output("%%777AI Money Requests: %d plans\n", static_cast<int>(requests.GetCount()));
    shown = 0;
    // The counter is not advanced in the loop's header, because skipped requests must not use up a
    // line. With 3 fulfilled requests ahead of 10 open ones, 11 nodes are visited and 8 lines
    // printed.
    for (auto* node = requests.GetHead(); node != nullptr && shown < kShownRequests; node = node->next) {
        const CAIRequest& request = *node->data;
        // The requester's priority and name are printed below, so a request without one has to be
        // passed over here.
        if (request.IsFulfilled() || request.GetRequester() == nullptr) {
            continue;
        }
        Output("%%666%.2f - %s (%.2f ducats)\n", static_cast<double>(request.GetRequester()->GetPriority()),
               request.GetRequester()->GetName(), static_cast<double>(request.GetValue()));
        ++shown;
    }
    int plans = 0;
    // Adds up the agents of all generals. Three generals with 2, 0 and 5 agents are reported as 3
    // generals with 7 plans.
    for (const auto* node = king->GetGenerals().GetHead(); node != nullptr; node = node->next) {
        plans += static_cast<int>(node->data->GetPeons().GetCount());
    }
    Output("%%666%d generals with %d plans\n", static_cast<int>(king->GetGenerals().GetCount()), plans);
}

void CConsole::WriteAIPlans(const char* tag)
{
    // Searches all slots itself and does not stop at a match, so each country that has the tag
    // gets its own section. The file is opened in append mode, so earlier reports stay in place
    // above the new one.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        // The order guards the calls: the slot must be filled before its tag is read, and the king
        // must exist because his generals are walked below.
        if (country == nullptr || Windows::stricmp(country->GetTag(), tag) != 0 || !IsServer() || !country->IsAI() ||
            country->GetAIKing() == nullptr) {
            continue;
        }
        // A file that cannot be opened is skipped, as the statistics are.
        const File file(std::fopen("ai_info.txt", "a"));
        if (file == nullptr) {
            continue;
        }
        std::fprintf(file.get(), "\r\n\r\n\r\n%s\r\n-------------------\r\n", country->GetName());
        for (const auto* general = country->GetAIKing()->GetGenerals().GetHead(); general != nullptr;
             general = general->next) {
            for (const auto* agent = general->data->GetPeons().GetHead(); agent != nullptr; agent = agent->next) {
                // A general's list can hold agents of other kinds. The cast gives null for these
                // and they are left out, since only a military plan is asked for a target
                // province.
                const auto* plan = dynamic_cast<const CAIMilitaryPlan*>(agent->data);
                if (plan == nullptr) {
                    continue;
                }
                const CProvince* target = plan->GetTargetProvince();
                std::fprintf(file.get(), "* (%s) for %s   (Prio %.2f)\r\n", plan->GetName(),
                             target != nullptr ? target->GetName() : "", static_cast<double>(plan->GetPriority()));
            }
        }
    }
}

void CConsole::WriteStatistics()
{
    // The mode replaces an earlier file. It is binary, so the \r\n in the strings reaches the file
    // exactly as written.
    const File file(std::fopen("statistics.csv", "wb"));
    if (file == nullptr) {
        Output("\n%%007ERROR! File already open.\n");
        return;
    }
    // The heading ends with a semicolon as the rows do, so that heading and rows have the same
    // number of fields.
    std::fputs("Tag;Country;\r\n", file.get());
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (const CTQCountry* country = GetCountryAt(slot)) {
            std::fprintf(file.get(), "%s;%s;\r\n", country->GetTag(), country->GetName());
        }
    }
    Output("\n%%077Stats saved to statistics.csv\n");
}

void CConsole::WriteStates()
{
    // The system wrote into a file that did not open; here nothing is written then.
    const File file(std::fopen("states.txt", "wb"));
    if (file == nullptr) {
        return;
    }
    // Goes through all provinces once for each area, which lists them by rising number under their
    // heading. An area without provinces still gets its heading.
    for (std::int32_t area = 0; area < kAreaCount; ++area) {
        std::fprintf(file.get(), "%s\r\n--------------------\r\n", GetAreaName(static_cast<TQArea>(area)));
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            const CProvince* province = GetProvince(id);
            // Some numbers have no province, so the pointer is tested before its area is compared.
            if (province != nullptr && province->GetAreaIndex() == area) {
                std::fprintf(file.get(), "  #%d (%s)\r\n", id, province->GetName());
            }
        }
        std::fputs("\r\n\r\n", file.get());
    }
}
