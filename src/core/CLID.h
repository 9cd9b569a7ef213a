/** @file CLID.h The object id of the save tree: a country or title tag, or a type and number block. */
#pragma once

#include "data/CLIdentifier.h"
#include "data/CTQID.h"

/// An object's id. A country (type 3) or a title (type 11) is written as its tag, or
/// "NONE" when no tag-table entry has its number; any other id as the block
/// "{ type = <type> id = <number> } ".
class CLID : public CLIdentifier {
public:
    static constexpr std::uint16_t kTypeCountry = 3;
    static constexpr std::uint16_t kTypeTitle = 11;

    /// Whether the id is written as a tag: a country's or a title's.
    static bool IsWrittenAsTag(const CTQID& id) { return id.type == kTypeCountry || id.type == kTypeTitle; }

    /// Keeps a copy of the id; the keyword is "id".
    explicit CLID(const CTQID& id);

    CTQID GetID() const override { return id_; }
    /// The id block writes all eight of its tokens; its result reports a failure of the
    /// last two (a failed write of a file stays failed, so they see any earlier one).
    int Write(CScriptReader& writer, int depth) override;

private:
    CTQID id_;
};
