/** @file CCourtIndex.h The listed characters by the court slot each is at, in list order. */
#pragma once

#include "core/CountrySlots.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCharacter;

/// An annexation wants the people of one court, and the people of every court whose
/// country is gone: walks of the whole character list, the long dead too, twice. The
/// character server enters each character as it lists him and he leaves as he goes;
/// the character tells of every change of his court slot. Each court answers in the
/// list's order, which is the order of entering: characters are listed at the tail only.
class CCourtIndex {
public:
    /// Where a listed character stands in the index; the index alone writes it.
    struct Place {
        CCourtIndex* index = nullptr; ///< null while he is not listed
        std::uint64_t serial = 0;     ///< the order of entering
        std::size_t at = 0;           ///< his entry in his court's bucket
    };

    CCourtIndex();
    CCourtIndex(const CCourtIndex&) = delete;
    CCourtIndex& operator=(const CCourtIndex&) = delete;

    /// Enters the character, newly listed, at the court of his present slot, behind all
    /// entered before.
    void Enter(CCharacter& character);
    /// Takes out the character entered here, who is going.
    void Leave(CCharacter& character);
    /// He, entered here, went from the slot `from` to his present one.
    void Move(CCharacter& character, std::int32_t from);

    /// The characters at the slot's court, in list order.
    std::vector<CCharacter*> At(std::int32_t slot) const;
    /// The characters whose court slot holds no country, in list order.
    std::vector<CCharacter*> WithoutCountry() const;

private:
    /// One bucket per slot of the table and one for every slot outside it.
    static std::size_t Bucket(std::int32_t slot);
    void Take(std::vector<CCharacter*>& bucket, CCharacter& character);
    static void SortByEntering(std::vector<CCharacter*>& characters);

    std::vector<std::vector<CCharacter*>> courts_;
    std::uint64_t nextSerial_ = 1;
};
