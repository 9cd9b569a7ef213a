/** @file RulerTitles.h Rulers made vassals the way the game makes them: through their titles. */
#pragma once

#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A character's liege is the holder of his primary title's liege title. For tests that
/// only need a liege chain, each ruler without a title gets one of his own, held as the
/// link pass gives a holder his titles (no province or country changes), at a free index
/// of the title table counted down from 1400. The titles leave the table with the helper;
/// their holders must not ask for their titles after that.
class RulerTitles {
public:
    RulerTitles() = default;
    RulerTitles(const RulerTitles&) = delete;
    RulerTitles& operator=(const RulerTitles&) = delete;
    ~RulerTitles()
    {
        for (const auto& title : titles_) {
            const auto index = static_cast<std::int32_t>(title->GetIndex());
            if (LookupTitle(index) == title.get()) {
                SetTitleAt(index, nullptr);
            }
        }
    }

    /// The vassal's titles answer to the liege's primary title (null: to none).
    void MakeVassal(CCharacter& vassal, CCharacter* liege)
    {
        Ensure(vassal);
        if (liege != nullptr) {
            Ensure(*liege);
        }
        vassal.SetLiege(liege);
    }

    /// The character's primary title, his own one when he had none.
    CTitle& Ensure(CCharacter& ruler)
    {
        if (CTitle* primary = ruler.GetPrimaryTitle()) {
            return *primary;
        }
        std::int32_t index = 1400;
        while (LookupTitle(index) != nullptr) {
            --index;
        }
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *titles_.back();
        // Several helpers may make a title of one index: it keeps out of the identity
        // registry, where a second title of one index is a fatal mismatch.
        title.Unregister();
        SetTitleAt(index, &title);
        title.GetHoldings().Insert(new CTitleHolding(&ruler));
        ruler.AddTitle(title);
        return title;
    }

private:
    std::vector<std::unique_ptr<CTitle>> titles_;
};
