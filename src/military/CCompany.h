/** @file CCompany.h A company: the soldiers of one troop type of a division that fight together. */
#pragma once

#include <cstdint>

class CDivision;

/// One company of a division, made by CDivision::MakeCompanies and owned by the
/// combat side that asked for it. Its losses go to its division.
struct CCompany {
    std::int32_t type = 0;  ///< troop type 0..6
    std::int32_t count = 0; ///< soldiers
    CDivision* division = nullptr;

    CDivision* GetDivision() const { return division; }
    std::int32_t GetCount() const { return count; }
    /// Only a ready division's companies fight.
    bool IsActive() const;
    void AddLosses(std::int32_t losses) const;
    void AddMoraleLoss(float points) const;
};
