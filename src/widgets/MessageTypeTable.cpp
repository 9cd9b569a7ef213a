/** @file MessageTypeTable.cpp The built-in rows of the message types and their copy to and from the settings. */
#include "widgets/MessageTypeTable.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"

namespace {

/// A row as it is written down: text key, display kind and default choice.
struct MessageTypeDefinition {
    // Points at a string literal, so the table rows that copy the pointer can keep it for the
    // whole run.
    const char* key;
    std::uint32_t displayKind;
    // Written as one choice and spread by BuildTable over three flags, so a built-in row cannot
    // hold a combination that no choice stands for.
    MessageChoice choice;
    // Read by the message posters to pick the handler call; kNone makes them drop the message.
    MessagePosting posting;
};

// Short names that keep each definition on one line.
constexpr MessageChoice kOff = MessageChoice::DoNotDisplay;
constexpr MessageChoice kLog = MessageChoice::DisplayInLog;
constexpr MessageChoice kBox = MessageChoice::DisplayInBox;
constexpr MessageChoice kPause = MessageChoice::DisplayPause;

// In type order: the position is the type that posting code names.
constexpr MessageTypeDefinition kDefinitions[kMessageTypeCount] = {
    {"TUTORIAL", 0, kBox, MessagePosting::k3},
    {"DECLWAR", 1, kPause, MessagePosting::kAt2},
    {"PEACEPROP", 4, kPause, MessagePosting::kNone},
    {"PEACEACCEPT", 1, kBox, MessagePosting::kNone},
    {"PEACEREJECT", 1, kBox, MessagePosting::kNone},
    {"DECLWAROTHER", 1, kLog, MessagePosting::kAt3},
    {"PEACEACCEPTOTHER", 1, kLog, MessagePosting::k4},
    {"NEWNATION", 0, kBox, MessagePosting::k3},
    {"PROVOWNOCC", 1, kBox, MessagePosting::kAt3},
    {"LBLOSS", 1, kBox, MessagePosting::kAt4},
    {"LBWIN", 1, kBox, MessagePosting::kAt4},
    {"REGLEAVES", 1, kBox, MessagePosting::kAt4},
    {"REGREC", 1, kBox, MessagePosting::kAt3},
    {"MOBHOST", 4, kBox, MessagePosting::kNone},
    {"MOBHOSTACC", 0, kBox, MessagePosting::k3},
    {"MOBHOSTDEC", 0, kBox, MessagePosting::k3},
    {"LIBPROV", 1, kBox, MessagePosting::kAt3},
    {"REVOLT", 1, kBox, MessagePosting::kAt2},
    {"LBWINOTHER", 1, kOff, MessagePosting::kAt5},
    {"ARMYDESTROY", 1, kBox, MessagePosting::kAt2},
    {"ARMYWASTE", 1, kBox, MessagePosting::kAt2},
    {"ARMYARRIVE", 1, kLog, MessagePosting::kAt3},
    {"WESLCOM", 1, kLog, MessagePosting::kAt2},
    {"THEYSLCOM", 1, kBox, MessagePosting::kAt3},
    {"CHARDIEDOFAGEPLAYER", 0, kBox, MessagePosting::kNone},
    {"CHARDIEDOFAGEREALM", 0, kLog, MessagePosting::kNone},
    {"CHARDIEDOFAGEOTHER", 0, kOff, MessagePosting::kNone},
    {"CHARINHERITPLAYER", 0, kBox, MessagePosting::k4},
    {"CHARINHERITREALM", 0, kLog, MessagePosting::kNone},
    {"CHARINHERITOTHER", 0, kOff, MessagePosting::kNone},
    {"CHARPREGNANTPLAYER", 0, kBox, MessagePosting::k3},
    {"CHARPREGNANTREALM", 0, kLog, MessagePosting::k3},
    {"CHARPREGNANTOTHER", 0, kOff, MessagePosting::k3},
    {"CHARBIRTHPLAYER", 0, kBox, MessagePosting::k6},
    {"CHARBIRTHREALM", 0, kLog, MessagePosting::k6},
    {"CHARBIRTHOTHER", 0, kOff, MessagePosting::k6},
    {"CHILDBIRTHDEATH", 0, kBox, MessagePosting::k2},
    {"MISSCARRIGE", 0, kBox, MessagePosting::k2},
    {"ADDTRAITPLAYER", 0, kLog, MessagePosting::k3},
    {"REMOVETRAITPLAYER", 0, kLog, MessagePosting::k3},
    {"ADDCLAIMPLAYER", 0, kLog, MessagePosting::k3},
    {"ECOPROVINCEIMPROVEMENTFINISHED", 1, kBox, MessagePosting::kAt3},
    {"OFFERVASSALIZATION", 4, kBox, MessagePosting::kNone},
    {"PLAYEROFFERVASSALIZATIONACCEPT", 0, kBox, MessagePosting::k3},
    {"REALMOFFERVASSALIZATIONACCEPT", 0, kLog, MessagePosting::kNone},
    {"OTHEROFFERVASSALIZATIONACCEPT", 0, kOff, MessagePosting::kNone},
    {"PLAYEROFFERVASSALIZATIONDECLINE", 0, kBox, MessagePosting::k3},
    {"REALMOFFERVASSALIZATIONDECLINE", 0, kLog, MessagePosting::kNone},
    {"OTHEROFFERVASSALIZATIONDECLINE", 0, kOff, MessagePosting::kNone},
    {"PLEDGEALLEGIENCE", 4, kBox, MessagePosting::kNone},
    {"PLAYERPLEDGEALLEGIENCEACCEPT", 0, kBox, MessagePosting::k3},
    {"REALMPLEDGEALLEGIENCEACCEPT", 0, kLog, MessagePosting::kNone},
    {"OTHERPLEDGEALLEGIENCEACCEPT", 0, kOff, MessagePosting::kNone},
    {"PLAYERPLEDGEALLEGIENCEDECLINE", 0, kBox, MessagePosting::k3},
    {"REALMPLEDGEALLEGIENCEDECLINE", 0, kLog, MessagePosting::kNone},
    {"OTHERPLEDGEALLEGIENCEDECLINE", 0, kOff, MessagePosting::kNone},
    {"OFFERMARRIGE", 4, kBox, MessagePosting::kNone},
    {"PLAYEROFFERMARRIGEACCEPT", 0, kBox, MessagePosting::k4},
    {"REALMOFFERMARRIGEACCEPT", 0, kLog, MessagePosting::k4},
    {"OTHEROFFERMARRIGEACCEPT", 0, kOff, MessagePosting::k4},
    {"PLAYEROFFERMARRIGEDECLINE", 0, kBox, MessagePosting::k4},
    {"REALMOFFERMARRIGEDECLINE", 0, kLog, MessagePosting::k4},
    {"OTHEROFFERMARRIGEDECLINE", 0, kOff, MessagePosting::k4},
    {"SUE_FOR_PEACE", 4, kBox, MessagePosting::kNone},
    {"SUEFORPEACEACCEPT", 0, kBox, MessagePosting::k3},
    {"SUEFORPEACEDECLINE", 0, kBox, MessagePosting::k3},
    {"REVOKE_TITLE", 4, kBox, MessagePosting::kNone},
    {"REVOKETITLEACCEPT", 0, kBox, MessagePosting::k3},
    {"REVOKETITLEDECLINE", 0, kBox, MessagePosting::k3},
    {"OFFERALLIANCE", 4, kBox, MessagePosting::kNone},
    {"PLAYEROFFERALLIANCEACCEPT", 0, kBox, MessagePosting::k3},
    {"PLAYEROFFERALLIANCEDECLINE", 0, kBox, MessagePosting::k3},
    {"TITLEGRANTED", 0, kBox, MessagePosting::k3},
    {"TITLEGRABBED", 0, kLog, MessagePosting::k4},
    {"TITLEGRABBEDBO", 0, kLog, MessagePosting::k4},
    {"WETITLEGRABBED", 0, kLog, MessagePosting::k3},
    {"TITLEUSURPED", 0, kLog, MessagePosting::k4},
    {"TITLEUSURPEDBO", 0, kLog, MessagePosting::k4},
    {"WETITLEUSURPED", 0, kLog, MessagePosting::k3},
    {"TITLECLAIMED", 0, kLog, MessagePosting::k4},
    {"TITLECLAIMEDBO", 0, kLog, MessagePosting::k4},
    {"WETITLECLAIMED", 0, kLog, MessagePosting::k3},
    {"BISHOPRYCREATED", 0, kLog, MessagePosting::k3},
    {"DECLAREWAR", 0, kLog, MessagePosting::k2},
    {"TITLESTOLEN", 0, kLog, MessagePosting::kAt3},
    {"WEASS", 0, kBox, MessagePosting::k3},
    {"OASSU", 0, kPause, MessagePosting::k4},
    {"OASSO", 0, kLog, MessagePosting::k4},
    {"REQUESTSENT", 0, kLog, MessagePosting::k3},
    {"NEWPOPE", 0, kBox, MessagePosting::k3},
    {"NEWPAPALCONTROLLER", 0, kBox, MessagePosting::k2},
    {"CRUSADESSTARTED", 0, kPause, MessagePosting::k1},
    {"CRUSADESLOST", 0, kPause, MessagePosting::k1},
    {"CRUSADESWON", 0, kPause, MessagePosting::k1},
};

// Expands the definitions into full rows. The array's fixed size rejects a surplus definition at
// compile time, but a missing one still compiles and leaves a last row with a null key and all
// flags 0, so kMessageTypeCount has to change together with the list.
std::array<SMessageType, kMessageTypeCount> BuildTable()
{
    std::array<SMessageType, kMessageTypeCount> table{};
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        const MessageTypeDefinition& definition = kDefinitions[i];
        const MessageChoiceFlags flags = FlagsOfMessageChoice(definition.choice);
        SMessageType& row = table[i];
        // The id repeats the index, so code that holds only a row can still name its type.
        row.id = static_cast<std::uint32_t>(i);
        row.displayKind = definition.displayKind;
        row.displayDefault = flags.display;
        row.boxDefault = flags.box;
        row.pauseDefault = flags.pause;
        // The live flags start equal to the defaults: a kLog row begins with display 1, box 0 and
        // pause 0 in both sets.
        row.displayFlag = flags.display;
        row.boxFlag = flags.box;
        row.pauseFlag = flags.pause;
        row.key = definition.key;
        row.posting = definition.posting;
        // Has to follow the live flags, which it copies; a snapshot restored before any editor has
        // taken one then gives the defaults instead of zeros.
        TakeMessageSnapshot(row);
    }
    return table;
}

} // namespace

// Each choice adds one flag to the choice before it, so a pausing type also has its box and its
// log line.
MessageChoiceFlags FlagsOfMessageChoice(MessageChoice choice)
{
    switch (choice) {
    case MessageChoice::DoNotDisplay:
        return {0, 0, 0};
    case MessageChoice::DisplayInLog:
        return {1, 0, 0};
    case MessageChoice::DisplayInBox:
        return {1, 1, 0};
    case MessageChoice::DisplayPause:
        return {1, 1, 1};
    }
    // Reached only by a value outside the enum, such as the 0 of a zero-initialised definition,
    // which counts as not displayed.
    return {0, 0, 0};
}

MessageChoice MessageChoiceOf(const SMessageType& row)
{
    // Tested first because the box flag may still be 1 on a type that is switched off; flags of
    // display 0, box 1 read as DoNotDisplay.
    if (row.displayFlag == 0) {
        return MessageChoice::DoNotDisplay;
    }
    // Tested before the box flag, so display 1, pause 1, box 0 still reads as DisplayPause;
    // applying that choice again would set the box flag as well.
    if (row.pauseFlag != 0) {
        return MessageChoice::DisplayPause;
    }
    return row.boxFlag == 0 ? MessageChoice::DisplayInLog : MessageChoice::DisplayInBox;
}

void ApplyMessageChoice(SMessageType& row, MessageChoice choice)
{
    const MessageChoiceFlags flags = FlagsOfMessageChoice(choice);
    row.displayFlag = flags.display;
    row.pauseFlag = flags.pause;
    // Switching off a type that was at DisplayPause leaves display 0, box 1, pause 0. If only the
    // display flag is then set again, the type reads as DisplayInBox.
    if (choice != MessageChoice::DoNotDisplay) {
        row.boxFlag = flags.box;
    }
}

// Changes the live flags alone. The snapshot stays, so a restore to defaults made in an editor can
// still be cancelled.
void RestoreMessageDefaults(SMessageType& row)
{
    row.boxFlag = row.boxDefault;
    row.displayFlag = row.displayDefault;
    row.pauseFlag = row.pauseDefault;
}

// Holds one level only: a second call before a restore overwrites the earlier state, and CANCEL
// then returns to the later one.
void TakeMessageSnapshot(SMessageType& row)
{
    row.boxSnapshot = row.boxFlag;
    row.displaySnapshot = row.displayFlag;
    row.pauseSnapshot = row.pauseFlag;
}

// Leaves the snapshot in place, so calling it twice gives the same flags as calling it once.
void RestoreMessageSnapshot(SMessageType& row)
{
    row.boxFlag = row.boxSnapshot;
    row.displayFlag = row.displaySnapshot;
    row.pauseFlag = row.pauseSnapshot;
}

std::array<SMessageType, kMessageTypeCount>& MessageTypeTable()
{
    // Built on first use, so the flags hold their defaults before the settings are read.
    static std::array<SMessageType, kMessageTypeCount> table = BuildTable();
    // Handed out by reference: a flag changed through it takes effect for every later reader of
    // the table.
    return table;
}

void ResetMessageTypes()
{
    // Assigns into the existing array, so references to rows stay valid, but loaded settings and
    // snapshots are overwritten too.
    MessageTypeTable() = BuildTable();
}

// Saves the live flags by row index, without keys. Inserting or reordering definitions would
// therefore attach flags saved earlier to other types. Defaults and snapshots are not stored.
void StoreMessageSettings(ConfigBlock& block)
{
    const std::array<SMessageType, kMessageTypeCount>& table = MessageTypeTable();
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        block.shownFlags[i] = table[i].displayFlag;
        block.boxFlags[i] = table[i].boxFlag;
        block.pauseFlags[i] = table[i].pauseFlag;
    }
}

// Replaces the live flags and leaves defaults and snapshots alone, so a restore to defaults still
// gives the built-in choice after loading.
void LoadMessageSettings(const ConfigBlock& block)
{
    std::array<SMessageType, kMessageTypeCount>& table = MessageTypeTable();
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        // Brings any non-zero word down to 1, so a stored 5 loads as 1 and the flags stay 0 or 1.
        // The three are taken independently: display 0 with pause 1 is kept as it is and reads as
        // DoNotDisplay.
        table[i].displayFlag = block.shownFlags[i] != 0 ? 1 : 0;
        table[i].boxFlag = block.boxFlags[i] != 0 ? 1 : 0;
        table[i].pauseFlag = block.pauseFlags[i] != 0 ? 1 : 0;
    }
}

void InstallMessageSettings()
{
    // Hands over the two functions without running them here; each fetches the table itself when
    // it is called, so the table need not exist yet.
    CConfig::SetMessageSettingsCopies({&StoreMessageSettings, &LoadMessageSettings});
}
