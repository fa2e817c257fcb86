#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Utils/Events/Error.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/View/Interface/Feedback/IFeedbackListener.h"
#include "Core/View/Interface/Feedback/IFeedbackView.h"
#include "Runtime/Handle.h"

#include <functional>
#include <optional>

namespace Quadrel::Core {

class FeedbackModel;
class IBasicPopupManager;
class ILocalTrackingService;
class ITrackService;
class TarvoDeviceInfo;
class UserModel;

/// The key under which every context registers its feedback popup.
class IFeedbackController : public virtual Object
{};

/// The feedback popup of one context: checks what the player types, sends it once at a time and says how it went.
/// The origin and the screenshot that the opener put into the model are kept until the popup hides, since a failed
/// send empties the model and a retry must carry them again.
class FeedbackController final : public DisposableBaseController<>,
                                 public IFeedbackController,
                                 public IFeedbackListener,
                                 public IBackButtonClickable
{
public:
    /// The popup's place on the top layer: above the screens and panels that open it, below the message popups.
    static constexpr int SortingOrder = 30;

    /// Makes the send operation; the context's own unless a test gives one.
    using SendFactory = std::function<std::shared_ptr<QueueableEvent<>>()>;

    FeedbackController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context,
                       bool authenticated, SendFactory makeSend = {});

    bool IsSuperior() const override { return true; }
    Task<> Hide() override;

    void OnPopupCloseButtonPressed() override;
    void OnSendFeedbackPressed() override;
    bool ValidateMailAndMessage(const std::string& email, const std::string& message) override;
    void OnAndroidBack() override { OnPopupCloseButtonPressed(); }

    bool IsSending() const { return _send != nullptr; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override { _sentMessage.clear(); }

private:
    void OnSucceeded();
    void OnFailed(const ErrorPtr& error);
    void OnCompleted();
    void ShowPopup(const std::string& term, bool check);
    void Close();

    bool _authenticated;
    SendFactory _makeSend;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<FeedbackModel> _feedback;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<TarvoDeviceInfo> _device;
    std::shared_ptr<QueueableEvent<>> _send;
    /// The outcome events of `_send`, heard until it completes.
    Subscriptions _whileSending;
    std::string _sentMessage;
    /// What the opener gave, kept from the first show of an opening until its hide.
    struct Given
    {
        std::string Origin;
        std::optional<std::string> ScreenShot;
    };
    std::optional<Given> _given;
};

} // namespace Quadrel::Core
