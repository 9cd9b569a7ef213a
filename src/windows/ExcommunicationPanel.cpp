/** @file ExcommunicationPanel.cpp The pope and the candidates of the excommunication actions. */
#include "windows/ExcommunicationPanel.h"

#include "core/CSimpleScore.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "windows/ActionPanel.h"
#include "windows/ActionPortrait.h"
#include "windows/CActionWindow.h"
#include "windows/CandidateRows.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNameFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kNumberFont = "gfx\\fonts\\proformaB12.bmp";

// The surface and the position are set at each call, so a sprite keeps nothing that matters from
// its last drawing.
void DrawSprite(CSprite& sprite, std::int32_t x, std::int32_t y, CImage* surface)
{
    sprite.SetSurface(surface);
    sprite.SetPosition(x, y);
    sprite.Draw(0);
}

} // namespace

// The icons are made once and live as long as the panel. The portrait and the list stay null until
// Rebuild, which is why the other methods test them.
ExcommunicationPanel::ExcommunicationPanel()
    : prestigeIcon_(std::make_unique<CSprite>("gfx\\interface\\icon_prestige.bmp")),
      pietyIcon_(std::make_unique<CSprite>("gfx\\interface\\icon_piety.bmp")),
      goldIcon_(std::make_unique<CSprite>("gfx\\interface\\icon_money.bmp"))
{
}

// Defined here because the header just declares the sprite, list and portrait classes, and
// unique_ptr needs the complete types to delete them.
ExcommunicationPanel::~ExcommunicationPanel() = default;

CCharacter* ExcommunicationPanel::GetPope()
{
    const CPapacy* papacy = GetPapacy();
    return papacy != nullptr ? papacy->GetPope() : nullptr;
}

// Gathers the whole court first and filters it afterwards, so the ruler passes the same test as
// his courtiers.
std::vector<CCharacter*> ExcommunicationPanel::Candidates(bool excommunicated)
{
    std::vector<CCharacter*> court;
    CTQCountry* viewed = GetActionSides().viewed;
    if (viewed == nullptr) {
        return court;
    }
    for (CCharacter* courtier : viewed->GetCourtiers()) {
        court.push_back(courtier);
    }
    CCharacter* ruler = viewed->GetRuler();
    // The ruler may be listed as a courtier already; without the search he would get two rows.
    if (ruler != nullptr && std::find(court.begin(), court.end(), ruler) == court.end()) {
        court.push_back(ruler);
    }
    // Erases whoever differs from what was asked: with false, a character who has the trait goes
    // and one without it stays.
    std::erase_if(court, [excommunicated](const CCharacter* character) {
        return character->HasTrait(CCharacter::kTraitExcommunicated) != excommunicated;
    });
    return court;
}

void ExcommunicationPanel::Rebuild(bool excommunicated)
{
    constexpr std::int32_t kWidth = 200;
    constexpr std::int32_t kHeight = 160;
    // The old list goes with its clicked row, so GetSelected returns null until a row of the new
    // one is clicked.
    candidates_ = std::make_unique<CNewListBox>(kWidth, kHeight, 0, 0);
    for (CCharacter* candidate : Candidates(excommunicated)) {
        candidates_->AddEntry(new CCharacterListBoxEntry(candidate));
    }
    if (const CCharacter* pope = GetPope()) {
        portrait_ = MakeActionPortrait(pope->GetId(), 0, 0);
    }
}

bool ExcommunicationPanel::HasCandidate(bool excommunicated)
{
    // Without a pope there is nothing to ask, and the court is not gathered at all.
    return GetPope() != nullptr && !Candidates(excommunicated).empty();
}

CCharacter* ExcommunicationPanel::GetSelected() const
{
    return ClickedCharacter(candidates_.get());
}

CCharacter* ExcommunicationPanel::GetCandidateAt(std::int32_t x, std::int32_t y) const
{
    return CharacterAt(candidates_.get(), x, y);
}

void ExcommunicationPanel::Draw(std::int32_t x, std::int32_t y, CImage* surface, const std::string& sentence)
{
    if (portrait_ != nullptr) {
        portrait_->SetPosition(x + 12, y + 328);
        portrait_->SetSurface(surface);
        portrait_->Draw(0);
    }
    DrawSprite(*prestigeIcon_, x + 52, y + 341, surface);
    DrawSprite(*pietyIcon_, x + 104, y + 341, surface);
    DrawSprite(*goldIcon_, x + 156, y + 341, surface);
    // Looked up at each drawing, while the portrait is the one made at a rebuild.
    const CCharacter* pope = GetPope();
    CFont* nameFont = CFontDB::GetFont(GetFontDatabase(), kNameFont);
    CFont* numberFont = CFontDB::GetFont(GetFontDatabase(), kNumberFont);
    // The icons above are drawn regardless; the name and the numbers need a pope and both fonts.
    if (pope != nullptr && nameFont != nullptr && numberFont != nullptr) {
        const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
        nameFont->DrawText(pope->GetFullName().c_str(), x + 52, y + 328, surface, white, nullptr);
        const CSimpleScore& score = pope->GetScore();
        // Each number starts a little right of its icon: prestige at 76 beside the icon at 52,
        // piety at 124 beside 104, gold at 176 beside 156.
        const struct {
            float value;
            std::int32_t left;
        } numbers[] = {{score.GetPrestige(), 76}, {score.GetPiety(), 124}, {score.GetGold(), 176}};
        for (const auto& number : numbers) {
            // The format leaves no decimals and rounds, so 12.7 is shown as 13.
            numberFont->DrawText(FormatLiteral("%.f", static_cast<double>(number.value)).c_str(), x + number.left,
                                 y + 344, surface, white, nullptr);
        }
    }
    // The list is 160 high and so ends at y + 528, 12 above the parchment. The parchment comes
    // before the sentence, which would otherwise be covered by it.
    DrawListAt(candidates_.get(), x, y + 368, surface);
    DrawActionParchment(y + 540, y + 600);
    if (!sentence.empty()) {
        DrawActionText(sentence.c_str(), x + 10, y + 540, 210, 108, CVideo::MakeColor(0, 0, 0), true, surface);
    }
}

int ExcommunicationPanel::HandleInput(CTQEvent* event)
{
    // The list is asked first, and a nonzero answer keeps the input from the portrait.
    const int taken = candidates_ != nullptr ? candidates_->HandleEvent(event) : 0;
    if (taken != 0) {
        return taken;
    }
    return portrait_ != nullptr ? portrait_->HandleEvent(event) : 0;
}
