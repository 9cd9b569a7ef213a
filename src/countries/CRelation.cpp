/** @file CRelation.cpp A relation's parties, its validity, its end and its block. */
#include "countries/CRelation.h"

#include "core/CLID.h"
#include "core/CRef.h"
#include "core/GameState.h"
#include "core/ReadIdentity.h"
#include "core/CountrySlots.h"
#include "countries/CountryTable.h"
#include "countries/CTQCountry.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"

namespace {

constexpr const char* kUnknownKey = "unknown lhs in scenario file (relation)";

CTQID ReadIdBlock(CScriptReader& reader)
{
    RequireBlock(reader);
    CTQID id;
    if (ReadIdentity(id, reader) != 0) {
        FatalError("%s", kUnknownKey);
    }
    return id;
}

/// His court is the country of "NONE", or, while that slot is empty, no country either.
bool IsNoneCountry(const CCharacter* character)
{
    return character->GetCountry() == GetCountryAt(kNoneSlot);
}

/// Both exist, at two different courts, neither of them "NONE", each holding a title:
/// what a truce and an alliance both need.
bool AreTwoTitledRealms(CCharacter* first, CCharacter* second)
{
    if (first == nullptr || second == nullptr || IsNoneCountry(first) || IsNoneCountry(second)) {
        return false;
    }
    return first->GetCountry() != second->GetCountry() && !first->GetTitles().IsEmpty() &&
           !second->GetTitles().IsEmpty();
}

/// A vassal who stays with his liege across realm borders keeps no alliance there.
bool IsLoyalVassal(const CCharacter& character)
{
    return character.GetLiege() != nullptr && character.IsHighLoyalty();
}

} // namespace

CRelation::CRelation(std::uint32_t type, CTQID primary, CTQID secondary)
    : type_(type), primary_(primary), secondary_(secondary), startDate_(GetCurrentDate())
{
}

CCharacter* CRelation::GetPrimary() const
{
    return CRef<CCharacter>(primary_).Get();
}

CCharacter* CRelation::GetSecondary() const
{
    return CRef<CCharacter>(secondary_).Get();
}

CCharacter* CRelation::GetOther(const CCharacter* character) const
{
    CCharacter* primary = GetPrimary();
    return character == primary ? GetSecondary() : primary;
}

bool CRelation::IsValid() const
{
    // A marriage asks for neither party.
    if (type_ != kTruce && type_ != kAlliance) {
        return endDate_ == CDate();
    }
    return IsValidBetween(GetPrimary(), GetSecondary());
}

bool CRelation::IsValidBetween(CCharacter* primary, CCharacter* secondary) const
{
    if (!(endDate_ == CDate())) {
        return false;
    }
    if (type_ != kTruce && type_ != kAlliance) {
        return true;
    }
    if (!AreTwoTitledRealms(primary, secondary)) {
        return false;
    }
    // The walk up to the top realms is taken only where a loyal vassal asks for it.
    if (type_ == kTruce || (!IsLoyalVassal(*primary) && !IsLoyalVassal(*secondary))) {
        return true;
    }
    return primary->GetTopCountry() == secondary->GetTopCountry();
}

bool CRelation::End()
{
    const bool held = IsValid();
    if (held) {
        endDate_ = GetCurrentDate();
        // Each party keeps the spouse of his first marriage that holds.
        if (type_ == kMarriage) {
            for (CCharacter* party : {GetPrimary(), GetSecondary()}) {
                if (party != nullptr) {
                    party->ForgetFirstPartner();
                }
            }
        }
    }
    return held;
}

int CRelation::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a relation")) {
        switch (reader.GetLhs().id) {
        case kw_primary:
            primary_ = ReadIdBlock(reader);
            break;
        case kw_secondary:
            secondary_ = ReadIdBlock(reader);
            break;
        case kw_startdate:
            RequireBlock(reader);
            startDate_.Read(reader);
            break;
        case kw_enddate:
            RequireBlock(reader);
            endDate_.Read(reader);
            // A relation saved with an end still to come holds on.
            if (endDate_.GetOrdinal() > GetCurrentDate().GetOrdinal()) {
                endDate_ = CDate();
            }
            break;
        default:
            FatalError("%s", kUnknownKey);
        }
    }
    return 0;
}

CLScript* CRelation::Write()
{
    auto* block = new CLSList(4);
    block->Add(new CLSymbol(kw_primary, new CLID(primary_)));
    block->Add(new CLSymbol(kw_secondary, new CLID(secondary_)));
    block->Add(new CLSymbol(kw_startdate, startDate_.Write()));
    if (!(endDate_ == CDate())) {
        block->Add(new CLSymbol(kw_enddate, endDate_.Write()));
    }
    return block;
}
