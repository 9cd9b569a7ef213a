/** @file CTQStaticObject.cpp The defaults of the fixed objects. */
#include "core/CTQStaticObject.h"

#include "core/WellKnownIds.h"

int CTQStaticObject::SetId(CTQID id)
{
    id_ = id;
    return 1;
}

int CTQStaticObject::ClearId()
{
    id_ = kNullId;
    return 1;
}

int CTQStaticObject::HandleEvent(CTQEvent*)
{
    return 0;
}
