/** @file CEventMessage.h The rolled-up scroll of a message shown as an event: title, header, then its text page by page. */
#pragma once

#include "widgets/CWindow.h"

#include <cstdint>
#include <memory>
#include <string>

class CNewListBox;
class CSprite;
class CTQBtn;
class CTQGenericButton;

/// A message of the event display kind. It opens rolled up with its title and header;
/// the scroll button unrolls the text, ten rows a page, with page buttons when there is
/// more than one page. The close button ends it; the go-to button, there when the
/// message concerns a province, centres the map on the province.
class CEventMessage : public CWindow {
public:
    static constexpr std::int32_t kRowsPerPage = 10;
    /// Texts are centred on this column.
    static constexpr std::int32_t kCentre = 180;
    static constexpr const char* kBackground = "gfx\\interface\\bgbox_event.bmp";
    static constexpr const char* kOpenScroll = "gfx\\interface\\scroll_open.bmp";
    static constexpr const char* kPageBox = "gfx\\interface\\box_pagenumber.bmp";
    static constexpr const char* kNextPage = "gfx\\interface\\btn_eventpage_right.bmp";
    static constexpr const char* kPreviousPage = "gfx\\interface\\btn_eventpage_left.bmp";
    static constexpr const char* kScroll = "gfx\\interface\\btn_scroll.bmp";

    /// Builds the window, sized by its background, and puts it on the interface's windows.
    /// A province id of 0 or less makes no go-to button.
    CEventMessage(const char* title, const char* header, const char* body, std::int32_t province);
    /// Takes the window off the interface.
    ~CEventMessage() override;

    /// 1 when closed, 3 when handled, 0 when not taken.
    int HandleEvent(CTQEvent* event) override;
    /// The scroll button while rolled up, else the page buttons when there are pages; the
    /// close and go-to buttons; then the window.
    int Draw(std::int32_t pass) override;

    bool IsRolledUp() const { return rolledUp_ != 0; }
    std::int32_t GetPage() const { return page_; }
    std::int32_t GetLastPage() const { return lastPage_; }
    std::int32_t GetProvince() const { return province_; }
    const std::string& GetTitle() const { return title_; }
    CTQBtn& GetNextButton() const { return *next_; }
    CTQBtn& GetPreviousButton() const { return *previous_; }
    CTQBtn& GetScrollButton() const { return *scroll_; }
    CTQGenericButton& GetCloseButton() const { return *close_; }
    /// Null without a province.
    CTQGenericButton* GetGotoButton() const { return goto_.get(); }
    CNewListBox& GetBody() const { return *body_; }

private:
    /// The background, the open scroll and the title a little higher, on the surface.
    void RenderUnrolled();
    /// The current page's rows under the title.
    void RenderPage();
    /// The button's answer to the event offered at the window's place.
    int Offer(CTQBtn& button, CTQEvent* event) const;

    std::unique_ptr<CTQBtn> next_;
    std::unique_ptr<CTQBtn> previous_;
    std::unique_ptr<CTQGenericButton> close_;
    std::unique_ptr<CTQGenericButton> goto_;
    std::unique_ptr<CTQBtn> scroll_;
    std::int32_t rolledUp_ = 1;
    std::int32_t page_ = 0;
    std::int32_t lastPage_ = 0;
    std::int32_t province_ = 0;
    std::string title_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CSprite> openScroll_;
    std::unique_ptr<CSprite> pageBox_;
    std::unique_ptr<CNewListBox> body_;
};
