/** @file CBrideIndex.cpp The brides by faith and age, kept for the day. */
#include "game/CBrideIndex.h"

#include "core/GameState.h"
#include "realm/CCharacter.h"

#include <algorithm>

const std::vector<CCharacter*>& CBrideIndex::Select(const CList<CCharacter*>& brides, std::uint64_t version,
                                                    std::int32_t religion, int oldest)
{
    const std::int32_t day = GetCurrentDate().GetOrdinal();
    const std::uint64_t changes = CCharacter::CountFaithAndBirthChanges();
    if (!valid_ || version != version_ || day != day_ || oldest != oldest_ || changes != faithAndBirthChanges_) {
        version_ = version;
        day_ = day;
        oldest_ = oldest;
        faithAndBirthChanges_ = changes;
        valid_ = true;
        // One walk sorts every bride young enough by her faith, keeping the list's order.
        faiths_.clear();
        for (CCharacter* bride : brides) {
            if (bride->GetAge() > oldest) {
                continue;
            }
            auto faith = std::find_if(faiths_.begin(), faiths_.end(),
                                      [bride](const Faith& f) { return f.religion == bride->GetReligion(); });
            if (faith == faiths_.end()) {
                faith = faiths_.insert(faiths_.end(), Faith{bride->GetReligion(), {}});
            }
            faith->brides.push_back(bride);
        }
    }
    const auto faith =
        std::find_if(faiths_.begin(), faiths_.end(), [religion](const Faith& f) { return f.religion == religion; });
    return faith != faiths_.end() ? faith->brides : none_;
}

void CBrideIndex::Forget(const CCharacter* bride)
{
    for (Faith& faith : faiths_) {
        if (const auto it = std::find(faith.brides.begin(), faith.brides.end(), bride); it != faith.brides.end()) {
            faith.brides.erase(it);
        }
    }
}
