/** @file CSueForPeaceRequest.h A peace offer in a running war. */
#pragma once

#include "countries/CRequest.h"
#include "military/CPeaceOffer.h"

/// The sender offers the receiver peace on the terms of its peace offer; a receiver whose whole demesne is occupied must accept.
class CSueForPeaceRequest : public CRequest {
public:
    CSueForPeaceRequest(std::int32_t sender, std::int32_t receiver, const CPeaceOffer& offer);
    explicit CSueForPeaceRequest(const CTQEvent& event);
    void PostRequestEvent() const override;
    void BroadcastRequestEvent() const override;
    bool IsForcedAccept() const override;
    void OnAnswer(std::int32_t answer) override;
    void ShowAnswer(std::int32_t answer) const override;
    void GetQuestionTexts(QuestionLines& lines) const override;
    std::uint32_t GetKind() const override;
    void GetCurrentInfo(std::string& text) const override;
    void AskCountry(CRequestAnswerer& country) override;
    /// The two are still at war.
    bool CanAccept() const override;
    /// Valid, its terms name only claims of one side on the other's titles, and its gold
    /// is within the paying party's means: a peer's terms could otherwise take or end any
    /// claim of the game, or force a beaten receiver to pay any sum.
    bool CanQueue() const override;

    const CPeaceOffer& GetPeaceOffer() const { return offer_; }

private:
    std::unique_ptr<CTQEvent> MakePeaceEvent() const;

    CPeaceOffer offer_;
};
