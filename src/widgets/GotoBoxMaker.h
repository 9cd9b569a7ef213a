/** @file GotoBoxMaker.h How the interface makes its goto box, each time it makes its pictures anew. */
#pragma once

#include <functional>
#include <memory>

class CDrawable;

using GotoBoxMaker = std::function<std::unique_ptr<CDrawable>()>;

/// The goto box installs its maker at start-up; empty, the interface holds no goto box.
void SetGotoBoxMaker(GotoBoxMaker maker);
/// A new goto box; null while no maker is installed.
std::unique_ptr<CDrawable> MakeGotoBox();
