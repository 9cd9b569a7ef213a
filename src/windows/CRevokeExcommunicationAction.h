/** @file CRevokeExcommunicationAction.h The action that asks the pope to take a cast-out character of the viewed country back into the church. */
#pragma once

#include "windows/CAction.h"
#include "windows/ExcommunicationPanel.h"

/// The candidates are those of the viewed court who are cast out; sealing it asks that
/// the excommunication be lifted.
class CRevokeExcommunicationAction : public CAction {
public:
    using CAction::CAction;

    void RebuildCandidates() override;
    /// The base, the pope and the candidates, and for a picked one what will happen.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    int HandleInput(CTQEvent* event) override;
    bool CanPerform() override;
    /// A pope and someone cast out.
    bool IsAvailable() override;
    void Perform() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    ExcommunicationPanel& GetPanel() { return panel_; }

private:
    ExcommunicationPanel panel_;
};
