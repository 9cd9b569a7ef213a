/** @file CGrandMobilizationAction.h The action that raises our own levies and those of all our vassals at once. */
#pragma once

#include "windows/CSimpleAction.h"

/// Its panel is its description; every host that can be raised is.
class CGrandMobilizationAction : public CSimpleAction {
public:
    using CSimpleAction::CSimpleAction;

    bool CanPerform() override;
    bool IsAvailable() override;
    void Perform() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
};
