/** @file TQEventScope.cpp The byte image of an event scope. */
#include "core/TQEventScope.h"

#include "data/ByteOrder.h"

#include <cstring>

namespace {

constexpr std::size_t kFirstIdOffset = 4;
constexpr std::size_t kSecondIdOffset = 12;
constexpr std::size_t kSeedOffset = 20;
/// An id's number follows its kind and two unused bytes.
constexpr std::size_t kIdNumberOffset = 4;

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
