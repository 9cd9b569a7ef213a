/** @file CLawTuple.h The laws a realm follows: one of each group of the fifteen laws. */
#pragma once

#include <bitset>

/// Stand-in until the law table arrives: the fifteen law flags with the three groups
/// fixed here (succession 0..6, royal authority 7..10, church 11..14) instead of read
/// from the law file. Enacting a law repeals the others of its group.
class CLawTuple {
public:
    static constexpr int kLawCount = 15;

    /// No law in force.
    CLawTuple() = default;

    /// Whether law 0..14 is in force; false for any other number.
    bool GetLaw(int law) const;
    /// Repeals every law of law's group, then puts law in force; other numbers change nothing.
    void SetLaw(int law);
    /// Repeals law 0..14 alone; other numbers change nothing.
    void ClearLaw(int law);

    /// The group of law 0..14; -1 for any other number.
    static int GetGroup(int law);

private:
    std::bitset<kLawCount> laws_;
};
