/** @file AdjacencyLoading.h The adjacency file and the extra pairs put into the province table. */
#pragma once

/// Loads an adjacency file into provinces 1..1003: their records, their movement
/// neighbours (those in front of the first river) and the derived flags; returns 1.
int LoadAdjacencyFile(const char* path);
/// Adds the extra pairs to the provinces' movement neighbours.
void AddExtraNeighbours();
