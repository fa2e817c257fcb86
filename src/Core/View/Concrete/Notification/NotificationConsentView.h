#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Interface/Notification/INotificationConsentPopupListener.h"
#include "Core/View/Interface/Notification/INotificationConsentView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The notification request's looks. Fields of its QML: `contentParent`, `titleText`, `descriptionText`, and the
/// UiButtons `acceptButton` and `closeButton`.
class NotificationConsentView final : public AnimatedPopupMonoView, public INotificationConsentView
{
public:
    void SetListener(Handle<INotificationConsentPopupListener> listener) override { _listener = std::move(listener); }
    void SetData(const std::string& userName) override;

    std::string Title() const;
    void PressAccept();
    void PressClose();

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<INotificationConsentPopupListener> _listener;
    QPointer<QQuickItem> _accept;
};

} // namespace Quadrel::Core
