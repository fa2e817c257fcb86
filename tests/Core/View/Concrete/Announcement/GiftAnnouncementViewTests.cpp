/*
 * Checks how two announcement popups write the same gift amount, one in full and the other
 * shortened, each set into its localized text. The fixture provides the packaged texts and picks
 * English first, as the expected strings depend on both.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Announcement/RepublicDayAnnouncementPopup.h"
#include "Core/View/Concrete/Announcement/WelcomeToNovumView.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class AnnouncementViewsTest : public GeneratedViewTest
{
protected:
    AnnouncementViewsTest() : GeneratedViewTest(SocialViews(), SortingLayer::UI)
    {
        ProvidePackagedTexts();
        Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    }
};

TEST_F(AnnouncementViewsTest, TheSpecialDayWritesItsGiftInFullAndTheWelcomeTitleInShort)
{
    const auto day =
        LoadView<RepublicDayAnnouncementPopup, IRepublicDayAnnouncementPopup>(ViewName::RepublicDay, LayerName::TopUI);
    ASSERT_NE(day, nullptr);
    day->SetAmount(1'500'000);
    EXPECT_EQ(day->ClaimText(), Util::LocalizedFormat("republic_day_popup_button_text", "1,500,000"));
    EXPECT_EQ(day->Message(), Util::LocalizedFormat("republic_day_popup_description_text", "1,500,000"));
    // The comparisons above would also hold if both sides lacked the number, so this looks for the
    // number itself.
    EXPECT_NE(day->Message().find("1,500,000"), std::string::npos);

    const auto welcome =
        LoadView<WelcomeToNovumView, IWelcomeToNovumView>(ViewName::WelcomeToNovumView, LayerName::TopUI);
    ASSERT_NE(welcome, nullptr);
    welcome->Fill("Glad to have you", 1'500'000);
    // The same 1,500,000 becomes "1.50 M" in the title, while the message is shown just as it was
    // passed in.
    EXPECT_EQ(welcome->Title(), Util::LocalizedFormat("welcome_to_novum_popup_title", "1.50 M"));
    EXPECT_NE(welcome->Title().find("1.50 M"), std::string::npos);
    EXPECT_EQ(welcome->Message(), "Glad to have you");
}

} // namespace
