/** @file CBrideIndex.cpp The brides by faith and age, kept. */
#include "game/CBrideIndex.h"

#include "core/GameState.h"
#include "realm/CCharacter.h"

#include <algorithm>

// Keeps the bride list sorted into one bucket per religion, with a subset of each bucket filtered
// by age. Select rebuilds the buckets when the list version or the global count of faith and birth
// changes has moved, and refilters the subset when the day or the age limit differs. Remove edits
// list and buckets together, so its own removals need no new version. The entries hold raw node
// pointers, which is why other changes to the list must come with one.
bool CBrideIndex::IsKept(std::uint64_t version) const
{
    return valid_ && version == version_ && CCharacter::CountFaithAndBirthChanges() == faithAndBirthChanges_;
}

const std::vector<CCharacter*>& CBrideIndex::Select(CList<CCharacter*>& brides, std::uint64_t version,
                                                    std::int32_t religion, int oldest)
{
    if (!IsKept(version)) {
        version_ = version;
        faithAndBirthChanges_ = CCharacter::CountFaithAndBirthChanges();
        valid_ = true;
        faiths_.clear();
        for (auto* node = brides.GetHead(); node != nullptr; node = node->next) {
            CCharacter* bride = node->data;
            auto faith = std::find_if(faiths_.begin(), faiths_.end(),
                                      [bride](const Faith& f) { return f.religion == bride->GetReligion(); });
            if (faith == faiths_.end()) {
                faith = faiths_.insert(faiths_.end(), Faith{});
                faith->religion = bride->GetReligion();
            }
            faith->all.push_back(Entry{bride, node, bride->GetBirthDate().GetOrdinal()});
        }
    }
    const auto faith =
        std::find_if(faiths_.begin(), faiths_.end(), [religion](const Faith& f) { return f.religion == religion; });
    if (faith == faiths_.end()) {
        return none_;
    }
    const std::int32_t today = GetCurrentDate().GetOrdinal();
    // Only the last age limit is remembered: asking for 40, then 35, then 40 on one day filters
    // three times.
    if (!faith->youngKept || faith->day != today || faith->oldest != oldest) {
        faith->youngKept = true;
        faith->day = today;
        faith->oldest = oldest;
        faith->young.clear();
        for (const Entry& entry : faith->all) {
            if (CCharacter::AgeOfBirthOrdinal(entry.birth) <= oldest) {
                faith->young.push_back(entry.bride);
            }
        }
    }
    // This is the kept vector itself, not a copy, so a Remove made while walking it would disturb
    // the walk.
    return faith->young;
}

void CBrideIndex::Remove(CList<CCharacter*>& brides, std::uint64_t version, CCharacter* bride)
{
    if (IsKept(version)) {
        for (Faith& faith : faiths_) {
            const auto entry = std::find_if(faith.all.begin(), faith.all.end(),
                                            [bride](const Entry& e) { return e.bride == bride; });
            if (entry == faith.all.end()) {
                continue;
            }
            // The first node that holds her, as the list's own removal would find.
            brides.RemoveNode(CList<CCharacter*>::Position(entry->node));
            faith.all.erase(entry);
            if (const auto young = std::find(faith.young.begin(), faith.young.end(), bride);
                young != faith.young.end()) {
                faith.young.erase(young);
            }
            return;
        }
    }
    // Nothing valid is kept, or no bucket holds her, so the list has to search for her itself.
    brides.Remove(bride);
}
