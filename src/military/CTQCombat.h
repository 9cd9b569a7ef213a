/** @file CTQCombat.h A battle between the armies in one province. */
#pragma once

/// Stand-in until combats arrive: an army points at the combat it fights in, and
/// only whether it points at one is asked yet.
class CTQCombat {};
