/*
 * Shows one sample screen of the mode, filled with fixed figures. The lobby, the rules and the
 * tutorial come from the scenario's own generator and canvas. The table and its end popup are
 * loaded through the generator of a TableScenario raised for them, while the chest uses the
 * scenario's generator over such a table. Views loaded here are collected in the shared Parts, and
 * the destructor disposes them before it destroys the layout and the canvas.
 */
#include "Tools/Vured/VuredScenario.h"

#include "Core/Controller/Concrete/TimeBonus/TimeBonusController.h"
#include "Core/Controller/Concrete/Vured/VuredInfoController.h"
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/TimeBonus/TimeBonusView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Concrete/Vured/VuredGameBaseUIView.h"
#include "Core/View/Concrete/Vured/VuredGameEndPopup.h"
#include "Core/View/Concrete/Vured/VuredGameUIView.h"
#include "Core/View/Concrete/Vured/VuredInfoView.h"
#include "Core/View/Concrete/Vured/VuredLobbyView.h"
#include "Core/View/Concrete/Vured/VuredTutorialView.h"
#include "Core/View/Concrete/Vured/VuredViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Tools/Board/TableScenario.h"

namespace Quadrel::Tools {

using namespace Core;
using namespace Platform;

namespace {

/// The lobby's place among the screens of the bottom layer, beneath the top bar.
constexpr int LobbySorting = 5;

// The list serves two generators: the scenario's own and, through MoreViews, that of the sample
// table. The time bonus view is added because the chest kind loads it by name.
std::vector<ViewRefPair> Views()
{
    std::vector<ViewRefPair> views = VuredViews();
    views.push_back({ViewName::TimeBonus, ViewOf<TimeBonusView>("TimeBonus", "TimeBonusView")});
    return views;
}

/// Hears nothing: the sample screens are only looked at.
class Silent final : public ITimeBonusListener
{
public:
    void OnClick() override {}
    void OnFinishAnimation() override {}
    Vector3 GetTargetPosition() const override { return {}; }
    void OnTimerCompleted() override {}
    void OnTick(int, int) override {}
};

} // namespace

// Table stays null for the lobby, the rules and the tutorial. The listener and the chest's model
// are kept here so that they live as long as the scenario whose view is given them.
struct VuredScenario::Parts
{
    Kind Kind = Kind::Lobby;
    std::shared_ptr<TableScenario> Table;
    std::shared_ptr<Node> Canvas = Node::Create("Vured");
    std::shared_ptr<Node> Layout = Node::Create("VuredLayout");
    std::shared_ptr<ViewGenerator> Generator;
    std::vector<std::shared_ptr<IView>> Views;
    std::shared_ptr<Silent> Listener = New<Silent>();
    std::shared_ptr<TimeBonusModel> Chest = std::make_shared<TimeBonusModel>();
};

VuredScenario::VuredScenario(Kind kind, std::string language) : _parts(std::make_unique<Parts>())
{
    // The language is set before Show fetches its localized captions.
    Get<Localization>().SetCurrentLanguageCode(language);
    Parts& parts = *_parts;
    parts.Kind = kind;
    parts.Canvas->Add<Canvas>(Sorting{SortingLayer::MiddleUI, 0});
    parts.Canvas->SetTag(CanvasFactory::DefaultCanvasTag);
    // The factory has to exist before the generator on the next line, which is built from it.
    auto& factory = parts.Canvas->Add<CanvasFactory>(*parts.Canvas);
    parts.Generator = New<ViewGenerator>(factory, Views(), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Views are disposed first, while the nodes and the sample table are still there; the table is
// released only with Parts, after this body has run.
VuredScenario::~VuredScenario()
{
    for (const auto& view : _parts->Views)
        view->Dispose();
    _parts->Layout->Destroy();
    _parts->Canvas->Destroy();
}

Task<> VuredScenario::Show()
{
    // Keeps the scenario alive while a load is pending, because parts and the load lambda refer
    // into it.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    // On the layers that their controllers load them on: the lobby under the top bar, its pages over it.
    const auto load = [&](ViewName name, ViewType type) {
        // The lobby is picked out by its name and goes to the bottom layer at LobbySorting; the
        // rules and the tutorial go to the top layer at order 0.
        return name == ViewName::VuredLobbyView
                   ? parts.Generator->GetView(name, LayerName::BottomUI, LobbySorting, type)
                   : parts.Generator->GetView(name, LayerName::TopUI, 0, type);
    };
    // Each row's figures are ten times those of the row before, except the third field of the last
    // row, which is 0.
    const std::vector<VuredTableModel> tables = {
        {1, 500, 50'000, 5'000}, {2, 5'000, 500'000, 50'000}, {3, 50'000, 0, 500'000}};
    switch (parts.Kind) {
    case Kind::Lobby: {
        const auto view =
            As<VuredLobbyView>((co_await load(ViewName::VuredLobbyView, ViewType::Of<IVuredLobbyView>())).View.Lock());
        parts.Views.push_back(view);
        co_await view->Show();
        view->UpdateTables(tables, 1);
        // The time is a fixed text behind a localized caption, so the screen reads the same on
        // every run.
        view->UpdateVuredTime(Util::Localized("maincard_timer_to_end_text") + ": 05:42:10");
        break;
    }
    case Kind::Rules: {
        const auto view =
            As<VuredInfoView>((co_await load(ViewName::VuredInfoView, ViewType::Of<IVuredInfoView>())).View.Lock());
        parts.Views.push_back(view);
        co_await view->Show();
        // The text comes from the real controller's own builder, so a change to the rules there
        // shows up here as well.
        view->SetInfoText(VuredInfoController::BuildRules(10));
        view->UpdateVuredTime(Util::Localized("maincard_timer_to_end_text") + ": 05:42:10");
        break;
    }
    case Kind::Tutorial: {
        const auto view = As<VuredTutorialView>(
            (co_await load(ViewName::VuredTutorialView, ViewType::Of<IVuredTutorialView>())).View.Lock());
        parts.Views.push_back(view);
        co_await view->Show();
        // The caption counts down to the start, whereas the lobby and the rules count down to the
        // end.
        view->UpdateVuredTime(Util::Localized("maincard_timer_to_start_text") + ": 12:00");
        break;
    }
    case Kind::Table:
    case Kind::EndPopup: {
        // The real board and seats in mid-hand, under the mode's own felt and HUD, as the game lays them.
        parts.Table = New<TableScenario>(TableScenarioOptions{.MoreViews = Views(), .Vured = true, .Seats = true});
        co_await parts.Table->Show();
        // The felt, the HUD and the end popup are loaded through the table's generator, which
        // knows them because Views was passed as MoreViews.
        const std::shared_ptr<ViewGenerator> table = parts.Table->Generator();
        // The felt goes on the default layer, and the HUD and the end popup on the middle one.
        const auto felt = As<VuredGameBaseUIView>((co_await table->GetView(ViewName::VuredGameBase, LayerName::Default,
                                                                           0, ViewType::Of<IVuredGameBaseUIView>()))
                                                      .View.Lock());
        parts.Views.push_back(felt);
        co_await felt->Show();
        const auto hud = As<VuredGameUIView>(
            (co_await table->GetView(ViewName::VuredGameView, LayerName::MiddleUI, 0, ViewType::Of<IVuredGameUIView>()))
                .View.Lock());
        parts.Views.push_back(hud);
        co_await hud->Show();
        hud->SetGameData(5'000);
        hud->SetMultiplier(4, false);
        // Both kinds share the felt and the HUD; the plain table is complete at this point, and
        // only EndPopup goes on.
        if (parts.Kind == Kind::Table)
            break;
        const auto popup =
            As<VuredGameEndPopup>((co_await table->GetView(ViewName::VuredEndGamePopup, LayerName::MiddleUI, 0,
                                                           ViewType::Of<IVuredGameEndPopup>()))
                                      .View.Lock());
        parts.Views.push_back(popup);
        co_await popup->Show();
        const std::string xp = Util::Localized("experience_shortened_uppercase_text");
        // The chips balance: the winner's 40,500 is three times the 13,500 that each of the others
        // loses. Amounts and experience are passed as finished texts, so the captions have to be
        // localized beforehand.
        popup->Initialize({}, {},
                          {{"Ayşe Yılmaz", Util::ChipFormat(40'500), "10 " + xp, {}},
                           {"Bora", Util::ChipFormat(-13'500), "2 " + xp, {}},
                           {"Cemre", Util::ChipFormat(-13'500), "2 " + xp, {}},
                           {"Deniz", Util::ChipFormat(-13'500), "2 " + xp, {}}},
                          9, {}, false, 9);
        break;
    }
    case Kind::Chest: {
        // The chest over a classic table in mid-hand, with its seats and HUD, as a player meets it.
        parts.Table = New<TableScenario>(TableScenarioOptions{.TablePieces = true});
        // The table is shown first and the chest is loaded afterwards through the scenario's own
        // generator.
        co_await parts.Table->Show();
        const std::vector<TimeBonusPhase> phases{{1'000, 300}, {2'500, 600}, {5'000, 900}, {10'000, 1'800}};
        // The model is filled before Initialize hands it to the view. Both figures of a phase rise
        // from one phase to the next.
        parts.Chest->SetData(phases, 250, 2'500, false);
        // Where the table puts it: over the HUD.
        const auto view = As<TimeBonusView>(
            (co_await parts.Generator->GetView(ViewName::TimeBonus, LayerName::MiddleUI,
                                               TimeBonusController::ChestSortingOrder, ViewType::Of<ITimeBonusView>()))
                .View.Lock());
        parts.Views.push_back(view);
        co_await view->Show();
        view->Initialize(parts.Chest, {}, parts.Listener, ActiveGameModel::GameMode::Default);
        // The tap follows Initialize, which has given the view its model and listener. Silent has
        // empty handlers, so a click reported to it has no further effect.
        view->Tap();
        break;
    }
    }
}

} // namespace Quadrel::Tools
