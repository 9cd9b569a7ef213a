/** @file CInputable.cpp What takes the player's input: the base takes nothing. */
#include "widgets/CInputable.h"

int CInputable::HandleInput(CTQEvent*)
{
    return 0;
}
