/** @file CTQDynamicObject.cpp Registering and unregistering the objects created in play. */
#include "core/CTQDynamicObject.h"

#include "core/CIdRegistry.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"

namespace {

/// Ids that Unregister refuses; an entry made for one would outlive its object.
bool IsNeverRegistered(CTQID id)
{
    return id == kNullId || id.type == kUnregisteredKind;
}

} // namespace

CTQDynamicObject::CTQDynamicObject(CTQID id)
{
    CTQDynamicObject::SetId(id);
}

CTQDynamicObject::~CTQDynamicObject()
{
    CTQDynamicObject::Unregister();
}

int CTQDynamicObject::AssignNewId()
{
    return SetId(NewDynamicId());
}

int CTQDynamicObject::SetId(CTQID id)
{
    if (!IsNeverRegistered(id_)) {
        Unregister();
    }
    id_ = id;
    DynamicObjectRegistry* registry = GetDynamicObjectRegistry();
    if (registry != nullptr && !IsNeverRegistered(id)) {
        registry->Insert(this);
    }
    return 1;
}

int CTQDynamicObject::Unregister()
{
    DynamicObjectRegistry* registry = GetDynamicObjectRegistry();
    if (registry == nullptr || IsNeverRegistered(id_)) {
        return 0;
    }
    registry->Remove(this);
    id_ = kNullId;
    return 1;
}

int CTQDynamicObject::HandleEvent(CTQEvent*)
{
    return 0;
}
