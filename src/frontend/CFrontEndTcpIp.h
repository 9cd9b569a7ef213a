/** @file CFrontEndTcpIp.h The TCP/IP page: host a session, or join the one at an address. */
#pragma once

#include "frontend/CFrontEndPageBase.h"

#include <array>
#include <cstdint>
#include <memory>

class CEditBox;
class CSprite;
class CTQBtn;

/// Hosting leads to the host page, joining the session at the typed address to the
/// client page. A join looks for the host for about ten seconds and refuses a host of
/// another version or other data; either failure is told in a box and the page stays.
/// The address typed last is kept in the settings and offered again.
class CFrontEndTcpIp : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr const char* kBoxFile = "GFX\\interface\\frontend\\box_doublesize.bmp";
    static constexpr std::int32_t kButtons = 3;
    /// Seconds the boxes of a failed join stay.
    static constexpr std::int32_t kFailSeconds = 4;

    /// The start picture chosen at start-up gives the background. Throws away the
    /// session object of an earlier visit and starts a TCP/IP connection without an
    /// address.
    explicit CFrontEndTcpIp(std::uint32_t startPicture);
    ~CFrontEndTcpIp() override;

    /// The start-up countdown, the buttons, then the address line; an empty address
    /// disables join.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    std::int32_t GetNextPage() const override;

    CTQBtn& GetButton(std::int32_t index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
    CEditBox& GetAddressEdit() const { return *addressEdit_; }

private:
    int Host();
    int Join();
    /// The address line's text as the settings' last address.
    void KeepAddress();

    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::unique_ptr<CSprite> addressBox_;
    std::unique_ptr<CEditBox> addressEdit_;
    std::int32_t nextPage_ = -1;
};
