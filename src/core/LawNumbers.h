/** @file LawNumbers.h How many laws there are, for the layers below the realm that check a law number. */
#pragma once

/// Laws are numbered 0..14; 15 stands for no law.
constexpr int kLawCount = 15;
constexpr int kNoLaw = kLawCount;

/// Law numbers come from saves and other machines: callers check first.
constexpr bool IsLawIndex(int index)
{
    return index >= 0 && index < kLawCount;
}
