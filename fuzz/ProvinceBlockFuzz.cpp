/** @file ProvinceBlockFuzz.cpp Fuzzing the province block of scenarios and saves. */
#include "FuzzBlock.h"

#include "data/Keywords.h"
#include "world/CProvince.h"

#include <memory>
#include <string>

namespace {

/// The province block as a save writes it, read back into a fresh province (its
/// "province = {" and "id" taken, as the scenario reader takes them); empty when the
/// written block does not read.
std::string ReadBack(const std::string& written, std::unique_ptr<CProvince>& province)
{
    province = std::make_unique<CProvince>();
    CScriptReader reader;
    OpenWrittenBlock(reader, written);
    reader.ReadStatement();
    if (!ReadsWithoutFatalError([&] { province->Read(reader); })) {
        return {};
    }
    return WrittenBlock(kw_province, province->Write());
}

} // namespace

// Reads the input as the rest of a province block after its "id". Amounts are written
// to three decimals, so the first save of what was read may round it: that save must
// read back, and from then on the block must read back the same.
BRANNOCH_FUZZ_TARGET(ProvinceBlockFuzz)
{
    auto province = std::make_unique<CProvince>();
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    if (!ReadsWithoutFatalError([&] { province->Read(reader); })) {
        return 0;
    }
    const std::string first = WrittenBlock(kw_province, province->Write());
    const std::string second = ReadBack(first, province);
    FuzzRequire(!second.empty(), "the province block written reads back");
    if (!second.empty()) {
        FuzzRequire(ReadBack(second, province) == second, "the province block read back writes the same again");
    }
    return 0;
}
