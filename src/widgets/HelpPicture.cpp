/** @file HelpPicture.cpp The installed query of the hints' help picture. */
#include "widgets/HelpPicture.h"

#include <utility>

namespace {
HelpPictureQuery g_query;
}

void SetHelpPictureQuery(HelpPictureQuery query)
{
    g_query = std::move(query);
}

CSprite* GetShownHelpPicture()
{
    return g_query ? g_query() : nullptr;
}
