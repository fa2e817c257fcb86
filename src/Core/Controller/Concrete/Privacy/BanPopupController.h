#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Privacy/IBanPopupListener.h"
#include "Core/View/Interface/Privacy/IBanPopupView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

class ILegalDataProvider;
class IRemoteLayer;

/// The key under which every context registers its ban notice.
class IBanPopupController : public virtual Object
{};

/// Shows each ban that the ban model reports, in the context it lives in. Every report sets the message and, for
/// any ban beyond the chat, ends the game-server connection, also when the notice is already up; it listens for as
/// long as it lives, so a ban after a closed notice opens it again.
class BanPopupController final : public DisposableBaseController<>, public IBanPopupController, public IBanPopupListener
{
public:
    BanPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~BanPopupController() override;

    bool IsSuperior() const override { return true; }

    void OnDataRequestPressed() override;
    void OnClosePressed() override;

    static bool EndsConnection(BanType type) { return type != BanType::Chat; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override { Apply(); }
    void OnViewUnloadStarted() override {}

private:
    void OnBanDataReceived(BanType type, std::string message);
    /// Puts the last reported ban on the view and applies its connection rule.
    void Apply();

    std::shared_ptr<UserBannedData> _bannedData;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<ILegalDataProvider> _legalData;
    std::optional<std::pair<BanType, std::string>> _ban;
    /// The ban's arrival, heard for the controller's whole life.
    Subscriptions _banData;
};

} // namespace Quadrel::Core
