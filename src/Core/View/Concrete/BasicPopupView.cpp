/*
 * Runs the generic message popup: waking binds the QML items to handles, and the setters then
 * change those items in place. Both button slots go through one routine that picks sprites, text
 * and icon by type, and their presses are passed to the listener. The backdrop's colour and its
 * touch area are switched separately, so it can be invisible and still catch presses. Before Awake
 * the button, message and backdrop handles are empty, and the calls that need them do nothing.
 */
#include "Core/View/Concrete/BasicPopupView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/OwnTurnBadge.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Animator.h"
#include "Runtime/MainLoop.h"

#include <QColor>

namespace Quadrel::Core {

using Platform::Node;

namespace {

// Only Close and Check have an icon; the types with text leave that path empty.
std::vector<PopupButtonTypeSpriteRef> DefaultPopupButtonSprites()
{
    return {
        {PopupButtonType::Close, "Art/Buttons/Red.svg", "Art/Buttons/RedPressed.svg", "Art/Icons/Close.svg"},
        {PopupButtonType::Check, "Art/Buttons/Green.svg", "Art/Buttons/GreenPressed.svg", "Art/Icons/Check.svg"},
        {PopupButtonType::RedWithText, "Art/Buttons/Red.svg", "Art/Buttons/RedPressed.svg", {}},
        {PopupButtonType::GreenWithText, "Art/Buttons/Green.svg", "Art/Buttons/GreenPressed.svg", {}},
        {PopupButtonType::GrayWithText, "Art/Buttons/Gray.svg", "Art/Buttons/GrayPressed.svg", {}},
    };
}

} // namespace

// The message popup

BasicPopupView::BasicPopupView() : spriteReferences(DefaultPopupButtonSprites()) {}

void BasicPopupView::FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn)
{
    OwnTurnBadge::Attach(GetNode(), Field("turnClock"), std::move(turn));
}

void BasicPopupView::Awake()
{
    AnimatedPopupMonoView::Awake();
    Node& node = GetNode();
    _contentParent = OptionalField("contentParent");
    // Required, as both buttons are: Field throws when the QML assigns none, whereas the content
    // and the backdrop may be missing.
    _messageLabel = &Field("messageLabel");
    _backgroundItem = OptionalField("background");
    if (_backgroundItem) {
        // Kept because SetCanShowBackground(false) overwrites the colour in the item itself; this
        // copy is what brings the backdrop back.
        _initialBackgroundColor = _backgroundItem->property("color").value<QColor>();
        // The backdrop lies under the buttons, so it is the first to catch the pointer.
        _background = &Platform::AddTouchTarget(node, *_backgroundItem);
        // Off until SetCanClickForeground(false) switches it on.
        _background->Get<Platform::ItemTouchArea>()->SetEnabled(false);
    }
    auto& left = Engine::UiButton::Attach(node, Field("leftButton"));
    auto& right = Engine::UiButton::Attach(node, Field("rightButton"));
    left.AddOnClickListener(Weak(this, &BasicPopupView::OnLeftButtonPressed));
    right.AddOnClickListener(Weak(this, &BasicPopupView::OnRightButtonPressed));
    _leftButton = &left;
    _rightButton = &right;
}

Task<> BasicPopupView::Show()
{
    // Moved behind its siblings in order, and so drawn over them, before the show begins.
    GetNode().SetAsLastSibling();
    return AnimatedPopupMonoView::Show();
}

void BasicPopupView::SetMessage(const std::string& message)
{
    if (_messageLabel)
        Platform::SetPlainText(*_messageLabel, message);
}

void BasicPopupView::AddLeftButton(PopupButtonType type, const std::string& text)
{
    AddButton(_leftButton.Get(), type, text);
}

void BasicPopupView::AddRightButton(PopupButtonType type, const std::string& text)
{
    AddButton(_rightButton.Get(), type, text);
}

void BasicPopupView::AddButton(Engine::UiButton* button, PopupButtonType type, const std::string& text)
{
    if (!button)
        return;
    button->SetActive(true);
    // A type without an entry in spriteReferences keeps these empty sprites; where a type has two
    // entries, the first wins.
    PopupButtonTypeSpriteRef look{type, {}, {}, {}};
    for (const auto& entry : spriteReferences)
        if (entry.type == type) {
            look = entry;
            break;
        }
    button->SetSprites(look.defaultSprite, look.pressedSprite);
    button->ChangeSprites(look.defaultSprite, look.pressedSprite, look.defaultSprite);
    QQuickItem* item = button->Item();
    if (!item)
        return;
    item->setProperty("text", QString::fromStdString(text));
    item->setProperty("textVisible", !text.empty());
    // The icon follows the type and the label follows the text: Close with "No" turns both on,
    // while RedWithText with an empty text turns both off.
    const bool hasIcon = type == PopupButtonType::Close || type == PopupButtonType::Check;
    item->setProperty("icon", hasIcon ? QString::fromStdString(look.iconSprite) : QString());
    item->setProperty("iconVisible", hasIcon);
}

// The button is switched off and not destroyed, so its click listener stays and a later
// AddLeftButton brings the same button back.
void BasicPopupView::RemoveLeftButton()
{
    if (_leftButton)
        _leftButton->SetActive(false);
}

void BasicPopupView::RemoveRightButton()
{
    if (_rightButton)
        _rightButton->SetActive(false);
}

void BasicPopupView::SetCanClickForeground(bool canClick)
{
    // The input catcher and the backdrop's touch area change together, since either one left on
    // would still take presses meant for the screen beneath.
    SetTakesAllInput(!canClick);
    if (_background)
        _background->Get<Platform::ItemTouchArea>()->SetEnabled(!canClick);
}

void BasicPopupView::SetCanShowBackground(bool canShow)
{
    if (!_backgroundItem)
        return;
    // Hiding keeps the item and only sets its alpha to zero; showing restores the colour read in
    // Awake, alpha included.
    QColor color = canShow ? _initialBackgroundColor : _backgroundItem->property("color").value<QColor>();
    if (!canShow)
        color.setAlphaF(0);
    _backgroundItem->setProperty("color", color);
}

void BasicPopupView::SetCloseButton(PopupCloseButton which)
{
    QQuickItem* root = Root();
    if (!root)
        return;
    // A value other than Left or Right clears the property, after which PressCloseButton finds no
    // button and returns false.
    const Engine::UiButton* button = which == PopupCloseButton::Left    ? _leftButton.Get()
                                     : which == PopupCloseButton::Right ? _rightButton.Get()
                                                                        : nullptr;
    root->setProperty("closeButton", QVariant::fromValue(button ? button->Item() : nullptr));
}

void BasicPopupView::OnLeftButtonPressed()
{
    if (const auto listener = _basicPopupListener.Lock())
        listener->OnLeftButtonPressed();
}

void BasicPopupView::OnRightButtonPressed()
{
    if (const auto listener = _basicPopupListener.Lock())
        listener->OnRightButtonPressed();
}

AnimatedPopupData BasicPopupView::GetAnimatedPopupData()
{
    return {_contentParent, 0, _leftButton ? _leftButton->Item() : nullptr,
            _rightButton ? _rightButton->Item() : nullptr};
}

} // namespace Quadrel::Core
