/** @file CLScript.cpp The node of the save tree, with its reference count. */
#include "data/CLScript.h"

#include "data/CLIdentifier.h"

void CLScript::Release()
{
    if (--references_ <= 0) {
        delete this;
    }
}

const char* CLScript::GetText() const
{
    const CLIdentifier* identifier = AsIdentifier();
    return identifier != nullptr ? identifier->GetText() : "";
}

int CLScript::Write(CScriptReader& /*writer*/, int /*depth*/)
{
    return 0;
}
