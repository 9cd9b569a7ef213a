/** @file CLLiteral.cpp The number and yes/no values of the save tree. */
#include "data/CLLiteral.h"

#include "data/CScriptReader.h"
#include "data/SaveTokens.h"

int CLInteger::Write(CScriptReader& writer, int /*depth*/)
{
    return WriteSaveInteger(writer, value_);
}

int CLFloat::Write(CScriptReader& writer, int /*depth*/)
{
    return WriteSaveFloat(writer, value_);
}

int CLBool::Write(CScriptReader& writer, int /*depth*/)
{
    return writer.WriteText(value_ != 0 ? "yes" : "no");
}
