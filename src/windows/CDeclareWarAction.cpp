/** @file CDeclareWarAction.cpp Declaring war on the viewed country. */
#include "windows/CDeclareWarAction.h"

#include "core/FormatDate.h"
#include "core/ProvinceIds.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTitleBoxEntry.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

namespace {

// Shows what a war between the local and the viewed country would rest on, and sends the request
// for it. RebuildCandidates turns the claims in both directions into two boxes of titles, which
// Draw places and GetCostText then searches by point. Strength and truce aren't stored: Draw has
// the static methods work them out on each call. CanDeclareWarOn decides whether the action is
// available, and GetTooltip picks a reason only after that has passed.
constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";
constexpr std::int32_t kClaimsWidth = 184;
constexpr std::int32_t kClaimsHeight = 36;
constexpr std::int32_t kClaimsZoom = 2;
constexpr std::int32_t kTextWidth = 218;
constexpr std::int32_t kTextHeight = 126;

/// A box of the titles of the claims, in the claims' order.
std::unique_ptr<COverlapBox> ClaimsBox(const CList<CTQID>& claims)
{
    CList<CBoxEntry*> entries;
    for (const CTQID id : claims) {
        const CClaim* claim = GetClaimById(id);
        const CTitle* title = claim != nullptr ? claim->GetTitle() : nullptr;
        // A claim that is no longer found, or that has no title, is passed over, so the box may
        // hold fewer titles than the list has claims.
        if (title != nullptr) {
            entries.AddTail(new CTitleBoxEntry(title->GetIndex()));
        }
    }
    return std::make_unique<COverlapBox>(0, 0, kClaimsWidth, kClaimsHeight, entries, kClaimsZoom, 0U);
}

void DrawClaims(COverlapBox* box, std::int32_t x, std::int32_t y, CImage* surface)
{
    // The box is null until the first RebuildCandidates. The position set here matters beyond
    // drawing: GetCostText tests its point against the box without placing it.
    if (box != nullptr) {
        box->SetSurface(surface);
        box->SetPosition(x, y);
        box->Draw(0);
    }
}

} // namespace

CDeclareWarAction::CDeclareWarAction(const char* name) : CAction(name, kIconFile, kPlateFile) {}

CDeclareWarAction::~CDeclareWarAction() = default;

void CDeclareWarAction::RebuildCandidates()
{
    const ActionSides sides = GetActionSides();
    CList<CTQID> ours;
    CList<CTQID> theirs;
    // If either country is missing both lists stay empty, and the boxes are still made, so claims
    // from an earlier view don't linger.
    if (sides.local != nullptr && sides.viewed != nullptr) {
        ours = sides.local->GetClaimsOn(sides.viewed->GetId().number);
        theirs = sides.viewed->GetClaimsOn(sides.local->GetId().number);
    }
    ourClaims_ = ClaimsBox(ours);
    theirClaims_ = ClaimsBox(theirs);
}

void CDeclareWarAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    const ActionSides sides = GetActionSides();
    if (sides.local == nullptr || sides.viewed == nullptr) {
        return;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    if (sides.ourRuler != nullptr && sides.viewedRuler != nullptr) {
        // Claims are shown only between rulers for whom IsOfOtherFaith is false; otherwise one
        // line on the religious enmity takes the place of both boxes and their captions.
        if (!sides.ourRuler->IsOfOtherFaith(*sides.viewedRuler)) {
            DrawClaims(ourClaims_.get(), x + 16, y + 404, surface);
            DrawClaims(theirClaims_.get(), x + 16, y + 484, surface);
            // Without the font only the captions are left out. Each stands 20 above its box: 384
            // over 404, 464 over 484.
            if (CFont* font = CFontDB::GetFont(GetFontDatabase(), kFont)) {
                const std::string caption =
                    FormatText(LookupText("OURCLAIMS"), sides.viewedRuler->GetNameWithDynasty().c_str());
                font->DrawText(caption.c_str(), x + 16, y + 384, surface, white, nullptr);
                font->DrawText(LookupText("THEIRCLAIMS"), x + 16, y + 464, surface, white, nullptr);
            }
        } else {
            DrawActionText(LookupText("REL_ENEMY"), x + 16, y + 420, kTextWidth, kTextHeight, white, false, surface);
        }
        // The truce is looked up whatever the faiths, so it can appear under the claims or under
        // the enmity line.
        const std::string truce = GetTruceText(*sides.ourRuler, *sides.viewedRuler);
        if (!truce.empty()) {
            DrawActionText(truce.c_str(), x + 16, y + 510, kTextWidth, kTextHeight, white, false, surface);
        }
    }
    // This stands outside the test of the rulers because CompareStrength copes with a country that
    // has none.
    DrawActionText(GetStrengthText(*sides.local, *sides.viewed).c_str(), x + 16, y + 330, kTextWidth, kTextHeight,
                   white, false, surface);
}

bool CDeclareWarAction::IsAvailable()
{
    const ActionSides sides = GetActionSides();
    return sides.local != nullptr && sides.viewed != nullptr && sides.local->CanDeclareWarOn(*sides.viewed);
}

void CDeclareWarAction::Perform()
{
    const ActionSides sides = GetActionSides();
    if (sides.local == nullptr || sides.viewed == nullptr) {
        return;
    }
    // Only the viewed country's number goes out with the request; nothing here marks the two as at
    // war.
    sides.local->PostReqSetupWarEvent(sides.viewed->GetId().number, false, false);
    sides.local->ShowWindow(CTQPlayer::kActionWindow, 1);
}

const char* CDeclareWarAction::GetCostText(std::int32_t x, std::int32_t y)
{
    for (COverlapBox* box : {ourClaims_.get(), theirClaims_.get()}) {
        // The first box that contains the point gives the answer, even a null one; the second is
        // then not asked.
        if (box != nullptr && box->IsInside(x, y)) {
            return box->GetTooltip(CPoint{x, y});
        }
    }
    return nullptr;
}

const char* CDeclareWarAction::GetTooltip(std::int32_t, std::int32_t)
{
    if (!IsAvailable()) {
        return LookupText("WAR_NO_IRO");
    }
    const ActionSides sides = GetActionSides();
    // IsAvailable has just established that both countries exist, so they are used without a test.
    // It says nothing of the rulers, which are tested below. A claim outranks the other reasons
    // and needs no ruler here.
    if (sides.local->HasClaimOn(sides.viewed->GetId().number)) {
        return LookupText("WAR_CLAIMS_IRO");
    }
    if (sides.ourRuler == nullptr || sides.viewedRuler == nullptr) {
        return nullptr;
    }
    // The reasons in the order the war check weighs them.
    if (sides.ourRuler->IsAtWarWithVassal(sides.viewedRuler)) {
        return LookupText("WAR_VASSAL_IRO");
    }
    if (sides.local->HasAllyAtWarWith(*sides.viewedRuler)) {
        return LookupText("WAR_ALLY_IRO");
    }
    if (sides.ourRuler->IsOfOtherFaith(*sides.viewedRuler)) {
        return LookupText("WAR_RELENEMY_IRO");
    }
    return nullptr;
}

CDeclareWarAction::Strength CDeclareWarAction::CompareStrength(CTQCountry& local, CTQCountry& viewed)
{
    const CCharacter* ourRuler = local.GetRuler();
    const CCharacter* viewedRuler = viewed.GetRuler();
    const CTQCountry* viewedTop = viewed.GetTopLiege();
    const bool sameRealm = local.GetTopLiege() == viewedTop;
    // Only a direct vassal counts: the viewed ruler's liege must be our ruler himself, not someone
    // between them.
    const bool ourVassal = viewedRuler != nullptr && ourRuler != nullptr && viewedRuler->GetLiege() == ourRuler;
    float ours = 0.0F;
    float theirs = 0.0F;
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        CProvince* province = FindProvince(id);
        CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        if (owner == nullptr) {
            continue;
        }
        const bool a = ourRuler != nullptr && province->IsRuledBy(ourRuler);
        const bool b = viewedRuler != nullptr && province->IsRuledBy(viewedRuler);
        // A raised levy stands in a division, which the armies count.
        const bool free = province->GetDivision() == nullptr;
        const auto levy = static_cast<float>(province->GetCurrentRegimentSize().GetTotal());
        // In one realm our own provinces are ours only, though the viewed ruler rules them too.
        const bool ourProvince = a && free && (!sameRealm || !b);
        // Across realms this takes in every unraised province under the viewed country's top
        // liege. Against our direct vassal it narrows to what he rules. Say he rules a province
        // with a levy of 300: our ruler rules it too, so a and b both hold, the test above fails
        // because of b, and the 300 go to theirs.
        const bool theirProvince = free && (sameRealm && ourVassal ? b : owner->GetTopLiege() == viewedTop);
        // The order decides. Inside one realm a province ruled by us alone also has the viewed
        // country's top liege, so it can pass both tests; asking for ours first keeps its levy
        // from being counted for them.
        if (ourProvince) {
            ours += levy;
        } else if (theirProvince) {
            theirs += levy;
        }
    }
    // Armies come from the two countries' own units alone, while the levies above may span a whole
    // realm.
    ours += local.GetUnits().GetTotalTroops();
    theirs += viewed.GetUnits().GetTotalTroops();
    // Fractions are dropped once, after everything is summed: 1249.8 is shown as 1249.
    return Strength{static_cast<std::int32_t>(ours), static_cast<std::int32_t>(theirs)};
}

std::string CDeclareWarAction::GetStrengthText(CTQCountry& local, CTQCountry& viewed)
{
    const Strength strength = CompareStrength(local, viewed);
    return FormatText(LookupText("WARINFO"), strength.ours, strength.theirs);
}

std::string CDeclareWarAction::GetTruceText(CCharacter& ourRuler, CCharacter& viewedRuler)
{
    // No truce gives an empty string, which Draw takes as nothing to show.
    const CRelation* truce = ourRuler.FindRelation(&viewedRuler, CRelation::kTruce);
    if (truce == nullptr) {
        return std::string();
    }
    char date[kFormattedDateSize];
    FormatDate(date, sizeof date, truce->GetStartDate());
    // The text names only the prestige part of the cost, next to the date the truce began.
    const double prestige = ourRuler.GetTruceBreakingCost(&viewedRuler).GetPrestige();
    return FormatText(LookupText("IW_TRUCE_BREAK_COST"), ourRuler.GetFullName().c_str(),
                      viewedRuler.GetFullName().c_str(), static_cast<const char*>(date), prestige);
}
