/** @file CPledgeAllegienceRequest.h A pledge of allegiance to the receiver. */
#pragma once

#include "countries/CRequest.h"

/// The sender's ruler offers to become the receiver's vassal; the pledge costs him prestige whatever the answer.
class CPledgeAllegienceRequest : public CRequest {
public:
    CPledgeAllegienceRequest(std::int32_t sender, std::int32_t receiver) : CRequest(sender, receiver) {}
    explicit CPledgeAllegienceRequest(const CTQEvent& event) : CRequest(event) {}
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
};
