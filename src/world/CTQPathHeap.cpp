/** @file CTQPathHeap.cpp The one heap of open provinces. */
#include "world/CTQPathHeap.h"

#include "world/ProvinceTable.h"

CTQPathHeap::CTQPathHeap() : CHeap<CProvince*>(kProvinceSlotCount) {}

CTQPathHeap& GetPathHeap()
{
    static CTQPathHeap heap;
    return heap;
}
