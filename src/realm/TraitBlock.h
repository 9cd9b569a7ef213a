/** @file TraitBlock.h What the blocks keyed by traits share: the trait a key names. */
#pragma once

class CScriptReader;

/// The trait that the key of the reader's statement names, 0..71; a key that is no
/// trait is the fatal script error "Unknown trait type".
int TraitOfKey(const CScriptReader& reader);
