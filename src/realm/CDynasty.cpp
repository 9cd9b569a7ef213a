/** @file CDynasty.cpp A dynasty's block and its place among the provinces' local dynasties. */
#include "realm/CDynasty.h"

#include "core/GameRandom.h"
#include "core/ReadIdentity.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacterServer.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdio>

namespace {

/// The provinces a dynasty may be at home in: the land and sea of the province list.
constexpr int kFirstDynastyProvince = 1;
// The range starts at 1, so index 0 of the province table is never a home.
constexpr int kLastDynastyProvince = kProvinceCount - 1;

constexpr const char* kUnknownInDynasty = "unknown lhs in scenario file (dynasty)";

} // namespace

CDynasty::~CDynasty()
{
    // The provinces hold plain pointers to this dynasty, which would dangle if it went without
    // leaving their lists.
    LeaveProvinces();
}

int CDynasty::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a dynasty")) {
        switch (reader.GetLhs().id) {
        case kw_id: {
            RequireBlock(reader);
            CTQID id;
            if (ReadIdentity(id, reader) != 0) {
                reader.ScriptError(kUnknownInDynasty);
            }
            SetId(id);
            break;
        }
        case kw_name:
            name_ = RequireValue(reader).text;
            // The flag keeps an empty name given by the block apart from no name at all.
            hasName_ = true;
            break;
        case kw_province:
            RequireBlock(reader);
            reader.ReadIntList(provinces_);
            // Joining walks the whole list gathered so far: after { 1 2 } and then { 3 },
            // provinces 1 and 2 list the dynasty twice and 3 once.
            JoinProvinces(reader);
            break;
        default:
            reader.ScriptError(kUnknownInDynasty);
        }
    }
    return 0;
}

void CDynasty::JoinProvinces(const CScriptReader& reader)
{
    for (const int id : provinces_) {
        if (id < kFirstDynastyProvince || id > kLastDynastyProvince) {
            char message[64];
            std::snprintf(message, sizeof(message), "Illegal province ID  %d", id);
            reader.ScriptError(message);
        }
        // An id in range for which the table has no province is passed over.
        if (CProvince* province = GetProvince(id)) {
            province->GetLocalDynasties().AddTail(this);
        }
    }
}

void CDynasty::LeaveProvinces()
{
    for (const int id : provinces_) {
        // The range is tested again because the ids were stored before JoinProvinces checked them.
        CProvince* province = id >= kFirstDynastyProvince && id <= kLastDynastyProvince ? GetProvince(id) : nullptr;
        if (province == nullptr) {
            continue;
        }
        CList<CDynasty*>& local = province->GetLocalDynasties();
        auto* node = local.GetHead();
        while (node != nullptr) {
            // The next node is fetched before the removal, after which this node can no longer be
            // relied on. The walk goes on past a match, since one province may list the dynasty
            // several times.
            auto* next = node->next;
            if (node->data == this) {
                local.RemoveNode(CList<CDynasty*>::Position(node));
            }
            node = next;
        }
    }
}

// A province outside the table or without local dynasties falls through to the game's first
// dynasty, and no random number is drawn for it.
CDynasty* GetRandomLocalDynasty(std::int32_t province)
{
    CProvince* home = province >= 0 && province < kProvinceCount ? GetProvince(province) : nullptr;
    if (home != nullptr && !home->GetLocalDynasties().IsEmpty()) {
        CList<CDynasty*>& local = home->GetLocalDynasties();
        // The list is known not to be empty here, so the division is valid, and the unsigned cast
        // keeps the remainder from being negative. A dynasty listed twice has two chances.
        std::uint32_t position = static_cast<std::uint32_t>(GameRand()) % local.GetCount();
        for (CDynasty* dynasty : local) {
            // Counts down while walking: position 1 passes the first dynasty and returns the
            // second.
            if (position-- == 0) {
                return dynasty;
            }
        }
    }
    CCharacterServer* server = CCharacterServer::GetCurrent();
    if (server == nullptr || server->GetDynasties().IsEmpty()) {
        return nullptr;
    }
    return server->GetDynasties().GetHead()->data;
}
