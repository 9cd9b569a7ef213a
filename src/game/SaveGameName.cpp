/** @file SaveGameName.cpp The save of a name. */
#include "game/SaveGameName.h"

bool IsPlainSaveName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

std::string SaveGamePathOfName(const std::string& name)
{
    return "scenarios\\save games\\" + name + ".tqg";
}
