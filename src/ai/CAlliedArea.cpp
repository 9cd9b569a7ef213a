/** @file CAlliedArea.cpp The provinces of an allied area. */
#include "ai/CAlliedArea.h"

#include "world/CTQLandArea.h"

void CAlliedArea::GetProvinces(CList<CProvince*>& provinces) const
{
    provinces.RemoveAll();
    for (CTQLandArea* area : *this) {
        for (CProvince* province : area->GetProvinces()) {
            provinces.AddTail(province);
        }
    }
}
