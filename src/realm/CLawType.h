/** @file CLawType.h One law of the law table: its number, its group and its texts. */
#pragma once

#include "data/CLScripter.h"

#include <cstdint>

class CScriptReader;

/// The record of one law, filled once from the law file and read-only afterwards. The
/// laws of one group exclude each other.
class CLawType : public CLScripter {
public:
    /// The group of a law the law file has not given one.
    static constexpr std::int32_t kNoGroup = -1;

    /// Law `index` without a group.
    explicit CLawType(int index = 0) : index_(static_cast<std::uint32_t>(index)) {}

    int GetIndex() const { return static_cast<int>(index_); }
    std::int32_t GetGroup() const { return group_; }

    /// The text of the law's text key.
    const char* GetName() const;
    /// The text of the law's text key followed by "_DESC".
    const char* GetDescription() const;

    /// The law file is read, never written: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads the law's block after its "{" up to and including its "}": "group" alone.
    /// Another key and the end of the file are script errors. 0.
    int Read(CScriptReader& reader);

private:
    std::uint32_t index_ = 0;
    std::int32_t group_ = kNoGroup;
};
