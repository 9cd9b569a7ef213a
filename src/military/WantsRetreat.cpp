/** @file WantsRetreat.cpp The installed question put to an army's computer agent in battle. */
#include "military/WantsRetreat.h"

#include <utility>

namespace {

WantsRetreatQuery& Installed()
{
    static WantsRetreatQuery query;
    return query;
}

} // namespace

void SetWantsRetreatQuery(WantsRetreatQuery query)
{
    Installed() = std::move(query);
}

int WantsRetreat(const CTQUnit& army)
{
    return Installed() ? Installed()(army) : 0;
}
