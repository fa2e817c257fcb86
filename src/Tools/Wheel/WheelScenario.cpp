/*
 * Builds the reward screens from the real views and fills them with fixed sample values. The
 * constructor sets up a canvas node, a layout node and a view generator over both. Show then asks
 * the generator for the one view its screen needs, stores a handle to it in Parts and hands it the
 * sample data. The destructor goes through those handles to dispose the views before it destroys
 * the nodes. The helpers at the top make wheels and store products whose ids match, so that a
 * price can be paired with its wheel.
 */
#include "Tools/Wheel/WheelScenario.h"

#include "Core/Controller/Concrete/Wheel/FortuneWheelScrollController.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusOfferView.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusView.h"
#include "Core/View/Concrete/DailyBonus/DailyBonusViews.h"
#include "Core/View/Concrete/Hud/HudVipBadge.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Concrete/Vip/VipLevelUpView.h"
#include "Core/View/Concrete/Vip/VipViews.h"
#include "Core/View/Concrete/Wheel/FortuneWheelButtonView.h"
#include "Core/View/Concrete/Wheel/FortuneWheelScrollView.h"
#include "Core/View/Concrete/Wheel/FortuneWheelViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

// Fills every slot by a formula, so wheels differ only in type, segment and scale. Each fifth slot
// (4, 9 and so on) holds tickets and the others chips. With multiplier 15, slot 6 gives 15 * 500 *
// 2 * 2 = 30,000 chips and slot 9 gives 15 * 2 = 30 tickets. The multiplier is 64-bit and stands
// first, so the whole product is computed in 64 bits.
WheelPtr SampleWheel(WheelType type, std::int32_t segment, std::int64_t multiplier)
{
    auto wheel = std::make_shared<Wheel>();
    wheel->Type = type;
    wheel->Segment = segment;
    // The id comes from the segment alone, so a free and a super wheel of segment 0 both get
    // "wheel0". The ids given to WheelProduct for the wheel list follow the same pattern.
    wheel->ProductId = "wheel" + std::to_string(segment);
    for (std::int32_t slot = 0; slot < WheelSpin::SlotCount; ++slot) {
        const bool ticket = slot % 5 == 4;
        wheel->Slots[slot] = {.PrizeAmount = ticket ? multiplier * (slot / 5 + 1)
                                                    : multiplier * 500 * (slot % 5 + 1) * (slot / 5 + 1),
                              .Type = ticket ? PrizeType::Ticket : PrizeType::Chip,
                              .Index = slot};
    }
    return wheel;
}

// Only the id and the price text vary. The numeric amount is 1 for every product, so it does not
// agree with the text and must not be used to compare sample prices.
ProductItem WheelProduct(const char* id, const char* price)
{
    ProductItem product;
    product.Id = id;
    product.PurchasableItem = StoreItemPrice{.LocalizedPrice = price, .PriceAmount = 1};
    return product;
}

} // namespace

// Members are destroyed in reverse order: the badge's item first, then the handles, the generator
// and last the two nodes it was built on.
struct WheelScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Top = Node::Create("Top");
    std::shared_ptr<ViewGenerator> Generator;
    // Handles do not keep a view alive, so each use has to lock them and check the result.
    std::vector<Handle<IView>> Views;
    // Owned here because the badge is given only a raw pointer and the item has to outlast the
    // Show call that makes it.
    std::unique_ptr<QQuickItem> Home;
};

// Leaves the scene ready but empty: no view is loaded until Show is called.
WheelScenario::WheelScenario() : _parts(std::make_unique<Parts>())
{
    // A localization that the host has already provided stays in place, together with its current
    // language.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Top->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Top->Add<CanvasFactory>(*parts.Top);
    // The generator gets the view lists of the VIP, daily bonus and wheel screens merged into one.
    // A new screen whose view is in none of them needs its list added here.
    std::vector<ViewRefPair> views = VipViews();
    for (auto* more : {DailyBonusViews, FortuneWheelViews})
        for (auto& view : more())
            views.push_back(std::move(view));
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Views go first, while the nodes they were built under still exist. A view that is already gone
// locks to null and is skipped.
WheelScenario::~WheelScenario()
{
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Top->Destroy();
}

// Every case follows the same path: await the view, cast it to its concrete class, remember the
// handle, then fill and show it. The handle is stored before the next wait, so the destructor can
// dispose a view even if a later step fails. Calling Show again adds a view and does not take down
// the earlier one.
Task<> WheelScenario::Show(Screen screen)
{
    // Keeps the scenario alive across the waits below. Without it, a caller that lets go while a
    // view is loading would leave the parts reference dangling.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    // Copied once, so a language change during loading does not reach the wheel screens of this
    // call.
    const std::string lang = Get<Localization>().CurrentLanguageCode();
    switch (screen) {
    case Screen::VipLevelUp: {
        const ViewData data = co_await parts.Generator->GetView(ViewName::VipLevelUpView, LayerName::TopUI, 0,
                                                                ViewType::Of<IVipLevelUpView>());
        const auto view = As<VipLevelUpView>(data.View.Lock());
        parts.Views.push_back(data.View);
        // The sample values agree with each other: 20,400 points lie within the Emerald range of
        // 20,000 to 49,999.
        view->SetView({.LevelName = VipGradeType::Emerald,
                       .MinPoint = 20'000,
                       .MaxPoint = 49'999,
                       .PurchaseChipGiftPercentage = 15,
                       .PurchaseTicketGiftPercentage = 15,
                       .DailyBonusGiftPercentage = 15,
                       .FriendChipCollectGiftPercentage = 10,
                       .LevelBonusGiftPercentage = 15,
                       .SpecialSupport = false},
                      {.Point = 20'400, .Level = VipGradeType::Emerald});
        co_await view->Show();
        // The top bar's badge, in its corner, lent to the popup.
        parts.Home = std::make_unique<QQuickItem>();
        // This sets only the visual parent. Qt does not pass ownership along with it, so the
        // unique pointer in Parts still deletes the item.
        parts.Home->setParentItem(view->Root());
        parts.Home->setPosition({980, 20});
        parts.Home->setSize({68, 76});
        view->SetVip3dIcon(std::make_shared<HudVipBadge>(parts.Home.get(), VipGradeType::Emerald));
        co_return;
    }
    case Screen::DailyBonus:
    case Screen::DailyBonusWithOffer: {
        const ViewData data = co_await parts.Generator->GetView(ViewName::DailyBonusView, LayerName::TopUI, 0,
                                                                ViewType::Of<IDailyBonusView>());
        const auto view = As<DailyBonusView>(data.View.Lock());
        parts.Views.push_back(data.View);
        const bool offer = screen == Screen::DailyBonusWithOffer;
        const std::int64_t multiplier = offer ? 2 : 1;
        // The parts add up: 3,000 + 500 + 1,200 = 4,700, and the next day's bonus is not counted.
        // The 110 / 100 is the 10 percent of the Gold grade set below, which gives 5,170, or
        // 10,340 with the offer's factor of 2. The ad adds 100 percent, so its total is twice
        // that. Without an offer the view gets multiplier 0, while the sums use 1.
        view->SetView({.NextDayBonus = 4'000,
                       .CurrentBonus = 3'000,
                       .FriendsBonus = 500,
                       .LevelsBonus = 1'200,
                       .TotalBonus = 4'700 * multiplier * 110 / 100,
                       .TotalBonusRaw = 4'700,
                       .TotalBonusWithAd = 2 * 4'700 * multiplier * 110 / 100,
                       .PercentageOfAdBonus = 100,
                       .ExtraChipOfferMultiplier = offer ? 2 : 0});
        view->SetVip(VipGradeType::Gold, {.LevelName = VipGradeType::Gold, .DailyBonusGiftPercentage = 10});
        co_await view->Show();
        co_return;
    }
    case Screen::DailyBonusOffer: {
        const ViewData data = co_await parts.Generator->GetView(ViewName::DailyBonusOffer, LayerName::TopUI, 0,
                                                                ViewType::Of<IDailyBonusOfferView>());
        const auto view = As<DailyBonusOfferView>(data.View.Lock());
        parts.Views.push_back(data.View);
        view->SetData(DailyBonusOfferViewData::Make(2, 7, 4, 20'000), WheelProduct("dailybonus", "$1.99"));
        co_await view->Show();
        co_return;
    }
    case Screen::WheelList:
    case Screen::WheelClaim: {
        // On the bottom layer, as the game opens it, so that the top bar stands over its strip.
        const ViewData data = co_await parts.Generator->GetView(ViewName::FortuneWheel, LayerName::BottomUI,
                                                                FortuneWheelScrollController::SortingOrder,
                                                                ViewType::Of<IFortuneWheelScrollView>());
        const auto view = As<FortuneWheelScrollView>(data.View.Lock());
        parts.Views.push_back(data.View);
        co_await view->Show();
        // The free wheel stands at index 0, so a super wheel's index is its segment plus one. The
        // multipliers make the first slots 500, 2,500, 7,500 and 20,000 chips.
        const std::vector<WheelPtr> wheels{SampleWheel(WheelType::Free, 0, 1), SampleWheel(WheelType::Super, 0, 5),
                                           SampleWheel(WheelType::Super, 1, 15), SampleWheel(WheelType::Super, 2, 40)};
        if (screen == Screen::WheelList) {
            view->FillAvailableWheels(
                wheels,
                {WheelProduct("wheel0", "$1.99"), WheelProduct("wheel1", "$4.99"), WheelProduct("wheel2", "$9.99")}, 0,
                PriceType::InApp, lang, {});
        } else {
            // Segment 1 has to go with wheels[2], the super wheel of that segment. Winning index 6
            // points at its slot of 30,000 chips.
            view->FillClaimableWheel(
                {.Id = 1, .Segment = 1, .WinningIndex = 6, .Type = WheelType::Super, .IsDoublePrize = true}, *wheels[2],
                lang, true, {}, {}, {});
        }
        co_return;
    }
    case Screen::FreeWheelButton:
    case Screen::SuperWheelButton: {
        const ViewData data = co_await parts.Generator->GetView(ViewName::FortuneWheelButton, LayerName::BottomUI, 1,
                                                                ViewType::Of<IFortuneWheelButtonView>());
        const auto view = As<FortuneWheelButtonView>(data.View.Lock());
        parts.Views.push_back(data.View);
        co_await view->Show();
        // Unlike the popups, the button is shown first and then told its language and which of its
        // two forms to take. The super form counts down from 3 days, 5 hours and 12 minutes.
        view->UpdateLanguage(lang);
        if (screen == Screen::FreeWheelButton)
            view->ShowFreeWheelButton();
        else
            view->ShowSuperWheelButton(TimeSpan::FromSeconds(3 * 86'400 + 5 * 3'600 + 12 * 60), false);
        co_return;
    }
    }
}

} // namespace Quadrel::Tools
