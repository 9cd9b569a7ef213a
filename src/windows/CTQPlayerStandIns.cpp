/** @file CTQPlayerStandIns.cpp Stand-ins of the local player's operations that the key handler fills. */
#include "windows/CTQPlayer.h"

int CTQPlayer::HandleKeyUp(CTQEvent*) { return 0; } // Filled by the key handler.
int CTQPlayer::HandleQuestionBoxAnswer(CTQEvent*) { return kTaken; } // Filled by the key handler.
