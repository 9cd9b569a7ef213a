/** @file CTQPlayerDraw.cpp The local player's drawing passes: the panel, what lies over the map, the selection marks, the top bar and the tooltip box. */
#include "windows/CTQPlayer.h"

#include "core/CSimpleScore.h"
#include "core/FormatDate.h"
#include "core/GameState.h"
#include "core/ShowProvinceIdsSwitch.h"
#include "countries/CCrusade.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQTimer.h"
#include "game/CTQGame.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "graphics/CSpriteWorld.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "military/UnitDisplay.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CChat.h"
#include "widgets/CChatShowText.h"
#include "widgets/CConfirmDialog.h"
#include "widgets/CHints.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxDivider.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CWindow.h"
#include "widgets/CWindowFrameSet.h"
#include "windows/CInformationWindow.h"
#include "windows/CTQPauseHandler.h"
#include "windows/TooltipBox.h"
#include "world/MapModeRecord.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr const char* kTextFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kBoldFont = "gfx\\fonts\\proformaB12.bmp";
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlack = 0;
/// The top bar's figures: warm while the clock runs, grey while it is stopped.
constexpr int kRunningColour[] = {240, 220, 176};
constexpr int kStoppedColour[] = {192, 192, 192};

/// The centre of the header's text, over the panel.
constexpr std::int32_t kHeaderCentre = 122;
/// The save notice's line: below the pause text while the clock is stopped.
constexpr std::int32_t kNoticeY = 40;
constexpr std::int32_t kStoppedNoticeY = 56;
/// The divider between the tooltip and the drop-down text.
constexpr std::int32_t kDividerHeight = 4;
/// The list box's place inside the frame window.
constexpr std::int32_t kListOffsetX = 10;
constexpr std::int32_t kListOffsetY = 5;

// The parameter is a reference to an array of exactly three ints, so a table of another length
// does not compile.
std::uint16_t Colour(const int (&rgb)[3])
{
    return CVideo::MakeColor(rgb[0], rgb[1], rgb[2]);
}

// Null stands for nothing to draw, so callers can hand over optional members unchecked.
void DrawIfAny(CDrawable* drawable, std::int32_t pass)
{
    if (drawable != nullptr) {
        drawable->Draw(pass);
    }
}

// The position is set anew at each draw, so layout stays with the caller. The sprite is drawn with
// pass 0 whichever pass the caller is in, the top bar's pass 5 included.
void DrawSpriteAt(CSprite* sprite, std::int32_t x, std::int32_t y)
{
    if (sprite != nullptr) {
        sprite->SetPosition(x, y);
        sprite->Draw(0);
    }
}

/// How long the mouse has rested, in clock ticks; 0 without a clock.
std::uint32_t RestingTicks()
{
    CTQTimer* timer = GetTimer();
    if (timer == nullptr) {
        return 0;
    }
    // The subtraction is done in signed 64 bits so that a movement tick ahead of the clock gives a
    // negative number instead of wrapping to a huge rest. With 100 total ticks, a last movement at
    // 40 gives 60, and one at 103 gives -3, returned as 0.
    const std::int64_t rested = static_cast<std::int64_t>(timer->GetTotalTicks()) - GetInputState().lastMovementTick;
    return rested > 0 ? static_cast<std::uint32_t>(rested) : 0;
}

// Without a timer the clock counts as stopped, which greys the date and moves the save notice to
// its lower line.
bool IsClockRunning()
{
    const CTQTimer* timer = GetTimer();
    return timer != nullptr && timer->IsRunning();
}

} // namespace

// Runs one layer per call, chosen by the pass number. While the help is shown every pass is
// skipped, so the reset of autosaveNotice_ in DrawOverMap is not reached and a raised notice waits
// until the help closes.
int CTQPlayer::Draw(std::int32_t pass)
{
    if (CHints::IsHelpShown()) {
        return 0;
    }
    switch (pass) {
    case 2:
        DrawOverMap();
        break;
    case 3:
        DrawSelectionMarks();
        break;
    case 4:
        if (pauseHandler_ != nullptr) {
            pauseHandler_->Draw(pass);
        }
        break;
    case 5:
        DrawTopBar();
        DrawTooltipBox();
        break;
    // Pass 0 and any number without a case of its own draw the panel.
    default:
        DrawPanel();
        break;
    }
    return 0;
}

// Later calls paint over earlier ones, so the order here is the stacking order: the drag rectangle
// lies lowest and the confirmation dialog on top of everything else in this pass.
void CTQPlayer::DrawPanel()
{
    CImage* screen = CVideo::GetDrawingImage();
    if (screen != nullptr && IsMapLayerOn(kVisibilityLayer) && CInput::IsLeftButtonDown() && IsDragSelecting() != 0) {
        const CPoint mouse = CInput::GetMousePosition();
        screen->SetPenColour(kWhite);
        // The four edges run from corner to corner, so the drag may go in any direction without
        // sorting the coordinates. From (300,200) to a mouse at (250,260) the corners are
        // (300,200), (250,200), (250,260) and (300,260).
        screen->DrawLine(dragStartX_, dragStartY_, mouse.x, dragStartY_);
        screen->DrawLine(mouse.x, dragStartY_, mouse.x, mouse.y);
        screen->DrawLine(mouse.x, mouse.y, dragStartX_, mouse.y);
        screen->DrawLine(dragStartX_, mouse.y, dragStartX_, dragStartY_);
    }
    DrawIfAny(hoverPanel_, 0);
    // The slot may be empty, but currentWindow_ must be a valid index into windows_.
    DrawIfAny(windows_[currentWindow_], 0);
    if (header_ != nullptr) {
        const std::int32_t y = PanelTopBottom() + 2;
        DrawSpriteAt(header_, 0, y);
        if (CFont* font = CFontDB::GetFont(GetFontDatabase(), kTextFont); font != nullptr && screen != nullptr) {
            font->DrawTextCenteredInColor(headerText_, kHeaderCentre, y, screen, kBlack, nullptr);
        }
    }
    DrawSpriteAt(ownerCoatOfArms_, 108, 8);
    chatText_->Draw(0);
    // A box of another type fails the cast and is not drawn here.
    if (auto* chat = dynamic_cast<CChat*>(GetOpenChatBox())) {
        chat->Draw(0);
    }
    if (confirmDialog_ != nullptr) {
        confirmDialog_->Draw();
    }
}

void CTQPlayer::DrawOverMap()
{
    CImage* screen = CVideo::GetDrawingImage();
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kBoldFont);
    if (IsShowProvinceIdsOn() && font != nullptr && screen != nullptr) {
        const CPoint mouse = CInput::GetMousePosition();
        // Must come before the text is built: it classifies the point under the mouse, and
        // clickedProvince_ is read right after. With the switch on, that member therefore follows
        // the mouse without a click.
        ClassifyProvinceAt(mouse.x, mouse.y);
        const std::string text = FormatLiteral("PROV #%d", clickedProvince_);
        font->DrawTextRightInColor(text.c_str(), CVideo::GetWidth() - 16,
                                   CVideo::GetHeight() - font->GetLineHeight() - 1, screen, kWhite, nullptr);
    }
    popups_.Draw(2);
    const char* notice = nullptr;
    // The autosave's notice takes precedence when a normal save is pending too.
    if (autosaveNotice_ != 0) {
        notice = LookupText("AUTOSAVE");
    } else if (const CTQGame* game = GetGame(); game != nullptr && game->IsSavePending()) {
        notice = LookupText("NORMALSAVE");
    }
    if (notice != nullptr && font != nullptr && screen != nullptr) {
        // Centres the notice on the area right of the panel, not on the whole screen. A panel 200
        // wide on a screen 1000 wide would give 200 + 800 / 2 = 600.
        const std::int32_t x = CInterface::kPanelWidth + (CVideo::GetWidth() - CInterface::kPanelWidth) / 2;
        font->DrawTextCenteredInColor(notice, x, IsClockRunning() ? kNoticeY : kStoppedNoticeY, screen, kWhite,
                                      nullptr);
    }
    // The autosave's notice shows for one frame.
    autosaveNotice_ = 0;
}

void CTQPlayer::DrawSelectionMarks()
{
    // One sprite serves all selected units: it is moved and drawn once per unit, and keeps the
    // last unit's position afterwards. Units without a figure get no mark.
    CSpriteWorld* mark = selectionMarks_[1];
    if (mark == nullptr || selectedUnits_ == nullptr) {
        return;
    }
    for (CTQUnit* unit : *selectedUnits_) {
        if (const UnitFigure* figure = unit->GetFigure()) {
            // The figure's position is a map point, and the mark is drawn where its map point lies.
            const CPoint at = figure->GetPosition();
            mark->SetMapPosition(at.x, at.y);
            mark->Draw(3);
        }
    }
}

void CTQPlayer::DrawTopBar()
{
    // Drawn first, so the bar and its figures cover the modal window where they overlap.
    DrawIfAny(modalWindow_, 5);
    // Nearly everything below is placed back from the right edge, while the pause button keeps a
    // fixed x. On a screen 1024 wide the date starts at 320 and the three icons stand at 640, 712
    // and 784.
    const std::int32_t width = CVideo::GetWidth();
    if (topBar_ != nullptr) {
        DrawSpriteAt(topBar_, width - topBar_->GetWidth(), 0);
    }
    DrawSpriteAt(pauseButton_, 280, 0);

    CImage* screen = CVideo::GetDrawingImage();
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kBoldFont);
    if (font != nullptr && screen != nullptr) {
        char date[64] = {};
        FormatDate(date, sizeof(date), GetCurrentDate());
        const std::uint16_t dateColour = Colour(IsClockRunning() ? kRunningColour : kStoppedColour);
        font->DrawTextInColor(date, width - 704, 8, screen, dateColour, nullptr);
    }
    const CSimpleScore score = GetRulerScore();
    // Only the date turns grey with a stopped clock; the three figures keep the running colour.
    const std::uint16_t figures = Colour(kRunningColour);
    const struct {
        CSprite* icon;
        std::int32_t iconX;
        float value;
    } terms[] = {
        {moneyIcon_, width - 384, score.GetGold()},
        {prestigeIcon_, width - 312, score.GetPrestige()},
        {pietyIcon_, width - 240, score.GetPiety()},
    };
    for (const auto& term : terms) {
        DrawSpriteAt(term.icon, term.iconX, 0);
        if (font != nullptr && screen != nullptr) {
            // The cast cuts off the fraction towards zero: 12.9 shows as 12, and -0.5 as 0.
            const std::string text = FormatLiteral("%d", static_cast<int>(term.value));
            font->DrawTextInColor(text.c_str(), term.iconX + 28, 8, screen, figures, nullptr);
        }
    }
    if (const CCrusade* crusade = GetCrusade(); crusade != nullptr && crusade->IsActive()) {
        DrawSpriteAt(GetCrusadeIcon(), width - 200, 0);
    }
    DrawSpriteAt(GetOwnCoatOfArms(), width - 64, 88);
    if (rulerPortraitBox_ != nullptr) {
        rulerPortraitBox_->SetPosition(width - 128, 0);
        rulerPortraitBox_->Draw(0);
    }
}

// Rebuilds the list on each call, in an order that matters: fill the entries, measure their
// height, place the box, draw the background, then the text over it.
void CTQPlayer::DrawTooltipBox()
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kTextFont);
    CImage* screen = CVideo::GetDrawingImage();
    if (listBox_ == nullptr || font == nullptr || screen == nullptr) {
        return;
    }
    std::int32_t width = TooltipBoxWidth(font->GetTextWidth(textBufferA_));
    // Emptied before the choice of content, so last frame's lines are gone even when nothing is
    // shown now.
    listBox_->DeleteEntries();
    const TooltipContent content = ChooseTooltipContent(textBufferA_[0] != '\0', textBufferB_[0] != '\0', RestingTicks());
    if (!content.Any()) {
        return;
    }
    listBox_->SetColour(kBlack);
    if (content.tooltip) {
        listBox_->AddText(textBufferA_);
    }
    if (content.dropDown) {
        // The box takes the wider of the two texts. This has to precede the divider, whose length
        // is derived from the final width.
        width = std::max(width, TooltipBoxWidth(font->GetTextWidth(textBufferB_)));
        if (content.divider) {
            auto* divider = new CNewListBoxDivider(kDividerHeight, width - kTooltipWidthMargin);
            divider->SetColour(kBlack);
            listBox_->AddEntry(divider);
        }
        listBox_->AddText(textBufferB_);
    }
    const std::int32_t height = TooltipBoxHeight(listBox_->GetTotalHeight());
    const CPoint corner =
        PlaceTooltipBox(CInput::GetMousePosition(), width, height, CVideo::GetWidth(), CVideo::GetHeight());
    ShowGridWindow(width, height);
    // Without a window surface the background is left out, but the text is still drawn.
    if (gridWindow_ != nullptr && gridWindow_->GetSurface() != nullptr) {
        gridWindow_->GetSurface()->BlitTo(corner.x, corner.y, *screen);
    }
    listBox_->SetPosition(corner.x + kListOffsetX, corner.y + kListOffsetY);
    listBox_->Draw(0);
}

// Only makes sure that gridWindow_ has the right size; the caller draws it. The window is kept
// from frame to frame while the asked sides stay the same.
void CTQPlayer::ShowGridWindow(std::int32_t width, std::int32_t height)
{
    const std::int32_t gridWidth = GridWindowSide(width);
    const std::int32_t gridHeight = GridWindowSide(height);
    // The window rounds its sides down to its frame's tiles: the sides asked for are
    // what tell whether it fits, or a new one would be made each frame.
    if (gridWindow_ != nullptr && gridAskedWidth_ == gridWidth && gridAskedHeight_ == gridHeight) {
        return;
    }
    // The exchange sets the member to null before the old window is deleted, so it never points at
    // a deleted window, even if creating the next one throws.
    delete std::exchange(gridWindow_, nullptr);
    gridWindow_ = new CWindow(nullptr, gridWidth, gridHeight, CWindowFrameSet::kHoverKind);
    // These must change together with the window, since the check above compares against them to
    // decide on reuse.
    gridAskedWidth_ = gridWidth;
    gridAskedHeight_ = gridHeight;
}
