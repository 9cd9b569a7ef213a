/** @file CAdvanceTypeGroup.h A group of up to five advances that follow one another, read from the advance file. */
#pragma once

#include "data/CLScripter.h"

#include <array>

class CAdvanceType;
class CScriptReader;

/// The advances of a group stand at positions 0..4 in the order of the file; how far
/// a country has come in a group is the highest position it holds.
class CAdvanceTypeGroup : public CLScripter {
public:
    static constexpr int kPositions = 5;

    /// An empty group of the category, its id -1 until read.
    explicit CAdvanceTypeGroup(int categoryId);

    /// Groups are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads "id" and the advance blocks after the group's "{" up to and including its
    /// "}". Each advance record gets its index, the group's id and category as they
    /// stand at that moment, and the group's next position. An unknown key, a sixth
    /// advance and the end of the file are script errors. Returns 0.
    virtual int Read(CScriptReader& reader);

    int GetId() const { return id_; }
    int GetCategory() const { return categoryId_; }
    /// The advance at a position 0..4; kNoAdvance for an empty position or any other number.
    int GetAdvanceIndex(int position) const;
    /// The advance record at a position; null where GetAdvanceIndex gives no advance.
    CAdvanceType* GetAdvance(int position) const;
    /// The text of "ADV_GROUP_NAME_<id>".
    const char* GetName() const;

private:
    int id_ = -1;
    int categoryId_;
    int filled_ = 0; ///< positions taken so far
    std::array<int, kPositions> advances_;
};
