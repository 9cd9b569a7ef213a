/** @file MessagePosters.cpp The lower layers' messages posted by their types' posting operations. */
#include "widgets/MessagePosters.h"

void InstallMessagePosters() {}
void RemoveMessagePosters() {}
