#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Legal/ILegalListener.h"
#include "Core/View/Interface/Legal/ILegalPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IBasicPopupManager;
class ICorvanePackageProvider;
class IPrefs;
class IRemoteLayer;
class IRequestService;
class SettingsModel;
class TosPpEvent;
class TosPpModel;

/// The terms and privacy popup, in three modes: a new player's acceptance, which continues the first sign-in; the
/// acceptance of updated terms, which the game server must confirm; and the parent company's privacy notice, the
/// only one that may be closed unaccepted.
class LegalController final : public DisposableBaseController<>, public ILegalListener
{
public:
    /// Written as it stands, braces and all: the menu reads the same key.
    static constexpr std::string_view KestalPpShownKey = "{0}_Feb2024PrivacyPolicyShown";
    static constexpr std::string_view LegalTermsUrlSetting = "KestalTosUrl";
    /// Above the other popups of the sign-in; the generic popups of its answer lie above it.
    static constexpr int SortingOrder = 90;

    LegalController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }

    void OnAcceptButtonPressed() override;
    void OnCloseButtonPressed() override;
    void OnLinkButtonClicked() override;

    bool IsNewUser() const { return _isNewUser; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnAcceptConfirmed();
    void OnAcceptFailed();
    /// The acceptance funnel of the maker's analytics: the popup seen, the terms accepted.
    void TrackTerms(bool accepted);
    void Close();

    std::shared_ptr<ILegalPopupView> _legalView;
    std::shared_ptr<TosPpModel> _tosPp;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<ICorvanePackageProvider> _corvane;
    /// Sends the acceptance of both documents and waits for the server's confirmation or a drop of the link.
    std::shared_ptr<TosPpEvent> _tosPpEvent;
    bool _isNewUser = false;
    bool _waitingForConfirmation = false;
};

} // namespace Quadrel::Core
