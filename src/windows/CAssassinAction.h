/** @file CAssassinAction.h Sending an assassin against a member of the viewed country's court or, abroad, its ruler. */
#pragma once

#include "windows/CAction.h"

#include <cstdint>
#include <memory>

class CCharacter;
class CNewListBox;

/// The victim is picked in a list of characters; the host resolves the attempt.
class CAssassinAction : public CAction {
public:
    static constexpr const char* kIconFile = "gfx\\interface\\action_assassin.bmp";
    static constexpr const char* kPlateFile = "gfx\\interface\\action_plate.bmp";

    /// The name is already looked up and stays the caller's.
    explicit CAssassinAction(const char* name);
    ~CAssassinAction() override;

    /// The viewed country's courtiers, then, abroad, its ruler.
    void RebuildCandidates() override;
    /// The parchment, the candidates and the sentence naming the victim.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    int HandleInput(CTQEvent* event) override;
    /// A victim whose murder the local country may order now.
    bool CanPerform() override;
    bool IsAvailable() override;
    /// The order to the character server.
    void Perform() override;
    /// What the attempt on the candidate under the point costs.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    /// The candidate under the point described.
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    CNewListBox* GetCandidates() const { return candidates_.get(); }
    /// The character of the clicked row while he exists; null otherwise.
    CCharacter* GetSelected() const;

private:
    /// The character of the first row under the point; null for none.
    CCharacter* CandidateAt(std::int32_t x, std::int32_t y) const;

    std::unique_ptr<CNewListBox> candidates_;
};
