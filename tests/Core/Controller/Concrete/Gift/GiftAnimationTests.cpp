/*
 * Checks how GiftAnimationController turns a sent gift into a picture that flies from one slot to
 * another. A gift enters through the model's SentGift; the controller asks the provider for its
 * sprite, takes the places from the fake slots and calls Fly on the fake view, which records the
 * flight and returns a task that stays open until the test completes Landed. Settle has to run
 * after sending and again after landing, so that the waiting work is done before the records are
 * read.
 */
#include "Core/Controller/Concrete/Gift/GiftAnimationController.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using Platform::Vector2;
using Platform::Vector3;

namespace {

/// A gift slot at a fixed place that records what it shows.
class FakeSlot final : public IGiftPlacement
{
public:
    FakeSlot(std::string id, Vector3 position, Vector3 parent) : Id(std::move(id)), Where(position), Parent(parent) {}
    std::string PlacementId() const override { return Id; }
    Vector3 Position() const override { return Where; }
    Vector3 ParentPosition() const override { return Parent; }
    void SetGiftIcon(const std::optional<Sprite>& sprite, bool isActive) override
    {
        // An inactive icon and an absent sprite both end as an empty name. That differs from the
        // starting "(old gift)", so a cleared slot can be told from one that was never touched.
        Shown = isActive && sprite ? sprite->Name : "";
    }
    void FadeOut(TimeSpan duration) override { FadedOver = duration; }

    std::string Id;
    Vector3 Where, Parent;
    std::string Shown = "(old gift)";
    TimeSpan FadedOver;
};

class FakeFlights final : public FakeView, public IGiftFlightView
{
public:
    Vector2 SpriteSize(const Sprite& sprite) const override
    {
        // The banner's longer side is 2, so it has to shrink to 0.65 / 2 = 0.325, while the other
        // pictures already have the gift width and keep scale 1.
        return sprite.Name == "banner" ? Vector2{2, 1} : Vector2{0.65f, 0.65f};
    }
    Task<> Fly(GiftFlight flight) override
    {
        Flights.push_back(std::move(flight));
        // One source serves all flights: setting it lands whatever is in the air, and a flight
        // begun later would land at once.
        return Landed.GetTask();
    }
    std::vector<GiftFlight> Flights;
    TaskCompletionSource<> Landed;
};

class NamedSprites final : public IGiftSpriteProvider
{
public:
    Task<SpriteAtlasPtr> GetSpriteAtlas() override { return Task<SpriteAtlasPtr>::FromResult(nullptr); }
    Task<SpriteAtlasPtr> GetThemeSpriteAtlas() override { return Task<SpriteAtlasPtr>::FromResult(nullptr); }
    Task<std::optional<Sprite>> GetSprite(std::string name) override
    {
        // The absent sprite comes in a completed task, not as a failure. Other names are copied
        // into the sprite, so a flight can be checked by its picture's name.
        if (name == "missing")
            return Task<std::optional<Sprite>>::FromResult(std::nullopt);
        return Task<std::optional<Sprite>>::FromResult(Sprite{.Name = name, .Reference = "Art/Gifts/" + name});
    }
    Task<> Init() override { return Task<>::Completed(); }
};

TablePlayerPtr Player(std::int64_t uid, int position)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = uid;
    player->Position = position;
    return player;
}

class GiftAnimationTest : public ShellTest
{
protected:
    GiftAnimationTest()
    {
        // The maker has to be registered before the controller is built and settled, because the
        // view is already there before the first gift is sent.
        Views->Makers[ViewName::GiftPoolableItem] = [] { return New<FakeFlights>(); };
        Gifts = New<GiftAnimationController>(Game, New<NamedSprites>(), Views);
        for (const auto& slot : {Seat1, Seat2, Bubble})
            Gifts->AddGiftPlacement(slot);
        // The bubble is registered twice: as a slot with the id "-1" like the seats, and here as
        // the place where a spectator's gift starts.
        Gifts->SetGiftPlacement(Bubble);
        Settle();
    }
    ~GiftAnimationTest() override { Gifts->Dispose(); }

    std::shared_ptr<FakeFlights> Flights() const { return Views->Last<FakeFlights>(ViewName::GiftPoolableItem); }
    TablePlayerPtr Receiving(std::int64_t uid, int giftId, std::string picture)
    {
        // Receivers share position 1 whatever their user id, so the position cannot pick the slot.
        // The user id does: 2 lands on the slot "2", and 77 finds none.
        auto player = Player(uid, 1);
        auto gift = std::make_shared<Gift>();
        gift->Id = giftId;
        gift->ImageName = std::move(picture);
        player->CurrentGift = gift;
        return player;
    }

    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    // A seat's own X and its parent's X differ, here -2 against -2.5, so a flight's start tells
    // which of the two was used.
    std::shared_ptr<FakeSlot> Seat1 = std::make_shared<FakeSlot>("1", Vector3{-2, -1, 0}, Vector3{-2.5f, -1, 0});
    std::shared_ptr<FakeSlot> Seat2 = std::make_shared<FakeSlot>("2", Vector3{3, 0.5f, 0}, Vector3{3.2f, 0.5f, 0});
    std::shared_ptr<FakeSlot> Bubble = std::make_shared<FakeSlot>("-1", Vector3{0, -3, 0}, Vector3{0, -3, 0});
    std::shared_ptr<GiftAnimationController> Gifts;
};

TEST(GiftFlightScale, FitsTheLongerSideToTheGiftWidth)
{
    EXPECT_FLOAT_EQ(GiftAnimationController::FlightScale({2, 1}), 0.325f);
    EXPECT_FLOAT_EQ(GiftAnimationController::FlightScale({0.65f, 0.65f}), 1.0f);
    EXPECT_FLOAT_EQ(GiftAnimationController::FlightScale({1, 2}), 0.325f);
}

TEST_F(GiftAnimationTest, AGiftFliesFromTheSenderToTheReceiverInTwoSecondsAndThenShowsThere)
{
    ASSERT_TRUE(Flights());
    Game->SentGift(Player(1, 0), Receiving(2, 101, "banner"));
    Settle();
    ASSERT_EQ(Flights()->Flights.size(), 1U);
    // The reference points into the vector, so it is valid only until another flight is added.
    const GiftFlight& flight = Flights()->Flights[0];
    EXPECT_EQ(flight.Picture.Name, "banner");
    EXPECT_EQ(flight.From.X, Seat1->Where.X);
    EXPECT_EQ(flight.To.X, Seat2->Where.X);
    EXPECT_EQ(flight.Duration, GiftAnimationController::Flight);
    EXPECT_FLOAT_EQ(flight.StartScale, 0.325f);
    EXPECT_FLOAT_EQ(flight.EndScale, 0.325f);
    EXPECT_EQ(flight.SpinDegrees, 0);
    EXPECT_EQ(Seat2->FadedOver, TimeSpan::FromSeconds(2));
    EXPECT_EQ(Seat2->Shown, "(old gift)") << "the new gift shows on arrival";
    Flights()->Landed.TrySetResult();
    Settle();
    EXPECT_EQ(Seat2->Shown, "banner");
}

TEST_F(GiftAnimationTest, TheSnowballSpinsAndGrowsForASecondAndLandsAsTheGiftsOwnPicture)
{
    // This picture's name must differ from the one that flies. The sprite's 0.65 square would give
    // scale 1, so the growth from 0.3 to 0.8 does not come from FlightScale.
    Game->SentGift(Player(2, 1), Receiving(1, GiftAnimationController::SnowballGiftId, "pumpkin"));
    Settle();
    ASSERT_EQ(Flights()->Flights.size(), 1U);
    const GiftFlight& flight = Flights()->Flights[0];
    EXPECT_EQ(flight.Picture.Name, "kartopu");
    EXPECT_EQ(flight.Duration, TimeSpan::FromSeconds(1));
    EXPECT_FLOAT_EQ(flight.StartScale, 0.3f);
    EXPECT_FLOAT_EQ(flight.EndScale, 0.8f);
    EXPECT_EQ(flight.SpinDegrees, 1200);
    Flights()->Landed.TrySetResult();
    Settle();
    EXPECT_EQ(Seat1->Shown, "pumpkin");
}

TEST_F(GiftAnimationTest, WhereAFlightStartsAndWhenThereIsNone)
{
    // To oneself: from the seat itself to its slot.
    Game->SentGift(Player(1, 0), Receiving(1, 101, "tea"));
    // A spectator gives from the bubble.
    Game->SentGift(Player(9, Constants::TablePlayer::SpectatorPosition), Receiving(2, 101, "tea"));
    // Both flights are recorded in the order of sending and stay in the air, as Landed is never
    // set in this test.
    Settle();
    ASSERT_EQ(Flights()->Flights.size(), 2U);
    EXPECT_EQ(Flights()->Flights[0].From.X, Seat1->Parent.X);
    EXPECT_EQ(Flights()->Flights[0].To.X, Seat1->Where.X);
    EXPECT_EQ(Flights()->Flights[1].From.Y, Bubble->Where.Y);

    // A giver the server no longer names, a receiver without a slot, a gift without a picture: nothing flies.
    Game->SentGift(nullptr, Receiving(2, 101, "tea"));
    Game->SentGift(Player(1, 0), Receiving(77, 101, "tea"));
    Game->SentGift(Player(1, 0), Receiving(2, 101, "missing"));
    Settle();
    EXPECT_EQ(Flights()->Flights.size(), 2U);
}

} // namespace
