/** @file CFrontEndIpx.h The local-network page: the sessions heard on the local network, to host or join. */
#pragma once

#include "frontend/CFrontEndPageBase.h"

#include <array>
#include <cstdint>
#include <memory>

class CDropDown;
class CSprite;
class CTQBtn;

/// The session layer's TCP/IP connection without a host address: every event that
/// reaches the page starts a new round of asking the local network, and each session
/// that answers is listed once. A host of another version is listed in grey and cannot
/// be chosen. Hosting leads to the host page, joining the chosen session to the client
/// page.
class CFrontEndIpx : public CFrontEndPageBase {
public:
    static constexpr const char* kBigButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend.bmp";
    static constexpr const char* kBoxFile = "GFX\\interface\\frontend\\box_triplesize.bmp";
    static constexpr std::int32_t kButtons = 3;

    /// The start picture chosen at start-up gives the background. Stops the game clock
    /// and starts a fresh connection without an address.
    explicit CFrontEndIpx(std::uint32_t startPicture);
    ~CFrontEndIpx() override;

    /// The start-up countdown, a new search round, the list, then (while the list is
    /// closed) the buttons.
    int HandleEvent(CTQEvent* event) override;
    /// The background, the box, the buttons, then the list over them.
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    std::int32_t GetNextPage() const override;

    /// A session of this program's version and data, by its index in the session
    /// layer's found sessions; a name already listed keeps its first line.
    void AddSession(const char* name, std::int32_t index);
    /// A session of another version or other data: a grey line never chosen.
    void AddWrongVersionSession(const char* name);

    CTQBtn& GetButton(std::int32_t index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
    CDropDown& GetSessionList() const { return *sessionList_; }
    const CSprite& GetBox() const { return *box_; }

private:
    /// The button's action; the page's answer.
    int Press(std::size_t button);

    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::unique_ptr<CSprite> box_;
    std::int32_t nextPage_ = -1;
    std::unique_ptr<CDropDown> sessionList_;
};
