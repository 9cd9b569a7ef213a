/** @file CTQEventTemplate.h The typed event over one data record: allocation, copies, size and field access. */
#pragma once

#include "events/CTQEvent.h"
#include "events/EventField.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

/// The number of entries to make room for in a counted record.
struct EventEntryCount {
    std::uint32_t count;
};

/// An event whose record is described by D (a struct of EventField constants and the
/// kRecord made from them). The record is a byte image owned by the event; fields are
/// read and written through Get and Set, which never reach past the image.
template <class D>
class CTQEventTemplate : public CTQEvent {
public:
    using Data = D;

    /// A fresh record object: all zero (date 0, receiver null, no entries); the
    /// creator sets the type, the receiver and the fields.
    CTQEventTemplate() : CTQEventTemplate(D::kRecord.entrySize != 0 ? CountedSize(0) : D::kRecord.size, 0) {}

    /// A zeroed counted record made as a byte array with room for `entries` entries
    /// and its count set; more entries than one message holds are cut.
    explicit CTQEventTemplate(EventEntryCount entries)
        requires(D::kRecord.entrySize != 0)
        : CTQEventTemplate(ArrayRecord{CountedSize(std::min(entries.count, MaxEntries()))})
    {
        StoreU16(data_ + D::kRecord.countOffset, static_cast<std::uint16_t>(std::min(entries.count, MaxEntries())));
    }

    /// A copy of any event's record, as the factory builds received events: the
    /// source's GetSize bytes, and 4 more. The flags start afresh whatever the
    /// source's; the origin stays the source's, so that a copy of a received event
    /// is held to the machine that sent it; a source shorter than this record leaves
    /// the rest zero.
    explicit CTQEventTemplate(const CTQEvent& source)
        : CTQEventTemplate(std::max(source.GetSize(), D::kRecord.size) + 4, 1)
    {
        if (source.GetData() != nullptr && source.GetSize() > 0) {
            std::memcpy(data_, source.GetData(), source.GetSize());
        }
        origin_ = source.GetOrigin();
    }

    CTQEventTemplate(const CTQEventTemplate& source) : CTQEventTemplate(static_cast<const CTQEvent&>(source)) {}
    CTQEventTemplate& operator=(const CTQEventTemplate&) = delete;
    ~CTQEventTemplate() override = default;

    /// The record's size; a record whose count claims more than it holds answers no
    /// more than it holds, so that nothing copies past its end.
    std::uint32_t GetSize() const override
    {
        return std::min(kRecordLayout<D>.SizeOf(data_, capacity_), capacity_);
    }

    /// The field's value; a field that lies past the record reads as the kind's empty value.
    template <class K>
    typename K::Value Get(const EventField<K, D>& field) const
    {
        if (!Holds(field.offset, K::kSize)) {
            return typename K::Value{};
        }
        return K::Load(data_ + field.offset);
    }

    /// Writes the field; a field that lies past the record is left alone.
    template <class K>
    void Set(const EventField<K, D>& field, const typename K::Value& value)
    {
        if (Holds(field.offset, K::kSize)) {
            K::Store(data_ + field.offset, value);
        }
    }

    /// 1 when the record was made as a byte array (copies, events with run-time
    /// sizes), 0 when it was made as one record object. Both are released alike; the
    /// flag tells how the record came to be.
    std::uint32_t GetDataIsArray() const { return dataIsArray_; }

protected:
    /// A zeroed record of `size` bytes made as a byte array, for the events whose
    /// record size depends on run-time data.
    struct ArrayRecord {
        std::uint32_t size;
    };
    explicit CTQEventTemplate(ArrayRecord array) : CTQEventTemplate(std::max(array.size, D::kRecord.size), 1) {}

    /// Most entries that a counted record can hold while its size and the length
    /// word (size + 2) still fit 16 bits.
    static constexpr std::uint32_t MaxEntries()
    {
        return (kLargestEventRecord - (D::kRecord.size + kCountedRecordSlack)) / D::kRecord.entrySize;
    }

    /// The bytes of the counted entries: as many as the count names, never past the record.
    std::span<const std::uint8_t> EntryBytes() const
        requires(D::kRecord.entrySize != 0)
    {
        const std::uint32_t start = std::min(D::kRecord.entriesOffset, capacity_);
        const std::uint32_t wanted = D::kRecord.entrySize * std::uint32_t{LoadU16(data_ + D::kRecord.countOffset)};
        return std::span<const std::uint8_t>(data_ + start, std::min(wanted, capacity_ - start));
    }

    /// Room for the counted record with `count` entries.
    static constexpr std::uint32_t CountedSize(std::uint32_t count)
    {
        return D::kRecord.size + kCountedRecordSlack + D::kRecord.entrySize * count;
    }

private:
    CTQEventTemplate(std::uint32_t size, std::uint32_t isArray)
        : record_(std::make_unique<std::uint8_t[]>(size)), capacity_(size), dataIsArray_(isArray)
    {
        data_ = record_.get();
    }

    bool Holds(std::uint32_t offset, std::uint32_t size) const
    {
        return offset <= capacity_ && size <= capacity_ - offset;
    }

    std::unique_ptr<std::uint8_t[]> record_;
    std::uint32_t capacity_;    ///< bytes of the record image
    std::uint32_t dataIsArray_;
};
