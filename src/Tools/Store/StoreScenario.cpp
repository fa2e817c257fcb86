/*
 * Opens store and VIP screens from the real views with sample products, prices and points. The
 * constructor merges the store, VIP, welcome and message popup views into one list for a single
 * generator, because some screens lay a popup over the store. Show handles the two VIP screens on
 * their own; the rest share one path that fills the store, picks its section and opens it, then
 * adds what the screen calls for on top. The destructor disposes the collected views before it
 * destroys the nodes.
 */
#include "Tools/Store/StoreScenario.h"

#include "Core/Model/Store/ProductsData.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Leaderboard/SocialViews.h"
#include "Core/View/Concrete/Store/StoreView.h"
#include "Core/View/Concrete/Store/StoreViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Concrete/Vip/VipCenterView.h"
#include "Core/View/Concrete/Vip/VipFaqView.h"
#include "Core/View/Concrete/Vip/VipViews.h"
#include "Core/View/Interface/Announcement/IWelcomeToNovumView.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"
#include "Tools/Social/SocialScenario.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

ProductItem Product(const char* id, std::int64_t amount, const char* usd, std::int64_t vipPoints,
                    std::int64_t oldAmount = 0)
{
    ProductItem product;
    product.Id = id;
    product.Title = std::to_string(amount);
    product.Interval = std::to_string(amount);
    product.OldInterval = std::to_string(oldAmount);
    product.Prices = ProductPrice{.USD = usd};
    product.PurchasableItem = StoreItemPrice{.LocalizedPrice = std::string("$") + usd, .PriceAmount = std::stod(usd)};
    product.VipPoint = vipPoints;
    product.IsStoreProduct = true;
    return product;
}

// In a campaign each pack doubles while its price and VIP points stay: chips2 goes from 120'000 to
// 240'000 and carries 120'000 as its old amount. Outside a campaign the old amount is 0. The offer
// wall entry at the end is not scaled.
std::vector<ProductItem> Chips(bool campaign)
{
    const std::int64_t factor = campaign ? 2 : 1;
    const auto old = [campaign](std::int64_t amount) { return campaign ? amount : 0; };
    return {Product("chips1", 20'000 * factor, "0.99", 10, old(20'000)),
            Product("chips2", 120'000 * factor, "4.99", 50, old(120'000)),
            Product("chips3", 300'000 * factor, "9.99", 100, old(300'000)),
            Product("chips4", 800'000 * factor, "19.99", 200, old(800'000)),
            Product("chips5", 2'500'000 * factor, "49.99", 500, old(2'500'000)),
            ProductsData::OfferWallProduct(ProductsData::ChipOfferWallProductId,
                                           Util::Localized("store_tapjoy_chip_product_title").c_str())};
}

// Each grade ends one point below the start of the next, so the table must stay in ascending
// order: Gold runs from 1'000 to 4'999. The last grade has no successor and gets 0 as its maximum.
VipLevelList Ladder()
{
    const std::pair<VipGradeType, std::int32_t> grades[] = {
        {VipGradeType::Bronze, 0},           {VipGradeType::Gold, 1'000},     {VipGradeType::Platinum, 5'000},
        {VipGradeType::Emerald, 20'000},     {VipGradeType::Diamond, 50'000}, {VipGradeType::Ruby, 100'000},
        {VipGradeType::BlueDiamond, 250'000}};
    VipLevelList levels;
    for (std::size_t i = 0; i < std::size(grades); ++i) {
        // The gift percentages rise by five a step, from 0 for Bronze to 30 for BlueDiamond.
        // Special support begins at index 4, which is Diamond.
        const std::int32_t percent = static_cast<std::int32_t>(i) * 5;
        levels.push_back(VipLevel{.LevelName = grades[i].first,
                                  .MinPoint = grades[i].second,
                                  .MaxPoint = i + 1 < std::size(grades) ? grades[i + 1].second - 1 : 0,
                                  .PurchaseChipGiftPercentage = percent,
                                  .PurchaseTicketGiftPercentage = percent,
                                  .DailyBonusGiftPercentage = percent,
                                  .FriendChipCollectGiftPercentage = percent,
                                  .LevelBonusGiftPercentage = percent,
                                  .SpecialSupport = i >= 4});
    }
    return levels;
}

} // namespace

// Generator stays null until the constructor fills it; Views collects what Show obtained, for the
// destructor to dispose.
struct StoreScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Top = Node::Create("Top");
    std::shared_ptr<ViewGenerator> Generator;
    std::vector<Handle<IView>> Views;
};

StoreScenario::StoreScenario() : _parts(std::make_unique<Parts>())
{
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Top->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Top->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Top->Add<CanvasFactory>(*parts.Top);
    std::vector<ViewRefPair> views = StoreViews();
    for (auto& view : VipViews())
        views.push_back(std::move(view));
    // Only the welcome gift is taken from the social views, for the screen that lays it over the
    // store.
    for (auto& view : SocialViews())
        if (view.name == ViewName::WelcomeToNovumView)
            views.push_back(std::move(view));
    views.push_back({ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")});
    // The list is moved into the generator, so every view that Show asks for has to be in it by
    // now.
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

StoreScenario::~StoreScenario()
{
    // Views go before the nodes; one that no longer exists locks to null and is passed over.
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Top->Destroy();
}

Task<> StoreScenario::Show(Screen screen)
{
    // Holds the scenario for as long as this coroutine runs, because parts is used again after the
    // awaits.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    if (screen == Screen::VipCenter || screen == Screen::VipFaq) {
        // 1'500 points lie in Gold's range in Ladder, 1'000 to 4'999. The VIP center relies on the
        // same table: levels[1] is Gold, levels[2] is Platinum, and the progress target of 5'000
        // is where Platinum starts.
        const UserVipInfo player{.Point = 1'500, .Level = VipGradeType::Gold};
        const VipLevelList levels = Ladder();
        if (screen == Screen::VipCenter) {
            const ViewData center = co_await parts.Generator->GetView(ViewName::VipCenterView, LayerName::TopUI, 0,
                                                                      ViewType::Of<IVipCenterView>());
            const auto view = As<IVipCenterView>(center.View.Lock());
            parts.Views.push_back(center.View);
            co_await view->Show();
            view->SetView(player, VipProgress{1'500, 5'000}, *levels[1], levels[2], levels);
        } else {
            const ViewData faq = co_await parts.Generator->GetView(ViewName::VipFaqView, LayerName::TopUI, 50,
                                                                   ViewType::Of<IVipFaqView>());
            const auto view = As<IVipFaqView>(faq.View.Lock());
            parts.Views.push_back(faq.View);
            view->SetView(levels, player);
            co_await view->Show();
        }
        co_return;
    }
    const ViewData data =
        co_await parts.Generator->GetView(ViewName::StoreView, LayerName::TopUI, 0, ViewType::Of<IStoreView>());
    const auto view = As<StoreView>(data.View.Lock());
    parts.Views.push_back(data.View);

    const auto fizzo = std::make_shared<PartnerData>();
    fizzo->Type = PartnerType::Fizzo;
    fizzo->Currency = PurchaseCurrency::Ticket;
    fizzo->Amount = 5;
    fizzo->IsShown = true;
    // Only the chips vary with the screen; the tickets and the partner section are the same each
    // time. The progress of 320 out of 1000 is that of a player still below Gold.
    view->SetProducts(
        {{.Section = EStoreSection::Chips, .Products = Chips(screen == Screen::CampaignChips)},
         {.Section = EStoreSection::Tickets,
          .Products = {Product("tickets1", 10, "1.99", 20), Product("tickets2", 60, "9.99", 100),
                       ProductsData::OfferWallProduct(ProductsData::TicketOfferWallProductId,
                                                      Util::Localized("store_tapjoy_ticket_product_title").c_str())}},
         {.Section = EStoreSection::Fizzo, .PartnerData = fizzo}},
        VipProgress{320, 1000}, true, false);
    view->SetPartnerStatus(EStoreSection::Fizzo, true);
    view->SetPartnerStatus(EStoreSection::Velmora, false);
    // Screens that name no section of their own, such as the cancelled hint and the welcome gift,
    // open on the chips.
    const EStoreSection section = screen == Screen::Tickets ? EStoreSection::Tickets
                                  : screen == Screen::PartnerCode || screen == Screen::PartnerCodeAccepted
                                      ? EStoreSection::Fizzo
                                      : EStoreSection::Chips;
    view->SetSection(section);
    co_await view->Show();
    if (screen == Screen::CancelledHint) {
        // The second product was pressed and its purchase let go.
        const auto& buttons = view->Buttons(EStoreSection::Chips);
        // With fewer than two buttons the press is skipped and the cancelled popup is still
        // requested.
        if (buttons.size() > 1)
            buttons[1]->OnStoreButtonClicked.Raise(EStoreSection::Chips, *buttons[1]->Product(), *buttons[1]);
        view->ShowPurchaseCancelledPopup(false);
    }
    // The code is written straight into a field found by name, so renaming fizzoSection or
    // inputField in the view would break this step.
    if (screen == Screen::PartnerCodeAccepted) {
        // The code as typed, and the message that the store's controller writes when the partner accepts it.
        FieldOf(FieldOf(*view->Root(), "fizzoSection"), "inputField").setProperty("text", "FIZZO2026");
        // Order 100, in the layer where the store was requested at 0, places the message over it.
        const ViewData accepted = co_await parts.Generator->GetView(ViewName::BasicPopupView, LayerName::TopUI, 100,
                                                                    ViewType::Of<IBasicPopupView>());
        const auto popup = As<IBasicPopupView>(accepted.View.Lock());
        parts.Views.push_back(accepted.View);
        popup->SetMessage(Util::LocalizedFormat("partner_success_message", Util::NumberToString(10'000),
                                                Util::Localized("partner_reward_chips")));
        popup->RemoveLeftButton();
        popup->AddRightButton(PopupButtonType::Check, "");
        co_await popup->Show();
    }
    if (screen == Screen::WelcomeGiftOverStore) {
        const ViewData welcome = co_await parts.Generator->GetView(ViewName::WelcomeToNovumView, LayerName::TopUI, 1,
                                                                   ViewType::Of<IWelcomeToNovumView>());
        const auto gift = As<IWelcomeToNovumView>(welcome.View.Lock());
        parts.Views.push_back(welcome.View);
        // Shares the social scenario's helper, so the greeting and the amount match its own
        // welcome screen.
        FillSampleWelcome(*gift);
        co_await gift->Show();
    }
}

} // namespace Quadrel::Tools
