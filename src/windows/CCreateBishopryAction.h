/** @file CCreateBishopryAction.h Turning one of the local ruler's counties into a bishopric under a courtier fit to be its bishop. */
#pragma once

#include "windows/CAction.h"

#include <cstdint>
#include <memory>

class CCharacter;
class CNewListBox;
class CTitle;

/// Offered for the local country only: the player picks the bishop and the county.
class CCreateBishopryAction : public CAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_bishopry.bmp";
    static constexpr const char* kPlateFile = "gfx\\interface\\action_plate.bmp";

    /// The name is already looked up and stays the caller's.
    explicit CCreateBishopryAction(const char* name);
    ~CCreateBishopryAction() override;

    /// The courtiers fit to be bishops, then the viewed ruler's counties.
    void RebuildCandidates() override;
    /// Both lists, the parchment and the sentence of what is chosen so far.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    int HandleInput(CTQEvent* event) override;
    /// A bishop and a county are chosen.
    bool CanPerform() override;
    bool IsAvailable() override;
    /// The order to the host, then the message of the new bishopric.
    void Perform() override;
    /// What the county under the point is worth to give away.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    /// The explanation when it may be done; else what is missing, each on its line.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    CNewListBox* GetBishops() const { return bishops_.get(); }
    CNewListBox* GetCounties() const { return counties_.get(); }
    /// The character of the bishop list's clicked row while he exists; null otherwise.
    CCharacter* GetSelectedBishop() const;
    /// The title of the county list's clicked row while it exists; null otherwise.
    CTitle* GetSelectedCounty() const;

private:
    std::unique_ptr<CNewListBox> bishops_;
    std::unique_ptr<CNewListBox> counties_;
};
