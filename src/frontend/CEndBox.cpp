/** @file CEndBox.cpp The stand-in end-of-game box and the one that is open. */
#include "frontend/CEndBox.h"

#include "core/ControllerTable.h"

#include <memory>

namespace {

std::unique_ptr<CEndBox> g_endBox;

/// The slot played at this machine; -1 when no slot is.
std::int32_t LocalCountry()
{
    for (std::int32_t slot = 0; slot <= kRebelSlot; ++slot) {
        if (GetCountryController(slot) == kLocalPlayerController) {
            return slot;
        }
    }
    return -1;
}

} // namespace

const CEndBox* GetEndBox()
{
    return g_endBox.get();
}

void OpenEndBox(std::int32_t winner)
{
    g_endBox = std::make_unique<CEndBox>(LocalCountry(), winner);
}

void CloseEndBox()
{
    g_endBox.reset();
}
