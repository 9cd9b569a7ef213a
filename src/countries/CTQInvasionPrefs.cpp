/** @file CTQInvasionPrefs.cpp Reading and writing the "invasion" block of the preferences. */
#include "countries/CTQInvasionPrefs.h"

#include "countries/CTQPreferences.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <array>
#include <utility>

namespace {

/// The weights by their keys, in the order they are written.
std::array<std::pair<std::uint32_t, float*>, 9> Weights(CTQInvasionPrefs& prefs)
{
    // Each row ties a keyword to the address of a member of the object passed in, so Read stores
    // through the same table that Write walks. The pointers are good only while that object lives.
    // A new weight needs a row here and a larger array size in the return type.
    return {{{kw_base, &prefs.base},
             {kw_random, &prefs.random},
             {kw_coastal, &prefs.coastal},
             {kw_beach, &prefs.beach},
             {kw_distance, &prefs.distance},
             {kw_pocket, &prefs.pocket},
             {kw_island, &prefs.island},
             {kw_enemy, &prefs.enemy},
             {kw_adjacentenemy, &prefs.adjacentenemy}}};
}

} // namespace

// A weight the block does not name keeps the value it had, and one named twice ends with the last
// value given.
int CTQInvasionPrefs::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an invasion block")) {
        const std::uint32_t key = reader.GetLhs().id;
        // The target list is a block, not a number, so it is taken before the weight table is
        // searched; the continue also skips the unknown-key check below.
        if (key == kw_target) {
            RequireBlock(reader);
            ReadTargetList(reader, target);
            continue;
        }
        // Stays false when none of the nine rows matches the key, which is what leads to the error
        // after the loop.
        bool known = false;
        for (const auto& [keyword, weight] : Weights(*this)) {
            if (keyword == key) {
                RequireValue(reader, kPreferencesUnexpectedField);
                *weight = reader.FloatOf(reader.GetRhs().text);
                known = true;
            }
        }
        if (!known) {
            reader.ScriptError(kPreferencesUnexpectedField);
        }
    }
    return 0;
}

CLScript* CTQInvasionPrefs::Write()
{
    auto* block = new CLSList;
    for (const auto& [keyword, weight] : Weights(*this)) {
        block->Add(new CLSymbol(keyword, new CLFloat(*weight)));
    }
    block->Add(new CLSymbol(kw_target, WriteTargetList(target)));
    return block;
}
