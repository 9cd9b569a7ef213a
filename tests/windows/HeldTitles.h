/** @file HeldTitles.h Titles of a test held by characters the way the link pass gives them. */
#pragma once

#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The titles leave their holders and the title table with the helper.
class HeldTitles {
public:
    HeldTitles() = default;
    HeldTitles(const HeldTitles&) = delete;
    HeldTitles& operator=(const HeldTitles&) = delete;
    ~HeldTitles()
    {
        for (const auto& title : titles_) {
            if (CCharacter* holder = title->GetHolder()) {
                holder->RemoveTitle(*title);
            }
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
    }

    /// The title of the index, in the table and the identity registry (the index must be
    /// one no other helper of the test uses), held by the character.
    CTitle& Hold(CCharacter& holder, std::int32_t index)
    {
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *titles_.back();
        SetTitleAt(index, &title);
        title.GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(title);
        return title;
    }

private:
    std::vector<std::unique_ptr<CTitle>> titles_;
};
