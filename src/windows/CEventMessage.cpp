/** @file CEventMessage.cpp The event message's scroll: its layout, its pages and its buttons. */
#include "windows/CEventMessage.h"

#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/KeyCodes.h"
#include "world/CGameMapBase.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"

#include <algorithm>

namespace {

/// The event messages' frames are of the small tiles.
constexpr std::int32_t kFrameKind = 8;
// A message window opens rolled up, with title and header painted once onto its own surface by the
// constructor. Releasing the scroll button repaints that surface as an open scroll and adds the
// rows of the current page; from then on rolledUp_ stays 0. The page buttons repeat this repaint
// with a new page_, while Draw only puts the buttons and the page box over what is already there.
// HandleEvent asks the close button first, then the go-to button, then whichever of the scroll or
// page buttons fit the state, and last the base window.
constexpr std::int32_t kTitleTop = 24;
constexpr std::int32_t kUnrolledTitleTop = 22;
constexpr std::int32_t kHeaderTop = 68;
constexpr std::int32_t kHeaderWidth = 200;
constexpr std::int32_t kHeaderHeight = 60;
constexpr std::int32_t kBodyWidth = 161;
constexpr std::int32_t kBodyHeight = 189;
constexpr std::int32_t kPageTop = 86;
constexpr std::int32_t kButtonRow = 294;
constexpr std::int32_t kGotoRight = 170;
constexpr std::int32_t kCloseBesideGoto = 190;
constexpr CPoint kNextAt{204, 229};
constexpr CPoint kPreviousAt{142, 229};
constexpr CPoint kPageBoxAt{172, 229};
constexpr CPoint kScrollAt{42, 123};

constexpr const char* kTitleFont = "gfx\\fonts\\Lafayette36.bmp";
constexpr const char* kTextFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kButtonFont = "gfx\\fonts\\proformaB12.bmp";

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

std::int32_t LineHeight(const CFont* font)
{
    return font != nullptr ? font->GetLineHeight() : 0;
}

std::unique_ptr<CTQGenericButton> TextButton(const char* key)
{
    return std::make_unique<CTQGenericButton>(LookupText(key), FindFont(kButtonFont), 0);
}

// The sprite is bound to the surface given here, so the window's Create has to run before
// GetSurface() is passed in.
std::unique_ptr<CSprite> Picture(const char* file, CImage* surface, CPoint at)
{
    auto sprite = std::make_unique<CSprite>();
    sprite->LoadImage(file);
    sprite->SetSurface(surface);
    sprite->SetPosition(at.x, at.y);
    return sprite;
}

// Without the title font nothing is drawn, and the rest of the window is still built.
void DrawTitle(const std::string& title, std::int32_t y, CImage* surface)
{
    if (CFont* font = FindFont(kTitleFont)) {
        font->DrawTextCentered(title.c_str(), CEventMessage::kCentre, y, surface, CVideo::MakeColor(240, 220, 176),
                               nullptr);
    }
}

} // namespace

CEventMessage::CEventMessage(const char* title, const char* header, const char* body, std::int32_t province)
    : province_(province), title_(title != nullptr ? title : "")
{
    // The background is loaded once just to be measured: the window needs its size before it has a
    // surface for the real sprite to be drawn on.
    CSprite sizer;
    sizer.LoadImage(kBackground);
    Create(nullptr, sizer.GetWidth(), sizer.GetHeight(), kFrameKind);
    openScroll_ = Picture(kOpenScroll, GetSurface(), {0, 0});
    background_ = Picture(kBackground, GetSurface(), {0, 0});
    background_->Draw(0);
    DrawTitle(title_, kTitleTop, GetSurface());

    CFont* text = FindFont(kTextFont);
    // This list box is never shown. It only splits the header into rows, which are then drawn by
    // hand so that each is centred on kCentre.
    CNewListBox rows(kHeaderWidth, kHeaderHeight, 0, 0);
    rows.SetFont(text);
    rows.AddText(header);
    std::int32_t y = kHeaderTop;
    for (CNewListBoxEntry* row : rows) {
        if (text != nullptr) {
            text->DrawTextCentered(static_cast<CNewListBoxString*>(row)->GetFullText().c_str(), kCentre, y,
                                   GetSurface(), CVideo::MakeColor(255, 255, 255), nullptr);
        }
        y += LineHeight(text);
    }

    body_ = std::make_unique<CNewListBox>(kBodyWidth, kBodyHeight, 0, 0);
    body_->SetFont(text);
    body_->AddText(body);
    // Pages count from 0, hence the minus one: 10 rows give 9 / 10 = 0, a single page, and 11 rows
    // give 10 / 10 = 1. An empty body gives -1 / 10, which C++ cuts to 0, so lastPage_ is not
    // negative.
    lastPage_ = (static_cast<std::int32_t>(body_->GetCount()) - 1) / kRowsPerPage;

    close_ = TextButton("EVENTWINDOW_CLOSE");
    if (province_ > 0) {
        goto_ = TextButton("EVENTWINDOW_GOTO");
        // The two buttons stand ten pixels either side of column 180: a go-to button 80 wide runs
        // from 90 to 170, and the close button starts at 190. On its own the close button is
        // centred, so one 60 wide starts at 150.
        goto_->SetPosition(kGotoRight - goto_->GetFrameWidth(), kButtonRow);
        goto_->SetSurface(GetSurface());
        close_->SetPosition(kCloseBesideGoto, kButtonRow);
    } else {
        close_->SetPosition(kCentre - close_->GetFrameWidth() / 2, kButtonRow);
    }
    close_->SetSurface(GetSurface());
    close_->SetHotkey(kReturnKey);
    pageBox_ = Picture(kPageBox, GetSurface(), kPageBoxAt);
    next_ = std::make_unique<CTQBtn>(kNextPage, 0, 0);
    next_->SetPosition(kNextAt.x, kNextAt.y);
    next_->SetSurface(GetSurface());
    previous_ = std::make_unique<CTQBtn>(kPreviousPage, 0, 0);
    previous_->SetPosition(kPreviousAt.x, kPreviousAt.y);
    previous_->SetSurface(GetSurface());
    scroll_ = std::make_unique<CTQBtn>(kScroll, 0, 0);
    scroll_->SetPosition(kScrollAt.x, kScrollAt.y);
    scroll_->SetSurface(GetSurface());
    // Listing the window comes last, when all its buttons exist. Without an interface the window
    // is built but stands on no list.
    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
}

CEventMessage::~CEventMessage()
{
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
}

// Painting the background and the scroll again wipes the rows of the page shown before. RenderPage
// only adds text, so this must run ahead of it, or two pages would lie over each other.
void CEventMessage::RenderUnrolled()
{
    background_->Draw(0);
    openScroll_->Draw(0);
    DrawTitle(title_, kUnrolledTitleTop, GetSurface());
}

void CEventMessage::RenderPage()
{
    CFont* font = body_->GetFont();
    if (font == nullptr) {
        return;
    }
    std::int32_t row = 0;
    for (CNewListBoxEntry* entry : *body_) {
        // The row's place on the current page: on page 1, row 13 gives 13 - 10 = 3 and is drawn
        // three line heights below kPageTop, while row 9 gives -1 and row 20 gives 10, and both
        // are skipped.
        const std::int32_t onPage = row - page_ * kRowsPerPage;
        ++row;
        if (onPage < 0 || onPage >= kRowsPerPage) {
            continue;
        }
        font->DrawTextCentered(static_cast<CNewListBoxString*>(entry)->GetFullText().c_str(), kCentre,
                               kPageTop + onPage * font->GetLineHeight(), GetSurface(), body_->GetColour(), nullptr);
    }
}

int CEventMessage::Offer(CTQBtn& button, CTQEvent* event) const
{
    // Button positions are relative to the window's surface, so the window's place is lent to the
    // button for the length of the event and then set back to zero.
    button.SetParentOffset(GetX(), GetY());
    const int answer = button.HandleEvent(event);
    button.SetParentOffset(0, 0);
    return answer;
}

int CEventMessage::HandleEvent(CTQEvent* event)
{
    int answer = Offer(*close_, event);
    if (answer != 0) {
        return close_->WasReleased() ? 1 : answer;
    }
    // Here only a release ends the handling; any other answer of the go-to button lets the event
    // pass on to the buttons below. The message stays open after the map has moved.
    if (goto_ != nullptr && Offer(*goto_, event) != 0 && goto_->WasReleased()) {
        const CProvince::Point centre = GetProvinceCenter(province_);
        CGameMapBase::CenterMapOn(centre.x, centre.y);
        InvalidateMap();
        return 3;
    }
    if (IsRolledUp() || lastPage_ == 0) {
        answer = Offer(*scroll_, event);
        if (answer != 0 && scroll_->WasReleased()) {
            RenderUnrolled();
            rolledUp_ = 0;
            RenderPage();
            return answer;
        }
        return CWindow::HandleEvent(event);
    }
    for (const auto& [button, step] : {std::pair{next_.get(), 1}, std::pair{previous_.get(), -1}}) {
        answer = Offer(*button, event);
        if (answer != 0 && button->WasReleased()) {
            RenderUnrolled();
            // The clamp keeps page_ within 0 to lastPage_: on page 2 of 0..2 the next button gives
            // 3, cut back to 2, and the same page is painted again.
            page_ = std::clamp(page_ + step, 0, lastPage_);
            RenderPage();
            return answer;
        }
    }
    return CWindow::HandleEvent(event);
}

int CEventMessage::Draw(std::int32_t pass)
{
    if (IsRolledUp()) {
        scroll_->Draw(0);
    } else if (lastPage_ > 0) {
        next_->Draw(0);
        previous_->Draw(0);
        pageBox_->Draw(0);
    }
    close_->Draw(0);
    if (goto_ != nullptr) {
        goto_->Draw(0);
    }
    return CWindow::Draw(pass);
}
