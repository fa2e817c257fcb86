/*
 * Drives the daily bonus view and its offer view in their packaged looks and reads back what the
 * player would see. A test loads a view by name, fills it with made-up figures and then asks
 * either the view itself or, through `Text`, an item of its look. The fixture provides the
 * packaged texts in its constructor, before a view is loaded.
 */
#include "Core/View/Concrete/DailyBonus/DailyBonusOfferView.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusView.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class DailyBonusViewsTest : public GeneratedViewTest
{
protected:
    DailyBonusViewsTest() : GeneratedViewTest(DailyBonusViews(), SortingLayer::UI) { ProvidePackagedTexts(); }

    // `field` names a property of the look's root that holds an item. An unknown name casts to
    // null and gives an empty string, just as an item without text does.
    static std::string Text(const BaseView& view, const char* field)
    {
        const QQuickItem* item = qvariant_cast<QQuickItem*>(view.Root()->property(field));
        return item ? item->property("text").toString().toStdString() : "";
    }
};

TEST_F(DailyBonusViewsTest, OnlyADoubleOrTripleOfferChangesTheLookAndTheGradeShowsItsDailyBonusShare)
{
    // The first entry spells out `std::pair` so that the list's type can be deduced; the others
    // are then plain braces. 1 and 4 stand on either side of the two multipliers that have an
    // offer look.
    for (const auto& [multiplier, offerLook] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}}) {
        const auto view = LoadView<DailyBonusView, IDailyBonusView>(ViewName::DailyBonusView, LayerName::TopUI);
        ASSERT_NE(view, nullptr);
        view->SetView({.TotalBonus = 3000, .TotalBonusRaw = 1500, .ExtraChipOfferMultiplier = multiplier});
        EXPECT_EQ(view->HasOfferLook(), offerLook) << multiplier;
        view->Dispose();
    }
    const auto view = LoadView<DailyBonusView, IDailyBonusView>(ViewName::DailyBonusView, LayerName::TopUI);
    // The figures agree with each other: 1000 plus the grade's 10 percent is 1100, and 100 percent
    // more for the ad makes 2200.
    view->SetView({.NextDayBonus = 2000,
                   .CurrentBonus = 1000,
                   .TotalBonus = 1100,
                   .TotalBonusRaw = 1000,
                   .TotalBonusWithAd = 2200,
                   .PercentageOfAdBonus = 100});
    // The two shares differ, 10 and 30, so a view that read the wrong one would show it in the
    // text.
    view->SetVip(VipGradeType::Bronze,
                 {.LevelName = VipGradeType::Bronze, .DailyBonusGiftPercentage = 10, .LevelBonusGiftPercentage = 30});
    Open(*view);
    Save("daily-bonus");
    EXPECT_EQ(Text(*view, "vipPercentageText"), "+%10") << "the daily bonus's share, not the level-up bonus's";
    EXPECT_NE(Text(*view, "gradeText").find('1'), std::string::npos) << "grade 0 is the first";
}

TEST_F(DailyBonusViewsTest, AGradeWithoutAShareShowsItsNothingWithThePlusSignInEitherLanguage)
{
    for (const auto& [language, share] : {std::pair{"tr", "+%0"}, {"en", "+0%"}}) {
        // The language is set before the view is loaded and filled, so no text is left over from
        // the previous round's language.
        Get<Localization>().SetCurrentLanguageCode(language);
        const auto view = LoadView<DailyBonusView, IDailyBonusView>(ViewName::DailyBonusView, LayerName::TopUI);
        ASSERT_NE(view, nullptr);
        view->SetView({.TotalBonus = 1100, .TotalBonusRaw = 1100, .TotalBonusWithAd = 2200});
        view->SetVip(VipGradeType::Bronze, {.LevelName = VipGradeType::Bronze, .DailyBonusGiftPercentage = 0});
        Open(*view);
        EXPECT_EQ(Text(*view, "vipPercentageText"), share) << language;
        view->Dispose();
    }
}

TEST_F(DailyBonusViewsTest, TheOfferShowsItsTermsAndAMultiplierWithoutPictureLeavesItEmpty)
{
    const auto view = LoadView<DailyBonusOfferView, IDailyBonusOfferView>(ViewName::DailyBonusOffer, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    ProductItem product;
    product.PurchasableItem = StoreItemPrice{.LocalizedPrice = "$4.99", .PriceAmount = 4.99};
    view->SetData(DailyBonusOfferViewData::Make(2, 7, 4, 20'000), product);
    Open(*view);
    Save("daily-bonus-offer");
    EXPECT_EQ(Text(*view, "multiplierImage"), "x2");
    EXPECT_EQ(Text(*view, "priceText"), "$4.99");
    view->SetBuyButtonInteractable(false);
    EXPECT_FALSE(view->IsBuyButtonInteractable());
    // The same view is filled a second time, so the "x2" from before has to be cleared. That
    // earlier text also shows that the item exists, and the empty string here is therefore its
    // text.
    view->SetData(DailyBonusOfferViewData::Make(5, 7, 4, 20'000), product);
    EXPECT_EQ(Text(*view, "multiplierImage"), "");
}

} // namespace
