/** @file CBrideIndex.h The world's brides by faith, young enough to be asked, kept for the day. */
#pragma once

#include "data/CList.h"

#include <cstdint>
#include <vector>

class CCharacter;

/// Every computer country walks the world's brides each month, and most of them are of
/// another faith or too old: the walk takes, of the bride list, only those of the
/// groom's religion and age, in the list's order. What is kept holds while the list,
/// the date and every character's religion and birth date stay as they were.
class CBrideIndex {
public:
    /// The brides of the list of the religion who are no older than the age, in the
    /// list's order; the version names the list's state: it moves whenever the list may
    /// have changed.
    const std::vector<CCharacter*>& Select(const CList<CCharacter*>& brides, std::uint64_t version,
                                           std::int32_t religion, int oldest);
    /// The bride has left the list: she leaves what is kept too, which stays valid.
    void Forget(const CCharacter* bride);

private:
    struct Faith {
        std::int32_t religion = 0;
        std::vector<CCharacter*> brides;
    };

    std::uint64_t version_ = 0;
    std::int32_t day_ = 0;
    int oldest_ = 0;
    std::uint64_t faithAndBirthChanges_ = 0;
    bool valid_ = false;
    std::vector<Faith> faiths_;
    const std::vector<CCharacter*> none_;
};
