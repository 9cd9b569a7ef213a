/** @file CTQUnitBlock.cpp Reading and writing the unit block of scenarios and saves. */
#include "military/CTQUnit.h"

#include "core/CLID.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CScheduler.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnitServer.h"
#include "realm/CCharacter.h"
#include "world/ReadProvinceId.h"

#include <memory>

int CTQUnit::Read(CScriptReader& reader)
{
    std::int32_t location = 0;
    bool retreat = false;
    CList<int> path;
    while (ReadBlockStatement(reader, "end of file inside a unit")) {
        const CToken& value = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_id: {
            const CTQID id = ReadIdBlock(reader, "unknown key in the id of a unit");
            RefuseTakenId(reader, id);
            SetId(id);
            break;
        }
        case kw_name:
            if (RequireValue(reader).id == kTokenString) {
                SetName(value.text);
            }
            break;
        case kw_location:
            location = ReadProvinceId(reader, value.text);
            break;
        case kw_prevprov:
            previousProvince_ = static_cast<std::uint32_t>(ReadProvinceId(reader, value.text));
            break;
        case kw_movetime:
            RequireBlock(reader);
            arrival_.Read(reader);
            break;
        case kw_movement:
            RequireBlock(reader);
            path.RemoveAll();
            reader.ReadIntList(path);
            for (const int id : path) {
                CheckProvinceId(reader, id);
            }
            break;
        case kw_retreat:
            retreat = RequireValue(reader).id == kw_yes;
            break;
        case kw_division: {
            RequireBlock(reader, "No left curly");
            const CCharacter* ruler = owner_ != nullptr ? owner_->GetRuler() : nullptr;
            // Held until it is listed, so that a fatal error in its block frees it.
            auto division = std::make_unique<CDivision>();
            division->SetCountry(owner_);
            division->SetCulture(ruler != nullptr ? ruler->GetCulture() : 0);
            division->SetUnit(this);
            division->SetHome(owner_ != nullptr ? owner_->GetStartingCapitalId() : 0);
            division->Read(reader);
            AddTail(division.release());
            break;
        }
        default:
            break;
        }
    }
    // Read without an id: one of the first dynamic kind, the same on every machine.
    if (GetId() == CTQID{}) {
        SetId(NewFileObjectId());
    }
    UpdateStatusBar();
    SetProvince(static_cast<std::uint32_t>(location));
    if (path.IsEmpty()) {
        return 0;
    }
    if (retreat) {
        SetRetreatMode(static_cast<std::uint32_t>(location));
    }
    SetPath(true, path);
    // The block keeps only the arrival; the step is taken to have begun its full travel
    // time before it, so that a battle that breaks the march counts the days marched.
    departure_ = arrival_;
    departure_.AddDays(-CTQUnitServer::GetTravelTime(*this, GetProvinceId(), GetNextStepId()));
    // The unit server takes the step up when the unit reaches the head of its path;
    // only the authoritative machine moves armies. Without a scheduler the step could
    // never fall due.
    if (IsServer() && GetScheduler() != nullptr) {
        auto* step = new CTQUnitServerMoveUpdateEvent;
        step->SetType(CTQEVT_UNITSERVERUPDATE);
        step->SetReceiver(kUnitServerId);
        step->Set(CTQUnitServerMoveUpdateEventData::unit, GetId());
        step->Set(CTQUnitServerMoveUpdateEventData::value, static_cast<std::uint16_t>(GetNextStepId()));
        QueueEventAtDate(step, arrival_);
        pendingStep_ = step;
    }
    return 0;
}

CLScript* CTQUnit::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_id, new CLID(GetId())));
    block->Add(new CLSymbol(kw_name, new CLString(GetName())));
    block->Add(new CLSymbol(kw_location, new CLInteger(static_cast<std::int32_t>(GetProvinceId()))));
    if (previousProvince_ != 0) {
        block->Add(new CLSymbol(kw_prevprov, new CLInteger(static_cast<std::int32_t>(previousProvince_))));
    }
    if (IsMoving()) {
        block->Add(new CLSymbol(kw_movetime, arrival_.Write()));
        auto* steps = new CLSList;
        for (const int id : path_) {
            steps->Add(new CLInteger(id));
        }
        block->Add(new CLSymbol(kw_movement, steps));
        if (IsRetreating()) {
            block->Add(new CLSymbol(kw_retreat, new CLBool(1)));
        }
    }
    for (CDivision* division : *this) {
        block->Add(new CLSymbol(kw_division, division->Write()));
    }
    return block;
}
