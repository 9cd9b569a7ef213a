/** @file CDivisionBlock.cpp Reading and writing the division block of scenarios and saves. */
#include "military/CDivision.h"

#include "core/CLID.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "world/ReadProvinceId.h"

#include <algorithm>

namespace {

/// The one message of a key that is no part of a division, the blank included.
constexpr const char* kUnknownKey = "Unknown ";

} // namespace

// Turns a division block into field values and back. Read takes one statement at a time, in
// whatever order the keys come, and a key that is absent leaves its field as it was. It also
// reaches beyond the plain fields: the troops go through SetTroops, and a leader who is found is
// given command of the division. Write builds a new tree of symbols from the same fields.
int CDivision::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a division")) {
        const CToken& value = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_id: {
            const CTQID id = ReadIdBlock(reader, kUnknownKey);
            // Checked before SetId, so that an id already in use is reported before this division
            // takes it.
            RefuseTakenId(reader, id);
            SetId(id);
            break;
        }
        case kw_name:
            // A value that is not a string leaves the name unchanged.
            if (RequireValue(reader).id == kTokenString) {
                SetName(value.text);
            }
            break;
        case kw_location:
            location_ = ReadProvinceId(reader, value.text);
            break;
        case kw_date:
            RequireBlock(reader);
            raised_.Read(reader);
            break;
        case kw_leader:
            leader_ = ReadIdBlock(reader, kUnknownKey);
            // GetOwner is asked first because GetLeader would put the default character's id in
            // place of one that finds nobody; here the null id is stored instead. For a leader who
            // exists, GetLeader may also move him from the NONE court to country_.
            if (GetOwner() == nullptr) {
                leader_ = CTQID{};
            } else if (CCharacter* leader = GetLeader()) {
                leader->SetCommandedUnit(this);
            }
            break;
        case kw_culture:
            culture_ = GetCultureIndex(RequireValue(reader).text);
            break;
        case kw_home:
            home_ = ReadProvinceId(reader, value.text);
            break;
        case kw_strength: {
            RequireBlock(reader);
            // Read into a local and handed to SetTroops: a new division is counted as below one
            // troop, and filling troops_ directly would leave it in that count.
            CMilitaryComposition troops;
            troops.Read(reader);
            SetTroops(troops);
            break;
        }
        case kw_morale:
            // Only the lower end is held: -0.3 becomes 0, while a value above 1 is kept as read.
            morale_ = std::max(reader.FloatOf(value.text), 0.0F);
            break;
        case kw_maxspeed:
            maxSpeed_ = reader.FloatOf(value.text);
            break;
        case kw_siege_train:
            // Any value other than yes, not just no, reads as false; the two flags below work the
            // same way.
            siegeTrain_ = RequireValue(reader).id == kw_yes;
            break;
        case kw_winter_equipment:
            winterEquipment_ = RequireValue(reader).id == kw_yes;
            break;
        case kw_mercenaries:
            mercenary_ = RequireValue(reader).id == kw_yes;
            break;
        case kw_advances:
            RequireBlock(reader);
            advances_.Read(reader);
            break;
        default:
            reader.ScriptError(kUnknownKey);
        }
    }
    // Read without an id: one of the first dynamic kind, the same on every machine.
    if (GetId() == CTQID{}) {
        SetId(NewFileObjectId());
    }
    return 0;
}

// Every key written here has its case in Read, where an unknown key is a script error, so a key
// added here needs a case there too.
CLScript* CDivision::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_id, new CLID(GetId())));
    block->Add(new CLSymbol(kw_name, new CLString(GetName())));
    // Location and date are left out while unset, and Read then keeps the fields as they were; the
    // home is written even when it is 0.
    if (location_ > 0) {
        block->Add(new CLSymbol(kw_location, new CLInteger(location_)));
    }
    if (raised_.GetOrdinal() > 0) {
        block->Add(new CLSymbol(kw_date, raised_.Write()));
    }
    block->Add(new CLSymbol(kw_leader, new CLID(leader_)));
    block->Add(new CLSymbol(kw_culture, new CLString(GetCultureKeyword(culture_))));
    block->Add(new CLSymbol(kw_home, new CLInteger(home_)));
    block->Add(new CLSymbol(kw_strength, troops_.Write()));
    block->Add(new CLSymbol(kw_morale, new CLFloat(morale_)));
    block->Add(new CLSymbol(kw_siege_train, new CLBool(siegeTrain_ ? 1 : 0)));
    block->Add(new CLSymbol(kw_winter_equipment, new CLBool(winterEquipment_ ? 1 : 0)));
    block->Add(new CLSymbol(kw_mercenaries, new CLBool(mercenary_ ? 1 : 0)));
    block->Add(new CLSymbol(kw_advances, advances_.Write()));
    return block;
}
