/*
 * Feeds game markup to the converter and compares the produced HTML with exact expected strings,
 * one table of cases per behaviour. Recognised tags are translated, other markup is escaped so
 * that it shows as typed, and literal text stays literal even between real tags. A failing row
 * prints its markup, which identifies it within the loop.
 */
#include "Platform/Text/RichText.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

struct Case
{
    const char* Markup;
    const char* Html;
};

TEST(RichTextTest, TheGamesTagsBecomeWhatQtDraws)
{
    // Sizes are relative to 28 px: +4 gives 32 and 50% gives 14, and a sprite takes the size
    // around it, 20 inside size=20. An eight-digit colour moves its alpha from the end to the
    // front, #11223380 to #80112233. Tags left open are closed at the end, and a stray size end is
    // dropped.
    const Case cases[] = {
        {R"(<sprite="icons" index=1><space=2>1.5 M)",
         R"(<img src="image://sprites/icons/1" width="28px" height="28px"><img src="image://sprites/space/0" width="2px" height="1">1.5 M)"},
        {R"(<size=20><sprite="icons" index=4></size>x)",
         R"(<span style="font-size:20px"><img src="image://sprites/icons/4" width="20px" height="20px"></span>x)"},
        {"<size=+4>a</size><size=50%>b</size>",
         R"(<span style="font-size:32px">a</span><span style="font-size:14px">b</span>)"},
        {"<color=#5B5B5B>grey</color>", R"(<font color="#5B5B5B">grey</font>)"},
        {"<color=#11223380>faded</color>", R"(<font color="#80112233">faded</font>)"},
        {R"(<link="https://example.org/terms">terms</link>)", R"(<a href="https://example.org/terms">terms</a>)"},
        {"<b>bold <i>both</b> plain", "<b>bold <i>both</i></b> plain"},
        {"one<br>two\nthree</br>", "one<br>two<br>three<br>"},
        {"<color=red>never closed", R"(<font color="red">never closed</font>)"},
        {R"(<sprite="icons" index=1></size>500)",
         R"(<img src="image://sprites/icons/1" width="28px" height="28px">500)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQtRichText(c.Markup), c.Html) << c.Markup;
}

TEST(RichTextTest, AnythingElseIsDrawnAsWritten)
{
    // Unlike the stray size end above, a lone bold end is escaped. An empty link target is still
    // accepted as a link.
    const Case cases[] = {
        {R"(<img src="file:///etc/passwd">)", R"(&lt;img src=&quot;file:///etc/passwd&quot;&gt;)"},
        {"<sprite=\"../x\" index=1>", "&lt;sprite=&quot;../x&quot; index=1&gt;"},
        {"<color=javascript:x>a", "&lt;color=javascript:x&gt;a"},
        {"</b> a < b & c", "&lt;/b&gt; a &lt; b &amp; c"},
        {"<size=abc>", "&lt;size=abc&gt;"},
        {"<link=\"\"><b>x</link>", "<a href=\"\"><b>x</b></a>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQtRichText(c.Markup), c.Html) << c.Markup;
}

TEST(RichTextTest, TextFromOutsideIsDrawnLiterallyInsideMarkup)
{
    const Case cases[] = {
        {R"(<b>hi</b> & "you")", "&lt;b&gt;hi&lt;/b&gt; &amp; &quot;you&quot;"},
        {"<color=#ff0000>spam<sprite=\"icons\" index=1>",
         "&lt;color=#ff0000&gt;spam&lt;sprite=&quot;icons&quot; index=1&gt;"},
        {"a</noparse><b>x", "a&lt;/noparse&gt;&lt;b&gt;x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQtRichText("<b>" + LiteralText(c.Markup) + "</b>"), "<b>" + std::string(c.Html) + "</b>")
            << c.Markup;
}

TEST(RichTextTest, EachCharacterMayHaveItsOwnAlpha)
{
    const std::uint8_t alphas[] = {255, 128, 128, 0};
    // Alphas count characters, not bytes: "ğı" is two characters that share 128, hence one run at
    // 80. The four values cover "Ağır"; the characters after them are drawn at full alpha, FF.
    EXPECT_EQ(WithCharacterAlphas("Ağır<b>", alphas, "#FF0000"),
              R"(<font color="#FFFF0000">A</font><font color="#80FF0000">ğı</font><font color="#00FF0000">r</font>)"
              R"(<font color="#FFFF0000">&lt;b&gt;</font>)");
    // Empty text gives an empty result, although alphas are supplied.
    EXPECT_EQ(WithCharacterAlphas("", alphas, "#FF0000"), "");
}

} // namespace
