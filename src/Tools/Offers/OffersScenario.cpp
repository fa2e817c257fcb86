/*
 * Shows a single campaign, reward or level-up view filled with sample products and prizes, without
 * a base screen behind it. The constructor puts the campaign and reward center views into one
 * generator; Show picks a case, loads its view through Parts::Load and fills it through its
 * interface. Load also records the handle by which the destructor later disposes the view. Most of
 * the sample data is written out in the cases, while Package and Ladder build the larger models.
 */
#include "Tools/Offers/OffersScenario.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/CampaignViews.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterView.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/Campaign/IExperienceGainView.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

/// How long the level-up star waits before it sets off.
constexpr TimeSpan StarSettingOffDelay = TimeSpan::FromSeconds(1.2);

// The price text is used twice: "4.99" becomes the label "$4.99" and is parsed into the amount
// 4.99. It therefore has to start with a plain number, since std::stod throws when it can't read
// one.
ProductItem Package(const char* id, std::int64_t amount, std::int64_t before, const char* usd, float discount)
{
    ProductItem product;
    product.Id = id;
    product.Title = std::to_string(amount);
    product.Interval = std::to_string(amount);
    product.OldInterval = std::to_string(before);
    product.Prices = ProductPrice{.USD = usd};
    // Priced as the stand-in store prices it.
    product.PurchasableItem = StoreItemPrice{
        .LocalizedPrice = std::string("$") + usd, .IsoCurrencyCode = "USD", .PriceAmount = std::stod(usd)};
    // Taken from the caller and not worked out from the amounts, so the two have to be kept in
    // step by hand. The samples pass 50 with an old amount that is half the new one, such as
    // 300,000 and 600,000.
    product.Discount = discount;
    product.IsStoreProduct = true;
    return product;
}

// Fills only the plain value. Steps whose reward lives in other detail fields pass 0 and set those
// fields afterwards, as the chips-and-tickets and boost steps in Ladder do.
RewardCenterStageStepModel Rung(std::int32_t id, RewardCenterItemType type, std::int64_t value)
{
    return {.StepId = id, .RewardType = type, .Details = {.Value = value}};
}

/// Two stages: the first ends in a fee of tickets; the player stands on its third step.
RewardCenterModel Ladder()
{
    RewardCenterModel model;
    model.IsEnabled = true;
    model.CurrentStageId = 1;
    model.CurrentStepId = 3;
    model.StickyReward = Rung(0, RewardCenterItemType::StickyItem, 500);
    model.StickyReward.IsActiveWithCountdown = true;
    // 41 * 60 + 12 is 2472 seconds, a countdown of 41 minutes and 12 seconds from the moment the
    // model is built.
    model.StickyReward.CountdownFinishTime = DateTime::Now() + TimeSpan::FromSeconds(41 * 60 + 12);
    // Copied from the reward itself, so that both places give exactly the same finish time; a
    // second call to Now would differ slightly.
    model.StickyItemCooldownTime = model.StickyReward.CountdownFinishTime;
    // 6 * 24 + 5 is 149 hours, or six days and five hours.
    model.StageRestartCooldownTime = DateTime::Now() + TimeSpan::FromHours(6 * 24 + 5);
    RewardCenterStageStepModel both = Rung(4, RewardCenterItemType::ChipsAndTickets, 0);
    both.Details.ChipsAndTicketsChipsAmount = 2'500;
    both.Details.ChipsAndTicketsTicketsAmount = 1;
    RewardCenterStageStepModel boost = Rung(2, RewardCenterItemType::XpBoost, 0);
    boost.Details.ExpBoostMultiplier = 2;
    // Step ids start again at 1 in each stage, so a step is only identified together with its
    // stage. In the first stage the prepared steps fit in as ids 2 and 4.
    model.Stages = {
        {.StageId = 1,
         .Steps = {Rung(1, RewardCenterItemType::Chips, 1'000), boost, Rung(3, RewardCenterItemType::Vip, 20), both,
                   Rung(5, RewardCenterItemType::NextStage, 5)}},
        {.StageId = 2,
         .Steps = {Rung(1, RewardCenterItemType::Tickets, 2), Rung(2, RewardCenterItemType::Chips, 5'000)}}};
    return model;
}

} // namespace

struct OffersScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Top = Node::Create("Top");
    std::shared_ptr<ViewGenerator> Generator;
    std::vector<Handle<IView>> Views;

    /// Popups come on top; the reward center is a page of the bottom layer, under the top bar, as the game puts it.
    template <class TInterface>
    Task<std::shared_ptr<TInterface>> Load(ViewName name, LayerName layer = LayerName::TopUI, int order = 0)
    {
        // The interface has to be one that the view registered under this name implements. The
        // handle is stored before the view is returned, so a caller that fails while filling it
        // still leaves it to the destructor.
        const ViewData data = co_await Generator->GetView(name, layer, order, ViewType::Of<TInterface>());
        Views.push_back(data.View);
        co_return As<TInterface>(data.View.Lock());
    }
};

OffersScenario::OffersScenario() : _parts(std::make_unique<Parts>())
{
    // Show reads the language code from the registered localization without a check, so one must
    // exist from here on. One that is already registered is kept.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Top->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Top->Add<CanvasFactory>(*parts.Top);
    // Both sets of views go into one list, so that Load can reach either through the same
    // generator.
    std::vector<ViewRefPair> views = CampaignViews();
    for (auto& view : RewardCenterViews())
        views.push_back(std::move(view));
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Disposes the views that are still alive before the nodes are destroyed; those already gone are
// skipped.
OffersScenario::~OffersScenario()
{
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Top->Destroy();
}

Task<> OffersScenario::Show(Screen screen)
{
    // Load runs on Parts, which this object owns, so the scenario has to live until the awaited
    // load is done.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    switch (screen) {
    case Screen::AutoCampaign: {
        const auto view = co_await parts.Load<IAutoCampaignView>(ViewName::AutoCampaign);
        view->SetGroup(0);
        view->SetProducts({Package("auto1", 600'000, 300'000, "4.99", 50)});
        co_await view->Show();
        // Given in seconds and only after Show has completed: 5 hours, 42 minutes and 17 seconds
        // make 20,537.
        view->SetRemainingTime(5 * 3600 + 42 * 60 + 17);
        break;
    }
    case Screen::ChipOffer: {
        const auto view = co_await parts.Load<IChipOfferView>(ViewName::ChipOffer);
        // Not sorted by amount: 1,500,000 comes first, then 250,000, then 700,000.
        view->SetProducts({Package("offer3", 1'500'000, 750'000, "9.99", 50),
                           Package("offer1", 250'000, 125'000, "1.99", 50),
                           Package("offer2", 700'000, 350'000, "4.99", 50)});
        co_await view->Show();
        // 26 hours and 5 minutes make 93,900 seconds, a remaining time of more than a day.
        view->SetRemainingTime(26 * 3600 + 5 * 60);
        break;
    }
    case Screen::SubPackage:
    case Screen::NewSubPackage: {
        // The two screens differ only in the view that is loaded; both views share the interface,
        // so the same data fills either.
        const auto view = co_await parts.Load<ISubPackageCampaignView>(
            screen == Screen::SubPackage ? ViewName::SubPackageCampaign : ViewName::NewSubPackageCampaign);
        // The sample name is put into the localized text here, and the language code goes along
        // with the finished description.
        view->SetDescription(
            Runtime::Format(Util::CurrentCulture(), Util::Localized("specialOfferText_DEFAULT"), "Ayla"),
            Find<Localization>()->CurrentLanguageCode());
        view->SetProducts({Package("sub2", 400'000, 200'000, "2.99", 50), Package("sub3", 900'000, 450'000, "5.99", 50),
                           Package("sub4", 2'000'000, 1'000'000, "11.99", 50)});
        co_await view->Show();
        break;
    }
    case Screen::JustForYou: {
        const auto view = co_await parts.Load<IJustForYouCampaignView>(ViewName::JustForYouCampaign);
        view->SetPrizeAmount(25'000);
        co_await view->Show();
        break;
    }
    case Screen::WatchAd: {
        const auto view = co_await parts.Load<IWatchAdPopupView>(ViewName::WatchAdPopupView);
        view->SetAdmobModel({.Place = RewardedVideoType::WatchAdPopup,
                             .Currency = RewardedAdCurrency::Chip,
                             .RewardedAmount = 5'000,
                             .IsActive = true});
        co_await view->Show();
        break;
    }
    case Screen::RewardCenter: {
        constexpr int RewardCenterSortingOrder = 10;
        const auto view = co_await parts.Load<IRewardCenterView>(ViewName::RewardCenterView, LayerName::BottomUI,
                                                                 RewardCenterSortingOrder);
        // Shown first and filled afterwards, the reverse of the popups. The scroll has to come
        // last, because step 3 exists in the view only once CreateView has built the steps.
        co_await view->Show();
        const RewardCenterModel model = Ladder();
        view->CreateView(model);
        co_await view->DoScrollTo(model.CurrentStepId);
        break;
    }
    case Screen::OfferWallPromo: {
        const auto view = co_await parts.Load<IOfferWallPromoPopUp>(ViewName::OfferWallPromoView);
        view->SetData(TapJoy::PlacementType::ChipsOfferWall, 3);
        co_await view->Show();
        break;
    }
    case Screen::LevelUpStar: {
        // The star is caught in its flight: it sets off late enough that the picture, taken when the screen has
        // settled, finds it just past its start.
        const auto view = co_await parts.Load<IExperienceGainView>(ViewName::ExperienceGainAnim);
        // Show of the scenario completes before the star sets off. The callback keeps only a
        // handle, so the pending call doesn't hold the view alive and does nothing if the view has
        // gone by then. Nobody is left to await the animation, hence Forget.
        Tweens::DelayedCall(this, StarSettingOffDelay.TotalSeconds(), [star = Handle<IExperienceGainView>(view)] {
            if (const auto live = star.Lock())
                live->Show().Forget();
        });
        break;
    }
    }
}

} // namespace Quadrel::Tools
