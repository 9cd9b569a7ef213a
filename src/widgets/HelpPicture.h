/** @file HelpPicture.h The hints' full-screen help picture, which hides everything else of the interface while it shows. */
#pragma once

#include <functional>

class CSprite;

/// The picture while it shows; null otherwise.
using HelpPictureQuery = std::function<CSprite*()>;

/// The hints install their query while they exist; empty, no picture shows.
void SetHelpPictureQuery(HelpPictureQuery query);
CSprite* GetShownHelpPicture();
