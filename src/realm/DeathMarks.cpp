/** @file DeathMarks.cpp The characters whose death was set or posted since the walk of the living last looked. */
#include "realm/DeathMarks.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

/// Far more than a day's deaths: a process that never walks the living (a test, a
/// tool) stops noting here and is asked to walk everyone.
constexpr std::size_t kMostMarks = 4096;

std::vector<CCharacter*> g_marks;
bool g_overflow = false;

} // namespace

void NoteDeathMark(CCharacter* character)
{
    if (g_marks.size() < kMostMarks) {
        g_marks.push_back(character);
    } else {
        g_overflow = true;
    }
}

bool TakeDeathMarks(std::vector<CCharacter*>& marks)
{
    const bool complete = !g_overflow;
    marks.swap(g_marks);
    g_marks.clear();
    g_overflow = false;
    std::sort(marks.begin(), marks.end(), std::less<>());
    return complete;
}
