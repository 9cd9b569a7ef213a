/** @file CEditBoxTest.cpp Tests of the one-line text field: its keys, view, filters, focus, caret, colour and drawing. */
#include "widgets/CEditBox.h"

#include "support/ButtonFixture.h"

#include <string>
#include <vector>

namespace {

// Drives a CEditBox with key, mouse and tick events and compares its text, caret, view, flags,
// colour and pixels with written-out expectations. The fixture loads a block font of known size
// and builds each box at a fixed place on the drawing image; small helpers post the events, and
// key sequences are vectors of codes joined with +. A new box already has the focus and shows its
// caret, so keys work without a release first. The expected numbers follow from the glyph width,
// line height and box origin, so changing those constants means recalculating the tables.
constexpr const char* kFontName = "gfx\\fonts\\edit.bmp";
/// The fixture font: every character from 33 on a block 3 pixels wide and 8 high, in a
/// bitmap 4 wide, so that a character without a glyph (below the space) advances 4.
constexpr std::int32_t kGlyphWidth = 3;
constexpr std::int32_t kLineHeight = 8;

// The codes down to kDelete are acted on, not inserted. They are compared whole, before a
// character is cut to its low byte: 260 has the low byte 4, the same as kRight, yet it goes in as
// a character.
constexpr std::int32_t kReturn = 13;
constexpr std::int32_t kLineFeed = 10;
constexpr std::int32_t kHome = 16;
constexpr std::int32_t kEnd = 17;
constexpr std::int32_t kLeft = 3;
constexpr std::int32_t kRight = 4;
constexpr std::int32_t kBackspace = 8;
constexpr std::int32_t kDelete = 7;

using Keys = std::vector<std::int32_t>;

/// The codes of the characters of the text, as typing them posts them.
Keys Typed(const std::string& text)
{
    Keys keys;
    for (const char c : text) {
        // Plain char may be signed, in which case a character above 127 would become a negative
        // code; the cast keeps it in 128 to 255.
        keys.push_back(static_cast<unsigned char>(c));
    }
    return keys;
}

// Taking the first operand by value gives a copy to append to, so a shared sequence such as eleven
// stays unchanged from row to row. Keys is only an alias of a std::vector, so the operator is
// found because the tests stand in the same namespace.
Keys operator+(Keys a, const Keys& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Keys Repeated(std::int32_t code, int times)
{
    // The parentheses matter: braces would build a list of the two numbers instead of a run of
    // equal codes.
    return Keys(static_cast<std::size_t>(times), code);
}

class CEditBoxTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        // GoogleTest makes a new fixture object for each test, so the pointer is null until this
        // line, and Box may be called only after it.
        font_ = LoadBlockFont(kFontName, kGlyphWidth, kLineHeight);
    }

    std::unique_ptr<CEditBox> Box(std::int32_t width, std::int32_t maxLength, const char* text = nullptr)
    {
        return std::make_unique<CEditBox>(kX, kY, width, maxLength, font_, CVideo::GetDrawingImage(), text);
    }
    // Characters are typed by the key-up event alone; no key-down is posted. The result is the
    // box's own: 3 when it takes the event, 0 when it leaves it.
    static int Key(CEditBox& box, std::int32_t code) { return box.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, code).get()); }
    static void Press(CEditBox& box, const Keys& keys)
    {
        for (const std::int32_t code : keys) {
            Key(box, code);
        }
    }
    static int Release(CEditBox& box, std::int32_t x, std::int32_t y)
    {
        return box.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
    static void Ticks(CEditBox& box, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
            // The box lets a tick pass with 0 whether or not it has the focus, so a tick is not
            // used up by the box.
            EXPECT_EQ(box.HandleEvent(tick.get()), 0);
        }
    }

    // The mouse points and pixel columns in the tests are written as plain numbers reckoned from
    // this origin, so they must move with it.
    static constexpr std::int32_t kX = 10;
    static constexpr std::int32_t kY = 10;
    CFont* font_ = nullptr;
};

TEST_F(CEditBoxTest, KeysEditTheTextAtTheCaretAndTheViewFollowsIt)
{
    // A letter counts 3 + 1 pixels and a character without a glyph 4 + 1 towards the
    // width: ten letters or eight of those fill a box 40 wide.
    struct Case {
        const char* what;
        std::int32_t maxLength;
        // Posted one by one, uncut. 256 has the low byte 0 and is dropped, and -23 goes in as
        // 0xE9.
        Keys keys;
        std::string text;
        std::int32_t caret;
        // Index of the first character in view. Eleven letters need 44 pixels, so a 40-wide box
        // starts at 1; ten Lefts bring the caret to 1, still in view, and the eleventh brings both
        // to 0.
        std::int32_t viewStart;
        bool entered;
        // The defaults let rows that need no filter leave out both flags.
        bool digitsOnly = false;
        bool filenameMode = false;
    };
    const Keys eleven = Typed("abcdefghijk");
    const Case cases[] = {
        {"maximum 5 ignores a sixth", 5, Typed("abcdef"), "abcde", 5, 0, false},
        {"after Backspace it takes one again", 5, Typed("abcdef") + Keys{kBackspace} + Typed("xy"), "abcdx", 5, 0, false},
        {"Return sets entered", 100, Typed("ab") + Keys{kReturn}, "ab", 2, 0, true},
        {"and so does a line feed", 100, Typed("ab") + Keys{kLineFeed}, "ab", 2, 0, true},
        {"Return with the caret at 0 does not, text after it or not", 100, Typed("ab") + Keys{kHome, kReturn}, "ab",
         0, 0, false},
        {"ten letters fit", 100, Typed("abcdefghij"), "abcdefghij", 10, 0, false},
        {"typing past the edge moves the view", 100, eleven, "abcdefghijk", 11, 1, false},
        {"Home shows the start", 100, eleven + Keys{kHome}, "abcdefghijk", 0, 0, false},
        {"End after Home shows the end", 100, eleven + Keys{kHome, kEnd}, "abcdefghijk", 11, 1, false},
        {"End after the text shrank shows all of it again", 100,
         Typed("abcdefghijklmno") + Repeated(kBackspace, 5) + Keys{kEnd}, "abcdefghij", 10, 0, false},
        {"Left stays inside the view", 100, eleven + Repeated(kLeft, 10), "abcdefghijk", 1, 1, false},
        {"Left before the view start takes the view along", 100, eleven + Repeated(kLeft, 11), "abcdefghijk", 0, 0,
         false},
        {"Left at the start stays there", 100, Typed("ab") + Repeated(kLeft, 3), "ab", 0, 0, false},
        {"Right starts the view over and follows the caret", 100, eleven + Keys{kHome, kRight}, "abcdefghijk", 1, 0,
         false},
        {"Right at the end stays there", 100, Typed("ab") + Keys{kRight}, "ab", 2, 0, false},
        {"Right onto the edge moves the view on again", 100, eleven + Keys{kLeft, kRight}, "abcdefghijk", 11, 1, false},
        {"Backspace takes the character before the caret", 100, Typed("abc") + Keys{kLeft, kBackspace}, "ac", 1, 0,
         false},
        {"Backspace at the start takes nothing", 100, Typed("ab") + Keys{kHome, kBackspace}, "ab", 0, 0, false},
        {"Backspace to the view start brings the view back", 100, eleven + Repeated(kLeft, 10) + Keys{kBackspace},
         "bcdefghijk", 0, 0, false},
        {"Delete takes the character at the caret", 100, Typed("abc") + Keys{kLeft, kLeft, kDelete}, "ac", 1, 0, false},
        {"Delete at the end takes nothing", 100, Typed("abc") + Keys{kDelete}, "abc", 3, 0, false},
        {"a character goes in at the caret", 100, Typed("ac") + Keys{kLeft} + Typed("b"), "abc", 2, 0, false},
        {"a character without a glyph counts the font's default advance", 100, Repeated(19, 9), std::string(9, '\x13'),
         9, 1, false},
        {"only digits", 100, Typed("a7b8"), "78", 2, 0, false, true},
        {"no marks of a file name", 100, Typed("a.b,c/d:e;f"), "abcdef", 6, 0, false, false, true},
        {"keys and characters that are never typed", 100, {1, 2, 5, 14, 18, 27, '%', '\\', '|', 167, 267, -89}, "", 0,
         0, false},
        {"a key without a character goes in as its low byte", 100, {260, 19}, "\x04\x13", 2, 0, false},
        {"but not as a zero, which would end the text", 100, Typed("a") + Keys{256} + Typed("b"), "ab", 2, 0, false},
        {"a character of the upper half", 100, {-23}, "\xE9", 1, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh box for each row, since text, caret, view and the entered flag would otherwise
        // carry over.
        const auto box = Box(40, c.maxLength);
        // Both filters act while characters are typed, so they have to be set before the keys are
        // pressed.
        box->SetDigitsOnly(c.digitsOnly);
        box->SetFilenameMode(c.filenameMode);
        Press(*box, c.keys);
        EXPECT_EQ(box->GetText(), c.text) << c.what;
        EXPECT_EQ(box->GetCaret(), c.caret) << c.what;
        EXPECT_EQ(box->GetViewStart(), c.viewStart) << c.what;
        EXPECT_EQ(box->IsEntered(), c.entered) << c.what;
    }
}

TEST_F(CEditBoxTest, AReleaseOutsideTakesTheFocusAndAReleaseInsideGivesItBackWithTheCaretShown)
{
    // The box from (10, 10), 40 wide and a line of 8 high: inside means strictly between
    // its edges.
    struct Case {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        bool inside;
    };
    // With edges at 10 and 50 across and 10 and 18 down, the points inside run from 11 to 49 and
    // from 11 to 17.
    const Case cases[] = {
        {"inside", 11, 11, true},         {"the far inner corner", 49, 17, true}, {"on the left edge", 10, 11, false},
        {"on the top edge", 30, 10, false}, {"on the right edge", 50, 11, false}, {"on the bottom edge", 30, 18, false},
    };
    for (const Case& c : cases) {
        const auto box = Box(40, 100);
        EXPECT_EQ(Release(*box, c.x, c.y), c.inside ? 3 : 0) << c.what;
        EXPECT_EQ(box->IsFocused(), c.inside) << c.what;
        EXPECT_EQ(box->IsCaretShown(), c.inside) << c.what;
        // Without the focus a key is neither taken nor typed, offered as an input too.
        EXPECT_EQ(box->HandleInput(Input(CTQEVT_KEYUP, 0, 0, 'a').get()), c.inside ? 3 : 0) << c.what;
        EXPECT_EQ(box->GetText(), c.inside ? "a" : "") << c.what;
    }

    // A release inside shows the caret at once, and its blink counts from there.
    const auto box = Box(40, 100);
    Release(*box, 0, 0);
    Ticks(*box, 25);
    EXPECT_FALSE(box->IsCaretShown()) << "no blink without the focus";
    Release(*box, 20, 12);
    EXPECT_TRUE(box->IsCaretShown());
    // Had the 25 ticks without the focus been counted, a remainder of 5 would hide the caret at
    // the fifth tick here; it stays for nine and goes at the tenth.
    Ticks(*box, 9);
    EXPECT_TRUE(box->IsCaretShown());
    Ticks(*box, 1);
    EXPECT_FALSE(box->IsCaretShown());
}

TEST_F(CEditBoxTest, TheCaretTogglesEveryTenthTickWhileFocused)
{
    const auto box = Box(40, 100);
    // Leaves the blink count half way. If the release did not reset it, the caret would toggle
    // five ticks later and the first step of nine would fail.
    Ticks(*box, 5);
    // A release inside starts the count again.
    Release(*box, 20, 12);
    const struct {
        int ticks;
        // The steps run on one box and add up: the checks fall after 9, 10, 19, 20 and 30 ticks,
        // with toggles at 10, 20 and 30.
        bool shown;
    } steps[] = {{9, true}, {1, false}, {9, false}, {1, true}, {10, false}};
    int passed = 0;
    for (const auto& step : steps) {
        Ticks(*box, step.ticks);
        passed += step.ticks;
        EXPECT_EQ(box->IsCaretShown(), step.shown) << "after " << passed << " ticks";
    }
}

TEST_F(CEditBoxTest, AColourCodeOfFourCharactersGivesBlueGreenAndRedInStepsOf32)
{
    struct Case {
        const char* code;
        std::uint16_t colour;
    };
    // The colour of "%123": the digits give blue 1 x 32, green 2 x 32 and red 3 x 32, while
    // MakeColor takes red first.
    const std::uint16_t before = CVideo::MakeColor(96, 64, 32);
    const Case cases[] = {
        {"%777", CVideo::MakeColor(224, 224, 224)},
        {"%123", CVideo::MakeColor(96, 64, 32)},
        {"%700", CVideo::MakeColor(0, 0, 224)},
        {"%007", CVideo::MakeColor(224, 0, 0)},
        {"%77", before},
        {"%7777", before},
        {"", before},
    };
    for (const Case& c : cases) {
        const auto box = Box(40, 100);
        // Gives the box a known colour first, so that a code of the wrong length can be seen to
        // leave it alone.
        box->SetTextColour("%123");
        box->SetTextColour(c.code);
        EXPECT_EQ(box->GetTextColour(), c.colour) << '"' << c.code << '"';
    }
}

TEST_F(CEditBoxTest, TextsLongerThanTheMaximumAreCutAndAShorterTextBringsTheCaretBack)
{
    EXPECT_EQ(Box(40, 4, "abcdefg")->GetText(), "abcd");
    const auto box = Box(40, 11);
    // Puts the caret at 6 and sets the entered flag, the two things the following SetText calls
    // are checked against.
    Press(*box, Typed("abcdef") + Keys{kReturn});
    box->SetText("abcdefghijklmn");
    EXPECT_EQ(box->GetText(), "abcdefghijk");
    EXPECT_EQ(box->GetCaret(), 6) << "the caret stays";
    // The caret at 6 would lie past the new end, so it is pulled back to the length, 2.
    box->SetText("ab");
    EXPECT_EQ(box->GetCaret(), 2);
    Press(*box, Typed("c"));
    EXPECT_EQ(box->GetText(), "abc");
    EXPECT_TRUE(box->IsEntered()) << "a new text keeps the flag";
    Press(*box, Typed("defghijk"));
    // Eleven letters have moved the view; without that, the check that Clear resets it would prove
    // nothing.
    ASSERT_EQ(box->GetViewStart(), 1);
    // Unlike SetText, Clear also drops the entered flag.
    box->Clear();
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(box->GetCaret(), 0);
    EXPECT_EQ(box->GetViewStart(), 0);
    EXPECT_FALSE(box->IsEntered());
}

TEST_F(CEditBoxTest, ItDrawsWhatStaysInsideItsWidthInItsColourAndTheCaretAsAWhiteBar)
{
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t paper = CVideo::MakeColor(0, 0, 0);
    const std::uint16_t ink = CVideo::MakeColor(224, 224, 224);
    // Brighter than the ink, so a caret pixel can be told from a glyph pixel.
    const std::uint16_t white = 0xFFFF;

    // 20 wide: six glyphs of 3 stay below it, a seventh would reach it. The box's
    // bottom is row 10 + 8, the caret's last row three above.
    const auto box = Box(20, 100);
    box->SetTextColour("%777");
    // The new text leaves the caret at 0, so the bar is expected over the first glyph.
    box->SetText("abcdefgh");
    screen.Fill(paper);
    box->Draw(0);
    EXPECT_EQ(PixelAt(screen, 10, 10), white) << "the caret's left column";
    EXPECT_EQ(PixelAt(screen, 11, 10), white) << "its right column";
    EXPECT_EQ(PixelAt(screen, 10, 14), white) << "its last row";
    // The bar covers rows 10 to 14, that is 8 - 3 = 5 rows, and lies over the text.
    EXPECT_EQ(PixelAt(screen, 10, 15), ink) << "below it, the first glyph";
    EXPECT_EQ(PixelAt(screen, 12, 10), ink);
    EXPECT_EQ(PixelAt(screen, 27, 12), ink) << "the sixth glyph's last column";
    EXPECT_EQ(PixelAt(screen, 28, 12), paper) << "no seventh";

    // The glyphs shown are those whose advances add up to less than the width.
    struct Width {
        std::int32_t width;
        std::int32_t glyphs;
    };
    // Drawing counts 3 pixels a glyph, not the 4 the view counts. At 18, six glyphs come to
    // exactly 18, which is not less, so five show; at 19 the sixth fits.
    for (const Width w : {Width{18, 5}, Width{19, 6}, Width{21, 6}, Width{22, 7}}) {
        const auto narrow = Box(w.width, 100, "abcdefgh");
        narrow->SetTextColour("%777");
        screen.Fill(paper);
        narrow->Draw(0);
        EXPECT_EQ(PixelAt(screen, 10 + 3 * w.glyphs - 1, 12), ink) << w.width << ": the last glyph's last column";
        EXPECT_EQ(PixelAt(screen, 10 + 3 * w.glyphs, 12), paper) << w.width << ": no glyph after it";
    }

    // A box from above the screen's top draws the caret's rows that lie on it: from
    // row -4 to 8 - 3 rows further, row 0 alone.
    const auto high = Box(20, 100);
    // The box has no text, so a white pixel can come only from the caret.
    high->SetPosition(30, -4);
    screen.Fill(paper);
    high->Draw(0);
    EXPECT_EQ(PixelAt(screen, 30, 0), white);
    EXPECT_EQ(PixelAt(screen, 30, 1), paper);

    // After three characters the caret stands at 9 pixels: columns 19 and 20.
    Press(*box, {kRight, kRight, kRight});
    screen.Fill(paper);
    box->Draw(0);
    // The caret is placed by the drawn advances, 10 + 3 x 3 = 19; at 4 pixels a letter it would
    // stand at 22.
    EXPECT_EQ(PixelAt(screen, 19, 12), white);
    EXPECT_EQ(PixelAt(screen, 20, 12), white);
    EXPECT_EQ(PixelAt(screen, 18, 12), ink);
    EXPECT_EQ(PixelAt(screen, 21, 12), ink);
    EXPECT_EQ(PixelAt(screen, 19, 15), ink);

    // A hidden caret is not drawn; a colour escape in the text switches the colour,
    // unless every glyph is drawn in the box's colour.
    Release(*box, 0, 0);
    // Typing refuses the percent sign, so the escape has to come in through SetText.
    box->SetText("%700ab");
    for (const bool inColour : {true, false}) {
        box->SetInColour(inColour);
        screen.Fill(paper);
        box->Draw(0);
        EXPECT_EQ(PixelAt(screen, 10, 12), inColour ? ink : CVideo::MakeColor(0, 0, 224)) << inColour;
        EXPECT_EQ(PixelAt(screen, 13, 12), inColour ? ink : CVideo::MakeColor(0, 0, 224)) << inColour;
        // In the box's colour the escape is drawn as four glyphs of its own, six in all, up to
        // column 27. Otherwise it takes no room: only "ab" shows, in columns 10 to 15, and column
        // 16 stays paper.
        EXPECT_EQ(PixelAt(screen, 16, 12), inColour ? ink : paper) << inColour;
    }
}

} // namespace
