/** @file ActionSentence.cpp The word-wrapped sentences of the actions' panels. */
#include "windows/ActionSentence.h"

#include "drawing/CVideo.h"
#include "widgets/CNewListBox.h"

// Sets up a text box from the look, adds the text and draws it in one go; the box is a local, so a
// changing sentence must be drawn again each time.
void DrawActionSentence(const std::string& text, std::int32_t x, std::int32_t y, const SentenceLook& look,
                        CImage* surface)
{
    CNewListBox box(look.width, look.height, 0, 0);
    box.SetPosition(x, y);
    box.SetSurface(surface);
    box.SetColour(CVideo::MakeColor(look.red, look.green, look.blue));
    box.SetCentred(look.centred);
    box.SetInColour(false);
    box.AddText(text.c_str());
    box.Draw(0);
}
