/** @file CTQSetScenarioEvent.cpp Building the scenario announcement. */
#include "events/CTQSetScenarioEvent.h"

#include "core/WellKnownIds.h"

#include <string_view>

namespace {

constexpr std::uint32_t kScenarioType = 2;

} // namespace

CTQSetScenarioEvent::CTQSetScenarioEvent(std::uint32_t mode, const char* name, std::uint32_t fileSize,
                                         std::uint32_t byteSum)
{
    SetType(kScenarioType);
    SetReceiver(kSystemId);
    Set(Data::mode, mode);
    Set(Data::name, std::string_view(name != nullptr ? name : ""));
    Set(Data::fileSize, fileSize);
    Set(Data::byteSum, byteSum);
}
