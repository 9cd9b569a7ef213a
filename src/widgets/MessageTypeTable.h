/** @file MessageTypeTable.h The 94 kinds of in-game message, with how each is shown by default and now. */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class ConfigBlock;

/// Number of message types; a type is its row's index.
constexpr std::size_t kMessageTypeCount = 94;

/// How a type is shown by default, as the message settings offer it.
enum class MessageChoice : std::uint32_t {
    DoNotDisplay = 1, ///< "DO_NOT_DISPLAY": dropped
    DisplayInLog = 2, ///< "DISPLAY_IN_LOG": a line in the message history
    DisplayInBox = 3, ///< "DISPLAY_IN_BOX": the line and a message box
    DisplayPause = 4, ///< "DISPLAY_PAUSE": as a box, and the box pauses a single-player game
};

/// The posting operation of the message handler by which the game posts a type: how
/// many body values its texts take and whether a province is attached.
enum class MessagePosting : std::uint32_t {
    kNone, ///< nothing posts the type
    k1,
    k2,
    k3,
    k4,
    k6,
    kAt2,
    kAt3,
    kAt4,
    kAt5,
};

/// One kind of message. The flags are the live choice of the player; the defaults
/// are what the message settings restore. Flags are 0 or 1.
struct SMessageType {
    std::uint32_t id = 0;             ///< the type, equal to the row index
    std::uint32_t displayKind = 0;    ///< 0 plain box, 1 box with a go-to button, 4 request (no window)
    std::uint32_t boxDefault = 0;
    std::uint32_t displayDefault = 0;
    std::uint32_t boxFlag = 0;        ///< 1: a shown message also gets a box; 0: the history line only
    std::uint32_t displayFlag = 0;    ///< 1: messages of the type are shown; 0: dropped
    std::uint32_t boxSnapshot = 0;    ///< the flags as a settings editor found them on opening;
    std::uint32_t displaySnapshot = 0; ///< its CANCEL puts them back
    std::uint32_t pauseDefault = 0;
    std::uint32_t pauseFlag = 0;      ///< 1: the type's box pauses a single-player game
    std::uint32_t pauseSnapshot = 0;
    const char* key = nullptr;        ///< text key from which every text of the type's messages is formed
    MessagePosting posting = MessagePosting::kNone;
};

/// The three default flags of a default choice: display, box and pause.
struct MessageChoiceFlags {
    std::uint32_t display;
    std::uint32_t box;
    std::uint32_t pause;
};
MessageChoiceFlags FlagsOfMessageChoice(MessageChoice choice);

/// The choice the row's flags stand for, as the settings page reads them: off when not
/// displayed, else the pause, else the log when there is no box, else the box.
MessageChoice MessageChoiceOf(const SMessageType& row);
/// Sets the row's flags to a choice: "DO_NOT_DISPLAY" clears display and pause and
/// keeps the box flag; the others set all three as the choice stands.
void ApplyMessageChoice(SMessageType& row, MessageChoice choice);
/// The row's three flags back to its defaults.
void RestoreMessageDefaults(SMessageType& row);
/// The snapshots of a row: taken when a settings editor opens, put back by its CANCEL.
void TakeMessageSnapshot(SMessageType& row);
void RestoreMessageSnapshot(SMessageType& row);

/// The table of all types in type order, flags starting at their defaults.
std::array<SMessageType, kMessageTypeCount>& MessageTypeTable();
/// Every type's flags back to its defaults, as before the settings are read. For tests,
/// which share the one table of the process.
void ResetMessageTypes();

/// Copies the flags of every type into the settings block (shown, pop-up box, pause).
void StoreMessageSettings(ConfigBlock& block);
/// Copies the settings block's flags back into the table; any non-zero word counts as set.
void LoadMessageSettings(const ConfigBlock& block);
/// Lends the settings holder the two copies above, so that config.tq carries the table's
/// flags; called once at start-up, before the settings are read.
void InstallMessageSettings();
