/** @file CTQAnswerRequestWindow.h The pop-up in which the local player answers a request another country sent him. */
#pragma once

#include "windows/CPopupDialog.h"

#include <memory>

class CRequest;

/// The request's question in the areas, the sender's arms and up to two portraits of
/// the persons it concerns. Only the mouse accepts; Escape declines. It keeps the
/// request it answers for as long as it is open.
class CTQAnswerRequestWindow : public CPopupDialog {
public:
    /// The portraits' row on the box, and the right one's distance from the box's right edge.
    static constexpr std::int32_t kPictureTop = 94;
    static constexpr std::int32_t kLeftPicture = 16;
    static constexpr std::int32_t kRightPictureInset = 80;

    /// Built and on top at once; the owner keeps no pointer to it.
    CTQAnswerRequestWindow(CTQPlayer* owner, std::unique_ptr<CRequest> request);
    ~CTQAnswerRequestWindow() override;

    /// Yes through the request.
    void OnAccept() override;
    /// No through the request.
    void OnDecline() override;
    /// The request is valid and acceptable, and its answer date has not passed.
    bool IsValid() override;

    const CRequest& GetRequest() const { return *request_; }

private:
    std::unique_ptr<CRequest> request_;
};
