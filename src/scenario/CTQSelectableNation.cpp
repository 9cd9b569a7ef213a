/** @file CTQSelectableNation.cpp Reading and writing a selectable nation of a scenario's header. */
#include "scenario/CTQSelectableNation.h"

#include "core/CLID.h"
#include "core/ReadTitleTagList.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CList.h"
#include "data/CScriptReader.h"
#include "data/CopyText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"

#include <algorithm>
#include <cstring>
#include <string>

CTQSelectableNation::CTQSelectableNation(std::int32_t country) : country_(country), type_(kw_county)
{
}

CTQSelectableNation CTQSelectableNation::FromRuler(std::int32_t country, CCharacter& ruler)
{
    CTQSelectableNation nation(country);
    // A ruler made in play keeps the default text past his 14 digits; a reloaded game
    // reads the 14 alone, so the nation holds no more than they are.
    const std::string digits(ruler.GetDna(), ::strnlen(ruler.GetDna(), CCharacter::kDnaDigits));
    CopyText(nation.dna_, digits.c_str());
    nation.gender_ = ruler.GetGender() == CCharacter::kFemale ? 1 : 0;
    if (const CTitle* primary = ruler.GetPrimaryTitle(); primary != nullptr && primary->GetTier() != nullptr) {
        const CTier& tier = *primary->GetTier();
        nation.type_ = tier.IsKingdom() ? kw_kingdom : tier.IsDuchy() ? kw_duchy : kw_county;
    }
    // The ruler lists his titles of a rank in the order he got them; the order is not
    // saved and a loaded game rebuilds it in table order, so the nation lists them by
    // rank and then by table index, as a reload gives.
    std::vector<const CTitle*> held;
    for (const CTitle* title : ruler.GetTitles()) {
        held.push_back(title);
    }
    std::stable_sort(held.begin(), held.end(), [](const CTitle* a, const CTitle* b) {
        return a->GetTierRank() != b->GetTierRank() ? a->GetTierRank() > b->GetTierRank() : a->GetIndex() < b->GetIndex();
    });
    for (const CTitle* title : held) {
        nation.titles_.push_back(static_cast<int>(title->GetIndex()));
    }
    return nation;
}

int CTQSelectableNation::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a selectable nation")) {
        switch (reader.GetLhs().id) {
        case kw_type:
            type_ = RequireValue(reader).id;
            break;
        case kw_gender:
            gender_ = RequireValue(reader).id == kw_female ? 1 : 0;
            break;
        case kw_dna:
            CopyText(dna_, RequireValue(reader).text);
            break;
        case kw_title: {
            RequireBlock(reader);
            CList<int> titles;
            ReadTitleTagList(reader, titles);
            for (const int title : titles) {
                titles_.push_back(title);
            }
            break;
        }
        default:
            reader.ScriptError("Selectable Nation : Unexpected field");
        }
    }
    return 0;
}

CLScript* CTQSelectableNation::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_gender, new CLIdentifier(gender_ == 1 ? kw_female : kw_male)));
    block->Add(new CLSymbol(kw_type, new CLIdentifier(type_)));
    block->Add(new CLSymbol(kw_dna, new CLString(dna_)));
    auto* titles = new CLSList;
    for (const int title : titles_) {
        titles->Add(new CLID(CTQID{CLID::kTypeTitle, title}));
    }
    block->Add(new CLSymbol(kw_title, titles));
    return block;
}
