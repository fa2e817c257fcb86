/*
 * Loads campaign popups, hands them made-up products and a remaining time, and checks what they
 * show and which presses they report. A press on a view ends in one shared listener, which writes
 * it down as text, so a test can check both what was reported and in what order. The tests step or
 * advance time by hand before they read a countdown.
 */
#include "Core/View/Concrete/Campaign/CampaignViews.h"
#include "Core/View/PackagedViewTest.h"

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

// The amount goes into Interval as plain decimal digits, so 400'000 becomes "400000". The price is
// the same for each product; the tests tell products apart by id and amount.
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

    // TView is the concrete class a test reads from, TInterface the one the view is asked for by.
    // A failed load comes back as null without touching the listener, so the tests assert on the
    // result before using it.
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
    // 90,000 seconds are 25 hours; with whole days dropped the text would read 01:00:00.
    view->SetRemainingTime(90'000);
    Step();
    Save("auto-campaign");
    EXPECT_EQ(view->CountdownText(), "25:00:00") << "a day and an hour left is not an hour left";
    AdvanceSeconds(1.05);
    EXPECT_EQ(view->CountdownText(), "24:59:59");
    // 33.9 is cut to 33, not rounded to 34.
    EXPECT_EQ(qvariant_cast<QQuickItem*>(view->Root()->property("discountText"))->property("text").toString(), "%33");

    view->SetRemainingTime(1);
    Step();
    EXPECT_EQ(view->CountdownText(), "00:00:01");
    // Three seconds run two past the end, which would expose a countdown that went below zero.
    AdvanceSeconds(3);
    EXPECT_EQ(view->CountdownText(), "00:00:00") << "the last value stays";

    view->Holder().Press();
    view->PressClose();
    EXPECT_THAT(_listener->Heard, ElementsAre("buy auto", "close"));
}

TEST_F(CampaignViewsTest, TheChipOfferShowsItsPackagesSmallestFirstAndHidesTheHoldersWithoutOne)
{
    const auto view = Popup<ChipOfferView, IChipOfferView>(ViewName::ChipOffer);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Holders().size(), 3u);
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

TEST_F(CampaignViewsTest, ASubPackageOfTwoProductsIsHiddenAndItsButtonsBuyNothing)
{
    const auto view = Popup<SubPackageCampaignView, ISubPackageCampaignView>(ViewName::SubPackageCampaign);
    ASSERT_NE(view, nullptr);
    Open(*view);
    view->SetDescription("Ayla, these are for you", "en");
    view->SetProducts({Chips("p2", 250'000), Chips("p3", 500'000), Chips("p4", 1'000'000)});
    Step();
    Save("sub-package");
    // Items count from 0, so 2 is the third product, p4.
    view->PressItem(2);
    EXPECT_THAT(_listener->Heard, ElementsAre("buy p4"));

    view->SetProducts({Chips("p2", 250'000), Chips("p2", 250'000)});
    AdvanceSeconds(1);
    EXPECT_FALSE(view->GetNode().ActiveSelf());
    view->PressItem(2);
    // The list still holds the one purchase from before; a press that still sold something would
    // have added a second.
    EXPECT_THAT(_listener->Heard, ElementsAre("buy p4"));
}

} // namespace
