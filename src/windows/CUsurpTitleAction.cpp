/** @file CUsurpTitleAction.cpp Usurping a title: its candidates, the provinces that weigh the claim, its price and its order. */
#include "windows/CUsurpTitleAction.h"

#include "countries/CTQCountry.h"
#include "countries/TitleShare.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"
#include "windows/TitleClaimCost.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <string>

namespace {

/// "WETITLEUSURPED": our claim goes out.
constexpr std::int32_t kUsurpedMessage = 78;

} // namespace

// Built anew at each call from the present titles and claims, so nothing here goes stale; the
// price and the share of provinces ruled play no part yet.
std::vector<CTitle*> CUsurpTitleAction::Usurpable()
{
    const CCharacter* ruler = GetActionSides().ourRuler;
    std::vector<CTitle*> titles;
    if (ruler == nullptr) {
        return titles;
    }
    for (CTitle* title : TitlesOf(GetActionSides().viewedRuler)) {
        // Both tests must pass: of a county, a duchy we already claim and a kingdom we do not,
        // just the kingdom is kept.
        if (!title->IsCounty() && !ruler->HasClaimOn(*title)) {
            titles.push_back(title);
        }
    }
    return titles;
}

void CUsurpTitleAction::RebuildCandidates()
{
    candidates_.Rebuild(Usurpable(), GetActionSides().viewedRuler);
}

void CUsurpTitleAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    DrawPanel(x, y, surface, "IW_USURP_TITLE_TO", GetActionSides().ourRuler, 16);
}

bool CUsurpTitleAction::CanPerform()
{
    // The selected title dates from the last rebuild, so the country is asked about it again here.
    const CTitle* title = candidates_.GetSelected();
    CTQCountry* local = GetActionSides().local;
    const CCharacter* ruler = GetActionSides().ourRuler;
    return title != nullptr && ruler != nullptr && local->CanUsurpTitle(*ruler, *title);
}

bool CUsurpTitleAction::IsAvailable()
{
    // Works from a fresh list rather than from candidates_, so the answer does not depend on
    // RebuildCandidates having run.
    return !Usurpable().empty();
}

void CUsurpTitleAction::Perform()
{
    const CTitle* title = candidates_.GetSelected();
    const CCharacter* ruler = GetActionSides().ourRuler;
    // Checked again because the selection or our ruler can be gone by the time the action is
    // sealed; then neither the message nor the order goes out.
    if (title == nullptr || ruler == nullptr) {
        return;
    }
    PostClaimMessage(kUsurpedMessage, *title);
    GetActionSides().local->PostUsurpTitleEvent(*ruler, *title);
}

// Answers for the title under the pointer, which need not be the selected one that CanPerform and
// Perform use.
const char* CUsurpTitleAction::GetCostText(std::int32_t x, std::int32_t y)
{
    const CTitle* title = candidates_.GetTitleAt(x, y);
    const CCharacter* ruler = GetActionSides().ourRuler;
    if (title == nullptr || ruler == nullptr) {
        return nullptr;
    }
    // The rows stay as they were at the last rebuild, so a title we have gained a claim on since
    // can still be listed.
    if (ruler->HasClaimOn(*title)) {
        return LookupText("IWGRAB_ALREADY");
    }
    const TitleShare share(*title, *ruler);
    // The two texts take different arguments: the first also receives the required share, ahead of
    // the ruled and total counts. Their placeholders must keep to that order and number.
    std::string text =
        !share.IsMajority()
            ? FormatText(LookupText("USURP_IRO1"), TitleShare::kRequiredShare, share.Ruled(), share.Total())
            : FormatText(LookupText("USURP_IRO2"), share.Ruled(), share.Total());
    const std::string ours = FormatLiteral(" (%s)", LookupText("YES"));
    for (const std::int32_t id : share.provinces) {
        // share.ruled holds province ids like share.provinces, so ours are found by looking each
        // id up in it.
        const bool ruled = std::find(share.ruled.begin(), share.ruled.end(), id) != share.ruled.end();
        text += FindProvince(id)->GetName();
        text += ruled ? ours : std::string();
        text += ", ";
    }
    // The title is worth to us what its holder would lose with it.
    text += "\n" + TitleClaimCost(*ruler, *title, -title->GetLossValue());
    // The text is a local string, so what is returned has to be the kept copy and not a pointer
    // into it.
    return Keep(std::move(text));
}

const char* CUsurpTitleAction::GetTooltip(std::int32_t, std::int32_t)
{
    return LookupText(IsAvailable() ? "USURP_POSSIBLE" : "USURP_NOT_POSSIBLE");
}
