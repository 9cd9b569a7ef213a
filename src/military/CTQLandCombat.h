/** @file CTQLandCombat.h A battle fought on land in one province. */
#pragma once

#include "core/CDate.h"
#include "military/CTQCombat.h"

class CProvince;

/// Stand-in until combats arrive: the province fought in, the combat's id and the day
/// it began, which its creator sets. The real combat also holds its two sides and
/// fights a round a day.
class CTQLandCombat : public CTQCombat {
public:
    /// Registers the combat under its id.
    CTQLandCombat(CProvince& province, CTQID id) : CTQCombat(id), province_(&province) {}

    CProvince& GetProvince() const { return *province_; }

    CDate startDate; ///< the day the battle began

private:
    CProvince* province_;
};
