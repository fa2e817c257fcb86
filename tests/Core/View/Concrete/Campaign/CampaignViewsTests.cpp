/*
 * Drives campaign, ad and level-up popups through their loaded views and checks texts, visible
 * parts and reported presses. The campaign popups share one fixture listener, attached as the view
 * loads; the ad and star tests bring their own. A test asserts that the view loaded, fills and
 * opens it, moves time, then reads the view or the listener's list. Tests that load a view per
 * language set the language first and dispose of the view before the next one. The last test needs
 * no view: it checks the star's curve as plain geometry.
 */
#include "Core/View/Concrete/Campaign/AutoCampaignView.h"
#include "Core/View/Concrete/Campaign/CampaignViews.h"
#include "Core/View/Concrete/Campaign/ChipOfferView.h"
#include "Core/View/Concrete/Campaign/ExperienceGainView.h"
#include "Core/View/Concrete/Campaign/LightOrbLayout.h"
#include "Core/View/Concrete/Campaign/NewSubpackageCampaignView.h"
#include "Core/View/Concrete/Campaign/OfferWallPromoPopUp.h"
#include "Core/View/Concrete/Campaign/SubPackageCampaignView.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/IClock.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using namespace Quadrel::Core;
using namespace Platform;
using testing::ElementsAre;

namespace {

class Listener final : public IRemoteCampaignListener
{
public:
    void OnPurchaseButtonPressed(const ProductItem& product) override { Heard.push_back("buy " + product.Id); }
    void OnCloseButtonPressed() override { Heard.push_back("close"); }
    std::vector<std::string> Heard;
};

// Only the id, the amount and the discount vary between products. The amount is stored in Interval
// as digits without separators, 250'000 as "250000".
ProductItem Chips(std::string id, std::int64_t amount, float discount = 50)
{
    ProductItem product;
    product.Id = std::move(id);
    product.Interval = std::to_string(amount);
    product.Prices = ProductPrice{.USD = "4.99"};
    product.Discount = discount;
    product.IsStoreProduct = true;
    return product;
}

class CampaignViewsTest : public GeneratedViewTest
{
protected:
    CampaignViewsTest() : GeneratedViewTest(CampaignViews(), SortingLayer::UI) {}

    // Attaches the shared listener only if the view loaded. A null result is passed on, so that
    // the calling test can stop at its own ASSERT.
    template <class TView, class TInterface> std::shared_ptr<TView> Popup(ViewName name)
    {
        const auto view = LoadView<TView, TInterface>(name, LayerName::TopUI);
        if (view)
            view->SetListener(_listener);
        return view;
    }

    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(CampaignViewsTest, TheCountdownKeepsWholeDaysAsHoursAndStopsAfterShowingZero)
{
    const auto view = Popup<AutoCampaignView, IAutoCampaignView>(ViewName::AutoCampaign);
    ASSERT_NE(view, nullptr);
    view->SetProducts({Chips("auto", 400'000, 33.9f)});
    view->SetGroup(IAutoCampaignView::FreshUserGroup);
    Open(*view);
    // 90,000 is 25 times 3,600, so the hours go above 23 instead of turning into a day.
    view->SetRemainingTime(90'000);
    Step();
    Save("auto-campaign");
    EXPECT_EQ(view->CountdownText(), "25:00:00") << "a day and an hour left is not an hour left";
    AdvanceSeconds(1.05);
    EXPECT_EQ(view->CountdownText(), "24:59:59");
    // The percent sign stands first and the fraction is dropped: 33.9 gives %33.
    EXPECT_EQ(qvariant_cast<QQuickItem*>(view->Root()->property("discountText"))->property("text").toString(), "%33");

    view->SetRemainingTime(1);
    Step();
    EXPECT_EQ(view->CountdownText(), "00:00:01");
    AdvanceSeconds(3);
    EXPECT_EQ(view->CountdownText(), "00:00:00") << "the last value stays";

    view->Holder().Press();
    view->PressClose();
    EXPECT_THAT(_listener->Heard, ElementsAre("buy auto", "close"));
}

// The countdowns beneath a popup step on the clock's whole seconds; the popup's own steps with them, so that a second
// costs one redraw, however far into a second the popup opened.
TEST_F(CampaignViewsTest, TheCountdownStepsOnTheClocksWholeSeconds)
{
    const auto view = Popup<AutoCampaignView, IAutoCampaignView>(ViewName::AutoCampaign);
    ASSERT_NE(view, nullptr);
    view->SetProducts({Chips("auto", 400'000)});
    Open(*view);
    const double intoTheSecond = Runtime::Clock::Current().Elapsed().TotalSeconds();
    // Moves the clock to 0.6 s into a second, wherever it stood: from 12.25 it advances 1.35 to
    // 13.6. More than 0.6 s pass in any case, since the fraction is below 1.
    AdvanceSeconds(1.6 - (intoTheSecond - std::floor(intoTheSecond)));
    view->SetRemainingTime(10);
    Step();
    EXPECT_EQ(view->CountdownText(), "00:00:10");
    // From about 0.6 this ends near 0.9, still in the same second. The next 0.2 s cross into a new
    // one, and the text steps only about half a second after the time was set.
    AdvanceSeconds(0.3);
    EXPECT_EQ(view->CountdownText(), "00:00:10");
    AdvanceSeconds(0.2);
    EXPECT_EQ(view->CountdownText(), "00:00:09") << "the step waits for a whole second from the opening";
    AdvanceSeconds(1);
    EXPECT_EQ(view->CountdownText(), "00:00:08");
}

TEST_F(CampaignViewsTest, TheChipOfferShowsItsPackagesSmallestFirstAndHidesTheHoldersWithoutOne)
{
    const auto view = Popup<ChipOfferView, IChipOfferView>(ViewName::ChipOffer);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Holders().size(), 3u);
    // Given as 500,000, 100,000 and 250,000, so the order read back below must come from the
    // view's own sorting.
    view->SetProducts({Chips("big", 500'000), Chips("small", 100'000), Chips("middle", 250'000)});
    Open(*view);
    view->SetRemainingTime(3'725);
    Step();
    Save("chip-offer");
    std::vector<std::string> shown;
    for (const auto& holder : view->Holders())
        shown.push_back(holder->Product() ? holder->Product()->Id : "-");
    EXPECT_THAT(shown, ElementsAre("small", "middle", "big"));

    // A package shorter than the popup: the holders without a product go, and none can be pressed.
    view->SetProducts({Chips("only", 100'000)});
    EXPECT_TRUE(view->Holders()[0]->IsShown());
    EXPECT_FALSE(view->Holders()[1]->IsShown());
    EXPECT_FALSE(view->Holders()[2]->IsShown());
    for (const auto& holder : view->Holders())
        holder->Press();
    EXPECT_THAT(_listener->Heard, ElementsAre("buy only"));
}

// The back key closes the popup through its close button, as a finger would, and only where a finger could.
TEST_F(CampaignViewsTest, TheBackKeyPressesTheChipOffersCloseButtonOnlyWhereAFingerCould)
{
    const auto view = Popup<ChipOfferView, IChipOfferView>(ViewName::ChipOffer);
    ASSERT_NE(view, nullptr);
    view->SetProducts({Chips("small", 100'000)});
    Open(*view);
    AdvanceSeconds(1);
    auto* close = qvariant_cast<QQuickItem*>(view->Root()->property("closeButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(view->PressCloseButton());
    EXPECT_THAT(_listener->Heard, ElementsAre("close"));

    // Each way of taking the button away is undone before the next, so that a refused press has a
    // single cause. Opacity needs its own case: to Qt Quick an item at opacity 0 is still visible
    // and enabled, so a check of those two flags alone would miss it.
    for (const auto& [what, hide] : std::vector<std::pair<const char*, std::function<void(bool)>>>{
             {"hidden", [close](bool on) { close->setVisible(!on); }},
             {"see-through", [close](bool on) { close->setOpacity(on ? 0 : 1); }},
             {"disabled", [close](bool on) { close->setEnabled(!on); }}}) {
        hide(true);
        EXPECT_FALSE(view->PressCloseButton()) << what;
        hide(false);
    }
    EXPECT_THAT(_listener->Heard, ElementsAre("close"));
    EXPECT_TRUE(view->PressCloseButton());
}

TEST_F(CampaignViewsTest, ASubPackageOfTwoProductsIsHiddenAndItsButtonsBuyNothing)
{
    const auto view = Popup<SubPackageCampaignView, ISubPackageCampaignView>(ViewName::SubPackageCampaign);
    ASSERT_NE(view, nullptr);
    Open(*view);
    view->SetDescription("Ayla, these are for you", "en");
    view->SetProducts({Chips("p2", 250'000), Chips("p3", 500'000), Chips("p4", 1'000'000)});
    Step();
    Save("sub-package");
    view->PressItem(2);
    EXPECT_THAT(_listener->Heard, ElementsAre("buy p4"));

    // Two products do not make a package: the popup goes off, and item 2, which sold p4 a moment
    // ago, must no longer sell it.
    view->SetProducts({Chips("p2", 250'000), Chips("p2", 250'000)});
    AdvanceSeconds(1);
    EXPECT_FALSE(view->GetNode().ActiveSelf());
    view->PressItem(2);
    EXPECT_THAT(_listener->Heard, ElementsAre("buy p4"));
}

TEST_F(CampaignViewsTest, TheNewSubPackageShowsItsTitlePictureForTheLanguageInPlaceOfTheDescription)
{
    const auto view = Popup<NewSubpackageCampaignView, ISubPackageCampaignView>(ViewName::NewSubPackageCampaign);
    ASSERT_NE(view, nullptr);
    Open(*view);
    // The views hand out their parts as item pointers in properties. A name that holds no item
    // gives null, which the asserts below catch.
    const auto part = [&](QQuickItem* item, const char* name) { return item->property(name).value<QQuickItem*>(); };
    QQuickItem* title = part(view->Root(), "titleImage");
    ASSERT_NE(title, nullptr);
    const auto source = [&] { return title->property("source").toUrl().fileName().toStdString(); };

    // "tr" comes first, so the change to the English picture afterwards shows that the picture
    // follows each call.
    view->SetDescription("Ayla, these are for you", "tr");
    EXPECT_EQ(source(), "SubPackageTitleTr.svg");
    for (const char* language : {"en", "de", ""}) {
        view->SetDescription("Ayla, these are for you", language);
        EXPECT_EQ(source(), "SubPackageTitleEn.svg") << language;
    }

    view->SetProducts({Chips("p2", 250'000), Chips("p3", 500'000), Chips("p4", 1'000'000)});
    Step();
    Save("new-sub-package");
    QQuickItem* item = part(view->Root(), "item0");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(part(item, "price")->property("text").toString().isEmpty());
    const QQuickItem* oldPrice = part(item, "oldPrice");
    ASSERT_NE(oldPrice, nullptr);
    EXPECT_EQ(oldPrice->property("text").toString(), "") << "the layout's old price is not written";
    view->PressItem(1);
    EXPECT_THAT(_listener->Heard, ElementsAre("buy p3"));
}

// Serves two popups, and the entries are worded so that the closing of one cannot be mistaken for
// the closing of the other. The toggle's entry carries the state passed in, not just the press.
class WatchAdListener final : public IWatchAdPopupListener, public IOfferWallPromoPopUpListener
{
public:
    void OnClosed() override { Heard.push_back("close"); }
    void OnWatchAdButtonPressed() override { Heard.push_back("watch"); }
    void OnDoNotShowAgainTogglePressed(bool isActive) override
    {
        Heard.push_back(isActive ? "toggle on" : "toggle off");
    }
    void OnPromoButtonClicked() override { Heard.push_back("promo"); }
    void OnCloseButtonClicked() override { Heard.push_back("promo close"); }
    std::vector<std::string> Heard;
};

TEST_F(CampaignViewsTest, TheWatchAdPopupWritesTheRewardInShortAndItsOrbsStandOnlyAtTheLanguagesPlaces)
{
    const auto listener = New<WatchAdListener>();
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        Platform::Get<Platform::Localization>().SetCurrentLanguageCode(language);
        const auto view = LoadView<WatchAdPopupView, IWatchAdPopupView>(ViewName::WatchAdPopupView, LayerName::TopUI);
        ASSERT_NE(view, nullptr);
        view->SetListener(listener);
        view->SetAdmobModel({.RewardedAmount = 5'000'000});
        Open(*view);
        // The decimal mark follows the language: 5,000,000 is 5.00 M in English and 5,00 M in
        // Turkish.
        EXPECT_NE(view->InfoText().find(language == std::string("tr") ? "5,00 M" : "5.00 M"), std::string::npos)
            << view->InfoText();
        const auto& places = LightOrbLayout::For(language);
        // Forty steps of 0.25 s cover ten seconds. At each one the orbs that are lit must match a
        // listed place in both x and y. With no orb lit the inner loop checks nothing, which is
        // why a lit one is asked for separately afterwards.
        for (int step = 0; step < 40; ++step) {
            AdvanceSeconds(0.25);
            for (const auto& orb : view->ShownOrbs())
                EXPECT_NE(std::find_if(places.begin(), places.end(),
                                       [&](const auto& place) {
                                           return std::abs(place[0] - orb[0]) < 1e-4 &&
                                                  std::abs(place[1] - orb[1]) < 1e-4;
                                       }),
                          places.end());
        }
        EXPECT_FALSE(view->ShownOrbs().empty()) << "the loops go on while the popup is up";
        if (language == std::string("en"))
            Save("watch-ad-popup");
        view->PressToggle();
        view->PressWatch();
        view->HideDoNotShowButton();
        EXPECT_FALSE(view->IsToggleShown());
        view->Dispose();
        Step();
    }
    // One listener serves both passes, so the list holds two rounds. "toggle on" appears in each
    // because a newly loaded popup starts with the toggle off, whatever was chosen in the one
    // before.
    EXPECT_THAT(listener->Heard, ElementsAre("toggle on", "watch", "toggle on", "watch"));
}

TEST_F(CampaignViewsTest, TheWatchAdPopupsLightsStandClearOfTheTitlesLettersInBothLanguages)
{
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        Platform::Get<Platform::Localization>().SetCurrentLanguageCode(language);
        const auto view = LoadView<WatchAdPopupView, IWatchAdPopupView>(ViewName::WatchAdPopupView, LayerName::TopUI);
        ASSERT_NE(view, nullptr);
        view->SetListener(New<WatchAdListener>());
        Open(*view);
        QQuickItem* title = qvariant_cast<QQuickItem*>(view->Root()->property("headerCurvedText"));
        // This one orb stands in for the others: it is moved to each listed place in turn. No time
        // is advanced in that loop, so no animation moves the orb before it is measured.
        QQuickItem* orb = qvariant_cast<QQuickItem*>(view->Root()->property("lightOrb0"));
        ASSERT_TRUE(title && orb);
        // An empty title would have no letters to cover, and the check below would pass without
        // proving anything.
        ASSERT_FALSE(title->property("text").toString().isEmpty());
        // Where the letters are painted: the fitted text, centred in the label.
        const qreal textWidth = title->property("contentWidth").toReal();
        const qreal textHeight = title->property("contentHeight").toReal();
        // Text 300 wide in a label 400 wide starts at (400 - 300) / 2 = 50. Both rectangles are
        // mapped to the scene, since positions local to two different items cannot be compared
        // directly.
        const QRectF letters = title->mapRectToScene(
            QRectF((title->width() - textWidth) / 2, (title->height() - textHeight) / 2, textWidth, textHeight));
        for (const auto& place : LightOrbLayout::For(language)) {
            orb->setProperty("anchorX", place[0]);
            orb->setProperty("anchorY", place[1]);
            const QRectF light = orb->mapRectToScene(QRectF(0, 0, orb->width(), orb->height()));
            EXPECT_FALSE(light.intersects(letters)) << place[0] << ", " << place[1];
        }
        view->Dispose();
        Step();
    }
}

TEST_F(CampaignViewsTest, ThePromotionNamesItsWallAndItsMultiplier)
{
    Platform::Get<Platform::Localization>().SetCurrentLanguageCode("en");
    const auto view =
        LoadView<OfferWallPromoPopUp, IOfferWallPromoPopUp>(ViewName::OfferWallPromoView, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const auto shown = [&](const char* field) {
        return qvariant_cast<QQuickItem*>(view->Root()->property(field))->isVisible();
    };
    Open(*view);
    view->SetData(TapJoy::PlacementType::ChipsOfferWall, 3);
    Step();
    Save("offer-wall-promo");
    EXPECT_TRUE(shown("chipsIcon"));
    EXPECT_TRUE(shown("titleChip"));
    EXPECT_FALSE(shown("titleTicket"));
    EXPECT_EQ(view->ButtonText(), "Earn 3x rewards now");
    // A multiplier of 1 gives a text without a number. The same view is refilled here, so the
    // chips' icon has to go as well as the tickets' one appear.
    view->SetData(TapJoy::PlacementType::TicketsOfferWall, 1);
    EXPECT_TRUE(shown("ticketIcon"));
    EXPECT_FALSE(shown("chipsIcon"));
    EXPECT_TRUE(shown("titleTicket"));
    EXPECT_EQ(view->ButtonText(), "Earn free tickets");
    view->SetData(TapJoy::PlacementType::TicketsOfferWall, 0);
    EXPECT_EQ(view->ButtonText(), "Earn free tickets") << "no text is written for a multiplier of 0";
}

// A count rather than a flag, so that a second report would show.
class StarListener final : public IExperienceGainListener
{
public:
    void OnAnimationEnded() override { ++Ends; }
    int Ends = 0;
};

TEST_F(CampaignViewsTest, TheLevelUpStarFliesThroughItsWayPointsToTheLastAndThenReportsItsEndOnce)
{
    const auto view = LoadView<ExperienceGainView, IExperienceGainView>(ViewName::ExperienceGainAnim, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const auto listener = New<StarListener>();
    view->SetListener(listener);
    // Taken before the flight, to be compared with the way points in mid-flight and with the place
    // where the star lands.
    const std::vector<QPointF> points = view->WayPoints();
    ASSERT_GE(points.size(), 2u);
    const QPointF start = view->StarCentre();
    // Not awaited, because the test has to look in at moments while the animation is running.
    view->Show().Forget();
    Step();
    AdvanceSeconds(ExperienceGainView::Hold.TotalSeconds() / 2);
    EXPECT_EQ(view->StarCentre(), start) << "the star stands a moment first";
    // The second half of the hold plus half the flight puts the star in mid-air.
    AdvanceSeconds(ExperienceGainView::Hold.TotalSeconds() / 2 + ExperienceGainView::Flight.TotalSeconds() / 2);
    EXPECT_TRUE(view->IsFlying());
    EXPECT_NE(view->StarCentre(), start);
    Save("level-up-star");
    EXPECT_EQ(view->WayPoints().back(), points.back()) << "the last way point keeps its place under the view";
    // A full flight from the middle ends half a flight after the landing. The end must not be
    // reported by then, so the test needs Hold to be longer than half of Flight; keep that in mind
    // when changing either.
    AdvanceSeconds(ExperienceGainView::Flight.TotalSeconds());
    EXPECT_FALSE(view->IsFlying());
    EXPECT_NEAR(view->StarCentre().x(), points.back().x(), 0.5);
    EXPECT_NEAR(view->StarCentre().y(), points.back().y(), 0.5);
    EXPECT_EQ(listener->Ends, 0) << "it rests on the badge a moment";
    AdvanceSeconds(ExperienceGainView::Hold.TotalSeconds() + 0.1);
    Step();
    EXPECT_EQ(listener->Ends, 1);
    AdvanceSeconds(1);
    EXPECT_EQ(listener->Ends, 1);
}

TEST(ExperienceGainPath, TheCurvePassesThroughEveryPointWithTenPiecesASegment)
{
    const std::vector<QPointF> points{{0, 0}, {100, 0}, {100, 100}};
    // Three points make two segments, so the line has 2 * 10 + 1 = 21 points, and the given ones
    // lie at 0, 10 and 20.
    const auto line = ExperienceGainView::CurveThrough(points, ExperienceGainView::SamplesPerSegment);
    ASSERT_EQ(line.size(), 21u);
    EXPECT_EQ(line[0], points[0]);
    EXPECT_EQ(line[10], points[1]);
    EXPECT_EQ(line[20], points[2]);
    EXPECT_EQ(ExperienceGainView::Along(line, 0), points[0]);
    EXPECT_EQ(ExperienceGainView::Along(line, 1), points[2]);
    // The pieces are 10 and 30 long, 40 in all. Half of that is 20, which is 10 into the second
    // piece: (10, 10). Counting pieces would give the corner at (10, 0).
    const QPointF half = ExperienceGainView::Along({{0, 0}, {10, 0}, {10, 30}}, 0.5);
    EXPECT_EQ(half, QPointF(10, 10)) << "by length, not by piece";
}

} // namespace
