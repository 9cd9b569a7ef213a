/** @file COfferAllianceAction.h The action that offers the viewed country an alliance. */
#pragma once

#include "windows/CAction.h"

/// No candidates: the offer goes to the viewed country as a request.
class COfferAllianceAction : public CAction {
public:
    using CAction::CAction;

    /// The base and the description in white.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    bool CanPerform() override;
    bool IsAvailable() override;
    void Perform() override;
    /// The first reason the offer cannot be made, or what it does.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
};
