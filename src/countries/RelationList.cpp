/** @file RelationList.cpp The process's relation list. */
#include "countries/RelationList.h"

#include "countries/CRelation.h"

namespace {

CIndexedList<CRelation*>* g_relations = nullptr;

} // namespace

void CreateRelations()
{
    // Any earlier list goes first, since overwriting the pointer would leak it.
    DeleteRelations();
    g_relations = new CIndexedList<CRelation*>;
}

CIndexedList<CRelation*>* GetRelationList()
{
    return g_relations;
}

void DeleteRelations()
{
    if (g_relations == nullptr) {
        return;
    }
    g_relations->Unlock();
    // The list holds plain pointers, so each relation is deleted before the list itself goes.
    for (CRelation* relation : *g_relations) {
        delete relation;
    }
    delete g_relations;
    g_relations = nullptr;
}
