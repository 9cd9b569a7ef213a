/** @file DemoPerson.h One character of the demo scenario as it is drawn and written. */
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

/// A character of the demo scenario; the attributes are martial, diplomacy, intrigue,
/// stewardship, health and fertility.
struct DemoPerson {
    int id = 0;
    int dynasty = 0;
    std::string tag;
    std::string name;
    std::string culture;
    std::string religion;
    bool male = true;
    int year = 0;
    int month = 0;
    int day = 0;
    std::array<int, 6> attributes{};
    std::vector<std::string> traits;
    int father = 0;
    int mother = 0;
    int court = 0;
    float loyalty = -1.0F; ///< below zero: not written
    int gold = 0;
    int prestige = 0;
    int piety = 0;

    int Intrigue() const { return attributes[2]; }
    void Write(std::ostream& out) const;
};

/// "{ type = 10 id = N }": the id block of a character.
std::string CharacterId(int number);

/// Fourteen portrait digits drawn from a character's number.
std::string PortraitGenes(int number);

/// A date block of the first day of the month.
std::string DateBlock(int year, int month = 0, int day = 0);
