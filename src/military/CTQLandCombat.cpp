/** @file CTQLandCombat.cpp A land battle and its two land sides. */
#include "military/CTQLandCombat.h"

#include "military/CTQLandCombatant.h"

CTQLandCombat::CTQLandCombat(CProvince& province, CTQID id)
    : CTQCombat(province, id, std::make_unique<CTQLandCombatant>(true), std::make_unique<CTQLandCombatant>(false))
{
    SetKind(kLandKind);
}

const char* CTQLandCombat::GetTypeName() const
{
    return "Landcombat";
}
