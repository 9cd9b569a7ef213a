/** @file CTQAI.cpp The computer's countries: their maker and the requests they take. */
#include "ai/CTQAI.h"

#include "countries/CountryClasses.h"

int CTQAI::HandleRequest(CRequest* request)
{
    std::unique_ptr<CRequest> owned(request);
    if (owned->IsValid() && owned->IsForcedAccept()) {
        owned->PostResponseEvent(1);
        return 3;
    }
    requestsToAnswer_.push_back(std::move(owned));
    return 3;
}

void CTQAI::ReplaceRequestIdsToAnswer(std::int32_t oldSlot, std::int32_t newSlot)
{
    for (const std::unique_ptr<CRequest>& request : requestsToAnswer_) {
        request->ReplaceCountryId(oldSlot, newSlot);
    }
}

void InstallComputerCountries()
{
    GetCountryClasses().computer = [] { return new CTQAI; };
}
