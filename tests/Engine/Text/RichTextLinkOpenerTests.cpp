/*
 * Asks which links may be opened: web and mail addresses pass, while other schemes and a bare word
 * are refused.
 */
#include "Engine/Text/RichTextLinkOpener.h"
#include "Engine/Text/TextWidgetsTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(TextWidgetsTest, OnlyWebAndMailLinksAreOpened)
{
    // The first entry names std::pair and so fixes the type for the others, which are plain
    // braces.
    for (const auto& [link, openable] : {std::pair{"https://quadrel.example/help", true},
                                         {"http://quadrel.example", true},
                                         {"mailto:help@quadrel.example", true},
                                         {"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"intent://scan/#Intent;end", false},
                                         {"help", false}})
        EXPECT_EQ(RichTextLinkOpener::IsOpenable(link), openable) << link;
}

} // namespace
