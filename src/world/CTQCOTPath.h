/** @file CTQCOTPath.h A route under the base rules of the search. */
#pragma once

#include "world/CTQPath.h"

/// A route by the base rules alone.
class CTQCOTPath : public CTQPath {};
