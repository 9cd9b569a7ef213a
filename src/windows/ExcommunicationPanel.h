/** @file ExcommunicationPanel.h What the two excommunication actions show: the pope with his prestige, piety and gold above the candidates of the viewed court. */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCharacter;
class CImage;
class CNewListBox;
class COverlapBox;
class CSprite;
class CTQEvent;

/// The candidates are the viewed country's courtiers and its ruler, those cast out or
/// those not, as the action asks. The pope's portrait is made at a rebuild that finds a
/// pope and kept until the next one that does.
class ExcommunicationPanel {
public:
    ExcommunicationPanel();
    ~ExcommunicationPanel();
    ExcommunicationPanel(const ExcommunicationPanel&) = delete;
    ExcommunicationPanel& operator=(const ExcommunicationPanel&) = delete;

    /// A new list of the candidates whose excommunication is as asked.
    void Rebuild(bool excommunicated);
    /// The ruler of the papal country; null while there is none.
    static CCharacter* GetPope();
    /// A pope exists and a candidate's excommunication is as asked.
    static bool HasCandidate(bool excommunicated);
    /// The character of the clicked row; null without one or once he is gone.
    CCharacter* GetSelected() const;
    /// The character of the first row under the point; null when none is.
    CCharacter* GetCandidateAt(std::int32_t x, std::int32_t y) const;
    /// The pope's portrait, icons, name and numbers, the list, the parchment and on it the
    /// sentence unless it is empty.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface, const std::string& sentence);
    /// The list's answer when it took the input, else the pope's portrait's.
    int HandleInput(CTQEvent* event);

    COverlapBox* GetPortrait() const { return portrait_.get(); }
    CNewListBox* GetCandidates() const { return candidates_.get(); }

private:
    /// The viewed country's courtiers, then its ruler when he is not among them.
    static std::vector<CCharacter*> Candidates(bool excommunicated);

    std::unique_ptr<COverlapBox> portrait_;
    std::unique_ptr<CSprite> prestigeIcon_;
    std::unique_ptr<CSprite> pietyIcon_;
    std::unique_ptr<CSprite> goldIcon_;
    std::unique_ptr<CNewListBox> candidates_;
};
