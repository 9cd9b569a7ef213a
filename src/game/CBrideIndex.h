/** @file CBrideIndex.h The world's brides by faith, and those young enough to be asked, kept. */
#pragma once

#include "data/CList.h"

#include <cstdint>
#include <vector>

class CCharacter;

/// Every computer country walks the world's brides each month, and most of them are of
/// another faith or too old: the walk takes, of the bride list, only those of the
/// groom's religion and age, in the list's order. The brides are sorted by faith once
/// for each state of the list, while every character's religion and birth date stay as
/// they were, and a faith's young ones once a day from the birth dates kept with them.
class CBrideIndex {
public:
    /// The brides of the list of the religion who are no older than the age, in the
    /// list's order; the version names the list's state: it moves whenever the list may
    /// have changed but through Remove.
    const std::vector<CCharacter*>& Select(CList<CCharacter*>& brides, std::uint64_t version, std::int32_t religion,
                                           int oldest);
    /// Takes the bride out of the list of that version and out of what is kept, which
    /// stays valid.
    void Remove(CList<CCharacter*>& brides, std::uint64_t version, CCharacter* bride);

private:
    struct Entry {
        CCharacter* bride = nullptr;
        CList<CCharacter*>::Node* node = nullptr;
        std::int32_t birth = 0;
    };
    struct Faith {
        std::int32_t religion = 0;
        std::vector<Entry> all;
        bool youngKept = false;
        std::int32_t day = 0;
        int oldest = 0;
        std::vector<CCharacter*> young;
    };

    bool IsKept(std::uint64_t version) const;

    std::uint64_t version_ = 0;
    std::uint64_t faithAndBirthChanges_ = 0;
    bool valid_ = false;
    std::vector<Faith> faiths_;
    const std::vector<CCharacter*> none_{};
};
