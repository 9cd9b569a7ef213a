/** @file CSueForPeaceAction.cpp Suing for peace: the base action under its own name and icon. */
#include "windows/CSueForPeaceAction.h"

#include "windows/CSimpleAction.h"

CSueForPeaceAction::CSueForPeaceAction(const char* name) : CAction(name, kIconFile, CSimpleAction::kPlateFile)
{
}
