/** @file CConfig.h The settings holder: the settings block of config.tq and the named options. */
#pragma once

#include "core/CParseOption.h"
#include "core/ConfigBlock.h"
#include "data/CList.h"

#include <cstdint>
#include <memory>

/// The one settings object of the run. Whoever uses a setting reads or writes the
/// block through it; the whole block goes back to config.tq at the moments the game
/// chooses (after every load, when the player leaves the settings pages, at shutdown).
/// It also owns the named options of the scenario being chosen.
class CConfig {
public:
    /// The game path of the settings file.
    static constexpr const char* kFileName = "config.tq";

    /// The message types belong to the message handler, which stands above the
    /// settings: it lends the settings its two copies, so that config.tq carries the
    /// player's message choices. Without them the block's flags are written and read
    /// as they stand.
    struct MessageSettingsCopies {
        void (*store)(ConfigBlock& block) = nullptr;      ///< the live flags into the block
        void (*load)(const ConfigBlock& block) = nullptr; ///< the block's flags back to the live ones
    };
    static void SetMessageSettingsCopies(MessageSettingsCopies copies);

    /// An empty option list and a block holding only its header words.
    CConfig();
    /// Deletes the options still listed with the block.
    ~CConfig();

    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;

    ConfigBlock& GetBlock() { return *block_; }
    const ConfigBlock& GetBlock() const { return *block_; }

    /// Loads config.tq; a missing file, or one of another size or other header words,
    /// is replaced by the defaults. A loaded file is written back at once.
    void ReadConfigFile();
    /// Fills the block with the defaults, message flags from the message-type table, and writes the file.
    void SetConfigDefaults();
    /// Takes the message flags from the message-type table and writes the block to config.tq.
    void WriteConfigFile();
    /// As WriteConfigFile, to another game path; an empty path writes nothing.
    void WriteConfigFileTo(const char* path);
    /// Loads the settings of a scenario's option file and makes them the content of
    /// config.tq; a missing file, or one of another size or other header words, changes nothing.
    void ReadConfigFileFrom(const char* path);

    /// Keeps at most 63 characters as the player name; returns the field.
    const char* SetConfigPlayerName(const char* name);
    /// Keeps at most 31 characters as the host address; returns the field.
    const char* SetConfigSecondName(const char* address);

    /// The first option whose tag equals the text without regard to case, or null.
    CParseOption* FindParseOption(const char* tag);
    /// Lists the option unless one of its tag is listed already; returns the option
    /// kept. When that is not the one given, the caller still owns (and discards) it.
    CParseOption* AddParseOption(CParseOption* option);
    /// Sets the status of the option with that tag; returns it, or null when there is none.
    CParseOption* SetParseOptionStatus(const char* tag, std::uint32_t status);
    /// The status of the option with that tag; 0 when there is none.
    std::uint32_t GetParseOptionStatus(const char* tag);
    /// Deletes every option and empties the list.
    void ClearParseOptions();

    /// The options in the order they were added.
    CList<CParseOption*>& GetParseOptions() { return options_; }

private:
    /// Reads a whole file of the settings size and loads it; false when it cannot be opened or is refused.
    bool LoadFrom(const char* path);

    std::unique_ptr<ConfigBlock> block_;
    CList<CParseOption*> options_;
};

/// The settings holder of the process; null until CreateConfig and after DeleteConfig.
CConfig* GetConfig();
/// Makes a fresh settings holder (replacing any earlier one) and returns it; the
/// caller reads the file with ReadConfigFile.
CConfig* CreateConfig();
/// Deletes the settings holder and clears the pointer.
void DeleteConfig();
