/** @file CMobilizeHostAction.h The action that raises the levies of the viewed country: our own or a vassal's. */
#pragma once

#include "windows/CSimpleAction.h"

/// Its panel is its description; our own host we raise ourselves, a vassal's we ask for.
class CMobilizeHostAction : public CSimpleAction {
public:
    using CSimpleAction::CSimpleAction;

    bool CanPerform() override;
    bool IsAvailable() override;
    void Perform() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
};
