/** @file LiegeChains.cpp The version of the liege chains. */
#include "realm/LiegeChains.h"

std::uint64_t liege_chains::g_version = 1;
