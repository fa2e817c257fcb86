/*
 * Brings the real login view into one chosen state, with sample content and no sign-in behind it.
 * Show loads and displays the login view first, then either ends there or hands the screen on to
 * ShowTerms or ShowNotice, which put one popup over it. All three work on the same Parts, where
 * the login view is kept apart from the popups so that the destructor can take the popups down
 * first.
 */
#include "Tools/Login/LoginScenario.h"

#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/BasicPopupView.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Legal/LegalPopupView.h"
#include "Core/View/Concrete/Login/LoginView.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/Legal/ILegalPopupView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

/// How far the bar has come in the picture of a sign-in under way.
constexpr int ConnectingProgress = 60;
/// Where the popup manager puts a generic popup that is asked to be on top.
constexpr int OnTopPopupSortingOrder = 100;
constexpr const char* SampleTermsUrl = "https://quadrel.example/legal/redirect?type=tos&lang=en";
constexpr const char* SamplePrivacyUrl = "https://quadrel.example/legal/redirect?type=pp&lang=en";

} // namespace

// View stays empty until Show has loaded the login view, and Popups stays empty for the two
// screens without one, so the destructor has to cope with both.
struct LoginScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Bottom = Node::Create("Bottom");
    std::shared_ptr<ViewGenerator> Generator;
    Handle<IView> View;
    std::vector<Handle<IView>> Popups;
};

LoginScenario::LoginScenario() : _parts(std::make_unique<Parts>())
{
    // An existing localization is kept; the texts under the assets folder are registered only when
    // there is none.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Bottom->Add<CanvasFactory>(*parts.Bottom);
    // The generator is given just these three, so any further view that Show or its helpers ask
    // for has to be added here under its name.
    std::vector<ViewRefPair> views{{ViewName::LoginView, ViewOf<LoginView>("Login", "LoginView")},
                                   {ViewName::LegalView, ViewOf<LegalPopupView>("Legal", "LegalPopupView")},
                                   {ViewName::BasicPopupView, ViewOf<BasicPopupView>("Popup", "BasicPopupView")}};
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
}

// Disposes from the top down: popups, then the login view beneath them, then the nodes.
LoginScenario::~LoginScenario()
{
    for (const auto& popup : _parts->Popups)
        if (const auto live = popup.Lock())
            live->Dispose();
    if (const auto view = _parts->View.Lock())
        view->Dispose();
    _parts->Layout->Destroy();
    _parts->Bottom->Destroy();
}

// Waits for the login view before it loads a popup, so the popup comes over a screen that is
// already filled and shown.
Task<> LoginScenario::Show(Screen screen)
{
    // The helpers are awaited from this coroutine and reach the same Parts, so the scenario must
    // outlive the whole chain of waits.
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
    // Has to come before UpdateProgress below; the other way round, the reset would undo the
    // progress.
    view->ResetProgress();
    // The popups come while the screen still checks (the bar empty) or while a sign-in runs (the bar on its way);
    // only the opening checks and the sign-in hide the buttons.
    const bool signingIn =
        screen == Screen::Connecting || screen == Screen::UpdatedTerms || screen == Screen::LoginFailed;
    // Hidden for every screen but Buttons. Disconnected, for example, shows no buttons and an
    // empty bar, while LoginFailed shows no buttons and a bar at 60.
    if (screen != Screen::Buttons)
        view->SetButtonsVisibility(false);
    if (signingIn)
        view->UpdateProgress(ConnectingProgress, false);
    co_await data.View.Lock()->Show();
    // Lists every screen and has no default, so a compiler that checks switches over enums can
    // point out a new screen that is not handled.
    switch (screen) {
    case Screen::Buttons:
    case Screen::Connecting: co_return;
    case Screen::TermsForANewPlayer:
    case Screen::UpdatedTerms:
    case Screen::PrivacyNotice: co_await ShowTerms(screen); co_return;
    case Screen::Disconnected:
    case Screen::LoginFailed:
    case Screen::ForcedUpdate:
    case Screen::OptionalUpdate: co_await ShowNotice(screen); co_return;
    }
}

// Called for the three terms screens only. Any other value would end in the last branch, but
// without the close button.
Task<> LoginScenario::ShowTerms(Screen screen)
{
    const auto pin = Self(this);
    Parts& parts = *_parts;
    // Takes the sorting order from the legal controller, so the popup here follows any change made
    // there.
    const ViewData data =
        co_await parts.Generator->GetViewFromTop<ILegalPopupView>(ViewName::LegalView, LegalController::SortingOrder);
    parts.Popups.push_back(data.View);
    const auto view = As<ILegalPopupView>(data.View.Lock());
    // As the terms popup fills itself in each mode; only the notice may be closed.
    view->SetCloseButtonActive(screen == Screen::PrivacyNotice);
    if (screen == Screen::TermsForANewPlayer) {
        view->SetMessage(Util::Localized("legal_text_title_newuser"), Util::Localized("legal_text_intro_newuser"));
        view->SetTosAndPpLinks(SamplePrivacyUrl, SampleTermsUrl);
    } else if (screen == Screen::UpdatedTerms) {
        view->SetMessage(Util::Localized("legal_text_title"), Util::Localized("legal_text_intro"));
        view->SetTosAndPpLinks(SampleTermsUrl, SamplePrivacyUrl);
    } else {
        // Sets neither message nor links in this mode and leaves the content to the view.
        view->ActivateKestalPp();
    }
    co_await data.View.Lock()->Show();
}

// Fills one generic popup for four screens, which differ in text, buttons and background.
Task<> LoginScenario::ShowNotice(Screen screen)
{
    const auto pin = Self(this);
    Parts& parts = *_parts;
    const ViewData data = co_await parts.Generator->GetView(ViewName::BasicPopupView, LayerName::TopUI,
                                                            OnTopPopupSortingOrder, ViewType::Of<IBasicPopupView>());
    parts.Popups.push_back(data.View);
    const auto view = As<IBasicPopupView>(data.View.Lock());
    // The login screen's notices as its controller builds them.
    const bool update = screen == Screen::ForcedUpdate || screen == Screen::OptionalUpdate;
    // Both update screens share one text; of the other two, a failed login has its own and the
    // lost connection takes what remains.
    view->SetMessage(Util::Localized(update                          ? "forced_update_text"
                                     : screen == Screen::LoginFailed ? "login_failed_error"
                                                                     : "disconnected"));
    // The left button is cleared first and comes back only for the optional update, which can thus
    // be closed. The forced update is left with the update button alone.
    view->RemoveLeftButton();
    if (screen == Screen::OptionalUpdate)
        view->AddLeftButton(PopupButtonType::Close, "");
    if (update)
        view->AddRightButton(PopupButtonType::GreenWithText, Util::Localized("forced_update_popup_button"));
    else
        view->AddRightButton(PopupButtonType::Check, "");
    // Only the failed login goes without the background.
    view->SetCanShowBackground(screen != Screen::LoginFailed);
    co_await data.View.Lock()->Show();
}

} // namespace Quadrel::Tools
