/** @file CTQAI.h A country that the computer plays. */
#pragma once

#include "countries/CRequest.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"

#include <memory>
#include <vector>

/// Stand-in until the computer players arrive: a country that says the computer plays
/// it, answers at once what it must accept and keeps the other requests put to it. The
/// real one takes its realm decisions each day, answers the requests it keeps and keeps
/// its land areas. It exists on the authoritative machine only.
class CTQAI : public CTQCountry, public CRequestAnswerer {
public:
    bool IsAI() const override { return true; }

    /// A valid request it must accept is answered yes at once and released; any other
    /// is kept to be answered. 3.
    int HandleRequest(CRequest* request) override;
    void ReplaceRequestIdsToAnswer(std::int32_t oldSlot, std::int32_t newSlot) override;
    /// The requests it keeps to answer, in the order they came.
    const std::vector<std::unique_ptr<CRequest>>& GetRequestsToAnswer() const { return requestsToAnswer_; }

    // Its answers to each kind. Stand-ins: they answer nothing, so the host's queue
    // answers in their place when the time is up.
    void AnswerPledgeAllegienceRequest(CPledgeAllegienceRequest&) override {}
    void AnswerOfferMarrigeRequest(COfferMarrigeRequest&) override {}
    void AnswerOfferVassalizationRequest(COfferVassalizationRequest&) override {}
    void AnswerMobilizeHostRequest(CMobilizeHostRequest&) override {}
    void AnswerSueForPeaceRequest(CSueForPeaceRequest&) override {}
    void AnswerRevokeTitleRequest(CRevokeTitleRequest&) override {}
    void AnswerOfferAllianceRequest(COfferAllianceRequest&) override {}

private:
    std::vector<std::unique_ptr<CRequest>> requestsToAnswer_;
};

/// Lets CreateCountryObject make the computer's countries as CTQAI.
void InstallComputerCountries();
