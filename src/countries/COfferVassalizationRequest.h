/** @file COfferVassalizationRequest.h An offer to take the receiver's ruler as vassal. */
#pragma once

#include "countries/CRequest.h"

/// The sender offers to take the receiver's ruler, with all his titles, as his vassal.
class COfferVassalizationRequest : public CRequest {
public:
    COfferVassalizationRequest(std::int32_t sender, std::int32_t receiver) : CRequest(sender, receiver) {}
    explicit COfferVassalizationRequest(const CTQEvent& event) : CRequest(event) {}
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
};
