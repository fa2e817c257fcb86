/*
 * Builds one privacy popup at a time out of a Canvas, a CanvasFactory and a ViewGenerator, and
 * fills it with fixed sample values. The constructor prepares the two root nodes and the
 * generator, Show asks the generator for the view that belongs to the screen, fills it where it
 * takes data and then shows it. The views loaded are remembered in Parts, so that the destructor
 * can dispose of them before it destroys the nodes.
 */
#include "Tools/Privacy/PrivacyScenario.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Privacy/PrivacyViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/Privacy/IAgeGateView.h"
#include "Core/View/Interface/Privacy/IDeleteRequestPopupView.h"
#include "Core/View/Interface/Privacy/IGdprPopupView.h"
#include "Core/View/Interface/Privacy/ISuspendedPopupView.h"
#include "Core/View/Interface/Privacy/IVppaPopupView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <limits>
#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

struct PrivacyScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Top = Node::Create("Top");
    std::shared_ptr<ViewGenerator> Generator;
    // Handles have to be locked before use, and the destructor passes over one whose view is
    // already gone.
    std::vector<Handle<IView>> Views;
};

PrivacyScenario::PrivacyScenario() : _parts(std::make_unique<Parts>())
{
    // A Localization that is already provided stays in place, so a language chosen before the
    // scenario was made is kept.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Top->Add<Canvas>(Sorting{SortingLayer::TopUI, 0});
    parts.Top->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Top->Add<CanvasFactory>(*parts.Top);
    parts.Generator = New<ViewGenerator>(factory, PrivacyViews(), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

PrivacyScenario::~PrivacyScenario()
{
    // The views are disposed of while both nodes still exist; the nodes go last.
    for (const auto& view : _parts->Views)
        if (const auto live = view.Lock())
            live->Dispose();
    _parts->Layout->Destroy();
    _parts->Top->Destroy();
}

Task<> PrivacyScenario::Show(Screen screen)
{
    // Show suspends while a view loads, and this keeps the scenario, and with it the Parts that
    // the code below refers to, alive until the coroutine ends.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    const auto load = [&parts](ViewName name, ViewType type) -> Task<ViewData> {
        return parts.Generator->GetView(name, LayerName::TopUI, 0, std::move(type));
    };
    switch (screen) {
    case Screen::AgeGateRanges:
    case Screen::AgeGateWaiting: {
        const ViewData data = co_await load(ViewName::AgeGatePopup, ViewType::Of<IAgeGateView>());
        // Remembered before it is filled, so that the destructor disposes of the view even when a
        // later step throws.
        parts.Views.push_back(data.View);
        const auto view = As<IAgeGateView>(data.View.Lock());
        if (screen == Screen::AgeGateRanges) {
            view->SetAgeGateState(AgeGateState::ApproveRequired);
            // Both ends of a range belong to it and the ranges adjoin: 12 is in the first, 13 in
            // the second, 18 in the last, which is open upwards.
            view->SetAgeRanges({{.Min = 0, .Max = 12, .RangeText = "0-12"},
                                {.Min = 13, .Max = 17, .RangeText = "13-17"},
                                {.Min = 18, .Max = std::numeric_limits<std::int32_t>::max(), .RangeText = "18+"}});
        } else {
            view->SetAgeGateState(AgeGateState::NotApprovedAndWaiting);
            view->SetPlayerId("48213775");
            // In seconds: 90,000 + 840 + 9 = 90,849, which is more than a day.
            view->SetTimer(25 * 3600 + 14 * 60 + 9);
        }
        co_await view->Show();
        co_return;
    }
    case Screen::VideoPrivacy: {
        const ViewData data = co_await load(ViewName::VppaView, ViewType::Of<IVppaPopupView>());
        parts.Views.push_back(data.View);
        const auto view = As<IVppaPopupView>(data.View.Lock());
        view->SetMessage("QUADREL", Util::Localized("vppa_title"), Util::Localized("vppa_accept_button"));
        co_await view->Show();
        co_return;
    }
    case Screen::Suspended: {
        const ViewData data = co_await load(ViewName::SuspendedView, ViewType::Of<ISuspendedPopupView>());
        parts.Views.push_back(data.View);
        const auto view = As<ISuspendedPopupView>(data.View.Lock());
        view->Fill("48213775");
        co_await view->Show();
        co_return;
    }
    case Screen::DeleteRequest: {
        const ViewData data = co_await load(ViewName::DeleteRequestView, ViewType::Of<IDeleteRequestPopupView>());
        parts.Views.push_back(data.View);
        // This popup takes no sample data, so the plain view is shown without a cast to its own
        // interface.
        co_await data.View.Lock()->Show();
        co_return;
    }
    case Screen::PrivacyPin: {
        const ViewData data = co_await load(ViewName::GdprView, ViewType::Of<IGdprPopupView>());
        parts.Views.push_back(data.View);
        const auto view = As<IGdprPopupView>(data.View.Lock());
        view->Fill("48213775", "604117");
        co_await view->Show();
        co_return;
    }
    }
}

} // namespace Quadrel::Tools
