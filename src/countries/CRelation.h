/** @file CRelation.h A marriage, truce or alliance between two characters, as the global data's daily pass reads it. */
#pragma once

#include <cstdint>

class CCharacter;

/// Stand-in until the relations arrive: the kind, the two parties and whether the
/// relation still holds, set directly. The real relation reads them from its block
/// and judges its validity itself.
class CRelation {
public:
    /// The kinds as the relation reader names them: "marrige", "truce", "alliance".
    static constexpr std::uint32_t kMarriage = 0;
    static constexpr std::uint32_t kTruce = 1;
    static constexpr std::uint32_t kAlliance = 2;

    CRelation(std::uint32_t type, CCharacter* first, CCharacter* second) : type_(type), first_(first), second_(second) {}

    std::uint32_t GetType() const { return type_; }
    CCharacter* GetFirstCharacter() const { return first_; }
    CCharacter* GetSecondCharacter() const { return second_; }
    bool IsValid() const { return valid_; }
    void SetValid(bool valid) { valid_ = valid; }

    /// Takes the relation out of the character's list of relations; a null character
    /// has none.
    static void RemoveFromCharacters(CCharacter* character, CRelation* relation);

private:
    std::uint32_t type_;
    CCharacter* first_;
    CCharacter* second_;
    bool valid_ = true;
};
