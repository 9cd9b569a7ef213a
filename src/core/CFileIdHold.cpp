/** @file CFileIdHold.cpp Holding back the new ids asked for while a game file is read. */
#include "core/CFileIdHold.h"

#include "core/CIdentity.h"
#include "core/IdRegistries.h"

#include <algorithm>
#include <vector>

namespace {

/// How many holds live: the files being read, one inside the other.
int g_holds = 0;

/// The objects waiting for their ids, in the order they asked.
std::vector<CIdentity*>& HeldIdentities()
{
    static std::vector<CIdentity*> held;
    return held;
}

} // namespace

CFileIdHold::CFileIdHold()
{
    ++g_holds;
}

CFileIdHold::~CFileIdHold()
{
    if (--g_holds == 0) {
        HeldIdentities().clear();
    }
}

void CFileIdHold::Release()
{
    RaiseDynamicIdCounter();
    if (g_holds != 1) {
        return;
    }
    std::vector<CIdentity*> held;
    held.swap(HeldIdentities());
    // Objects of the file: their ids are the same on every machine that reads it.
    for (CIdentity* identity : held) {
        identity->SetId(NewFileObjectId());
    }
}

void AssignNewIdAfterFile(CIdentity& identity)
{
    if (g_holds == 0) {
        identity.AssignNewId();
        return;
    }
    HeldIdentities().push_back(&identity);
}

void ForgetHeldId(const CIdentity& identity)
{
    // Outside a hold nothing waits; identities that outlive the list at exit stop here.
    if (g_holds == 0) {
        return;
    }
    std::vector<CIdentity*>& held = HeldIdentities();
    held.erase(std::remove(held.begin(), held.end(), &identity), held.end());
}
