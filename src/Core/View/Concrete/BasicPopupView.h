#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Core/View/Interface/ITableCover.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Engine/Buttons/ButtonBase.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The looks of one kind of popup button.
struct PopupButtonTypeSpriteRef
{
    PopupButtonType type = PopupButtonType::Close;
    Engine::Sprite defaultSprite;
    Engine::Sprite pressedSprite;
    Engine::Sprite iconSprite;
};

/// The generic message popup: a message, up to two buttons and a dimmed backdrop. The message is drawn literally.
/// Fields of its QML: `contentParent`, `messageLabel`, `leftButton`, `rightButton` (UiButton widgets), `background`,
/// and `closeButton`, which the view points at the button that the back key presses.
class BasicPopupView final : public AnimatedPopupMonoView, public IBasicPopupView, public ITableCover
{
public:
    BasicPopupView();

    Task<> Show() override;

    void SetListener(Handle<IBasicPopupListener> listener) override { _basicPopupListener = std::move(listener); }
    void SetMessage(const std::string& message) override;
    void AddLeftButton(PopupButtonType type, const std::string& text) override;
    void AddRightButton(PopupButtonType type, const std::string& text) override;
    void RemoveLeftButton() override;
    void RemoveRightButton() override;
    void SetCanClickForeground(bool canClick) override;
    void SetCanShowBackground(bool canShow) override;
    void SetCloseButton(PopupCloseButton which) override;
    void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) override;

    void OnLeftButtonPressed();
    void OnRightButtonPressed();

    Engine::UiButton* LeftButton() const { return _leftButton.Get(); }
    Engine::UiButton* RightButton() const { return _rightButton.Get(); }

    std::vector<PopupButtonTypeSpriteRef> spriteReferences;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void AddButton(Engine::UiButton* button, PopupButtonType type, const std::string& text);

    Handle<IBasicPopupListener> _basicPopupListener;
    Handle<Engine::UiButton> _leftButton;
    Handle<Engine::UiButton> _rightButton;
    Handle<Platform::Node> _background;
    QPointer<QQuickItem> _contentParent;
    QPointer<QQuickItem> _messageLabel;
    QPointer<QQuickItem> _backgroundItem;
    QColor _initialBackgroundColor;
};

} // namespace Quadrel::Core
