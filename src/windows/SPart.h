/** @file SPart.h One row of a tutorial file: a tutorial command with its parameters, and the names of the commands. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The tutorial's commands by their numbers in the file's vocabulary; 10 is unused and
/// a name of no command reads as Unknown.
enum class TutorialCommand : std::int32_t {
    Unknown = -1,
    ShowMessage = 0,
    CheckNumArmies = 1,
    CheckNumNavies = 2,
    AlwaysSuccess = 3,
    AddArrows = 4,
    AddArrowsPos = 5,
    AddArrowsPid = 6,
    RemoveArrows = 7,
    SetProvinceIW = 8,
    CheckMilAlliance = 9,
    CheckForCities = 11,
    CheckForArmies = 12,
    DeclareWar = 13,
    CheckIfAnyLoadedUnits = 14,
    EnableCavalry = 15,
    DisableButtons = 16,
    EnableButtons = 17,
    IsButtonPress = 18,
    WaitForScroll = 19,
    EndTutorial = 20,
    BuildArmy = 21,
    StopTime = 22,
    StartTime = 23,
    ArmySelected = 24,
    FleetSelected = 25,
    ArmyIn = 26,
    FleetIn = 27,
    GameSpeed = 28,
    SelectArmy = 29,
    DisableSelections = 30,
    NoEnemyIn = 31,
    WeControl = 32,
    IsProvinceSelected = 33,
    LockScroll = 34,
    OfferRoyalMarriage = 35,
    CenterMap = 36,
    AddMessage = 37,
    RemoveMessage = 38,
    OfferAlliance = 39,
    IsIW = 40,
    CheckWar = 41,
    TerritorialClaim = 42,
    FinishBuild = 43,
};

/// The name of the command as the file writes it; the empty name for Unknown.
const char* GetTutorialCommandName(TutorialCommand command);

/// One row of the tutorial file, in the tutorial's queue until it is run.
struct SPart {
    TutorialCommand command = TutorialCommand::Unknown;
    /// Numbers, country ids, button numbers or screen coordinates, by the command.
    std::vector<std::int32_t> values;
    /// The row's first number column was not 0.
    std::uint32_t flag = 0;
    /// The row's second number column; -1 for a message row.
    std::int32_t number = 0;
    /// A message row's two text keys, its key with "_NAME" and with "_DESC" appended.
    std::vector<std::string> texts;
    /// The row's third number column: the province "CheckForArmies" watches.
    std::int32_t spare = 0;
    /// A button row's buttons that its fields name. Its values also hold a 0 for each
    /// empty field, which is the zoom-in button's number: acting on those would disable
    /// or point at that button and count the start, when nothing has been pressed, as
    /// its press, so the button commands act on these alone.
    std::vector<std::int32_t> buttons;
};

/// The part of one record of the file (its fields after the header, as read); fields a
/// short record lacks read as empty ones.
SPart ReadPart(const std::vector<std::string>& fields);
