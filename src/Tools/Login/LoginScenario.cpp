#include "Tools/Login/LoginScenario.h"

#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Login/LoginView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

/// How far the bar has come in the picture of a sign-in under way.
constexpr int ConnectingProgress = 60;

} // namespace

struct LoginScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Bottom = Node::Create("Bottom");
    std::shared_ptr<ViewGenerator> Generator;
    Handle<IView> View;
};

LoginScenario::LoginScenario() : _parts(std::make_unique<Parts>())
{
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Bottom->Add<CanvasFactory>(*parts.Bottom);
    std::vector<ViewRefPair> views{{ViewName::LoginView, ViewOf<LoginView>("Login", "LoginView")}};
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

LoginScenario::~LoginScenario()
{
    if (const auto view = _parts->View.Lock())
        view->Dispose();
    _parts->Layout->Destroy();
    _parts->Bottom->Destroy();
}

Task<> LoginScenario::Show(Screen screen)
{
    const auto pin = Self(this);
    Parts& parts = *_parts;
    const ViewData data = co_await parts.Generator->GetViewFromBottom<ILoginView>(ViewName::LoginView);
    parts.View = data.View;
    const auto view = As<ILoginView>(data.View.Lock());
    // As the screen offers itself on this platform: guest and social network; Apple and e-mail hidden.
    view->SetAppleButtonActive(false);
    view->SetEmailButtonActive(false);
    view->SetFacebookButtonActive(true);
    view->SetGuestButtonActive(true);
    view->SetGuestButtonInteractable(true);
    view->ResetProgress();
    if (screen == Screen::Connecting) {
        view->SetButtonsVisibility(false);
        view->UpdateProgress(ConnectingProgress, false);
    }
    co_await data.View.Lock()->Show();
}

} // namespace Quadrel::Tools
