/** @file LiegeChains.cpp The version of the liege chains. */
#include "realm/LiegeChains.h"

#include <cstdio>
#include <cstdlib>

std::uint64_t liege_chains::g_version = 1;

void AbortOnStaleKeptAnswer(const char* what, std::int32_t id)
{
    std::fprintf(stderr, "%s %d: the kept answer is not a fresh one's\n", what, id);
    std::abort();
}
