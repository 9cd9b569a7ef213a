/** @file CTitle.h A title of the realm, as far as the verification of the rulers' lieges reads it. */
#pragma once

class CCharacter;

/// Stand-in until the titles arrive: the current holder and the liege title. The real
/// title derives both from its holdings and its holder's primary title; until then
/// they are set directly.
class CTitle {
public:
    /// The character holding it now; null when unheld.
    CCharacter* GetHolder() const { return holder_; }
    void SetHolder(CCharacter* holder) { holder_ = holder; }
    /// The title above it; null until one is set (the real title answers title 0).
    CTitle* GetLiegeTitle() const { return liegeTitle_; }
    void SetLiegeTitle(CTitle* liegeTitle) { liegeTitle_ = liegeTitle; }

private:
    CCharacter* holder_ = nullptr;
    CTitle* liegeTitle_ = nullptr;
};
