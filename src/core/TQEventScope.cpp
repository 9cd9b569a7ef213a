/** @file TQEventScope.cpp The event scope's makers, its seed rule and its byte image. */
#include "core/TQEventScope.h"

#include "core/GameRandom.h"
#include "data/ByteOrder.h"

#include <cstring>

namespace {

// Byte offsets within the image: the kind fills 0 to 3, the first id 4 to 11, the second 12 to 19
// and the seed 20 to 23, which makes up kRecordSize. StoreBytes and LoadBytes share them.
constexpr std::size_t kFirstIdOffset = 4;
constexpr std::size_t kSecondIdOffset = 12;
constexpr std::size_t kSeedOffset = 20;
/// An id's number follows its kind and two unused bytes.
constexpr std::size_t kIdNumberOffset = 4;

// Writes six of the id's eight bytes; bytes 2 and 3 are not touched and rely on StoreBytes having
// zeroed them.
void StoreId(std::uint8_t* at, const CTQID& id)
{
    StoreU16(at, id.type);
    StoreI32(at + kIdNumberOffset, id.number);
}

CTQID LoadId(const std::uint8_t* at)
{
    return CTQID{LoadU16(at), LoadI32(at + kIdNumberOffset)};
}

} // namespace

TQEventScope TQEventScope::ForCharacter(CTQID character)
{
    return TQEventScope{kCharacter, character, CTQID{}, static_cast<std::uint32_t>(GameRand())};
}

TQEventScope TQEventScope::ForProvince(CTQID province)
{
    return TQEventScope{kProvince, province, CTQID{}, static_cast<std::uint32_t>(GameRand())};
}

TQEventScope TQEventScope::ForProvinces(CTQID first, CTQID second)
{
    // The ids keep the order given, so the same two provinces swapped make an unequal scope.
    return TQEventScope{kProvincePair, first, second, static_cast<std::uint32_t>(GameRand())};
}

void TQEventScope::Reset()
{
    *this = TQEventScope{kNone, CTQID{}, CTQID{}, static_cast<std::uint32_t>(GameRand())};
}

// The parent may be this very scope: the new value is complete, seed included, before it is
// assigned.
void TQEventScope::InitCharacter(const TQEventScope& parent, CTQID character)
{
    *this = TQEventScope{kCharacter, character, CTQID{}, parent.seed};
}

void TQEventScope::InitProvince(const TQEventScope& parent, CTQID province)
{
    *this = TQEventScope{kProvince, province, CTQID{}, parent.seed};
}

void TQEventScope::AddToSeed(std::int32_t n)
{
    // Unsigned arithmetic lets a negative n step back: seed 5000 with n = -1 becomes 289. Repeated
    // calls add up.
    seed += static_cast<std::uint32_t>(n) * kSeedStep;
}

void TQEventScope::StoreBytes(std::uint8_t* bytes) const
{
    std::memset(bytes, 0, kRecordSize);
    StoreI32(bytes, kind);
    StoreId(bytes + kFirstIdOffset, firstId);
    StoreId(bytes + kSecondIdOffset, secondId);
    StoreU32(bytes + kSeedOffset, seed);
}

TQEventScope TQEventScope::LoadBytes(const std::uint8_t* bytes)
{
    return TQEventScope{LoadI32(bytes), LoadId(bytes + kFirstIdOffset), LoadId(bytes + kSecondIdOffset),
                        LoadU32(bytes + kSeedOffset)};
}
