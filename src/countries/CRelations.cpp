/** @file CRelations.cpp The game's relation list, its section and its attachment to the characters. */
#include "countries/CRelations.h"

#include "countries/CRelation.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"

#include <memory>

namespace {

// Holds the game's single relation list behind a file-local pointer, fills it from a script
// section, writes it back as one and links its entries to characters. The list has to be created
// before it is read, and attached only once the characters exist, because attachment looks up both
// parties. Characters receive the same pointers that the list owns and later deletes.
CRelations* g_relations = nullptr;

} // namespace

int CRelations::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside the relations")) {
        std::uint32_t type = CRelation::kMarriage;
        switch (reader.GetLhs().id) {
        case kw_marrige:
            type = CRelation::kMarriage;
            break;
        case kw_truce:
            type = CRelation::kTruce;
            break;
        case kw_alliance:
            type = CRelation::kAlliance;
            break;
        default:
            FatalError("unknown lhs in scenario file (relations)");
        }
        RequireBlock(reader);
        // Both parties start as default ids until Read takes in the block. The smart pointer owns
        // the relation until AddTail, so an exception while reading cannot leak it.
        auto relation = std::make_unique<CRelation>(type, CTQID{}, CTQID{});
        relation->Read(reader);
        AddTail(relation.release());
    }
    return 0;
}

CLScript* CRelations::Write()
{
    auto* section = new CLSList;
    for (const auto* node = GetHead(); node != nullptr; node = node->next) {
        // A removed node can stay linked while the list is locked, so it is skipped before its
        // data is touched.
        if (node->deleted != 0) {
            continue;
        }
        const std::uint32_t type = node->data->GetType();
        // Any type other than truce or alliance is written as a marriage.
        const std::uint32_t key = type == CRelation::kTruce ? kw_truce : (type == CRelation::kAlliance ? kw_alliance : kw_marrige);
        section->Add(new CLSymbol(key, node->data->Write()));
    }
    return section;
}

CRelations* CreateRelations()
{
    DestroyRelations();
    g_relations = new CRelations;
    return g_relations;
}

void DestroyRelations()
{
    if (g_relations == nullptr) {
        return;
    }
    // Removals held back by a lock take effect here, so the loop does not meet a relation that was
    // already deleted.
    g_relations->Unlock();
    for (CRelation* relation : *g_relations) {
        delete relation;
    }
    delete g_relations;
    // With the pointer cleared, a second call returns early.
    g_relations = nullptr;
}

CRelations* GetRelationList()
{
    return g_relations;
}

void AttachRelations(CRelations& relations)
{
    for (CRelation* relation : relations) {
        CCharacter* primary = relation->GetPrimary();
        CCharacter* secondary = relation->GetSecondary();
        if (primary != nullptr && secondary != nullptr) {
            primary->AddRelation(relation);
            secondary->AddRelation(relation);
        }
    }
}
