/** @file CPortrait.cpp The portrait button: its face or generic picture, its overlays, drawing and hit tests. */
#include "graphics/CPortrait.h"

#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CImageNode.h"
#include "graphics/PortraitSheets.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/PortraitGenes.h"

#include <algorithm>

namespace {

// Paints the button's own 8-bit picture once at construction, from gene-chosen face strips or from
// a generic picture, and then loads the overlay sprites. The flags in shown_ decide which overlays
// are drawn and hit. Position, movement, surface and zoom go to hidden overlays as well, so one
// shown later is already in place. The character is held by a reference that may stop resolving,
// so GetCharacter can turn null during the portrait's life.
constexpr const char* kPaletteFile = "portraits.bmp";
constexpr std::int32_t kPictureBits = 8;
/// The cultures of the dark looks.
constexpr std::int32_t kFirstDarkCulture = 29;
constexpr std::int32_t kLastDarkCulture = 36;

// Indexed by CPortrait::Overlay, so the files must stay in the enum's order; a new overlay needs
// its entry at the same place in both.
constexpr const char* kOverlayFiles[CPortrait::kOverlayCount] = {
    "gfx\\portraits\\overlays\\battle_withdrawn.bmp",
    "gfx\\portraits\\overlays\\battle_routed.bmp",
    "gfx\\portraits\\frame_notitle.bmp",
    "gfx\\portraits\\frame_count.bmp",
    "gfx\\portraits\\frame_duke.bmp",
    "gfx\\portraits\\frame_king.bmp",
    "gfx\\portraits\\papal_controller.bmp",
    "gfx\\portraits\\overlays\\pregnant.bmp",
    "gfx\\portraits\\overlays\\position_marshall.bmp",
    "gfx\\portraits\\overlays\\position_chancellor.bmp",
    "gfx\\portraits\\overlays\\position_bishop.bmp",
    "gfx\\portraits\\overlays\\position_steward.bmp",
    "gfx\\portraits\\overlays\\position_spymaster.bmp",
};

/// The frame for the highest title held.
CPortrait::Overlay RankFrame(const CTitle* title)
{
    if (title == nullptr) {
        return CPortrait::kFrameNoTitle;
    }
    if (title->IsKingdom()) {
        return CPortrait::kFrameKing;
    }
    if (title->IsDuchy()) {
        return CPortrait::kFrameDuke;
    }
    // kOverlayCount stands for no frame, for a title of none of the three ranks. SetPart ignores
    // it as out of range, so callers need no check.
    return title->IsCounty() ? CPortrait::kFrameCount : CPortrait::kOverlayCount;
}

/// The mark of a council seat; kOverlayCount for none.
CPortrait::Overlay OfficeMark(std::int32_t position)
{
    switch (position) {
    case CCharacter::kChancellor:
        return CPortrait::kPositionChancellor;
    case CCharacter::kSteward:
        return CPortrait::kPositionSteward;
    case CCharacter::kMarshal:
        return CPortrait::kPositionMarshal;
    case CCharacter::kSpymaster:
        return CPortrait::kPositionSpymaster;
    case CCharacter::kChaplain:
        return CPortrait::kPositionBishop;
    default:
        return CPortrait::kOverlayCount;
    }
}

bool IsFemale(std::uint32_t sex)
{
    return sex == CCharacter::kFemale;
}

} // namespace

CPortrait::CPortrait(CCharacter& character)
    : CTQLightedButton(kPortraitSide, kPortraitSide, kPictureBits), character_(&character)
{
    const bool female = IsFemale(character.GetGender());
    // Tested before adulthood, so a reserved character gets a generic picture even when adult.
    if (character.IsReservedCharacter()) {
        DrawGeneric(female ? kGenericWoman : kGenericMan);
    } else if (character.IsAdult()) {
        Compose(character.GetDna(), character.GetGender(), character.GetCulture());
    } else {
        DrawGeneric(female ? kGenericGirl : kGenericBoy);
    }
    CreateOverlays();
    ShowOverlaysOf(character);
}

CPortrait::CPortrait(const char* genes, std::uint32_t sex, std::int32_t culture)
    : CTQLightedButton(kPortraitSide, kPortraitSide, kPictureBits)
{
    Compose(genes, sex, culture);
    CreateOverlays();
}

void CPortrait::Compose(const char* genes, std::uint32_t sex, std::int32_t culture)
{
    SetPalette(::GetPalette(kPaletteFile));
    // Both ends belong to the range: cultures 29 and 36 are dark, 28 and 37 light.
    const bool dark = culture >= kFirstDarkCulture && culture <= kLastDarkCulture;
    // Relies on each look's female variant following directly after its male one.
    const std::int32_t variant = (dark ? kDarkMale : kLightMale) + (IsFemale(sex) ? 1 : 0);
    // Parts are painted in rising order, so a later part covers an earlier one. A part without a
    // sheet is skipped and the rest of the face is still drawn.
    for (std::int32_t part = 0; part < kPortraitPartCount; ++part) {
        CSprite* sheet = GetPortraitSheet(part, variant);
        if (sheet == nullptr) {
            continue;
        }
        const std::int32_t n = PortraitGenePair(genes, static_cast<std::size_t>(part));
        // The sprite keeps at least one frame, so a strip too narrow for a frame shows whole.
        const std::int32_t frames = std::max(sheet->GetFrameCount(), 1);
        // A gene value beyond the strip wraps round: with 5 frames, 3 stays 3 and 7 becomes 2. The
        // minimum of one frame also keeps the remainder from dividing by zero.
        sheet->SetFrame(n < frames ? n : n % frames);
        DrawIntoImage(*sheet);
    }
}

void CPortrait::DrawGeneric(std::int32_t which)
{
    SetPalette(::GetPalette(kPaletteFile));
    if (CSprite* picture = GetGenericPortrait(which)) {
        DrawIntoImage(*picture);
    }
}

void CPortrait::DrawIntoImage(CSprite& sheet)
{
    // Set on each call, because the sheet comes from outside the portrait and would otherwise draw
    // to whatever surface it was last given.
    sheet.SetSurface(GetImage());
    sheet.Draw(0);
}

void CPortrait::CreateOverlays()
{
    // Each portrait owns its own overlay sprites, so moving or zooming them leaves other portraits
    // alone.
    for (std::size_t n = 0; n < overlays_.size(); ++n) {
        overlays_[n] = std::make_unique<CSprite>(kOverlayFiles[n]);
    }
}

void CPortrait::ShowOverlaysOf(CCharacter& character)
{
    // Only switches overlays on, counting on shown_ starting at zero. A second call after a change
    // of rank would leave the old frame showing beside the new one.
    SetPart(RankFrame(character.GetPrimaryTitle()), 1);
    if (character.IsPapalController()) {
        SetPart(kPapalController, 1);
    }
    if (character.IsPregnant()) {
        SetPart(kPregnant, 1);
    }
    SetPart(OfficeMark(character.GetCourtPosition()), 1);
}

void CPortrait::SetPart(std::int32_t n, std::int32_t value)
{
    if (n >= 0 && n < kOverlayCount) {
        shown_[static_cast<std::size_t>(n)] = value;
    }
}

bool CPortrait::IsPartShown(std::int32_t n) const
{
    return n >= 0 && n < kOverlayCount && shown_[static_cast<std::size_t>(n)] != 0;
}

CCharacter* CPortrait::GetCharacter() const
{
    return character_.Get();
}

std::string CPortrait::GetCharacterName() const
{
    const CCharacter* character = GetCharacter();
    return character != nullptr ? character->GetName() : "";
}

std::string CPortrait::GetTooltipText() const
{
    CCharacter* character = GetCharacter();
    return character != nullptr ? character->GetTooltipText() : "";
}

int CPortrait::Draw(std::int32_t pass)
{
    // Set before the button draws, so the darkening already shows in this pass. A character who no
    // longer resolves leaves the portrait as it was.
    if (CCharacter* character = GetCharacter(); character != nullptr && !character->IsAlive()) {
        SetPaletteTable(CImageBase::kHalfTable);
    }
    const int answer = CTQLightedButton::Draw(pass);
    // Overlays are drawn after the face and in enum order, so a council mark lies over the rank
    // frame.
    for (std::size_t n = 0; n < overlays_.size(); ++n) {
        if (shown_[n] != 0) {
            overlays_[n]->Draw(pass);
        }
    }
    return answer;
}

int CPortrait::HitTest(std::int32_t x, std::int32_t y)
{
    // Hidden overlays are passed over, so they can't catch the mouse where nothing is seen.
    for (std::size_t n = 0; n < overlays_.size(); ++n) {
        if (shown_[n] != 0 && overlays_[n]->HitTest(x, y) != 0) {
            return 1;
        }
    }
    return CTQLightedButton::HitTest(x, y);
}

void CPortrait::SetPosition(std::int32_t x, std::int32_t y)
{
    CTQLightedButton::SetPosition(x, y);
    for (auto& overlay : overlays_) {
        overlay->SetPosition(x, y);
    }
}

void CPortrait::Move(std::int32_t dx, std::int32_t dy)
{
    CTQLightedButton::Move(dx, dy);
    // Overlays shift by the same step as the button, which keeps them aligned only if they were
    // aligned before; SetPosition brings them all to one point.
    for (auto& overlay : overlays_) {
        overlay->Move(dx, dy);
    }
}

int CPortrait::SetSurface(CImage* surface)
{
    const int answer = CTQLightedButton::SetSurface(surface);
    for (auto& overlay : overlays_) {
        overlay->SetSurface(surface);
    }
    return answer;
}

void CPortrait::SetZoom(std::int32_t zoom)
{
    CTQLightedButton::SetZoom(zoom);
    for (auto& overlay : overlays_) {
        overlay->SetZoom(zoom);
    }
}
