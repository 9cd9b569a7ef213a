/** @file CExcommunicateAction.h The action that asks the pope to cast out a character of the viewed country. */
#pragma once

#include "windows/CAction.h"
#include "windows/ExcommunicationPanel.h"

/// The candidates are those of the viewed court not cast out yet; sealing it asks for the
/// excommunication, which the pope pays for in prestige.
class CExcommunicateAction : public CAction {
public:
    using CAction::CAction;

    void RebuildCandidates() override;
    /// The base, the pope and the candidates, and for a picked one what it costs.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    int HandleInput(CTQEvent* event) override;
    bool CanPerform() override;
    /// A pope and someone to cast out.
    bool IsAvailable() override;
    void Perform() override;
    /// The cost to the pope of the candidate under the pointer, beside his prestige.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    ExcommunicationPanel& GetPanel() { return panel_; }

private:
    ExcommunicationPanel panel_;
};
