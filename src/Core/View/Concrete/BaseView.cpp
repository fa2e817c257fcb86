#include "Core/View/Concrete/BaseView.h"

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerInput.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/ScreenCatcher.h"

namespace Quadrel::Core {

using Platform::Node;

void BaseView::Awake()
{
    // A full-screen view (a popup with its dimmed backdrop, an overlay) follows the canvas's size, whatever the
    // screen's aspect.
    Node& node = GetNode();
    if (node.IsRect() && BoolProperty("fillsCanvas", false)) {
        node.SetAnchors({0, 0}, {1, 1});
        node.SetSizeDelta({0, 0});
        node.SetAnchoredPosition({0, 0});
    }
    // A popup, a full-screen page or an overlay takes every press on the screen, so that nothing beneath it is
    // pressed: its catcher lies under all the view's own parts and over everything drawn before the view.
    if (BoolProperty("takesAllInput", false)) {
        const auto catcher = Node::Create("InputCatcher", &node);
        catcher->Add<Platform::ScreenCatcher>();
        catcher->SetAsFirstSibling();
        _inputCatcher = catcher.get();
    }
}

bool BaseView::TakesAllInput() const
{
    return _inputCatcher && _inputCatcher->ActiveSelf();
}

void BaseView::SetTakesAllInput(bool on)
{
    if (!_inputCatcher)
        return;
    _inputCatcher->SetAsFirstSibling();
    _inputCatcher->SetActive(on);
}

QQuickItem* BaseView::Root() const
{
    const auto* visual = GetNode().Get<Platform::Visual>();
    return visual ? visual->Item() : nullptr;
}

QQuickItem& BaseView::Field(const char* field) const
{
    QQuickItem* root = Root();
    if (!root)
        throw Platform::ViewLoadException("The view " + GetNode().Name() + " has no looks");
    return Platform::FieldOf(*root, field);
}

QQuickItem* BaseView::OptionalField(const char* field) const
{
    QQuickItem* root = Root();
    return root ? qvariant_cast<QQuickItem*>(root->property(field)) : nullptr;
}

bool BaseView::BoolProperty(const char* name, bool fallback) const
{
    QQuickItem* root = Root();
    const QVariant value = root ? root->property(name) : QVariant();
    return value.isValid() ? value.toBool() : fallback;
}

Task<> BaseView::Show()
{
    if (_inputCatcher)
        _inputCatcher->SetAsFirstSibling();
    GetNode().SetActive(true);
    return Task<>::Completed();
}

Task<> BaseView::Hide()
{
    GetNode().SetActive(false);
    return Task<>::Completed();
}

bool BaseView::PressCloseButton()
{
    // Optional: only the views that close by a button of their own have one; the others have nothing to press.
    QQuickItem* close = OptionalField("closeButton");
    if (!close || !close->isVisible() || !close->window() || !GetNode().ActiveInHierarchy())
        return false;
    // Only where a finger at its middle would press it: not while it is covered, hidden, faded out or locked.
    const QPointF middle = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
    const float height = Platform::Scene::Current().MainCamera().ScreenSize().Y;
    const Platform::PointerInput::Route route =
        Platform::PointerInput::RouteOf({static_cast<float>(middle.x()), height - static_cast<float>(middle.y())});
    auto* button = route.Taker ? route.Taker->Get<Engine::UiButton>() : nullptr;
    if (!button || button->Item() != close || !button->IsInteractable() || button->IsFrozen())
        return false;
    button->OnPointerClick(Platform::PointerEvent{});
    return true;
}

void BaseView::ChangeRenderMode(bool isRendering)
{
    if (isRendering == _isRendering)
        return;
    Node& node = GetNode();
    if (!isRendering) {
        _originalParent = node.Parent();
        _lastOriginalParentIndex = node.SiblingIndex();
    }
    _isRendering = isRendering;
    Node* parent = isRendering
                       ? _originalParent.Get()
                       : (_notRenderedParent ? _notRenderedParent.Get() : &Platform::Scene::Current().NotRendered());
    node.SetParent(parent, true);
    if (isRendering && parent)
        node.SetSiblingIndex(std::min(_lastOriginalParentIndex, parent->ChildCount() - 1));
}

void BaseView::Dispose()
{
    if (Node* node = NodeOrNull())
        node->Destroy();
}

void BaseView::ApplyTheme(ThemeType theme)
{
    for (const auto& handle : ThemeAppliers) {
        ThemeApplierBase* applier = handle.Get();
        if (!applier)
            continue;
        if (applier->GetThemeType() == theme) {
            applier->Activate();
            applier->StartAnimations();
        } else {
            applier->Deactivate();
        }
    }
}

} // namespace Quadrel::Core
