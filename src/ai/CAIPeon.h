/** @file CAIPeon.h An agent below the king: a minister, general, plan or front, which knows its king. */
#pragma once

#include "ai/CAIAgent.h"

/// Every agent of a computer country but its king: it answers its king, to whom its
/// means and armies go back when it is killed.
class CAIPeon : public CAIAgent {
public:
    CAIPeon(CTQCountry* country, CAIAgent* king) : CAIAgent(country), king_(king) {}

    CAIAgent* GetKing() override { return king_; }

private:
    CAIAgent* king_;
};
