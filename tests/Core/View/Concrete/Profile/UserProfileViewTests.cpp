/*
 * Opens the user profile and checks how its gift tab and its level section follow the data they
 * are filled with. The fixture provides the packaged texts, loads the view and opens it. The tests
 * refill that same view through Fill, so each case also runs on whatever the one before left
 * behind. For the gift tab, usable and faded are read separately and must be opposites.
 */
#include "Core/Service/Profile/UserProfile.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Profile/LevelProfileSectionView.h"
#include "Core/View/Concrete/Profile/UserProfileView.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class UserProfileViewTest : public GeneratedViewTest
{
protected:
    UserProfileViewTest() : GeneratedViewTest(FriendsViews(), SortingLayer::TopUI)
    {
        // Provided before the view is loaded, so that the texts are there when its captions are
        // looked up.
        ProvidePackagedTexts();
        _view = LoadView<UserProfileView, IUserProfileView>(ViewName::ProfileView, LayerName::TopUI);
        Open(*_view);
    }

    std::shared_ptr<UserProfileView> _view;
};

} // namespace

TEST_F(UserProfileViewTest, TheGiftTabLooksUnusableWhereverNoGiftCanBeSent)
{
    struct Case
    {
        const char* Where;
        ProfileViewData Data;
        bool Usable;
    };
    // Being at the table is not enough by itself: the last two rows both set AmIInTable, and the
    // spectator's still expects an unusable tab.
    for (const auto& c :
         {Case{"own profile in the lobby", {.UserName = "Guest 9528", .IsMe = true}, false},
          Case{"another player seated at the table",
               {.UserName = "Ali Veli", .IsFbUser = true, .AmIInTable = true},
               true},
          Case{"a spectator of the table", {.UserName = "Ali Veli", .IsSpectator = true, .AmIInTable = true}, false}}) {
        _view->Fill(c.Data);
        EXPECT_EQ(_view->IsTabUsable(ProfileTab::SendGift), c.Usable) << c.Where;
        EXPECT_EQ(_view->IsTabFaded(ProfileTab::SendGift), !c.Usable) << c.Where;
        // A tab that stays as it is in every case, which shows that the fading is kept to the gift
        // tab.
        EXPECT_FALSE(_view->IsTabFaded(ProfileTab::Statics)) << c.Where;
    }
    // Blocking a seated player takes the tab away at once, and unblocking gives it back.
    _view->Fill({.UserName = "Ali Veli", .IsFbUser = true, .AmIInTable = true});
    // PressBlock is a toggle: the first press blocks, the second unblocks, with no new Fill in
    // between.
    _view->PressBlock();
    EXPECT_TRUE(_view->IsTabFaded(ProfileTab::SendGift));
    _view->PressBlock();
    EXPECT_FALSE(_view->IsTabFaded(ProfileTab::SendGift));
    EXPECT_TRUE(_view->IsTabUsable(ProfileTab::SendGift));
}

TEST_F(UserProfileViewTest, TheLevelSectionSaysWhatItsChipPrizeIsFor)
{
    _view->Fill({.UserName = "Guest 9528", .IsMe = true});
    const auto level = As<LevelProfileSectionView>(_view->GetProfileSectionView(ProfileSection::Level));
    ASSERT_NE(level, nullptr);
    level->SetSectionActive(true);
    UserProfile profile;
    profile.IsMe = true;
    profile.ExperienceInfo = UserProfile::Experience{.Level = 1, .ChipPrize = 1'000, .RequiredExp = 100};
    level->Fill(profile);
    Step();
    // The expected text comes from the same formatter, so a change of number format does not break
    // this check.
    EXPECT_EQ(level->Section().TextOf("chipPrizeValueText"), Util::ChipFormat(1'000));
    EXPECT_EQ(level->Section().TextOf("chipPrizeCaptionText"), Util::Localized("profile_level_section_next_prize"));
    // If the lookup merely handed back its key, the line above would still pass with the key on
    // both sides; this one rules that out.
    EXPECT_NE(level->Section().TextOf("chipPrizeCaptionText"), "profile_level_section_next_prize");
    Save("profile-level-prize");
}
