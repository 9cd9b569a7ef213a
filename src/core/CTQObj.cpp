/** @file CTQObj.cpp The defaults of the named base object. */
#include "core/CTQObj.h"

CTQObj::CTQObj(const char* name) : name_(name != nullptr ? name : "")
{
}

int CTQObj::HandleEvent(CTQEvent*)
{
    return 0;
}

int CTQObj::Read(CScriptReader&)
{
    return -2;
}

void CTQObj::SetName(const char* name)
{
    name_ = name != nullptr ? name : "";
}

const char* CTQObj::GetName() const
{
    return name_.c_str();
}
