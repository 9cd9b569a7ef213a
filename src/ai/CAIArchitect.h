/** @file CAIArchitect.h The minister that will choose what the country builds. */
#pragma once

#include "ai/CAIMinister.h"

/// The king's architect. Stand-in: it starts and stops as any agent and does nothing else.
class CAIArchitect : public CAIMinister {
public:
    using CAIMinister::CAIMinister;
};
