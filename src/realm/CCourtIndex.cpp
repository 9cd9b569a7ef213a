/** @file CCourtIndex.cpp The listed characters by the court slot each is at, in list order. */
#include "realm/CCourtIndex.h"

#include "countries/CountryTable.h"
#include "realm/CCharacter.h"

#include <algorithm>

// Makes one bucket more than there are country slots. The number never changes afterwards, so
// every result of Bucket is a valid index.
CCourtIndex::CCourtIndex() : courts_(static_cast<std::size_t>(kCountrySlotCount) + 1) {}

std::size_t CCourtIndex::Bucket(std::int32_t slot)
{
    // A slot such as -1 lands in the extra last bucket.
    return slot >= 0 && slot < kCountrySlotCount ? static_cast<std::size_t>(slot) : static_cast<std::size_t>(kCountrySlotCount);
}

void CCourtIndex::Enter(CCharacter& character)
{
    std::vector<CCharacter*>& bucket = courts_[Bucket(character.realm_)];
    // The size is taken before the push, when it equals the index the new entry will get.
    character.courtPlace_ = Place{this, nextSerial_++, bucket.size()};
    bucket.push_back(&character);
}

// The bucket is found through realm_, so any change of slot must have been reported to Move before
// this.
void CCourtIndex::Leave(CCharacter& character)
{
    Take(courts_[Bucket(character.realm_)], character);
}

// Expects realm_ to hold the new slot already. The serial stays as it was, so moving between
// courts does not alter his rank in list order.
void CCourtIndex::Move(CCharacter& character, std::int32_t from)
{
    const std::size_t to = Bucket(character.realm_);
    // Two different slots outside the table share a bucket, and then nothing has to move.
    if (Bucket(from) == to) {
        return;
    }
    Take(courts_[Bucket(from)], character);
    character.courtPlace_.at = courts_[to].size();
    courts_[to].push_back(&character);
}

void CCourtIndex::Take(std::vector<CCharacter*>& bucket, CCharacter& character)
{
    // The last entry fills the gap: the order within a bucket is restored on asking.
    const std::size_t at = character.courtPlace_.at;
    // Taking A from [A, B, C] puts C at 0 and leaves [C, B], without shifting the rest. If he is
    // the last entry himself, he is written over himself and popped.
    CCharacter* last = bucket.back();
    bucket[at] = last;
    last->courtPlace_.at = at;
    bucket.pop_back();
}

void CCourtIndex::SortByEntering(std::vector<CCharacter*>& characters)
{
    // Serials are unique, so an unstable sort still gives one definite order.
    std::sort(characters.begin(), characters.end(), [](const CCharacter* a, const CCharacter* b) {
        return a->courtPlace_.serial < b->courtPlace_.serial;
    });
}

std::vector<CCharacter*> CCourtIndex::At(std::int32_t slot) const
{
    std::vector<CCharacter*> court;
    // A slot outside the table gives an empty list, not the people of the shared last bucket.
    if (slot >= 0 && slot < kCountrySlotCount) {
        court = courts_[Bucket(slot)];
        SortByEntering(court);
    }
    return court;
}

std::vector<CCharacter*> CCourtIndex::WithoutCountry() const
{
    std::vector<CCharacter*> found;
    for (std::size_t bucket = 0; bucket < courts_.size(); ++bucket) {
        if (!courts_[bucket].empty() && GetCountryAt(static_cast<std::int32_t>(bucket)) == nullptr) {
            found.insert(found.end(), courts_[bucket].begin(), courts_[bucket].end());
        }
    }
    // The buckets were joined one after another, so the whole result needs sorting.
    SortByEntering(found);
    return found;
}
