/** @file ConfigBlock.h The player's settings as kept in memory and as the 1,276 bytes of config.tq. */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// Number of message types whose display flags the settings keep.
constexpr std::size_t kConfigMessageTypes = 94;
/// The game settings that end the block, words 310..318: aggressiveness, difficulty,
/// speed, the two volumes, autosave, the hints' flag and number, the reserved word.
constexpr std::size_t kGameSettingWords = 9;
using GameSettingWords = std::array<std::uint32_t, kGameSettingWords>;
/// Size of config.tq in bytes: 319 words.
constexpr std::size_t kConfigBlockSize = 1276;
/// First header word of config.tq; a file with another tag belongs to another version.
constexpr std::uint32_t kConfigFormatTag = 151;

/// The exact content of config.tq: every number a 32-bit word, most significant byte first.
using ConfigBlockBytes = std::array<std::uint8_t, kConfigBlockSize>;

/// The settings that survive from one run to the next. Every numeric setting is kept
/// within its range whenever it is stored: the setters clamp, so a step past an end
/// stays at the end, and a value read from the file that lies outside its range is
/// replaced by that setting's default. The two texts are always NUL-terminated and
/// zero behind their end, so the file never carries stale bytes.
class ConfigBlock {
public:
    static constexpr std::size_t kPlayerNameSize = 64;
    static constexpr std::size_t kHostAddressSize = 32;

    static constexpr std::int32_t kMaxAiAggressiveness = 4;
    static constexpr std::int32_t kMaxDifficulty = 4;
    /// The neutral level, also the one the game plays at without settings.
    static constexpr std::int32_t kDefaultDifficulty = 2;
    static constexpr std::int32_t kMaxGameSpeed = 7;
    static constexpr std::int32_t kMaxVolume = 100;
    static constexpr std::int32_t kMaxAutosave = 4;

    /// Header words set, everything else zero.
    ConfigBlock() = default;

    /// The defaults of a first start, all but the message flags (they come from the
    /// message-type table): "Player", no host address, aggressiveness 1, difficulty 2,
    /// speed 2, both volumes 100, no autosave, hints shown from hint 1.
    void SetDefaults();

    /// Shown, pop-up box and pause flag of each message type; any non-zero value counts as set.
    std::array<std::uint32_t, kConfigMessageTypes> shownFlags = {};
    std::array<std::uint32_t, kConfigMessageTypes> boxFlags = {};
    std::array<std::uint32_t, kConfigMessageTypes> pauseFlags = {};

    const char* GetPlayerName() const { return playerName_; }
    const char* GetHostAddress() const { return hostAddress_; }
    /// Keeps at most 63 characters of the name; a null text clears it. Returns the field.
    const char* SetPlayerName(const char* name);
    /// Keeps at most 31 characters of the address; a null text clears it. Returns the field.
    const char* SetHostAddress(const char* address);

    std::int32_t GetAiAggressiveness() const { return aiAggressiveness_; }
    std::int32_t GetDifficulty() const { return difficulty_; }
    std::int32_t GetGameSpeed() const { return gameSpeed_; }
    std::int32_t GetSoundVolume() const { return soundVolume_; }
    std::int32_t GetMusicVolume() const { return musicVolume_; }
    std::int32_t GetAutosave() const { return autosave_; }
    std::int32_t GetShowHints() const { return showHints_; }
    std::int32_t GetNextHint() const { return nextHint_; }

    /// Each stores the value clamped to the setting's range.
    void SetAiAggressiveness(std::int32_t value);
    void SetDifficulty(std::int32_t value);
    void SetGameSpeed(std::int32_t value);
    void SetSoundVolume(std::int32_t value);
    void SetMusicVolume(std::int32_t value);
    void SetAutosave(std::int32_t value);
    /// Stored as 1 (on) or 0 (off).
    void SetShowHints(std::int32_t value);
    void SetNextHint(std::int32_t value) { nextHint_ = value; }

private:
    friend ConfigBlockBytes EncodeConfigBlock(const ConfigBlock& block);
    friend bool DecodeConfigBlock(std::span<const std::uint8_t> bytes, ConfigBlock& block);
    friend GameSettingWords GetGameSettingWords(const ConfigBlock& block);

    std::uint32_t reservedAfterHeader_ = 0; ///< word 3, kept as read
    char playerName_[kPlayerNameSize] = {};
    char hostAddress_[kHostAddressSize] = {}; ///< the address last typed or chosen for joining a game
    std::int32_t aiAggressiveness_ = 0;
    std::int32_t difficulty_ = 0;             ///< 2 is the neutral level
    std::int32_t gameSpeed_ = 0;              ///< index into the clock's ticks-per-day table
    std::int32_t soundVolume_ = 0;
    std::int32_t musicVolume_ = 0;
    std::int32_t autosave_ = 0;               ///< 0 never, then every 1, 3, 5 or 10 years
    std::int32_t showHints_ = 0;
    std::int32_t nextHint_ = 0;               ///< number of the next "HINT_%d" to show
    std::uint32_t reservedAtEnd_ = 0;         ///< word 318, kept as read
};

/// The block as the bytes of config.tq, header words 151, 1276, 94 first.
ConfigBlockBytes EncodeConfigBlock(const ConfigBlock& block);

/// Words 310..318 as they stand, as a host sends them and a page keeps them to compare.
GameSettingWords GetGameSettingWords(const ConfigBlock& block);

/// Takes the bytes of a config.tq into the block. Bytes that are not exactly 1,276
/// long or do not begin with the header words 151, 1276, 94 are refused (false) and
/// leave the block untouched.
bool DecodeConfigBlock(std::span<const std::uint8_t> bytes, ConfigBlock& block);
