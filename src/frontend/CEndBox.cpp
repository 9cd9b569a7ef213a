/** @file CEndBox.cpp The stand-in end-of-game box and the one that is open. */
#include "frontend/CEndBox.h"

#include "core/ControllerTable.h"

#include <memory>

namespace {

std::unique_ptr<CEndBox> g_endBox;

} // namespace

const CEndBox* GetEndBox()
{
    return g_endBox.get();
}

void OpenEndBox(std::int32_t winner)
{
    g_endBox = std::make_unique<CEndBox>(GetLocalPlayerSlot(), winner);
}

void CloseEndBox()
{
    g_endBox.reset();
}
