/*
 * Runs the store view against hand-made product lists and checks what its buttons show, what they
 * report and how its hints behave. Lists go in through SetProducts by section, a section is
 * chosen, the view opens, and clicks come back through the listener as strings in order. The chips
 * section's last button belongs to the offer wall, so the tests find it from the end instead of
 * fixing a number of buttons. A view already open is hidden and stepped before it is opened again.
 */
#include "Core/Model/Store/ProductsData.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Store/StoreButton.h"
#include "Core/View/Concrete/Store/StoreView.h"
#include "Core/View/Concrete/Store/StoreViews.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

using namespace Quadrel::Core;
using namespace Platform;
using testing::ElementsAre;

namespace {

class Listener final : public IStoreListener
{
public:
    void OnBackButtonPressed() override { Heard.push_back("back"); }
    void OnVipButtonPressed() override { Heard.push_back("vip"); }
    void OnPartnerCodeSubmitted(EStoreSection section, const std::string& code) override
    {
        Heard.push_back("code " + EnumName(section) + " " + code);
    }
    void OnBuyItemButtonClicked(const ProductItem& item) override { Heard.push_back("buy " + item.Id); }
    void OnTapJoyButtonClicked(TapJoy::PlacementType placement) override
    {
        Heard.push_back("wall " + EnumName(placement));
    }
    void OnStoreTabChanged(EStoreSection section) override { Heard.push_back("tab " + EnumName(section)); }
    void OnCanceledPurchasePopupClosed() override { Heard.push_back("hint closed"); }

    std::vector<std::string> Heard;
};

// Amounts become plain decimal text, so 20'000 is stored as "20000". Leaving out the last two
// arguments gives zero VIP points and an old amount of "0", which the tests expect to show neither
// a VIP band nor campaign parts.
ProductItem Product(std::string id, std::int64_t amount, std::int64_t vipPoints = 0, std::int64_t oldAmount = 0)
{
    ProductItem product;
    product.Id = std::move(id);
    product.Interval = std::to_string(amount);
    product.OldInterval = std::to_string(oldAmount);
    product.Prices = ProductPrice{.USD = "4.99"};
    product.VipPoint = vipPoints;
    product.IsStoreProduct = true;
    return product;
}

ProductItem ChipWall()
{
    return ProductsData::OfferWallProduct(ProductsData::ChipOfferWallProductId, "wall");
}

class StoreViewTest : public GeneratedViewTest
{
protected:
    StoreViewTest() : GeneratedViewTest(StoreViews(), SortingLayer::UI)
    {
        _view = LoadView<StoreView, IStoreView>(ViewName::StoreView, LayerName::TopUI);
        _view->SetListener(_listener);
    }

    // Fills the view before choosing the section and opening, so it opens on known contents. The
    // tickets section gives the hint test a second tab to move to.
    void Show(std::vector<ProductItem> chips, bool wallOpen = true,
              std::optional<VipProgress> progress = VipProgress{40, 1000})
    {
        _view->SetProducts({{.Section = EStoreSection::Chips, .Products = std::move(chips)},
                            {.Section = EStoreSection::Tickets, .Products = {Product("tickets1", 10)}}},
                           progress, wallOpen, false);
        _view->SetSection(EStoreSection::Chips);
        Open(*_view);
    }
    const std::vector<std::unique_ptr<StoreButton>>& Chips() const { return _view->Buttons(EStoreSection::Chips); }
    static QString Text(const StoreButton& button, const char* part)
    {
        return qvariant_cast<QQuickItem*>(button.Item()->property(part))->property("text").toString();
    }
    // Qt Quick counts hidden parents too, so a part reads as hidden whenever its button or the
    // view is; the answer means something only while the view is open.
    static bool Shown(const StoreButton& button, const char* part)
    {
        return qvariant_cast<QQuickItem*>(button.Item()->property(part))->isVisible();
    }
    bool RootShown(const char* field) const
    {
        return qvariant_cast<QQuickItem*>(_view->Root()->property(field))->isVisible();
    }

    std::shared_ptr<StoreView> _view;
    std::shared_ptr<Listener> _listener = New<Listener>();
};

TEST_F(StoreViewTest, TheOfferWallButtonAlwaysGetsTheWallAndTheOthersTheRealProductsWhateverTheirNumber)
{
    // Two product buttons and the wall's are the least this test can use; with fewer, indexes 0, 1
    // and the last would overlap.
    ASSERT_GE(Chips().size(), 3u);
    const std::size_t wallButton = Chips().size() - 1;
    ASSERT_TRUE(Chips()[wallButton]->IsTapJoy());

    // Fewer products than buttons: the buttons left over hide, and no button reads past the list.
    Show({Product("chips1", 20'000, 1'500), Product("chips2", 120'000), ChipWall()});
    Save("store-short-list");
    EXPECT_EQ(Chips()[0]->Product()->Id, "chips1");
    EXPECT_EQ(Chips()[1]->Product()->Id, "chips2");
    // With six buttons, for instance, indexes 2 to 4 must be hidden and 5 is the wall; with three
    // the loop has nothing to check.
    for (std::size_t i = 2; i < wallButton; ++i)
        EXPECT_FALSE(Chips()[i]->Item()->isVisible()) << i;
    EXPECT_EQ(Chips()[wallButton]->Product()->Id, ProductsData::ChipOfferWallProductId);
    EXPECT_EQ(Text(*Chips()[wallButton], "priceText").toStdString(), Util::Localized("store_tapjoy_product_button"));
    EXPECT_EQ(Chips()[wallButton]->Item()->opacity(), 1.0) << "its wall is open";
    EXPECT_TRUE(Shown(*Chips()[0], "vipBand"));
    EXPECT_EQ(Text(*Chips()[0], "vipText").toStdString(), Util::ChipFormat(1'500)) << "the band shows the bare points";
    EXPECT_FALSE(Shown(*Chips()[1], "vipBand")) << "no VIP points, no band";
    EXPECT_TRUE(RootShown("vipProgressView"));

    Click(Chips()[1]->Button());
    Click(Chips()[wallButton]->Button());
    // The tab entry comes first although no tab was clicked: showing the view on the chips section
    // reports it too.
    EXPECT_THAT(_listener->Heard, ElementsAre("tab Chips", "buy chips2", "wall ChipsOfferWall"));

    // More real products than buttons: the wall's button still opens the wall, never a paid product.
    std::vector<ProductItem> many;
    // Builds many0 to many8 with amounts from 1,000 to 9,000, and the wall follows at index 9.
    // With six buttons, position alone would hand the wall's button many5, so the wall product has
    // to be matched by what it is.
    for (int i = 0; i < 9; ++i)
        many.push_back(Product("many" + std::to_string(i), 1'000 * (i + 1)));
    many.push_back(ChipWall());
    _listener->Heard.clear();
    _view->Hide();
    Step();
    Show(many, false);
    EXPECT_EQ(Chips()[wallButton]->Product()->Id, ProductsData::ChipOfferWallProductId);
    EXPECT_EQ(Chips()[wallButton - 1]->Product()->Id, "many" + std::to_string(wallButton - 1));
    EXPECT_FALSE(Chips()[wallButton]->Button()->IsInteractable()) << "its wall is not open";
    EXPECT_LT(Chips()[wallButton]->Item()->opacity(), 1.0) << "a closed wall's tile looks like one that takes no press";
    EXPECT_EQ(Chips()[0]->Item()->opacity(), 1.0);
}

TEST_F(StoreViewTest, ACampaignTabShowsTheVipHintAndTheHintPointsAtTheProductLetGoOnce)
{
    // The old amount of 20,000 beside 40,000 makes the first product a campaign. VIP progress is
    // still passed by default, so its absence below comes from the campaign and not from missing
    // data.
    Show({Product("campaign1", 40'000, 10, 20'000), Product("chips2", 120'000), ChipWall()});
    EXPECT_TRUE(RootShown("vipInfo"));
    EXPECT_FALSE(RootShown("vipProgressView"));
    EXPECT_TRUE(Shown(*Chips()[0], "campaignChipAmountText"));
    EXPECT_TRUE(Shown(*Chips()[0], "campaignLineImage"));
    EXPECT_FALSE(Shown(*Chips()[1], "campaignChipAmountText"));

    _view->ShowPurchaseCancelledPopup(false);
    EXPECT_FALSE(_view->IsCancelledPopupShown()) << "no product was pressed yet";
    Click(Chips()[0]->Button());
    _view->ShowPurchaseCancelledPopup(false);
    Step();
    Save("store-cancelled-hint");
    ASSERT_TRUE(_view->IsCancelledPopupShown());
    EXPECT_TRUE(_view->CancelledPopup()->ShowsRightFigure()) << "the first product stands on the left";
    EXPECT_TRUE(Chips()[0]->Item()->isVisible());

    // Leaves the hinted product's tab and then closes the view without a press on the hint; the
    // hint must be gone and its closing must be the last report, after the tab and purchase
    // entries.
    _view->SetSection(EStoreSection::Tickets);
    Step();
    _view->Hide();
    Step();
    EXPECT_FALSE(_view->IsCancelledPopupShown());
    EXPECT_EQ(_listener->Heard.back(), "hint closed");
}

TEST_F(StoreViewTest, APartnerTabNamesItsPrizeInTheCaseOfTheSentenceAroundIt)
{
    struct Case
    {
        const char* Language;
        PurchaseCurrency Currency;
        const char* Title;
    };
    // Both currencies run in both languages: the noun stays lowercase inside the sentence, and
    // 1'000 is grouped as 1.000 in Turkish but 1,000 in English.
    for (const auto& [language, currency, title] : {
             Case{"tr", PurchaseCurrency::Chip, "Fizzo kodunu gir, 1.000 çip kazan!"},
             Case{"tr", PurchaseCurrency::Ticket, "Fizzo kodunu gir, 1.000 bilet kazan!"},
             Case{"en", PurchaseCurrency::Chip, "Enter your Fizzo code and win 1,000 chips!"},
             Case{"en", PurchaseCurrency::Ticket, "Enter your Fizzo code and win 1,000 tickets!"},
         }) {
        Get<Localization>().SetCurrentLanguageCode(language);
        auto fizzo = std::make_shared<PartnerData>();
        fizzo->Currency = currency;
        fizzo->Amount = 1'000;
        fizzo->IsShown = true;
        _view->SetProducts({{.Section = EStoreSection::Fizzo, .PartnerData = fizzo}}, std::nullopt, false, false);
        _view->SetSection(EStoreSection::Fizzo);
        Open(*_view);
        const auto* section = qvariant_cast<QQuickItem*>(_view->Root()->property("fizzoSection"));
        const auto* text = qvariant_cast<QQuickItem*>(section->property("titleText"));
        EXPECT_EQ(text->property("text").toString().toStdString(), title);
        _view->Hide();
        Step();
    }
}

} // namespace
