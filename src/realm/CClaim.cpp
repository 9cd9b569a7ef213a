/** @file CClaim.cpp A character's claim on a title. */
#include "realm/CClaim.h"

#include "core/IdRegistries.h"
#include "realm/TitleTable.h"

CTitle* CClaim::GetTitle() const
{
    return LookupTitle(static_cast<std::int32_t>(title_));
}

CClaim* GetClaimById(CTQID id)
{
    return dynamic_cast<CClaim*>(FindIdentity(id));
}
