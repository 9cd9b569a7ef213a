/** @file CSueForPeaceAction.cpp Suing for peace: the claims at stake, the tribute's slider, the offer's worth and the request. */
#include "windows/CSueForPeaceAction.h"

#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "military/CPeaceOffer.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CSlider.h"
#include "widgets/CTQStatusBar.h"
#include "windows/ActionPanel.h"
#include "windows/CClaimResolutionListBox.h"
#include "windows/CClaimResolutionListBoxEntry.h"
#include "windows/CTQPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Puts together a peace offer to the viewed country, shows its worth and sends it.
// RebuildCandidates lists the claims at stake and limits the tribute slider; the player then sets
// each row's resolution and the slider. BuildPeaceOffer turns that state into an offer, and both
// Draw and Perform go through it, so the worth on the page is reckoned from the same choices that
// are sent. The war is looked up anew in each of them, and without one nothing is offered.
constexpr const char* kLabelFont = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kNumberFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr std::int32_t kBarSide = 52;
constexpr std::int32_t kBarBorder = 2;
constexpr std::int32_t kArmsZoom = 2;
/// The status-bar colour table's entries of the bar's filled and empty parts.
constexpr std::int32_t kFilledColour = 0;
constexpr std::int32_t kEmptyColour = 4;

/// The viewed country's slot; -1 without one.
std::int32_t ViewedSlot(const ActionSides& sides)
{
    // The -1 stands for no country, so the slot needs a check before it is used as a target.
    return sides.viewed != nullptr ? sides.viewed->GetId().number : -1;
}

CWar* WarWithViewed(const ActionSides& sides)
{
    // Null when either side is missing or the two are not at war; callers use it as their test for
    // a war.
    return sides.local != nullptr && sides.viewed != nullptr ? sides.local->FindWarWith(ViewedSlot(sides)) : nullptr;
}

// A country without a ruler still gets arms, with culture and religion 0.
std::unique_ptr<CCoatOfArms> ArmsOf(const CTQCountry& country)
{
    const CCharacter* ruler = country.GetRuler();
    auto arms = std::make_unique<CCoatOfArms>(country.GetId().number, ruler != nullptr ? ruler->GetCulture() : 0,
                                              ruler != nullptr ? ruler->GetReligion() : 0);
    arms->SetZoom(kArmsZoom);
    return arms;
}

void DrawAt(CSprite* sprite, std::int32_t x, std::int32_t y, CImage* surface)
{
    if (sprite != nullptr) {
        sprite->SetSurface(surface);
        sprite->SetPosition(x, y);
        sprite->Draw(0);
    }
}

void DrawCentred(const char* fontFile, const std::string& text, std::int32_t x, std::int32_t y, std::uint16_t colour,
                 CImage* surface)
{
    if (CFont* font = CFontDB::GetFont(GetFontDatabase(), fontFile)) {
        font->DrawTextCentered(text.c_str(), x, y, surface, colour, nullptr);
    }
}

/// The titles already at stake, each listed once.
class ListedTitles {
public:
    // Compares pointers, so a null title counts as a title too: after one claim without a title is
    // noted, further null ones are found as listed.
    bool Has(const CTitle* title) const { return std::find(titles_.begin(), titles_.end(), title) != titles_.end(); }
    void Add(const CTitle* title) { titles_.push_back(title); }

private:
    std::vector<const CTitle*> titles_;
};

const CTitle* TitleOf(CTQID claimId)
{
    // Null both for a claim that no longer exists and for one without a title.
    const CClaim* claim = GetClaimById(claimId);
    return claim != nullptr ? claim->GetTitle() : nullptr;
}

} // namespace

CSueForPeaceAction::CSueForPeaceAction(const char* name)
    : CAction(name, kIconFile, kPlateFile),
      warScoreOverlay_(std::make_unique<CSprite>("gfx\\interface\\warscore_overlay.bmp")),
      slider_(std::make_unique<CSlider>(0.0F, kSliderMaximum, "gfx\\interface\\hslider_dec.bmp",
                                        "gfx\\interface\\hslider_inc.bmp", "gfx\\interface\\hslider_handle.bmp",
                                        "gfx\\interface\\hslider_bar.bmp", kNoTribute, 1.0F)),
      warScoreBar_(std::make_unique<CTQStatusBar>(kBarSide, kBarSide, kBarBorder))
{
}

CSueForPeaceAction::~CSueForPeaceAction() = default;

// Starts the page afresh: the slider returns to no tribute, and the new list drops the resolutions
// picked before.
void CSueForPeaceAction::RebuildCandidates()
{
    const ActionSides sides = GetActionSides();
    // Neither side gives more than its ruler has, nor anything while in debt.
    const float ourGold = sides.ourRuler != nullptr ? sides.ourRuler->GetScore().GetGold() : 0.0F;
    const float theirGold = sides.viewedRuler != nullptr ? sides.viewedRuler->GetScore().GetGold() : 0.0F;
    // The tribute is the slider's value less kNoTribute, and the span is in fractions of the
    // slider's maximum. With 200 gold of ours the lower end lies 200 below kNoTribute, so we can
    // give 200 at most. The outer max keeps the end on the slider.
    const float lower = ourGold >= 0.0F ? std::max((kNoTribute - ourGold) / kSliderMaximum, 0.0F) : 0.5F;
    // The mirror of the lower end: their gold limits how far above kNoTribute the slider can go.
    const float upper = theirGold >= 0.0F ? std::min((theirGold + kNoTribute) / kSliderMaximum, 1.0F) : 0.5F;
    slider_->SetSpan(lower, upper);
    slider_->SetValue(kNoTribute);

    claims_ = std::make_unique<CClaimResolutionListBox>();
    CTQCountry* local = sides.local;
    CTQCountry* viewed = sides.viewed;
    if (local != nullptr && viewed != nullptr) {
        const std::int32_t target = ViewedSlot(sides);
        ListedTitles listed;
        for (const CTQID id : local->GetClaimsOn(target)) {
            // Our own claims go in first and without a check, so they take precedence over a
            // vassal's or courtier's claim to the same title.
            claims_->AddEntry(new CClaimResolutionListBoxEntry(id));
            listed.Add(TitleOf(id));
        }
        for (const std::int32_t slot : local->GetVassals()) {
            CTQCountry* vassal = GetCountryAt(slot);
            // A vassal's claims count only if he is at war with the target himself.
            if (vassal == nullptr || !vassal->IsAtWarWith(target)) {
                continue;
            }
            for (const CTQID id : vassal->GetClaimsOn(target)) {
                const CTitle* title = TitleOf(id);
                // Two vassals claiming one title give a single row, for the one met first.
                if (!listed.Has(title)) {
                    claims_->AddEntry(new CClaimResolutionListBoxEntry(id));
                    listed.Add(title);
                }
            }
        }
        for (const CCharacter* courtier : local->GetCourtiers()) {
            if (courtier == nullptr) {
                break;
            }
            for (const CTQID id : courtier->GetClaims()) {
                const CClaim* claim = GetClaimById(id);
                const CTitle* title = claim != nullptr ? claim->GetTitle() : nullptr;
                const CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
                // Courtiers may press claims to counties alone, and only where the holder belongs
                // to the viewed country. A holder that is not null also proves that the claim and
                // its title exist.
                if (holder != nullptr && title->IsCounty() && holder->GetCountry() == viewed && !listed.Has(title)) {
                    claims_->AddEntry(new CClaimResolutionListBoxEntry(claim->GetId()));
                    listed.Add(title);
                }
            }
        }
        // The viewed country's claims on us are added without the title check, since they run the
        // other way.
        for (const CTQID id : viewed->GetClaimsOn(local->GetId().number)) {
            claims_->AddEntry(new CClaimResolutionListBoxEntry(id));
        }
    }

    ourArms_ = local != nullptr ? ArmsOf(*local) : nullptr;
    theirArms_ = viewed != nullptr ? ArmsOf(*viewed) : nullptr;
}

// Overwrites whatever the offer held. We are the offerer and the viewed ruler is the receiver.
void CSueForPeaceAction::BuildPeaceOffer(CPeaceOffer& offer)
{
    const ActionSides sides = GetActionSides();
    offer = CPeaceOffer(WarWithViewed(sides), sides.ourRuler, sides.viewedRuler);
    CTQCountry* ourTop = sides.local != nullptr ? sides.local->GetTopLiege() : nullptr;
    if (claims_ != nullptr) {
        for (CNewListBoxEntry* entry : *claims_) {
            const auto* row = dynamic_cast<const CClaimResolutionListBoxEntry*>(entry);
            const CClaim* claim = row != nullptr ? row->GetClaim() : nullptr;
            const CCharacter* claimant = claim != nullptr ? claim->GetClaimant() : nullptr;
            // A claim gone since the list was made names nothing to give or take.
            if (claimant == nullptr || claim->GetTitle() == nullptr || row->GetResolution() == row->DRAW) {
                continue;
            }
            // A row's resolution is told from our side, whoever holds the claim.
            const bool won = row->GetResolution() == row->WIN;
            // Comparing the top countries puts our vassals' and courtiers' claims on our side
            // along with our own.
            if (claimant->GetTopCountry() == ourTop) {
                // Our side's claim won is a gain for us; lost, it is one we give up.
                won ? offer.AddOffererGains(*claim) : offer.AddOffererRenounces(*claim);
            } else {
                // For their claims it turns round: if we win they renounce it, if we lose they
                // gain it.
                won ? offer.AddReceiverRenounces(*claim) : offer.AddReceiverGains(claim->GetId());
            }
        }
    }
    // Signed from our side: positive money comes to us, negative money is paid by us.
    offer.SetMoney(CSimpleScore(slider_->GetValue() - kNoTribute, 0.0F, 0.0F));
}

// Maps a score of -200 to 200 onto 0 to 100 %, with an even war at 50. A score of 30 gives 57.5,
// cut to 57; scores beyond the ends are held there.
std::int32_t CSueForPeaceAction::WarScorePercent(float warScore)
{
    return std::clamp(static_cast<std::int32_t>(warScore * 0.25F + 50.0F), 0, 100);
}

void CSueForPeaceAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    const ActionSides sides = GetActionSides();
    const CWar* war = WarWithViewed(sides);
    // Without a war just the base's part of the panel is drawn.
    if (war == nullptr) {
        return;
    }
    // The war's score is the attacker's; the page tells it from our side.
    float warScore = war->GetWarScore();
    // When we defend, an attacker's score of 40 becomes -40, which fills the bar to 40 %.
    if (war->GetAttacker() != sides.ourRuler) {
        warScore = -warScore;
    }
    warScoreBar_->SetValue(WarScorePercent(warScore), GetStatusBarColour(kFilledColour),
                           GetStatusBarColour(kEmptyColour));
    // The clip reaches far past the bar on every side, so that it does not cut the bar at its
    // place on the panel.
    warScoreBar_->SetClip(-1000, -1000, 1000, 1000);
    warScoreBar_->SetMapPosition(x + 48, y + 96);
    // Pass 6 draws it at that point of the screen rather than of the map.
    warScoreBar_->Draw(6);
    // Drawn after the bar so that the overlay and the arms lie on top of it.
    DrawAt(warScoreOverlay_.get(), x + 48, y + 96, surface);
    DrawAt(ourArms_.get(), x + 40, y + 88, surface);
    DrawAt(theirArms_.get(), x + 76, y + 124, surface);

    CPeaceOffer offer;
    // Built anew at each draw, so the worth follows the rows and the slider at once.
    BuildPeaceOffer(offer);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    DrawCentred(kLabelFont, LookupText("IW_PEACE_VALUE"), x + 190, y + 75, black, surface);
    DrawCentred(kNumberFont, std::to_string(static_cast<std::int32_t>(offer.GetPeaceOfferValue())), x + 190, y + 87,
                black, surface);
    DrawCentred(kLabelFont, LookupText("IW_WARSCORE"), x + 72, y + 160, black, surface);
    DrawCentred(kNumberFont, std::to_string(static_cast<std::int32_t>(warScore)), x + 72, y + 172, black, surface);

    DrawCandidates(claims_.get(), x + 16, y + 330, surface);
    slider_->SetSurface(surface);
    slider_->SetPosition(x + 40, y + 528);
    slider_->Draw(0);

    const float tribute = slider_->GetValue() - kNoTribute;
    std::string line;
    // The slider holds a float, so anything within 0.1 of the middle is told as no tribute rather
    // than tested for equality.
    if (tribute > -0.1F && tribute < 0.1F) {
        line = LookupText("IW_PEACE_NO_TRIBUTE");
    } else if (tribute > 0.0F) {
        line = FormatText(LookupText("IW_PEACE_RECEIVE_TRIBUTE"), static_cast<int>(tribute));
    } else {
        // Negated so that the text names the sum we pay as a positive number.
        line = FormatText(LookupText("IW_PEACE_GIVE_TRIBUTE"), static_cast<int>(-tribute));
    }
    DrawCentred(kLabelFont, line, x + 112, y + 508, CVideo::MakeColor(255, 255, 255), surface);
}

// The slider has the first turn and the claims get what it leaves. The list is null until
// RebuildCandidates has run.
int CSueForPeaceAction::HandleInput(CTQEvent* event)
{
    const int taken = slider_->HandleEvent(event);
    if (taken != 0) {
        return taken;
    }
    return claims_ != nullptr ? claims_->HandleEvent(event) : 0;
}

// A request already standing between the two countries blocks another. The null checks stand first
// because the later terms use both countries.
bool CSueForPeaceAction::CanPerform()
{
    const ActionSides sides = GetActionSides();
    return sides.local != nullptr && sides.viewed != nullptr && !sides.local->HasRequestWith(sides.viewed) &&
           sides.local->IsAtWarWith(ViewedSlot(sides));
}

bool CSueForPeaceAction::IsAvailable()
{
    const ActionSides sides = GetActionSides();
    // CanPerform must stay on the left: it proves that both countries exist before they are used
    // on the right.
    return CanPerform() && sides.local->CanSueForPeace(*sides.viewed);
}

void CSueForPeaceAction::Perform()
{
    const ActionSides sides = GetActionSides();
    // The war is checked again here, as it may have ended since the page was opened.
    if (sides.local == nullptr || WarWithViewed(sides) == nullptr) {
        return;
    }
    CPeaceOffer offer;
    BuildPeaceOffer(offer);
    sides.local->RequestSueForPeace(offer);
}

const char* CSueForPeaceAction::GetTooltip(std::int32_t, std::int32_t)
{
    if (IsAvailable()) {
        return Keep(LookupText("PEACE_EXPLANATION"));
    }
    const CCharacter* ruler = GetActionSides().ourRuler;
    const bool christian = ruler != nullptr && IsChristian(ruler->GetReligion());
    // The lack of piety is named only for a Christian ruler of ours; other reasons for not being
    // available give an empty text.
    if (christian && ruler->GetScore().GetPiety() < static_cast<float>(kPietyNeeded)) {
        return Keep(FormatText(LookupText("IW_WE_NEED_PIETY"), kPietyNeeded) + "\n");
    }
    return Keep("");
}
