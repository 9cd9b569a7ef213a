/** @file DatabaseMismatch.h The fatal error of an id that a second object would take. */
#pragma once

#include "data/CTQID.h"

class CScriptReader;

/// Ends the program with "Database Mismatch: id (type, number) is taken": two objects
/// under one id would each get the other's events. Given a reader (a file is being
/// read), it is that reader's script error, naming the statement, the line and the file.
[[noreturn]] void DatabaseMismatch(CTQID id, const CScriptReader* reader);
