/** @file CActionWindowSummary.cpp The action window's summary of the viewed country: its size, ruler and balance, its papal controller and liege, its wars, allies and vassals, and the claims between it and us. */
#include "windows/CActionWindow.h"

#include "core/CountrySlots.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxDivider.h"
#include "windows/CCountryWindow.h"
#include "windows/CTQPlayer.h"

#include <string>
#include <vector>

namespace {

/// White in both 16-bit formats.
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::int32_t kDividerHeight = 4;

const char* NameOf(const CTQCountry* country)
{
    return country != nullptr ? country->GetName() : "";
}

/// The names in turn: ", " after each while more than two were still to come, the
/// "and" word after the one before the last, nothing after the last.
std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        joined += names[i];
        const std::size_t left = names.size() - i;
        if (left > 2) {
            joined += ", ";
        } else if (left == 2) {
            joined += LookupText("INVAND");
        }
    }
    return joined;
}

/// The full names, as the claimant calls them, of the titles he claims whose
/// holder's country passes the test, each followed by the "and" word, the last one cut
/// off again. Claims that cannot be found are skipped.
template <class CountryTest>
std::string ClaimedTitles(const CCharacter& claimant, CountryTest test)
{
    const std::string word = LookupText("INVAND");
    std::string joined;
    for (const CTQID id : claimant.GetClaims()) {
        const CClaim* claim = GetClaimById(id);
        const CTitle* title = claim != nullptr ? claim->GetTitle() : nullptr;
        const CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
        if (holder != nullptr && test(holder->GetCountry())) {
            joined += title->GetFullName(claimant);
            joined += word;
        }
    }
    if (!joined.empty()) {
        joined.resize(joined.size() - word.size());
    }
    return joined;
}

std::string NameWithDynasty(const CCharacter* character)
{
    return character != nullptr ? character->GetNameWithDynasty() : std::string();
}

} // namespace

void CActionWindow::RebuildSummary(CTQCountry& viewed)
{
    CNewListBox& box = *summaryBox_;
    box.DeleteEntries();
    box.SetColour(kWhite);
    box.SetCentred(false);
    // The font's own drawing, so colour escapes in the texts apply.
    box.SetInColour(false);
    const auto paragraph = [&box](const std::string& text) {
        box.AddText(text.c_str());
        auto* divider = new CNewListBoxDivider(kDividerHeight, kSummaryWidth);
        divider->SetColour(kWhite);
        box.AddEntry(divider);
    };
    CCharacter* theirs = viewed.GetRuler();
    const CCharacter* ours = player_->GetRuler();

    paragraph(FormatText(LookupText("AINFO_TOP"), viewed.GetName(), static_cast<int>(viewed.GetDemesne().GetCount()),
                         NameWithDynasty(theirs).c_str(), static_cast<double>(CCountryWindow::GetMonthlyBalance(viewed))));

    if (viewed.GetId().number == kPapalSlot && GetPapacy() != nullptr && GetPapacy()->GetController() != nullptr) {
        const CCharacter& controller = *GetPapacy()->GetController();
        paragraph(FormatText(LookupText("AINFO_PAPACY"), NameWithDynasty(&controller).c_str(),
                             NameOf(controller.GetCountry())));
    }

    const CCharacter* liege = theirs != nullptr ? theirs->GetLiege() : nullptr;
    if (!viewed.IsIndependent() && liege != nullptr) {
        std::string text = FormatText(LookupText("AINFO_ISVASSAL"), NameOf(viewed.GetTopLiege()),
                                      NameWithDynasty(theirs).c_str(), liege->GetFullName().c_str());
        if (liege == ours) {
            text += FormatText(LookupText("AINFO_LOYALINFO"), GetLoyaltyText(*theirs));
        }
        paragraph(text);
    }

    if (viewed.IsAtWar()) {
        std::vector<std::string> enemies;
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            // The rebels stand at war with every realm by nature: no war of this one.
            if (slot != kRebelSlot && viewed.IsAtWarWith(slot) && GetCountryAt(slot) != nullptr) {
                enemies.emplace_back(GetCountryAt(slot)->GetName());
            }
        }
        paragraph(LookupText("AINFO_WAR") + JoinNames(enemies));
    }

    if (theirs != nullptr && !theirs->GetAllies().IsEmpty()) {
        std::vector<std::string> allies;
        for (const CCharacter* ally : theirs->GetAllies()) {
            allies.emplace_back(NameOf(ally->GetCountry()));
        }
        paragraph(LookupText("AINFO_ALLIES") + JoinNames(allies));
    }

    if (theirs != nullptr && !theirs->GetVassals().IsEmpty()) {
        std::vector<std::string> vassals;
        for (const CRef<CCharacter>& vassal : theirs->GetVassals()) {
            vassals.emplace_back(NameOf(vassal.Get() != nullptr ? vassal.Get()->GetCountry() : nullptr));
        }
        paragraph(LookupText("AINFO_VASSAL") + JoinNames(vassals));
    }

    if (ours == nullptr) {
        return;
    }
    if (&viewed != player_) {
        const std::string our = ClaimedTitles(*ours, [&viewed](const CTQCountry* c) { return c == &viewed; });
        if (!our.empty()) {
            paragraph(LookupText("AINFO_OURCLAIMS") + our);
        }
        if (theirs != nullptr) {
            const std::string their = ClaimedTitles(*theirs, [&viewed](const CTQCountry* c) {
                return c != nullptr && c != &viewed;
            });
            if (!their.empty()) {
                paragraph(FormatText(LookupText("AINFO_THEIRCLAIMS"), NameWithDynasty(theirs).c_str()) + their);
            }
        }
    } else {
        const std::string other = ClaimedTitles(*ours, [this](const CTQCountry* c) {
            return c != nullptr && c != player_;
        });
        if (!other.empty()) {
            paragraph(LookupText("AINFO_OTHERCLAIMS") + other);
        }
    }
}
