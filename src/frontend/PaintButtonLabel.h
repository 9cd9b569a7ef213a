/** @file PaintButtonLabel.h The label of a front-end button, painted into each of its four frames. */
#pragma once

class CFont;
class CTQBtn;

/// The text of the key painted, shadowed and centred, into each frame of the button's
/// picture: white on the normal frame, (240, 220, 176) under the mouse and pressed,
/// grey (128, 128, 128) on the fourth. A null font is the bold button font. The picture
/// must be the button's own (CSprite::ReloadImage), or every user of the file gets the label.
void PaintButtonLabel(const char* key, CTQBtn& button, CFont* font);
