/** @file CDynasty.h A dynasty: its id, its name and the provinces where it is at home. */
#pragma once

#include "core/CIdentity.h"
#include "data/CLScripter.h"
#include "data/CList.h"

#include <cstdint>
#include <string>

class CScriptReader;

/// A family that characters belong to, read from the scenario and never saved (a saved
/// game takes its dynasties from its scenario). The character server's dynasty list
/// owns every dynasty; the provinces where it is at home list it too, and it leaves
/// their lists when it goes.
class CDynasty : public CLScripter, public CIdentity {
public:
    CDynasty() = default;
    ~CDynasty() override;

    /// Dynasties are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads the dynasty's block after its "{" up to and including its "}": "id" (an
    /// id block), "name" and "province", a block of province ids. After each "province"
    /// statement the dynasty joins the local dynasties of every province of its list,
    /// those of earlier statements again too. A province id outside 1..1003, an unknown
    /// key and the end of the file are script errors. Returns 0.
    virtual int Read(CScriptReader& reader);

    /// Null until the block names it.
    const char* GetName() const { return hasName_ ? name_.c_str() : nullptr; }
    /// The provinces where the dynasty is at home, as its block listed them.
    const CList<int>& GetProvinces() const { return provinces_; }

private:
    /// Joins the local dynasties of every province of the list.
    void JoinProvinces(const CScriptReader& reader);
    /// Leaves the local dynasties of every province of the list.
    void LeaveProvinces();

    std::string name_;
    bool hasName_ = false;
    CList<int> provinces_;
};

/// A dynasty for a new character of the province: one of its local dynasties at random
/// (the game's generator), else the game's first dynasty; null when the game has no
/// dynasty at all, or no character server to hold them.
CDynasty* GetRandomLocalDynasty(std::int32_t province);
