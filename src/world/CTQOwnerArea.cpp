/** @file CTQOwnerArea.cpp A group of touching provinces: the base of land, sea and lake areas, and the record of a neighbouring area. */
#include "world/CTQOwnerArea.h"

#include "world/AreaOperations.h"

CTQOwnerArea::~CTQOwnerArea()
{
    ClearNeighbours();
}

void CTQOwnerArea::AddProvince(CProvince* province)
{
    if (!provinces_.Contains(province)) {
        provinces_.AddTail(province);
    }
}

void CTQOwnerArea::RemoveProvince(CProvince* province)
{
    provinces_.Remove(province);
    UpdateMainProvince(*this);
}

CTQNeighborArea* CTQOwnerArea::FindNeighbour(const CTQOwnerArea* area)
{
    for (auto* node = neighbours_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->area == area) {
            return node->data;
        }
    }
    return nullptr;
}

void CTQOwnerArea::AddNeighbour(CTQOwnerArea* area, std::int32_t count)
{
    neighbours_.AddTail(new CTQNeighborArea{area, count});
    neighboursStamp_ = NextStamp();
}

bool CTQOwnerArea::RemoveNeighbour(const CTQOwnerArea* area)
{
    for (auto* node = neighbours_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0 && node->data->area == area) {
            // A locked list only marks the node; the record goes at once either way.
            delete node->data;
            neighbours_.RemoveNode(CTQNeighborAreaList::Position(node));
            neighboursStamp_ = NextStamp();
            return true;
        }
    }
    return false;
}

void CTQOwnerArea::ClearNeighbours()
{
    for (auto* node = neighbours_.GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            delete node->data;
        }
    }
    neighbours_.RemoveAll();
    neighboursStamp_ = NextStamp();
}
