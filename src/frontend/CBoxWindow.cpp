/** @file CBoxWindow.cpp The boxes' text boxes, arms and button. */
#include "frontend/CBoxWindow.h"

#include "core/CDate.h"
#include "core/FormatDate.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CWindowFrameSet.h"

namespace {

/// A text box holds at most this high a text; the box grows with its lines instead.
constexpr std::int32_t kTextBoxHeight = 320;
constexpr std::int32_t kNarrowWidth = 160;
constexpr std::int32_t kWideWidth = 288;
/// The first five text boxes stand between the arms, the rest under them.
constexpr std::int32_t kNarrowBoxes = 5;
constexpr std::int32_t kNarrowLeft = 80;
constexpr std::int32_t kWideLeft = 16;
constexpr std::int32_t kFirstTextTop = 17;
constexpr std::int32_t kTextGap = 5;
constexpr std::int32_t kButtonGap = 16;
constexpr CPoint kLeftArms{6, 14};
constexpr CPoint kRightArms{248, 14};
constexpr std::int32_t kArmsZoom = 1;

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

std::int32_t LinesHeight(const CNewListBox& box)
{
    const std::int32_t lineHeight = box.GetFont() != nullptr ? box.GetFont()->GetLineHeight() : 0;
    return static_cast<std::int32_t>(box.GetCount()) * lineHeight;
}

} // namespace

CBoxWindow::CBoxWindow(std::int32_t owner, const TextStyles& styles) : owner_(owner)
{
    for (std::int32_t k = 0; k < kTextBoxCount; ++k) {
        const TextStyle& style = styles[static_cast<std::size_t>(k)];
        auto box = std::make_unique<CNewListBox>(k < kNarrowBoxes ? kNarrowWidth : kWideWidth, kTextBoxHeight, 0, 0);
        box->SetCentred(true);
        // "\n\n" after a text leaves an empty line under it.
        box->SetKeepEmptyLines(true);
        box->SetFont(FindFont(style.font));
        box->SetColour(CVideo::MakeColor(style.red, style.green, style.blue));
        textBoxes_[static_cast<std::size_t>(k)] = std::move(box);
    }
}

CBoxWindow::~CBoxWindow()
{
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
}

void CBoxWindow::FillTextBoxes(const char* text)
{
    std::string part;
    std::size_t box = 0;
    for (const char* at = text != nullptr ? text : "";; ++at) {
        if (*at != '\0' && *at != ';') {
            part += *at;
            continue;
        }
        textBoxes_[box]->AddText(part.c_str());
        part.clear();
        ++box;
        if (*at == '\0' || box == textBoxes_.size()) {
            return;
        }
    }
}

void CBoxWindow::AddButton(const char* key)
{
    Build();
    button_ = std::make_unique<CTQGenericButton>(LookupText(key), FindFont(kBoldFont), 0);
    button_->SetPosition(GetX() + GetWidth() / 2 - button_->GetFrameWidth() / 2,
                         GetY() + GetHeight() - button_->GetHeight() - kButtonGap);
    button_->SetSurface(GetSurface());
    button_->SetHotkey(kReturnKey);
}

void CBoxWindow::ShowCoatOfArms(std::int32_t country)
{
    coatOfArms_ = CCoatOfArms::OfCountry(country);
    if (CImageNode* image = coatOfArms_->GetImage()) {
        image->MarkKeyed();
    }
    coatOfArms_->SetZoom(kArmsZoom);
    coatOfArms_->SetSurface(GetSurface());
    for (const CPoint corner : {kLeftArms, kRightArms}) {
        coatOfArms_->SetPosition(corner.x, corner.y);
        coatOfArms_->Draw(0);
    }
}

int CBoxWindow::Draw(std::int32_t pass)
{
    DrawButton(pass);
    return CWindow::Draw(pass);
}

void CBoxWindow::DrawButton(std::int32_t pass)
{
    if (button_ != nullptr) {
        const std::int32_t x = GetWidth() / 2 - button_->GetFrameWidth() / 2;
        const std::int32_t y = GetHeight() - button_->GetHeight() - kButtonGap;
        button_->SetPosition(x, y);
        button_->Draw(pass);
        // Back on screen, where the pointer's clicks are tested.
        button_->SetPosition(x + GetX(), y + GetY());
    }
}

std::int32_t CBoxWindow::TextHeight(std::int32_t first) const
{
    std::int32_t height = 0;
    for (std::int32_t k = first; k < kTextBoxCount; ++k) {
        height += LinesHeight(*textBoxes_[static_cast<std::size_t>(k)]) + kTextGap;
    }
    return height;
}

void CBoxWindow::CreateBox(CPoint position, std::int32_t height)
{
    // A window is whole frame tiles high. Cut down to them, the foot's button (and the
    // ranking above it) would stand over the last lines of text: the box grows instead.
    const std::int32_t tile = CWindowFrameSet::kLargeKind;
    Create(&position, kWidth, (height + tile - 1) / tile * tile, kFrameKind);
    for (const auto& box : textBoxes_) {
        box->SetSurface(GetSurface());
    }
    ShowCoatOfArms(owner_);
}

void CBoxWindow::PlaceTextBoxes()
{
    std::int32_t y = kFirstTextTop;
    for (std::int32_t k = 0; k < kTextBoxCount; ++k) {
        CNewListBox& box = *textBoxes_[static_cast<std::size_t>(k)];
        box.SetPosition(k < kNarrowBoxes ? kNarrowLeft : kWideLeft, y);
        box.Draw(0);
        y += LinesHeight(box) + kTextGap;
    }
}

bool CBoxWindow::ButtonPressed(CTQEvent* event)
{
    return button_ != nullptr && button_->HandleEvent(event) != 0 && button_->WasReleased();
}

std::string CBoxWindow::WithYesterday(const std::string& text)
{
    CDate yesterday = GetCurrentDate();
    CDate oneDay;
    oneDay.SetFromDays(1);
    yesterday -= oneDay;
    char date[kFormattedDateSize] = {};
    FormatDate(date, sizeof date, yesterday);
    // The texts are data: only a text whose one conversion is the "%s" takes the date;
    // any other is shown as it stands.
    return FormatText(text.c_str(), static_cast<const char*>(date));
}

std::array<std::string, 6> CBoxWindow::PrefixTexts(const char* prefix, std::int32_t last)
{
    std::array<std::string, 6> texts;
    texts[0] = LookupText((std::string(prefix) + "_HEADER").c_str());
    for (std::int32_t k = 1; k <= last && k < static_cast<std::int32_t>(texts.size()); ++k) {
        texts[static_cast<std::size_t>(k)] = LookupText((std::string(prefix) + "_" + std::to_string(k)).c_str());
    }
    return texts;
}
