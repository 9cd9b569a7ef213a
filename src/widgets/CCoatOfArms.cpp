/** @file CCoatOfArms.cpp A country's arms as a clickable picture. */
#include "widgets/CCoatOfArms.h"

CCoatOfArms::CCoatOfArms(std::int32_t, std::int32_t, std::int32_t) : CStatelessButton(kSize, kSize, 16)
{
}

CCoatOfArms::CCoatOfArms(const CCharacter&) : CStatelessButton(kSize, kSize, 16)
{
}
