/*
 * Builds the menu's surroundings in two stages: the constructor sets up the nodes, canvas and view
 * generator, and `Show` then loads the optional main screen, the top bar and the info bar through
 * them, one after another. Both stages work on the shared `Parts`, where `Show` notes each view it
 * generates. The destructor uses those notes to dispose of the views before it destroys the nodes.
 */
#include "Tools/Composition/MenuFrame.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/Popups/TablePopupViews.h"
#include "Core/View/Concrete/Lobby/LobbyViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/Hud/IHudView.h"
#include "Core/View/Interface/InfoBar/IInfoBarView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"
#include "Tools/Lobby/LobbyScenario.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

// Where the menu's controllers put the top bar and the info bar.
constexpr int HudSortingOrder = 50;
constexpr int InfoBarSortingOrder = 100;

} // namespace

struct MenuFrame::Parts
{
    Options Options;
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Bottom = Node::Create("Bottom");
    std::shared_ptr<ViewGenerator> Generator;
    std::shared_ptr<LobbyScenario> Main;
    // Handles to the views that `Show` generated, kept for disposal. Each must be locked before
    // use, since its view may already be gone.
    std::vector<Handle<IView>> Views;
};

MenuFrame::MenuFrame(Options options) : _parts(std::make_unique<Parts>())
{
    // Texts are provided only when nobody has done so yet, so an existing `Localization` stays in
    // place.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Options = options;
    parts.Bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Bottom->Add<CanvasFactory>(*parts.Bottom);
    std::vector<ViewRefPair> views = LobbyViews();
    // The generator gets the lobby's views plus a single one of the table popups, the info bar,
    // which `Show` asks for by name.
    for (ViewRefPair& view : TablePopupViews())
        if (view.name == ViewName::InfoBar)
            views.push_back(std::move(view));
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

MenuFrame::~MenuFrame()
{
    // Views go first, while the nodes they were generated under still stand; the lobby scenario
    // follows and the nodes come last.
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Main.reset();
    _parts->Layout->Destroy();
    _parts->Bottom->Destroy();
}

Task<> MenuFrame::Show()
{
    // Holds the frame across the awaits below: `parts` refers into it and would dangle if the last
    // owner let go midway.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    if (parts.Options.MainBeneath) {
        parts.Main = New<LobbyScenario>();
        co_await parts.Main->Show(LobbyScenario::Screen::Main);
    }

    const ViewData hudData = co_await parts.Generator->GetView(ViewName::HudView, LayerName::BottomUI, HudSortingOrder,
                                                               ViewType::Of<IHudView>());
    const auto hud = As<IHudView>(hudData.View.Lock());
    // Noted before the bar is filled, so the destructor still disposes of it if a later step
    // throws.
    parts.Views.push_back(hudData.View);
    hud->SetMainLogo(HudMainLogoType::TarvoDefault);
    hud->SetShopRibbonText(Util::Localized("shop_button_buy_text"));
    // One reading of the clock serves both ends of the boost, so it spans exactly 5 hours 42
    // minutes.
    const DateTime now = DateTime::Now();
    hud->SetStats({.DisplayName = "Ayşe Yılmaz",
                   .Level = 12,
                   .Chips = 1'250'000,
                   .Tickets = 40,
                   .Exp = 64,
                   .ShowEmailLinkSection = true,
                   .ExpBoost = ExpBoostModel(true, now, now + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(42), 2)});
    hud->SetUserVipData(VipProgress{320, 500});
    hud->SetVedozoLobbyState(parts.Options.RaceLobby);
    co_await hud->SetVipGrade3dIcon(VipGradeType::Gold);
    // Shown only after the stats, the lobby state and the awaited grade icon are set, so the bar
    // does not appear half filled.
    co_await hud->Show();

    const ViewData barData = co_await parts.Generator->GetView(ViewName::InfoBar, LayerName::TopUI, InfoBarSortingOrder,
                                                               ViewType::Of<IInfoBarView>());
    const auto bar = As<IInfoBarView>(barData.View.Lock());
    parts.Views.push_back(barData.View);
    bar->Initialize();
    co_await bar->Show();
}

} // namespace Quadrel::Tools
