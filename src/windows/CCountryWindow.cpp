/** @file CCountryWindow.cpp The local player's realm in the side panel. */
#include "windows/CCountryWindow.h"

#include "core/ProvinceIds.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CClaimIconBoxEntry.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTitleBoxEntry.h"
#include "windows/CTQPlayer.h"
#include "windows/WindowText.h"
#include "military/CMilitaryComposition.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

namespace {

// Shows the player's realm in the side panel and leads to its four tab windows. Refresh settles
// which country is viewed, sets the header and the tabs, and rebuilds the portrait, the vassals,
// the claims and the liege's arms. The last three can be null afterwards, so drawing, events and
// tooltips test them first. Draw paints these parts and works out the figures of the summary anew
// each time. Events go to the tabs, then to the vassals and the portrait, and last to the base
// window.
constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";
constexpr std::int32_t kNoHotkey = -1;
constexpr std::int32_t kQuarterSize = 2;
constexpr std::int32_t kFullSize = 0;

std::unique_ptr<CTQBtn> Tab(const char* file)
{
    return std::make_unique<CTQBtn>(file, 0, kNoHotkey);
}

/// A one-entry box of the character's portrait at the window's fixed place.
std::unique_ptr<COverlapBox> PortraitBox(std::int32_t y, const CCharacter* ruler)
{
    // Without a ruler the entry gets a default id, so a box is made in either case. Draw and
    // HandleEvent rely on this: they use portrait_ without a null test.
    return std::make_unique<COverlapBox>(60, y, 130, 130,
                                         new CCharacterBoxEntry(ruler != nullptr ? ruler->GetId() : CTQID{}), kFullSize, 0);
}

bool HasEntries(const COverlapBox* box)
{
    // A box not built yet and a box without entries count the same, so a list that has nothing to
    // show loses its heading as well.
    return box != nullptr && !box->GetDisplayOrder().empty();
}

} // namespace

// The background and the tabs are made once here and kept. The portrait is a first version that
// Refresh replaces, and the vassals, claims and liege's arms stay null until Refresh runs.
CCountryWindow::CCountryWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner),
      portrait_(PortraitBox(10, owner.GetRuler())),
      background_(std::make_unique<CSprite>("gfx\\interface\\country_bground.bmp")),
      actions_(Tab("gfx\\interface\\btn_country_actions.bmp")), court_(Tab("gfx\\interface\\btn_country_court.bmp")),
      budget_(Tab("gfx\\interface\\btn_country_budget.bmp")), realm_(Tab("gfx\\interface\\btn_country_realm.bmp"))
{
}

CCountryWindow::~CCountryWindow() = default;

void CCountryWindow::Refresh()
{
    // A refresh for a foreign country disables three of the tabs, so they are enabled again before
    // the viewed country is judged anew.
    for (CTQBtn* tab : {actions_.get(), court_.get(), budget_.get(), realm_.get()}) {
        tab->Enable();
    }
    // With no country in view, the owner of the selected province is taken, or the player himself
    // when there is no such province or it has no owner. The viewed country is dereferenced right
    // after this block, so one must be set by then.
    if (owner_.GetViewedCountry() == nullptr) {
        const CProvince* selected = FindProvince(GetSelectedProvince());
        CTQCountry* owner = selected != nullptr ? selected->GetOwner() : nullptr;
        owner_.SetViewedCountry(owner != nullptr ? owner : &owner_);
    }
    CTQCountry& viewed = *owner_.GetViewedCountry();
    if (&viewed != &owner_) {
        court_->Disable();
        budget_->Disable();
        realm_->Disable();
    }
    owner_.SetHeaderText(viewed.GetName());
    portrait_ = PortraitBox(100, viewed.GetRuler());

    // These are dropped before the ruler is tested, so a player who has lost his ruler does not
    // keep the lists of the former one.
    vassals_.reset();
    claims_.reset();
    liegeArms_.reset();
    // From here on the ruler is the player's own, not the viewed country's.
    CCharacter* ruler = owner_.GetRuler();
    if (ruler == nullptr) {
        return;
    }
    CList<CBoxEntry*> vassals;
    for (const CRef<CCharacter>& reference : ruler->GetVassals()) {
        const CCharacter* vassal = reference.Get();
        // A vassal who is gone or has no primary title gets no entry. The number DrawRealm prints
        // is the number of entries, so he is missing from that count too.
        if (const CTitle* title = vassal != nullptr ? vassal->GetPrimaryTitle() : nullptr) {
            vassals.AddTail(new CTitleBoxEntry(static_cast<std::uint32_t>(title->GetIndex())));
        }
    }
    if (!owner_.IsIndependent()) {
        const CCharacter* liege = ruler->GetLiege();
        // The arms belong to the liege's primary title. If he has none, liegeArms_ stays null and
        // DrawRealm leaves out the arms and their heading.
        if (const CTitle* title = liege != nullptr ? liege->GetPrimaryTitle() : nullptr) {
            liegeArms_ = std::make_unique<CCoatOfArms>(title->GetIndex(), liege->GetCulture(), liege->GetReligion());
        }
    }
    vassals_ = std::make_unique<COverlapBox>(52, 272, 176, 130, vassals, kQuarterSize, 1);
    claims_ = std::make_unique<COverlapBox>(12, 384, 120, 130, MakeClaimIconBoxEntries(*ruler), kQuarterSize, 0);
}

float CCountryWindow::GetMonthlyBalance(CTQCountry& country)
{
    // Most lines are a rate times its base: a rate of 0.5 on a base of 40 moves the balance by 20.
    // The demesne income and the duty to the liege enter whole. Float sums depend on their order,
    // so moving a line can change the last digits.
    float balance = 0.0F;
    balance += country.GetScutageRate() * country.GetScutageIncome();
    balance += country.GetCrownDutyRate() * country.GetCrownDutyBase();
    balance += country.GetDemesneIncome();
    balance += country.GetCensusTaxRate() * country.GetCensusTaxBase();
    balance += country.GetTollsRate() * country.GetTollsBase();
    balance -= country.GetUpkeepRate() * country.GetUpkeepCost();
    balance -= country.GetChurchRate() * country.GetChurchBase();
    balance -= country.GetLiegeDuty();
    return balance;
}

std::int32_t CCountryWindow::GetMenUnderArms(CTQCountry& country)
{
    float men = country.GetUnits().GetTotalTroops();
    const CCharacter* ruler = country.GetRuler();
    // The ruler test sits in the loop condition: without a ruler no province is counted and the
    // armies alone make up the result.
    for (std::int32_t id = 0; id < kProvinceCount && ruler != nullptr; ++id) {
        CProvince* province = GetProvince(id);
        // A raised levy stands in an army already: it counts there, not twice.
        if (province != nullptr && province->IsRuledBy(ruler) && province->GetDivision() == nullptr) {
            men += static_cast<float>(province->GetCurrentRegimentSize().GetTotal());
        }
    }
    // The fraction is dropped once, after the sum: armies of 1000.5 and a levy of 200 give 1200.
    return static_cast<std::int32_t>(men);
}

const char* CCountryWindow::GetReputationKey(const CTQCountry& country)
{
    // The bands must stay in ascending order, because the first bound above the ratio decides. A
    // ratio of 0.5 passes the bounds up to 0.4 and stops at 0.6, which gives "BADBOY4"; a ratio of
    // 1.5 passes them all and gets "BADBOY9".
    static constexpr struct {
        float below;
        const char* key;
    } kBands[] = {{0.01F, "BADBOY0"}, {0.1F, "BADBOY1"}, {0.2F, "BADBOY2"}, {0.4F, "BADBOY3"}, {0.6F, "BADBOY4"},
                  {0.8F, "BADBOY5"},  {1.0F, "BADBOY6"}, {1.2F, "BADBOY7"}, {1.4F, "BADBOY8"}};
    const float ratio = country.GetBadboy() / country.GetBadboyLimit();
    for (const auto& band : kBands) {
        if (ratio < band.below) {
            return band.key;
        }
    }
    return "BADBOY9";
}

int CCountryWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    background_->SetSurface(screen);
    background_->SetPosition(x, y + 152);
    background_->Draw(pass);
    if (CTQCountry* viewed = owner_.GetViewedCountry()) {
        DrawCountryBackground(*viewed, y);
    }
    // The portrait is drawn inside DrawRealm, so a player without a ruler sees neither it nor the
    // summary, whichever country he views.
    if (owner_.GetRuler() != nullptr) {
        DrawRealm(owner_);
    }
    // The tabs are drawn last, over the background and the realm, and get their places from the
    // window's position at each draw.
    const struct {
        CTQBtn* tab;
        std::int32_t dx;
        std::int32_t dy;
    } tabs[] = {{actions_.get(), 136, 248}, {budget_.get(), 120, 484}, {realm_.get(), 4, 344}, {court_.get(), 36, 376}};
    for (const auto& tab : tabs) {
        tab.tab->SetSurface(screen);
        tab.tab->SetPosition(x + tab.dx, y + tab.dy);
        tab.tab->Draw(pass);
    }
    return 0;
}

void CCountryWindow::DrawRealm(CTQCountry& own)
{
    CImage* screen = CVideo::GetDrawingImage();
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kFont);
    const std::uint16_t colour = CVideo::MakeColor(240, 220, 176);
    // A missing font costs only the texts; the boxes and the arms are still drawn. The places in
    // this method are fixed ones and do not start from GetX and GetY as those in Draw do.
    const auto line = [&](const std::string& text, std::int32_t x, std::int32_t y) {
        if (font != nullptr) {
            font->DrawText(text.c_str(), x, y, screen, colour, nullptr);
        }
    };
    if (HasEntries(vassals_.get())) {
        vassals_->SetSurface(screen);
        vassals_->Draw(0);
        const auto count = static_cast<int>(vassals_->GetDisplayOrder().size());
        if (font != nullptr) {
            font->DrawTextRight(FormatWindowText(LookupText("IWCOU_VASSAL"), count).c_str(), 228, 256, screen, colour,
                                nullptr);
        }
    }
    if (HasEntries(claims_.get())) {
        claims_->SetSurface(screen);
        claims_->Draw(0);
        line(LookupText("IWCOU_CLAIMS"), 12, 368);
    }
    if (liegeArms_ != nullptr) {
        liegeArms_->SetZoom(kQuarterSize);
        liegeArms_->SetSurface(screen);
        liegeArms_->SetPosition(12, 272);
        liegeArms_->Draw(0);
        line(LookupText("IWCOU_LIEGE"), 12, 256);
    }
    line(FormatWindowText(LookupText("IWCOU_INCOME"), static_cast<double>(GetMonthlyBalance(own))), 16, 316);
    line(FormatWindowText(LookupText("IWCOU_DEMESNE"), static_cast<int>(own.GetDemesne().GetCount())), 16, 332);
    line(FormatWindowText(LookupText("IWCOU_MEN"), GetMenUnderArms(own)), 116, 316);
    // The factor is turned into percent: 0.5 is passed on as 50.
    line(FormatWindowText(LookupText("IWCOU_EFF"), static_cast<double>(own.GetDemesneFactor(0.0F) * 100.0F)), 116, 332);
    line(LookupText(GetReputationKey(own)), 16, 348);
    portrait_->SetSurface(screen);
    portrait_->Draw(0);
}

int CCountryWindow::HandleEvent(CTQEvent* event)
{
    const struct {
        CTQBtn* tab;
        std::uint32_t window;
    } tabs[] = {{actions_.get(), CTQPlayer::kActionWindow},
                {budget_.get(), CTQPlayer::kBudgetWindow},
                {court_.get(), CTQPlayer::kCourtWindow},
                {realm_.get(), CTQPlayer::kRealmWindow}};
    int answer = kNotTaken;
    for (const auto& tab : tabs) {
        answer = tab.tab->HandleEvent(event);
        if (answer == kNotTaken) {
            continue;
        }
        // Only the tab that took the event can have been clicked by it: the others keep
        // the flag of their last click.
        if (tab.tab->WasReleased()) {
            owner_.ShowWindow(tab.window, 0);
        }
        // The tab's answer ends the search even when it was not released, so a press on a tab does
        // not reach the boxes or the base window.
        return answer;
    }
    // The vassals are offered the event before the portrait. The claims box is not offered it and
    // serves for tooltips alone.
    if (vassals_ != nullptr) {
        answer = vassals_->HandleEvent(event);
    }
    if (answer == kNotTaken) {
        answer = portrait_->HandleEvent(event);
    }
    if (answer != kNotTaken) {
        // kBoxEntryGone is an answer of the boxes; the caller of this window is told kTaken
        // instead.
        return answer == kBoxEntryGone ? kTaken : answer;
    }
    return CInformationWindow::HandleEvent(event);
}

const char* CCountryWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    for (COverlapBox* box : {vassals_.get(), claims_.get()}) {
        if (const char* text = box != nullptr ? box->GetTooltip(CPoint{x, y}) : nullptr) {
            return text;
        }
    }
    const CCharacter* ruler = owner_.GetRuler();
    const CCharacter* liege = ruler != nullptr ? ruler->GetLiege() : nullptr;
    // The arms date from the last Refresh, while the liege is looked up now. He may have gone or
    // lost his country since, so both are tested. The name is copied into text_ to keep the
    // returned pointer valid until the next such tooltip.
    if (liegeArms_ != nullptr && liegeArms_->HitTest(x, y) && liege != nullptr && liege->GetCountry() != nullptr) {
        text_ = liege->GetCountry()->GetName();
        return text_.c_str();
    }
    return TabText(x, y, &TabTexts::tooltip);
}

// The pointer to member picks the column of the table, so the tooltips and the drop-down texts
// share one list of tabs and one hit test.
const char* CCountryWindow::TabText(std::int32_t x, std::int32_t y, const char* TabTexts::*text) const
{
    const TabTexts tabs[] = {{actions_.get(), "IWC_ACTI_IRO", "IWC_ACTI_DRO"},
                             {court_.get(), "IWC_COUR_IRO", "IWC_COUR_DRO"},
                             {budget_.get(), "IWC_BUDG_IRO", "IWC_BUDG_DRO"},
                             {realm_.get(), "IWC_REAL_IRO", "IWC_REAL_DRO"}};
    for (const TabTexts& tab : tabs) {
        if (tab.tab->HitTest(x, y)) {
            return LookupText(tab.*text);
        }
    }
    return nullptr;
}

const char* CCountryWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    return TabText(x, y, &TabTexts::dropDown);
}
