/** @file AnswerPopUps.cpp The pop-ups that ask the local player to join a war or to answer a trade, as records. */
#include "windows/AnswerPopUps.h"

namespace {

std::vector<AnswerPopUp> g_popUps;

} // namespace

void OpenAnswerPopUp(const AnswerPopUp& popUp)
{
    g_popUps.push_back(popUp);
}

const std::vector<AnswerPopUp>& GetAnswerPopUps()
{
    return g_popUps;
}

void CloseAnswerPopUps()
{
    g_popUps.clear();
}
