/** @file CFlags.h The named flags: game-wide 16-bit counters that scripted events set, raise and test. */
#pragma once

#include "data/CLSList.h"
#include "data/CLScripter.h"
#include "data/CTernary.h"

#include <cstddef>
#include <cstdint>

class CScriptReader;

/// One flag: its name as given when it was made and its signed 16-bit value.
struct CFlag {
    static constexpr std::size_t kNameSize = 256; ///< room for 255 characters and the NUL

    char name[kNameSize] = {};
    std::int16_t value = 0;
};

/// The flags of a game, keyed by name without regard to the case of A-Z. The set owns
/// its records: a record replaced by another of the same name is freed at once, and
/// all are freed with the set.
///
/// Every name is taken as a saved game gives it back: cut to 255 characters, with
/// blanks and stop characters as '_' (see CLIdentifier). So "my flag" and "my_flag" are
/// one flag, and a flag means the same before and after a save. An empty name names no
/// flag: it is never created, and the tests on it answer 0.
///
/// Values are 16-bit: every value given is kept to 16 bits, and sums wrap.
class CFlags : public CTernary<CFlag*>, public CLScripter {
public:
    CFlags() = default;
    ~CFlags() override;

    /// Reads the entries of a "flags" block, the reader placed after its "{", up to and
    /// including the "}". name = yes is 1, name = no is 0, anything else the number at
    /// the start of its text (0 for a word). Returns 0. The end of the file inside the
    /// block is a script error.
    int Read(CScriptReader& reader);
    /// One symbol name = value per flag, in ascending order of the names.
    CLSList* Write() override;

    /// 1 when a flag of the name exists, else 0.
    int Exists(const char* name) const;
    /// Makes a flag and stores it, replacing (and freeing) any flag of the same name.
    /// Returns the new record; null for an empty name.
    CFlag* Add(const char* name, int value);
    /// 1 when the flag's value is above 0; a missing flag is created with 0 and gives 0.
    int IsSet(const char* name);
    /// Sets the value, creating the flag when it is missing.
    void Set(const char* name, int value);
    /// Adds the amount, wrapping within 16 bits; a missing flag is created with the amount.
    void AddTo(const char* name, int amount);
    /// Sets the value to 0, creating the flag when it is missing.
    void Clear(const char* name);
    /// 1 when the value is at least n (signed); a missing flag is created with 0 and
    /// gives 0.
    int AtLeast(const char* name, int n);

protected:
    void ReplacedOnUnlock(CFlag* oldValue) override;
};
