/** @file CFrontEndPageBase.h The base of every front-end page: its background, its forward flag and the countdown that swallows its first events. */
#pragma once

#include "graphics/CDrawable.h"

#include <cstdint>
#include <memory>

class CImage;

/// One page of the menus. The controller talks to a page only through these virtual
/// operations: it hands it events and draws it, and when HandleEvent answers 1 it reads
/// the forward flag, the page's id, its next page and its result name.
class CFrontEndPageBase : public CDrawable {
public:
    /// A page switch is made on the click that finished the old page; the new page
    /// swallows this many events so that the same click cannot also press its buttons.
    static constexpr std::uint32_t kStartUpEvents = 5;
    static constexpr const char* kDefaultResultName = "scenarios\\Race For The Gold";

    /// The background from the file; none for a null name.
    explicit CFrontEndPageBase(const char* background);
    ~CFrontEndPageBase() override;

    /// 3 while the start-up countdown runs (one event less each time), else 0.
    int HandleEvent(CTQEvent* event) override;
    /// The background at the top left of the drawing image, 1024 x 768; 0.
    int Draw(std::int32_t pass) override;
    /// -1: the base is no page of the menus.
    virtual std::int32_t GetPageId() const;
    /// -1 in the base.
    virtual std::int32_t GetNextPage() const;
    /// The game a page that starts one loads, without its ".tqg".
    virtual const char* GetResultName() const;
    /// The player name the connection page holds, which the controller keeps in the
    /// settings when that page is left; null for every other page.
    virtual const char* GetPlayerName() const;

    /// 1: the controller goes on to GetNextPage when the page is done; 0: it goes back.
    bool IsForward() const { return forward_ != 0; }
    void SetForward(bool forward) { forward_ = forward ? 1 : 0; }
    std::uint32_t GetStartUpCountdown() const { return startUpCountdown_; }
    CImage* GetBackground() const { return background_.get(); }

private:
    std::unique_ptr<CImage> background_;
    std::uint32_t forward_ = 1;
    std::uint32_t startUpCountdown_ = kStartUpEvents;
};
