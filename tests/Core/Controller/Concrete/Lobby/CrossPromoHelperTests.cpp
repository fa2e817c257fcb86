/*
 * Checks which addresses CrossPromoHelper passes on to the opener it is given, and how it
 * registers, looks up and tracks promo cards. The opener and the tracker both record what reaches
 * them, so a test can tell a refusal inside the helper from a call that went through. Cards are
 * keyed by their id, and a click is tracked only if its id is registered.
 */
#include "Core/Controller/Concrete/Lobby/CrossPromoHelper.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using Runtime::New;

namespace {

class RecordingTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

class CrossPromoHelperTest : public ::testing::Test
{
protected:
    CrossPromoHelperTest()
    {
        User->SessionId = "s-1";
        // The opener reports success each time, so a false from OpenStorePage can only come from
        // the helper's own decision.
        Helper = New<CrossPromoHelper>(Tracker, User, "aid:42", [this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }

    static std::shared_ptr<const CrossPromoRoomCard> Card(RoomCardId id, std::string url, int gameId)
    {
        return std::make_shared<CrossPromoRoomCard>(id, 3, std::move(url), gameId);
    }

    std::shared_ptr<RecordingTracker> Tracker = New<RecordingTracker>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<CrossPromoHelper> Helper;
    std::vector<std::string> Opened;
};

TEST_F(CrossPromoHelperTest, OpensOnlyWebAndStoreAddresses)
{
    struct Case
    {
        const char* Url;
        bool Opens;
    };
    // The http, https and market schemes pass. Other schemes, text without a scheme and the empty
    // string are refused.
    for (const Case& c :
         {Case{"https://play.example.com/store/apps/details?id=tesmor", true}, Case{"http://example.com/drovane", true},
          Case{"market://details?id=quillet", true}, Case{"file:///etc/passwd", false},
          Case{"intent://scan#Intent;end", false}, Case{"javascript:alert(1)", false},
          Case{"mailto:someone@example.com", false}, Case{"not an address", false}, Case{"", false}}) {
        Opened.clear();
        EXPECT_EQ(Helper->OpenStorePage(c.Url), c.Opens) << c.Url;
        // The count matters as well as the result: for a refused address the opener must not be
        // called at all.
        EXPECT_EQ(Opened.size(), c.Opens ? 1u : 0u) << c.Url;
    }
}

TEST_F(CrossPromoHelperTest, RegistersByIdAndTracksClicksAndViewsOfRegisteredCardsOnly)
{
    EXPECT_FALSE(Helper->IsCrossPromoAvailable());
    Helper->SendCrossPromoViewTrack();
    EXPECT_TRUE(Tracker->Events.empty()) << "no card, no view";

    Helper->AddActiveCrossPromo(Card(RoomCardId::TesmorXPromo, "https://a", 7));
    // Same id, new address and game id. The 8 comes back as the phylum of the click below, so the
    // event is built from the replacement and not from the first card.
    Helper->AddActiveCrossPromo(Card(RoomCardId::TesmorXPromo, "https://b", 8));
    ASSERT_TRUE(Helper->IsCrossPromoAvailable());
    EXPECT_EQ(Helper->TryGetCrossPromo(RoomCardId::TesmorXPromo)->Url, "https://b") << "replaced under its id";
    EXPECT_EQ(Helper->TryGetCrossPromo(RoomCardId::QuilletXPromo), nullptr);

    // Clicking an id without a card is ignored, with neither an event nor a failure.
    Helper->OnCrossPromoClicked(RoomCardId::QuilletXPromo);
    EXPECT_TRUE(Tracker->Events.empty());
    Helper->OnCrossPromoClicked(RoomCardId::TesmorXPromo);
    ASSERT_EQ(Tracker->Events.size(), 1u);
    const AnalyticsEvent& click = Tracker->Events.front();
    EXPECT_EQ(click.Counter, "click");
    EXPECT_EQ(click.Kingdom, "cross_card:lobby");
    EXPECT_EQ(click.Phylum, "8");
    EXPECT_EQ(click.Class, "chip:0:0");
    // The family is the id string given to the constructor, and the attribute is the user's
    // session id.
    EXPECT_EQ(click.Family, "aid:42");
    EXPECT_EQ(click.Attribute, "s-1");

    Helper->Clear();
    EXPECT_FALSE(Helper->IsCrossPromoAvailable());
}

} // namespace
