/** @file CMobilizeHostRequest.h A liege's call on a vassal to raise the host. */
#pragma once

#include "countries/CRequest.h"

/// The liege (sender) calls on his vassal (receiver) to raise the levies of his demesne for the liege.
class CMobilizeHostRequest : public CRequest {
public:
    CMobilizeHostRequest(std::int32_t sender, std::int32_t receiver) : CRequest(sender, receiver) {}
    explicit CMobilizeHostRequest(const CTQEvent& event) : CRequest(event) {}
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
};
