/** @file CTQPathHeap.h The one heap of open provinces that every path search uses. */
#pragma once

#include "data/CHeap.h"
#include "world/CProvince.h"

/// The open provinces of the path search, the smallest f on top. A province lies in it
/// at most once, which its in-heap flag records, so the heap holds at most every slot of
/// the province table.
class CTQPathHeap : public CHeap<CProvince*> {
public:
    CTQPathHeap();

    bool Compare(CProvince* const& a, CProvince* const& b) const override
    {
        return a->GetPathEstimate() < b->GetPathEstimate();
    }

    void PushProvince(CProvince& province)
    {
        Push(&province);
        province.SetInHeap(true);
    }
    CProvince& PopProvince()
    {
        CProvince* top = Pop();
        top->SetInHeap(false);
        return *top;
    }
};

/// The heap of the whole program, made on first use. The search is not re-entrant:
/// one search at a time, on the main thread.
CTQPathHeap& GetPathHeap();
