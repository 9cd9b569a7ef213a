/** @file CTQPlayer.cpp The local player's country: its maker, the requests put to it and the answers to its own. */
#include "widgets/CTQPlayer.h"

#include "countries/CRequest.h"
#include "countries/CountryClasses.h"
#include "windows/CTQAnswerRequestWindow.h"

#include <memory>

int CTQPlayer::HandleRequest(CRequest* request)
{
    std::unique_ptr<CRequest> owned(request);
    if (!owned->IsValid()) {
        return 3;
    }
    if (owned->IsForcedAccept() || owned->GetFromCountry() == this) {
        owned->PostResponseEvent(1);
    }
    CTQAnswerRequestWindow::Open(GetId().number, std::move(owned));
    return 3;
}

int CTQPlayer::HandleResponse(CRequest* request, std::int32_t answer)
{
    request->ShowAnswer(answer);
    return CTQCountry::HandleResponse(request, answer);
}

void InstallLocalPlayerCountry()
{
    GetCountryClasses().localPlayer = [] { return new CTQPlayer; };
}
