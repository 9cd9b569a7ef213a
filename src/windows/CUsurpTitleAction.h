/** @file CUsurpTitleAction.h The action that takes a claim on a duchy or kingdom whose provinces our ruler mostly rules. */
#pragma once

#include "windows/CTitleListAction.h"

#include <vector>

/// The candidates are the viewed ruler's duchies and kingdoms on which our ruler has no
/// claim yet; sealing it tells the player and asks the host for the claim.
class CUsurpTitleAction : public CTitleListAction {
public:
    using CTitleListAction::CTitleListAction;

    void RebuildCandidates() override;
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    bool CanPerform() override;
    /// The viewed ruler holds a title of the candidates.
    bool IsAvailable() override;
    void Perform() override;
    /// Over a title: how many of its provinces we rule, each named and ours marked, and
    /// what the claim costs; or that we hold a claim already.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

private:
    /// The viewed ruler's titles that are not counties and on which our ruler has no
    /// claim, in his titles' order; none without either ruler.
    static std::vector<CTitle*> Usurpable();
};
