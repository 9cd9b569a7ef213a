/** @file SpreadNeighbours.h The extra neighbour pairs of db\spreadneighbours.csv, along which province effects spread. */
#pragma once

/// Empties every province's spread neighbours, then reads the pairs of
/// db\spreadneighbours.csv into both provinces of each pair. Lines with an id below 1
/// (a header) or above 1003 are skipped.
void LoadSpreadNeighbours();
