/** @file CTQSetScenarioEvent.cpp Building the scenario announcement. */
#include "events/CTQSetScenarioEvent.h"

#include "core/WellKnownIds.h"
#include "events/EventTypes.h"

#include <string_view>

// Fills a record of fixed size field by field, so the base needs no size.
CTQSetScenarioEvent::CTQSetScenarioEvent(std::uint32_t mode, const char* name, std::uint32_t fileSize,
                                         std::uint32_t byteSum)
{
    SetType(APPMSG_SCENARIO);
    SetReceiver(kSystemId);
    Set(Data::mode, mode);
    // A null name becomes an empty one, because a string_view must not be built from a null
    // pointer.
    Set(Data::name, std::string_view(name != nullptr ? name : ""));
    Set(Data::fileSize, fileSize);
    Set(Data::byteSum, byteSum);
}
