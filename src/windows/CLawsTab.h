/** @file CLawsTab.h The realm window's laws tab: the fifteen laws, the realm's sealed, the chosen one's description and spread on the map, and its institution. */
#pragma once

#include "windows/CRealmTab.h"

/// One row for each law 0..14 in that order; the chosen law is the one the map shows.
class CLawsTab : public CRealmTab {
public:
    explicit CLawsTab(CTQPlayer& player);

    /// Asks the server to institute the chosen law for the player's country.
    void Apply() override;
    /// The chosen law's name and description; the map repainted in the law mode the
    /// first time a law is shown.
    void Prepare() override;
    /// The chosen law; -1 for none.
    std::int32_t GetChosenLaw() const;
};
