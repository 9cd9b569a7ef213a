/** @file CNewText.h The text database: every text the game shows, by key, in one of ten languages. */
#pragma once

#include "data/CTernary.h"

#include <array>
#include <cstddef>

/// The texts of one language, looked up by key without regard to the case of A-Z.
/// The config folder holds up to thirteen tables of "key;text0;...;text9;" lines, one
/// text column per language; only the column of the loaded language is kept. The tree
/// owns its texts: emptying it, switching the language or destroying it frees them.
class CNewText : public CTernary<char*> {
public:
    static constexpr int kLanguages = 10;
    static constexpr std::size_t kMaxKey = 255;   ///< longer keys are cut
    static constexpr std::size_t kMaxText = 8191; ///< longer texts are cut
    /// What GetText answers for a key it does not know; callers compare with it.
    static constexpr const char* kUnknownString = "UNKNOWN STRING WANTED\n";
    /// The text tables in load order; each may be missing.
    static constexpr std::array<const char*, 13> kTextFiles = {
        "config\\modtext.csv",
        "config\\text.csv",
        "config\\messages.csv",
        "config\\event_text.csv",
        "config\\province_names.csv",
        "config\\unit_names.csv",
        "config\\world_names.csv",
        "config\\provinceimprovement_names.csv",
        "config\\law_names.csv",
        "config\\trait_names.csv",
        "config\\advance_names.csv",
        "config\\provinceeffects_names.csv",
        "config\\extra_text.csv",
    };

    CNewText() = default;
    ~CNewText() override;

    /// Empties the database and loads the column of the language (0..9) from every
    /// table, as one batch. 1 when loaded; 0 for a language outside 0..9, which
    /// leaves the database as it was.
    int LoadTextDatabase(int language);

    /// Adds the language's column of one table; a missing table adds nothing. A key
    /// holding a blank is a fatal error of the data.
    void LoadLanguageFile(const char* path, int language);

    /// The text of the key, or kUnknownString when there is none. Valid until the next
    /// load.
    const char* GetText(const char* key) const;

protected:
    void DeleteValue(char* value) override;
    void ReplacedOnUnlock(char* oldValue) override;
};

/// The text of the key in the text database of the run, or the missing-key text
/// while there is no database: callers need not ask whether it exists.
const char* LookupText(const char* key);

/// The one text database of the run, null until CreateTextDatabase.
CNewText* GetTextDatabase();
/// Makes the empty text database (the existing one, if there is one already).
CNewText* CreateTextDatabase();
/// Frees the text database and every text it holds.
void DeleteTextDatabase();
