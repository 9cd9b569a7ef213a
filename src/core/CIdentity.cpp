/** @file CIdentity.cpp Registering and unregistering the identities. */
#include "core/CIdentity.h"

#include "core/CFileIdHold.h"
#include "core/DatabaseMismatch.h"
#include "core/CIdRegistry.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "data/CScriptReader.h"

CIdentity::~CIdentity()
{
    ForgetHeldId(*this);
    CIdentity::Unregister();
}

int CIdentity::AssignNewId()
{
    return SetId(NewDynamicId());
}

int CIdentity::SetIdParts(std::uint16_t type, std::int32_t number)
{
    return SetId(CTQID{type, number});
}

void CIdentity::LeaveCurrentId()
{
    if (!(id_ == kNullId) && id_.type != kUnregisteredKind) {
        Unregister();
    }
}

int CIdentity::SetId(CTQID id)
{
    // The marker kind is never registered: Unregister refuses it, so its entry would
    // outlive the object.
    if (!IsRegistrableKind(id.type) || id.type == kUnregisteredKind) {
        // The old entry goes too: left in its chain it would point at this object
        // after the object is gone.
        LeaveCurrentId();
        id_ = id;
        return 1;
    }
    if (FindIdentity(id) != nullptr) {
        DatabaseMismatch(id, CScriptReader::GetReading());
    }
    LeaveCurrentId();
    id_ = id;
    if (IdentityRegistry* registry = GetIdentityRegistry()) {
        registry->Insert(this);
    }
    return 1;
}

int CIdentity::Unregister()
{
    if (!IsRegistrableKind(id_.type)) {
        id_.type = kUnregisteredKind;
        return 1;
    }
    IdentityRegistry* registry = GetIdentityRegistry();
    if (registry == nullptr || id_.type == kUnregisteredKind) {
        return 0;
    }
    registry->Remove(this);
    id_.type = kUnregisteredKind;
    return 1;
}

int CIdentity::HandleEvent(CTQEvent*)
{
    return 0;
}
