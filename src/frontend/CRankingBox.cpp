/** @file CRankingBox.cpp The ranking under the texts: its rows, its place and its drawing. */
#include "frontend/CRankingBox.h"

#include "core/CountrySlots.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "frontend/CInfoEntry.h"
#include "game/CTQGlobal.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"

#include <algorithm>
#include <cstring>

namespace {

/// The frame, the button and the gaps around the texts and the list.
constexpr std::int32_t kFrameHeight = 70;
/// The list is a pixel a row higher than its rows.
constexpr std::int32_t kListRowHeight = 31;

} // namespace

// No list exists until Build() makes it, so Draw() and HandleBoxEvent() both test ranking_ for
// null.
CRankingBox::CRankingBox(std::int32_t owner, const TextStyles& styles, std::int32_t listGap, bool keepsPicture)
    : CBoxWindow(owner, styles), listGap_(listGap), keepsPicture_(keepsPicture)
{
}

CRankingBox::~CRankingBox() = default;

// Rows keep the ranking's order, with the local country last if it had to be added. With local 12
// outside the leading eight there are nine rows; with local -1 there are eight. Without the global
// object only a valid local country is left.
std::vector<std::int32_t> CRankingBox::RankedCountries(std::int32_t local)
{
    std::vector<std::int32_t> countries;
    if (const CTQGlobal* global = GetGlobal()) {
        for (std::int32_t k = 0; k < kLeadingRows; ++k) {
            countries.push_back(static_cast<std::int32_t>(global->GetRanking()[static_cast<std::size_t>(k)].slot));
        }
    }
    // The range test keeps a number that is no country slot out of the rows, and the search keeps
    // a leading country from getting a second row.
    if (local >= 0 && local < kCountrySlotCount && std::find(countries.begin(), countries.end(), local) == countries.end()) {
        countries.push_back(local);
    }
    return countries;
}

void CRankingBox::Build()
{
    const std::vector<std::int32_t> countries = RankedCountries(GetOwner());
    const auto rows = static_cast<std::int32_t>(countries.size());
    const std::int32_t height = kFrameHeight + TextHeight(1) + rows * kRowHeight;
    // On a screen 1024 wide x is (1024 - 244) / 2 + 84 = 474. The box is 320 wide, so its middle
    // is 634, halfway between the panel's edge at 244 and the screen's at 1024.
    CreateBox(CPoint{(CVideo::GetWidth() - kPanelWidth) / 2 + 84, CVideo::GetHeight() / 2 - height / 2}, height);
    ranking_ = std::make_unique<CNewListBox>(kWidth, rows * kListRowHeight, 0, 0);
    ranking_->SetSurface(GetSurface());
    // Above the foot of the window as made, where the button stands.
    rankingY_ = GetHeight() - rows * kRowHeight - listGap_;
    // The list draws onto the box's own picture, so its place is counted from the box's corner
    // until the first drawing is done.
    ranking_->SetPosition(0, rankingY_);
    for (const std::int32_t country : countries) {
        // The list hands each row its surface, the box's picture.
        ranking_->AddEntry(new CInfoEntry(country));
    }
    PlaceTextBoxes();
    ranking_->ScrollToTop();
    // The copy is taken after the texts are placed and before the list is first drawn, so it holds
    // no rows. Whole pitches are copied, padding included. When Lock() gives null the copy stays
    // empty and Draw() restores nothing.
    if (keepsPicture_ && GetSurface() != nullptr) {
        CImage& picture = *GetSurface();
        const std::uint8_t* pixels = picture.Lock();
        if (pixels != nullptr) {
            keptPicture_.assign(pixels, pixels + static_cast<std::size_t>(picture.GetPitch()) * picture.GetHeight());
        }
        picture.Unlock();
    }
    ranking_->Draw(0);
    // From here on the list stands at its screen position, which is where HandleBoxEvent() needs
    // it to be.
    ranking_->SetPosition(GetX(), GetY() + rankingY_);
    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
}

int CRankingBox::Draw(std::int32_t pass)
{
    // Restoring comes first: it overwrites the whole picture, so a button or rows drawn earlier
    // would be lost.
    if (!keptPicture_.empty()) {
        CImage& picture = *GetSurface();
        if (std::uint8_t* pixels = picture.Lock()) {
            std::memcpy(pixels, keptPicture_.data(), keptPicture_.size());
        }
        picture.Unlock();
    }
    DrawButton(pass);
    if (ranking_ != nullptr) {
        // The same switch as in Build(): box coordinates for drawing, then screen coordinates
        // again for events.
        ranking_->SetPosition(0, rankingY_);
        ranking_->Draw(0);
        ranking_->SetPosition(GetX(), GetY() + rankingY_);
    }
    return CWindow::Draw(pass);
}

// A true return leaves `answer` unwritten, so the caller may read it only after false. The window
// sees the event only if the list answered 0 or does not exist.
bool CRankingBox::HandleBoxEvent(CTQEvent* event, int& answer)
{
    if (ButtonPressed(event)) {
        return true;
    }
    answer = ranking_ != nullptr ? ranking_->HandleEvent(event) : 0;
    if (answer == 0) {
        answer = CWindow::HandleEvent(event);
    }
    return false;
}
