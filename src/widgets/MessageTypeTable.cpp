/** @file MessageTypeTable.cpp The built-in rows of the message types and their copy to and from the settings. */
#include "widgets/MessageTypeTable.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"

namespace {

/// A row as it is written down: text key, display kind and default choice.
struct MessageTypeDefinition {
    const char* key;
    std::uint32_t displayKind;
    MessageChoice choice;
};

constexpr MessageChoice kOff = MessageChoice::DoNotDisplay;
constexpr MessageChoice kLog = MessageChoice::DisplayInLog;
constexpr MessageChoice kBox = MessageChoice::DisplayInBox;
constexpr MessageChoice kPause = MessageChoice::DisplayPause;

// In type order: the position is the type that posting code names.
constexpr MessageTypeDefinition kDefinitions[kMessageTypeCount] = {
    {"TUTORIAL", 0, kBox},
    {"DECLWAR", 1, kPause},
    {"PEACEPROP", 4, kPause},
    {"PEACEACCEPT", 1, kBox},
    {"PEACEREJECT", 1, kBox},
    {"DECLWAROTHER", 1, kLog},
    {"PEACEACCEPTOTHER", 1, kLog},
    {"NEWNATION", 0, kBox},
    {"PROVOWNOCC", 1, kBox},
    {"LBLOSS", 1, kBox},
    {"LBWIN", 1, kBox},
    {"REGLEAVES", 1, kBox},
    {"REGREC", 1, kBox},
    {"MOBHOST", 4, kBox},
    {"MOBHOSTACC", 0, kBox},
    {"MOBHOSTDEC", 0, kBox},
    {"LIBPROV", 1, kBox},
    {"REVOLT", 1, kBox},
    {"LBWINOTHER", 1, kOff},
    {"ARMYDESTROY", 1, kBox},
    {"ARMYWASTE", 1, kBox},
    {"ARMYARRIVE", 1, kLog},
    {"WESLCOM", 1, kLog},
    {"THEYSLCOM", 1, kBox},
    {"CHARDIEDOFAGEPLAYER", 0, kBox},
    {"CHARDIEDOFAGEREALM", 0, kLog},
    {"CHARDIEDOFAGEOTHER", 0, kOff},
    {"CHARINHERITPLAYER", 0, kBox},
    {"CHARINHERITREALM", 0, kLog},
    {"CHARINHERITOTHER", 0, kOff},
    {"CHARPREGNANTPLAYER", 0, kBox},
    {"CHARPREGNANTREALM", 0, kLog},
    {"CHARPREGNANTOTHER", 0, kOff},
    {"CHARBIRTHPLAYER", 0, kBox},
    {"CHARBIRTHREALM", 0, kLog},
    {"CHARBIRTHOTHER", 0, kOff},
    {"CHILDBIRTHDEATH", 0, kBox},
    {"MISSCARRIGE", 0, kBox},
    {"ADDTRAITPLAYER", 0, kLog},
    {"REMOVETRAITPLAYER", 0, kLog},
    {"ADDCLAIMPLAYER", 0, kLog},
    {"ECOPROVINCEIMPROVEMENTFINISHED", 1, kBox},
    {"OFFERVASSALIZATION", 4, kBox},
    {"PLAYEROFFERVASSALIZATIONACCEPT", 0, kBox},
    {"REALMOFFERVASSALIZATIONACCEPT", 0, kLog},
    {"OTHEROFFERVASSALIZATIONACCEPT", 0, kOff},
    {"PLAYEROFFERVASSALIZATIONDECLINE", 0, kBox},
    {"REALMOFFERVASSALIZATIONDECLINE", 0, kLog},
    {"OTHEROFFERVASSALIZATIONDECLINE", 0, kOff},
    {"PLEDGEALLEGIENCE", 4, kBox},
    {"PLAYERPLEDGEALLEGIENCEACCEPT", 0, kBox},
    {"REALMPLEDGEALLEGIENCEACCEPT", 0, kLog},
    {"OTHERPLEDGEALLEGIENCEACCEPT", 0, kOff},
    {"PLAYERPLEDGEALLEGIENCEDECLINE", 0, kBox},
    {"REALMPLEDGEALLEGIENCEDECLINE", 0, kLog},
    {"OTHERPLEDGEALLEGIENCEDECLINE", 0, kOff},
    {"OFFERMARRIGE", 4, kBox},
    {"PLAYEROFFERMARRIGEACCEPT", 0, kBox},
    {"REALMOFFERMARRIGEACCEPT", 0, kLog},
    {"OTHEROFFERMARRIGEACCEPT", 0, kOff},
    {"PLAYEROFFERMARRIGEDECLINE", 0, kBox},
    {"REALMOFFERMARRIGEDECLINE", 0, kLog},
    {"OTHEROFFERMARRIGEDECLINE", 0, kOff},
    {"SUE_FOR_PEACE", 4, kBox},
    {"SUEFORPEACEACCEPT", 0, kBox},
    {"SUEFORPEACEDECLINE", 0, kBox},
    {"REVOKE_TITLE", 4, kBox},
    {"REVOKETITLEACCEPT", 0, kBox},
    {"REVOKETITLEDECLINE", 0, kBox},
    {"OFFERALLIANCE", 4, kBox},
    {"PLAYEROFFERALLIANCEACCEPT", 0, kBox},
    {"PLAYEROFFERALLIANCEDECLINE", 0, kBox},
    {"TITLEGRANTED", 0, kBox},
    {"TITLEGRABBED", 0, kLog},
    {"TITLEGRABBEDBO", 0, kLog},
    {"WETITLEGRABBED", 0, kLog},
    {"TITLEUSURPED", 0, kLog},
    {"TITLEUSURPEDBO", 0, kLog},
    {"WETITLEUSURPED", 0, kLog},
    {"TITLECLAIMED", 0, kLog},
    {"TITLECLAIMEDBO", 0, kLog},
    {"WETITLECLAIMED", 0, kLog},
    {"BISHOPRYCREATED", 0, kLog},
    {"DECLAREWAR", 0, kLog},
    {"TITLESTOLEN", 0, kLog},
    {"WEASS", 0, kBox},
    {"OASSU", 0, kPause},
    {"OASSO", 0, kLog},
    {"REQUESTSENT", 0, kLog},
    {"NEWPOPE", 0, kBox},
    {"NEWPAPALCONTROLLER", 0, kBox},
    {"CRUSADESSTARTED", 0, kPause},
    {"CRUSADESLOST", 0, kPause},
    {"CRUSADESWON", 0, kPause},
};

std::array<SMessageType, kMessageTypeCount> BuildTable()
{
    std::array<SMessageType, kMessageTypeCount> table{};
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        const MessageTypeDefinition& definition = kDefinitions[i];
        const MessageChoiceFlags flags = FlagsOfMessageChoice(definition.choice);
        SMessageType& row = table[i];
        row.id = static_cast<std::uint32_t>(i);
        row.displayKind = definition.displayKind;
        row.displayDefault = flags.display;
        row.boxDefault = flags.box;
        row.pauseDefault = flags.pause;
        row.displayFlag = flags.display;
        row.boxFlag = flags.box;
        row.pauseFlag = flags.pause;
        row.key = definition.key;
    }
    return table;
}

} // namespace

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
    return {0, 0, 0};
}

std::array<SMessageType, kMessageTypeCount>& MessageTypeTable()
{
    // Built on first use, so the flags hold their defaults before the settings are read.
    static std::array<SMessageType, kMessageTypeCount> table = BuildTable();
    return table;
}

void ResetMessageTypes()
{
    MessageTypeTable() = BuildTable();
}

void StoreMessageSettings(ConfigBlock& block)
{
    const std::array<SMessageType, kMessageTypeCount>& table = MessageTypeTable();
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        block.shownFlags[i] = table[i].displayFlag;
        block.boxFlags[i] = table[i].boxFlag;
        block.pauseFlags[i] = table[i].pauseFlag;
    }
}

void LoadMessageSettings(const ConfigBlock& block)
{
    std::array<SMessageType, kMessageTypeCount>& table = MessageTypeTable();
    for (std::size_t i = 0; i < kMessageTypeCount; ++i) {
        table[i].displayFlag = block.shownFlags[i] != 0 ? 1 : 0;
        table[i].boxFlag = block.boxFlags[i] != 0 ? 1 : 0;
        table[i].pauseFlag = block.pauseFlags[i] != 0 ? 1 : 0;
    }
}

void InstallMessageSettings()
{
    CConfig::SetMessageSettingsCopies({&StoreMessageSettings, &LoadMessageSettings});
}
