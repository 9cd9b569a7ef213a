/** @file CTraitType.cpp One trait of the trait table: its texts and its block in the trait file. */
#include "realm/CTraitType.h"

#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

#include <cstdio>
#include <cstddef>

namespace {

/// The text of the key made of the prefix and the trait's suffix.
const char* TraitText(const char* prefix, int index)
{
    char key[CNewText::kMaxKey + 1];
    // A key too long for the buffer is cut rather than overrun, and the lookup then uses the cut
    // key.
    std::snprintf(key, sizeof(key), "%s%s", prefix, GetTraitTextSuffix(index));
    return LookupText(key);
}

} // namespace

const char* CTraitType::GetName() const
{
    return TraitText("TRAIT_NAME_", index_);
}

const char* CTraitType::GetDescription() const
{
    static char description[CNewText::kMaxText + 1];
    const char* text = TraitText("TRAIT_DESC_", index_);
    std::size_t length = 0;
    // The bound keeps one byte for the closing null, so a text that is too long is cut at the end.
    for (const char* c = text; *c != '\0' && length < sizeof(description) - 1; ++c) {
        description[length++] = *c;
        // Skips the second sign of a pair: "50%% more" becomes "50% more", and a single "%" stays.
        // Reading c[1] is within the text, because c[0] is not the terminator.
        if (c[0] == '%' && c[1] == '%') {
            ++c;
        }
    }
    description[length] = '\0';
    return description;
}

int CTraitType::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a block of the trait file")) {
        switch (reader.GetLhs().id) {
        case kw_antithesis:
            // The nested Read starts inside the block and takes its "}", so this loop goes on with
            // the trait's next statement.
            RequireBlock(reader);
            antithesis_.Read(reader);
            break;
        case kw_terminates:
            RequireBlock(reader);
            terminates_.Read(reader);
            break;
        case kw_opinion:
            RequireBlock(reader);
            // A second opinion block replaces only the entries it names; the others stay from the
            // first.
            opinion_.Read(reader);
            break;
        case kw_opinion_of:
            opinionOf_ = reader.FloatOf(reader.GetRhs().text);
            break;
        case kw_attributes:
            RequireBlock(reader);
            attributes_.Read(reader);
            break;
        case kw_periodic_score:
            RequireBlock(reader);
            periodicScore_.Read(reader);
            break;
        default:
            reader.ScriptError("unknown lhs in trait file");
        }
    }
    return 0;
}
