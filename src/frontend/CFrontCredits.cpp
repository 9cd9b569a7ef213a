/** @file CFrontCredits.cpp Reading the credits, their rows rising a pixel a frame, and the display switched for them. */
#include "frontend/CFrontCredits.h"

#include "data/DataPath.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reads a text file into list rows once, then scrolls them by a window of forty row pointers. Each
// timer tick lowers a pixel countdown; at zero the window shifts by one slot and takes the next
// row. Draw works out every position afresh from that countdown and the row heights, so no row
// keeps a scroll position of its own. The slots own nothing: they point to rows of text_ or to
// blank_, which must both outlive their use.
constexpr std::int32_t kMenuWidth = 1024;
constexpr std::int32_t kMenuHeight = 768;
constexpr std::int32_t kBits = 16;
/// A line of the file, its line end included.
constexpr int kLineRoom = 256;
// The order is part of the file format: the digit after "#" is the index here, so "#2" picks
// proformaB12. Add new fonts at the end.
constexpr const char* kFonts[] = {"gfx\\fonts\\arial8.bmp", "gfx\\fonts\\proforma12.bmp",
                                  "gfx\\fonts\\proformaB12.bmp", "gfx\\fonts\\Lafayette30.bmp",
                                  "gfx\\fonts\\Lafayette36.bmp"};
constexpr std::int32_t kBackY = 20;
constexpr std::int32_t kBottomBarY = 460;

/// The font a "#" line names by its second character; null for any other.
CFont* NamedFont(char digit)
{
    if (digit < '0' || digit >= static_cast<char>('0' + std::size(kFonts))) {
        return nullptr;
    }
    return CFontDB::GetFont(GetFontDatabase(), kFonts[digit - '0']);
}

/// A row the scroll passes over without drawing.
bool IsSpacer(const CNewListBoxEntry* row)
{
    const auto* text = dynamic_cast<const CNewListBoxString*>(row);
    return text != nullptr && text->GetFullText().starts_with('!');
}

} // namespace

CFrontCredits::CFrontCredits(const char* background) : CFrontEndPageBase(background)
{
    CVideo::SetVideoMode(kWidth, kHeight, kBits);
    font_ = CFontDB::GetFont(GetFontDatabase(), kPageFont);
    text_ = std::make_unique<CNewListBox>(kTextWidth, kTextHeight, 0, 0);
    text_->SetColour(CVideo::MakeColor(240, 220, 176));
    back_ = std::make_unique<CSprite>(kBackFile);
    topBar_ = std::make_unique<CSprite>(kBarFile);
    bottomBar_ = std::make_unique<CSprite>(kBarFile);
    ReadCredits();
    blank_ = std::make_unique<CNewListBoxString>(font_, " ", kTextWidth, text_->GetColour(), false, true);
    slots_.fill(blank_.get());
}

CFrontCredits::~CFrontCredits()
{
    CVideo::Restore();
    if (CInterface* ui = GetInterface()) {
        ui->LoadFrameBitmaps();
    }
}

void CFrontCredits::ReadCredits()
{
    std::FILE* file = OpenDataFile(kCreditsFile, "rb");
    if (file == nullptr) {
        return;
    }
    char line[kLineRoom];
    while (std::fgets(line, kLineRoom, file) != nullptr) {
        // A line longer than its room is cut there: the rest is no line of its own.
        if (std::strchr(line, '\n') == nullptr) {
            for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) {
            }
        }
        line[std::strcspn(line, "\r\n")] = '\0';
        // Tested before the "-" rule below, which would otherwise skip the end mark as a remark
        // and read on.
        if (std::strncmp(line, "-END", 4) == 0) {
            break;
        }
        if (line[0] == '-') {
            continue;
        }
        const char* text = line;
        // A lone "#" is ordinary text. An unknown second character changes no font, yet both
        // characters are still dropped, so "#9Name" adds "Name".
        if (line[0] == '#' && line[1] != '\0') {
            if (CFont* font = NamedFont(line[1])) {
                text_->SetFont(font);
            }
            text = line + 2;
            // The font stays for the next line the file adds.
            if (text[0] == '-') {
                continue;
            }
        }
        text_->AddText(text);
        text_->SetFont(font_);
    }
    std::fclose(file);
}

int CFrontCredits::HandleEvent(CTQEvent* event)
{
    if (const int countdown = CFrontEndPageBase::HandleEvent(event); countdown != 0) {
        return countdown;
    }
    if (event == nullptr) {
        return 0;
    }
    switch (event->GetType()) {
    case CTQEVT_KEYUP:
    case CTQEVT_MOUSELBUP:
        SetForward(false);
        CVideo::SetVideoMode(kMenuWidth, kMenuHeight, kBits);
        return 1;
    case CTQEVT_TIMER_TICK_LOOP:
        // A row 20 pixels high sets the countdown to 20 and this same tick takes it to 19; the
        // twenty-first tick brings the next row.
        if (countdown_ == 0) {
            AdvanceRow();
        }
        --countdown_;
        return 0;
    default:
        return 0;
    }
}

void CFrontCredits::AdvanceRow()
{
    for (std::size_t k = 0; k + 1 < slots_.size(); ++k) {
        slots_[k] = slots_[k + 1];
    }
    CNewListBoxEntry* row = nullptr;
    // With three rows, next_ runs 0, 1, 2; at 3 nothing is found, the blank row is used and next_
    // goes through -1 back to 0. An empty list gives the blank row each time.
    if (next_ >= 0) {
        std::int32_t index = 0;
        for (CNewListBoxEntry* entry : *text_) {
            if (index++ == next_) {
                row = entry;
                break;
            }
        }
    }
    if (row == nullptr) {
        row = blank_.get();
        next_ = -1;
    }
    slots_.back() = row;
    countdown_ = row->GetHeight();
    ++next_;
}

int CFrontCredits::Draw(std::int32_t pass)
{
    CImage* screen = CVideo::GetDrawingImage();
    if (screen != nullptr) {
        screen->Fill(0);
    }
    back_->SetPosition(0, kBackY);
    back_->Draw(pass);
    // The newest row starts at or below the bottom edge. With a height of 20 and a countdown of 19
    // it lies at 499 and the row before it at 479, one pixel above its place on the previous tick.
    // Slot 0 is left undrawn.
    std::int32_t y = kHeight + countdown_;
    for (std::int32_t k = kSlots - 1; k >= 1; --k) {
        CNewListBoxEntry* row = slots_[static_cast<std::size_t>(k)];
        if (!IsSpacer(row)) {
            row->SetSurface(screen);
            // Set right before drawing, because blank_ can stand in many slots at once and has
            // only one position.
            row->SetPosition(0, y);
            row->Draw(pass);
        }
        // Outside the test, so a "!" row still leaves its height as a gap.
        y -= row->GetHeight();
    }
    // The bars come last to cover the rows at both edges.
    topBar_->SetPosition(0, 0);
    topBar_->Draw(pass);
    bottomBar_->SetPosition(0, kBottomBarY);
    bottomBar_->Draw(pass);
    return 0;
}
