/** @file COfferAllianceRequest.h An offer of alliance between two rulers. */
#pragma once

#include "countries/CRequest.h"

/// The sender's ruler offers his alliance to the receiver's ruler.
class COfferAllianceRequest : public CRequest {
public:
    COfferAllianceRequest(std::int32_t sender, std::int32_t receiver) : CRequest(sender, receiver) {}
    explicit COfferAllianceRequest(const CTQEvent& event) : CRequest(event) {}
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
    /// The sender's ruler has no ally yet, and the receiver's at most one.
    bool CanAccept() const override;
};
