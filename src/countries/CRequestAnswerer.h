/** @file CRequestAnswerer.h What a computer country answers to each kind of request. */
#pragma once

class CMobilizeHostRequest;
class COfferAllianceRequest;
class COfferMarrigeRequest;
class COfferVassalizationRequest;
class CPledgeAllegienceRequest;
class CRevokeTitleRequest;
class CSueForPeaceRequest;

/// The computer player stands above the countries; its country implements these, and a
/// request it keeps to answer calls the one of its kind (CRequest::AskCountry). Each
/// posts its answer with CRequest::PostResponseEvent.
class CRequestAnswerer {
public:
    virtual void AnswerPledgeAllegienceRequest(CPledgeAllegienceRequest& request) = 0;
    virtual void AnswerOfferMarrigeRequest(COfferMarrigeRequest& request) = 0;
    virtual void AnswerOfferVassalizationRequest(COfferVassalizationRequest& request) = 0;
    virtual void AnswerMobilizeHostRequest(CMobilizeHostRequest& request) = 0;
    virtual void AnswerSueForPeaceRequest(CSueForPeaceRequest& request) = 0;
    virtual void AnswerRevokeTitleRequest(CRevokeTitleRequest& request) = 0;
    virtual void AnswerOfferAllianceRequest(COfferAllianceRequest& request) = 0;

protected:
    ~CRequestAnswerer() = default;
};
