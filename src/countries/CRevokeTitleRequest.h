/** @file CRevokeTitleRequest.h A liege's demand that a vassal give up a title. */
#pragma once

#include "countries/CRequest.h"

class CTitle;
class CTQCountry;

/// The liege (sender) demands a title of his vassal (receiver); unanswered, the demand counts as granted.
class CRevokeTitleRequest : public CRequest {
public:
    CRevokeTitleRequest(std::int32_t sender, std::int32_t receiver, CTQID title);
    explicit CRevokeTitleRequest(const CTQEvent& event);
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    std::int32_t GetDefaultAnswer() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
    /// The title is still the receiver's ruler's, or has no holder.
    bool CanAccept() const override;

    /// The title of the id; null when it names none.
    CTitle* GetTitle() const;
    CTQID GetTitleId() const { return title_; }

private:
    std::unique_ptr<CTQEvent> MakeRevokeEvent() const;
    /// The title's full name as the receiver's ruler holds it; "" when either is missing.
    std::string TitleName() const;
    /// The vassal gives the title up to the liege.
    void GiveUp(CTQCountry& liegeCountry, CTQCountry& vassalCountry, CTitle& title);
    /// The vassal keeps the title: the liege loses face, claims it, and a computer liege
    /// may go to war over it.
    void Refuse(CTQCountry& liegeCountry, CTQCountry& vassalCountry, const CTitle& title);

    CTQID title_;
};
