/** @file ConfigBlock.cpp The settings block: defaults, checked setters and the big-endian file form. */
#include "core/ConfigBlock.h"

#include "data/CopyText.h"

#include <algorithm>
#include <cstring>

namespace {

// Header words 1 to 3: format tag, size in bytes, number of message types.
constexpr std::uint32_t kHeader[3] = {kConfigFormatTag, kConfigBlockSize, kConfigMessageTypes};

// Byte offsets of the file form.
constexpr std::size_t kReservedAfterHeaderAt = 12;
constexpr std::size_t kShownFlagsAt = 16;
// The three flag runs lie one after the other, each 94 words or 376 bytes long: shown at 16, box
// at 392, pause at 768, which puts the player name at 1144.
constexpr std::size_t kBoxFlagsAt = kShownFlagsAt + 4 * kConfigMessageTypes;
constexpr std::size_t kPauseFlagsAt = kBoxFlagsAt + 4 * kConfigMessageTypes;
constexpr std::size_t kPlayerNameAt = kPauseFlagsAt + 4 * kConfigMessageTypes;
constexpr std::size_t kHostAddressAt = kPlayerNameAt + ConfigBlock::kPlayerNameSize;
constexpr std::size_t kNumbersAt = kHostAddressAt + ConfigBlock::kHostAddressSize;
// These asserts tie the offsets to the file size: a change to the number of message types or to a
// text size stops the build here instead of silently shifting the later fields. Byte 1240 is word
// 310, and the nine words from there end at byte 1276.
static_assert(kPlayerNameAt == 1144 && kHostAddressAt == 1208 && kNumbersAt == 1240);
static_assert(kNumbersAt + 9 * 4 == kConfigBlockSize);

// The defaults of the numeric settings.
constexpr std::int32_t kDefaultAiAggressiveness = 1;
// These values serve twice, in SetDefaults and as the replacement for an out-of-range number in
// DecodeConfigBlock, so each must itself lie within its setting's range.
constexpr std::int32_t kDefaultGameSpeed = 2;
constexpr std::int32_t kDefaultVolume = 100;
constexpr std::int32_t kDefaultAutosave = 0;
constexpr std::int32_t kDefaultShowHints = 1;
constexpr std::int32_t kDefaultNextHint = 1;

// Shifting instead of copying memory gives the same bytes on a machine of either byte order: 1276
// is 0x4FC and is stored as 00 00 04 FC. The caller keeps at + 3 inside the block.
void PutWord(ConfigBlockBytes& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value >> 24);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 16);
    bytes[at + 2] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 3] = static_cast<std::uint8_t>(value);
}

// Each byte is widened to unsigned before its shift, as it would otherwise be promoted to a signed
// int. There is no bounds check: DecodeConfigBlock compares the length before its first call.
std::uint32_t GetWord(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16)
        | (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

// Keeps the bit pattern, so FF FF FF FF reads as -1, which InRangeOr then rejects as below 0.
std::int32_t GetNumber(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int32_t>(GetWord(bytes, at));
}

/// Zeroes the whole field, so that no stale bytes follow the text into the file, then
/// keeps what of the text fits before the closing NUL.
void SetTextField(char* field, std::size_t size, const char* text)
{
    // The field is erased before the text is read, so the text must not point into the same field.
    std::memset(field, 0, size);
    CopyText(field, size, text);
}

/// A value from the file: kept when in range, else the setting's default.
std::int32_t InRangeOr(std::int32_t value, std::int32_t highest, std::int32_t fallback)
{
    return value >= 0 && value <= highest ? value : fallback;
}

} // namespace

// Also resets the two reserved words, since the block may hold values read from a file. The three
// flag arrays keep what they hold.
void ConfigBlock::SetDefaults()
{
    reservedAfterHeader_ = 0;
    SetPlayerName("Player");
    SetHostAddress(nullptr);
    aiAggressiveness_ = kDefaultAiAggressiveness;
    difficulty_ = ConfigBlock::kDefaultDifficulty;
    gameSpeed_ = kDefaultGameSpeed;
    soundVolume_ = kDefaultVolume;
    musicVolume_ = kDefaultVolume;
    autosave_ = kDefaultAutosave;
    showHints_ = kDefaultShowHints;
    nextHint_ = kDefaultNextHint;
    reservedAtEnd_ = 0;
}

const char* ConfigBlock::SetPlayerName(const char* name)
{
    SetTextField(playerName_, kPlayerNameSize, name);
    return playerName_;
}

const char* ConfigBlock::SetHostAddress(const char* address)
{
    SetTextField(hostAddress_, kHostAddressSize, address);
    return hostAddress_;
}

void ConfigBlock::SetAiAggressiveness(std::int32_t value)
{
    aiAggressiveness_ = std::clamp(value, 0, kMaxAiAggressiveness);
}

void ConfigBlock::SetDifficulty(std::int32_t value)
{
    difficulty_ = std::clamp(value, 0, kMaxDifficulty);
}

void ConfigBlock::SetGameSpeed(std::int32_t value)
{
    // Clamping sends 9 to 7 and -1 to 0.
    gameSpeed_ = std::clamp(value, 0, kMaxGameSpeed);
}

void ConfigBlock::SetSoundVolume(std::int32_t value)
{
    soundVolume_ = std::clamp(value, 0, kMaxVolume);
}

void ConfigBlock::SetMusicVolume(std::int32_t value)
{
    musicVolume_ = std::clamp(value, 0, kMaxVolume);
}

void ConfigBlock::SetAutosave(std::int32_t value)
{
    autosave_ = std::clamp(value, 0, kMaxAutosave);
}

void ConfigBlock::SetShowHints(std::int32_t value)
{
    // Not a clamp: -1 also counts as on.
    showHints_ = value != 0 ? 1 : 0;
}

ConfigBlockBytes EncodeConfigBlock(const ConfigBlock& block)
{
    ConfigBlockBytes bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        PutWord(bytes, 4 * i, kHeader[i]);
    }
    PutWord(bytes, kReservedAfterHeaderAt, block.reservedAfterHeader_);
    for (std::size_t i = 0; i < kConfigMessageTypes; ++i) {
        PutWord(bytes, kShownFlagsAt + 4 * i, block.shownFlags[i]);
        PutWord(bytes, kBoxFlagsAt + 4 * i, block.boxFlags[i]);
        PutWord(bytes, kPauseFlagsAt + 4 * i, block.pauseFlags[i]);
    }
    // The fields can be copied whole because SetTextField has zeroed everything behind the text.
    std::memcpy(bytes.data() + kPlayerNameAt, block.playerName_, ConfigBlock::kPlayerNameSize);
    std::memcpy(bytes.data() + kHostAddressAt, block.hostAddress_, ConfigBlock::kHostAddressSize);
    // The order is the file's: it must match the offsets in DecodeConfigBlock and the list in
    // GetGameSettingWords.
    const std::int32_t numbers[] = {block.aiAggressiveness_, block.difficulty_, block.gameSpeed_,
        block.soundVolume_, block.musicVolume_, block.autosave_, block.showHints_, block.nextHint_};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        PutWord(bytes, kNumbersAt + 4 * i, static_cast<std::uint32_t>(numbers[i]));
    }
    // Eight numbers precede it, so the reserved word goes to 1240 + 32 = 1272, the last four
    // bytes.
    PutWord(bytes, kNumbersAt + 4 * std::size(numbers), block.reservedAtEnd_);
    return bytes;
}

GameSettingWords GetGameSettingWords(const ConfigBlock& block)
{
    // The words are plain values in the machine's own byte order; only PutWord produces the file's
    // order.
    const auto word = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    return {word(block.aiAggressiveness_), word(block.difficulty_), word(block.gameSpeed_),
            word(block.soundVolume_), word(block.musicVolume_), word(block.autosave_),
            word(block.showHints_), word(block.nextHint_), block.reservedAtEnd_};
}

bool DecodeConfigBlock(std::span<const std::uint8_t> bytes, ConfigBlock& block)
{
    // A file of another length is another version's, however its header reads.
    if (bytes.size() != kConfigBlockSize) {
        // Leaving here also protects the reads below, whose fixed offsets reach up to byte 1275.
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (GetWord(bytes, 4 * i) != kHeader[i]) {
            return false;
        }
    }

    // Everything is gathered in a separate block, and the caller's block is replaced only by the
    // single assignment at the end.
    ConfigBlock loaded;
    loaded.reservedAfterHeader_ = GetWord(bytes, kReservedAfterHeaderAt);
    for (std::size_t i = 0; i < kConfigMessageTypes; ++i) {
        loaded.shownFlags[i] = GetWord(bytes, kShownFlagsAt + 4 * i);
        loaded.boxFlags[i] = GetWord(bytes, kBoxFlagsAt + 4 * i);
        loaded.pauseFlags[i] = GetWord(bytes, kPauseFlagsAt + 4 * i);
    }
    const char* name = reinterpret_cast<const char*>(bytes.data() + kPlayerNameAt);
    SetTextField(loaded.playerName_, ConfigBlock::kPlayerNameSize, name);
    const char* address = reinterpret_cast<const char*>(bytes.data() + kHostAddressAt);
    SetTextField(loaded.hostAddress_, ConfigBlock::kHostAddressSize, address);

    // A damaged setting falls back to its default rather than to the nearest end, so
    // a broken file never leaves the game silent or at its fastest speed by accident.
    loaded.aiAggressiveness_ = InRangeOr(GetNumber(bytes, kNumbersAt), ConfigBlock::kMaxAiAggressiveness,
        kDefaultAiAggressiveness);
    // A stored difficulty of 9 becomes 2 here, while SetDifficulty(9) would give 4.
    loaded.difficulty_ = InRangeOr(GetNumber(bytes, kNumbersAt + 4), ConfigBlock::kMaxDifficulty, ConfigBlock::kDefaultDifficulty);
    loaded.gameSpeed_ = InRangeOr(GetNumber(bytes, kNumbersAt + 8), ConfigBlock::kMaxGameSpeed, kDefaultGameSpeed);
    loaded.soundVolume_ = InRangeOr(GetNumber(bytes, kNumbersAt + 12), ConfigBlock::kMaxVolume, kDefaultVolume);
    loaded.musicVolume_ = InRangeOr(GetNumber(bytes, kNumbersAt + 16), ConfigBlock::kMaxVolume, kDefaultVolume);
    loaded.autosave_ = InRangeOr(GetNumber(bytes, kNumbersAt + 20), ConfigBlock::kMaxAutosave, kDefaultAutosave);
    // The hints' flag has no fallback: any non-zero word turns hints on.
    loaded.SetShowHints(GetNumber(bytes, kNumbersAt + 24));
    // The hint number is taken without a range check, as in SetNextHint, so whoever uses it cannot
    // rely on it naming an existing hint.
    loaded.nextHint_ = GetNumber(bytes, kNumbersAt + 28);
    loaded.reservedAtEnd_ = GetWord(bytes, kNumbersAt + 32);
    block = loaded;
    return true;
}
