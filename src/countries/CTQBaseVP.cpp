/** @file CTQBaseVP.cpp Reading and writing a country's base values. */
#include "countries/CTQBaseVP.h"

#include "data/CLSList.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"

// Fills the base values by position, in the order the numbers come, and writes them back in that
// order.
int CTQBaseVP::Read(CScriptReader& reader)
{
    std::size_t count = 0;
    reader.ReadWordList([&](const char* word) {
        if (reader.GetLexer()->GetCurrentToken().id != kTokenNumber) {
            reader.ScriptError("basevp: Unexpected field");
        }
        // Tested before the store, since with seven values read the next index would lie past the
        // end of the array.
        if (count == kValueCount) {
            reader.ScriptError("Too many values for basevp");
        }
        values_[count++] = reader.FloatOf(word);
    });
    return 0;
}

CLScript* CTQBaseVP::Write()
{
    auto* list = new CLSList;
    // All seven are written, even if the block read gave fewer.
    for (const float value : values_) {
        list->Add(new CLFloat(value));
    }
    return list;
}
