/** @file FuzzBlock.cpp Text inputs for the fuzz targets of the statement readers, and the save form of what they read. */
#include "FuzzBlock.h"

#include "data/CLSymbol.h"

namespace {

constexpr const char* kInputFile = "db\\fuzz.txt";
constexpr const char* kSaveFile = "fuzzsave.txt";

} // namespace

void OpenFuzzText(CScriptReader& reader, std::string_view text)
{
    WriteFuzzFile(kInputFile, text);
    reader.Open(kInputFile, "r");
}

std::string WrittenBlock(std::uint32_t keyword, CLScript* tree)
{
    {
        CScriptReader writer;
        writer.Open(kSaveFile, "w");
        auto* section = new CLSymbol(keyword, tree);
        section->Write(writer, 0);
        delete section;
    }
    return ReadFuzzFile(kSaveFile);
}

void OpenWrittenBlock(CScriptReader& reader, const std::string& written)
{
    OpenFuzzText(reader, written);
    reader.ReadStatement();
}
