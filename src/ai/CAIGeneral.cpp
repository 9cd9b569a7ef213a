/** @file CAIGeneral.cpp The general stand-in: it watches what it is offered. */
#include "ai/CAIGeneral.h"

bool CAIGeneral::TakeUnit(CTQUnit* unit)
{
    if (!HasUnit(unit)) {
        AttachUnit(unit);
    }
    return false;
}
