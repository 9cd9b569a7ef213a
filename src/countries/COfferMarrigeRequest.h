/** @file COfferMarrigeRequest.h A marriage offer between two characters. */
#pragma once

#include "countries/CRequest.h"

class CCharacter;

/// The sender offers a marriage between its first character and the receiver's second; the pop-up shows both portraits, the first on the left.
class COfferMarrigeRequest : public CRequest {
public:
    COfferMarrigeRequest(std::int32_t sender, std::int32_t receiver, CTQID first, CTQID second);
    explicit COfferMarrigeRequest(const CTQEvent& event);
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
    /// Both characters are alive and may marry each other.
    bool CanAccept() const override;

    /// The characters of the two ids; null when an id names no character.
    CCharacter* GetFirstCharacter() const;
    CCharacter* GetSecondCharacter() const;
    CTQID GetFirstId() const { return first_; }
    CTQID GetSecondId() const { return second_; }

private:
    std::unique_ptr<CTQEvent> MakeMarriageEvent() const;

    CTQID first_;
    CTQID second_;
};
