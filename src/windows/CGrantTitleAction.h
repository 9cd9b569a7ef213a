/** @file CGrantTitleAction.h The action that gives one of our ruler's titles to a character: first the recipient, then the title. */
#pragma once

#include "windows/CAction.h"
#include "windows/TitleCandidateList.h"

#include <memory>

class CCharacter;
class CNewListBox;

/// Two steps: the player picks the recipient (our living courtiers when we look at our
/// own country, else the viewed ruler), then one of our ruler's titles.
class CGrantTitleAction : public CAction {
public:
    CGrantTitleAction(const char* name, const char* iconFile, const char* plateFile);
    ~CGrantTitleAction() override;

    /// Back to choosing the recipient, both lists anew.
    void RebuildCandidates() override;
    /// The base, the parchment, then the recipients, or the titles and what is chosen.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    /// The list of the step; a recipient picked moves on to the titles.
    int HandleInput(CTQEvent* event) override;
    bool CanPerform() override;
    /// Our ruler's demesne holds more than one province.
    bool IsAvailable() override;
    void Perform() override;
    /// While choosing the recipient: the description of the one under the pointer.
    const char* GetCostText(std::int32_t x, std::int32_t y) override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;

    bool IsChoosingRecipient() const { return choosingRecipient_; }
    CNewListBox* GetRecipients() const { return recipients_.get(); }
    TitleCandidateList& GetTitles() { return titles_; }

private:
    /// The character of the recipient list's clicked row; null without one.
    CCharacter* GetRecipient() const;

    bool choosingRecipient_ = true;
    std::unique_ptr<CNewListBox> recipients_;
    TitleCandidateList titles_;
};
