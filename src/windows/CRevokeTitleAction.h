/** @file CRevokeTitleAction.h The action that demands a title back from a vassal ruler of ours. */
#pragma once

#include "windows/CTitleListAction.h"

/// Offered for a direct vassal: the candidates are his titles; sealing it sends him the
/// request.
class CRevokeTitleAction : public CTitleListAction {
public:
    using CTitleListAction::CTitleListAction;

    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    bool CanPerform() override;
    /// The viewed ruler is our direct vassal.
    bool IsAvailable() override;
    void Perform() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
};
