/** @file CTQRebels.cpp The rebels' month. */
#include "countries/CTQRebels.h"

int CTQRebels::TimerMonth(CTQEvent* event)
{
    ManageUnits();
    return CTQCountry::TimerMonth(event);
}
