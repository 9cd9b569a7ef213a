/** @file CountyCultures.h The counties' tag entries take the cultures of their provinces. */
#pragma once

/// The tag entry of each county 1..999 takes the culture of the province with its id.
/// Start-up runs it once the province list is read, and every new game again, since a
/// scenario may change the provinces' cultures. Without a province table nothing
/// changes.
void CopyCountyCultures();
