/** @file CLLiteral.cpp The number and yes/no values of the save tree. */
#include "data/CLLiteral.h"

#include "data/CScriptReader.h"
#include "data/CToken.h"

int CLInteger::Write(CScriptReader& writer, int /*depth*/)
{
    CToken token;
    token.SetInt(value_);
    return writer.WriteToken(token);
}

int CLFloat::Write(CScriptReader& writer, int /*depth*/)
{
    CToken token;
    token.SetFloat(value_);
    return writer.WriteToken(token);
}

int CLBool::Write(CScriptReader& writer, int /*depth*/)
{
    CToken token;
    token.SetBool(static_cast<int>(value_ != 0));
    return writer.WriteToken(token);
}
