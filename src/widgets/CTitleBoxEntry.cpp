/** @file CTitleBoxEntry.cpp A title in an overlap box. */
#include "widgets/CTitleBoxEntry.h"

#include "countries/CountryTable.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

int CTitleBoxEntry::HandleEvent(CTQEvent* event)
{
    if (event == nullptr || event->GetType() != CTQEVT_MOUSELBUP) {
        return 0;
    }
    return ShowRealm() != nullptr ? kBoxEntryHandled : kBoxEntryNotMine;
}

const char* CTitleBoxEntry::GetTooltip(CPoint)
{
    const CTitle* title = LookupTitle(static_cast<std::int32_t>(titleIndex_));
    return title != nullptr ? title->GetName() : nullptr;
}

CTQCountry* CTitleBoxEntry::ShowRealm() const
{
    return GetCountryAt(static_cast<std::int32_t>(titleIndex_));
}
