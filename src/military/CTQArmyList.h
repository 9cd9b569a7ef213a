/** @file CTQArmyList.h The armies a computer player or a combat's side keeps together. */
#pragma once

#include "military/CTQUnitList.h"

/// A list of armies kept by a computer player or a combat's side; it answers and draws
/// as any list of armies.
class CTQArmyList : public CTQUnitList {};
