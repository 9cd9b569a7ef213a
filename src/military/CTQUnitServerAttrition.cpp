/** @file CTQUnitServerAttrition.cpp The monthly attrition of the armies. */
#include "military/CTQUnitServer.h"

// Stand-in until the armies' attrition arrives: the month takes nothing.
void CTQUnitServer::ApplyMonthlyAttrition() {}
