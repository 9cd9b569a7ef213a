/** @file CClaimTitleAction.h Taking a vacant duchy or kingdom whose provinces the local ruler's realm holds, for its value in gold. */
#pragma once

#include "windows/CAction.h"

#include <cstdint>
#include <memory>

class CNewListBox;
class CTitle;

/// Offered for the local country only: the vacant higher titles of the provinces our
/// ruler rules, one of which the player claims.
class CClaimTitleAction : public CAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_claimtitle.bmp";
    static constexpr const char* kPlateFile = "gfx\\interface\\action_plate.bmp";

    /// The name is already looked up and stays the caller's.
    explicit CClaimTitleAction(const char* name);
    ~CClaimTitleAction() override;

    /// The vacant duchies and kingdoms of our ruler's provinces, in order of first appearance.
    void RebuildCandidates() override;
    /// The candidates on the parchment and the sentence of the claim.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    int HandleInput(CTQEvent* event) override;
    /// A selected title that the local country may claim now.
    bool CanPerform() override;
    bool IsAvailable() override;
    /// The message that the title is claimed, then the claim to the host.
    void Perform() override;
    /// The title under the point: the share of its provinces needed and held, its
    /// provinces with ours marked, what the claim costs and gains.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    CNewListBox* GetCandidates() const { return candidates_.get(); }
    /// The title of the clicked row while it exists; null otherwise.
    CTitle* GetSelected() const;

private:
    std::unique_ptr<CNewListBox> candidates_;
};
