#pragma once

#include "Core/Utils/Interface/TextSizeSynchronizer.h"
#include "Engine/Text/TextWidgets.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The clickable links of a label open as web or mail addresses; the widget kit's opener is that component.
using HyperlinkText = Engine::RichTextLinkOpener;

/// A layer that catches the next press anywhere on its collider: the press switches the collider off and is
/// reported once. `Enable` makes it catch again.
class TopHitLayer final : public Platform::Component
{
public:
    explicit TopHitLayer(Platform::BoxCollider2D& boxCollider) : _boxCollider(&boxCollider) {}

    void Enable();
    void Disable();

    Runtime::Event<> OnClick;

protected:
    void Update() override;

private:
    Handle<Platform::BoxCollider2D> _boxCollider;
};

/// Puts its node into a sorting layer given by name, at an order, whenever it is enabled. An unknown name is the
/// default layer.
class SortingLayerExposer final : public Platform::Component
{
public:
    SortingLayerExposer(std::string sortingLayerName = "Default", int sortingOrder = 0) :
        SortingLayerName(std::move(sortingLayerName)), SortingOrder(sortingOrder)
    {}

    void Apply();

    std::string SortingLayerName;
    int SortingOrder;

protected:
    void OnEnable() override { Apply(); }
};

/// Fades a label's text in, character by character: one more character joins the fade each step, and each step
/// raises the opacity of those that have joined. The characters are coloured through styled text while the fade runs;
/// at its end the label shows its own text again, fully visible.
class TmpAnimate final : public Platform::Component
{
public:
    /// `textComponent` is a QML Text of the view.
    explicit TmpAnimate(QQuickItem& textComponent) : _text(&textComponent) {}

    /// Starts the fade of the label's current text, in place of one still running.
    void Animate();
    bool IsAnimating() const { return _fade.IsRunning(); }

    float FadeSpeed = 20;
    int RolloverCharacterSpread = 10;
    /// Passes still to run after the current one; each completed pass takes one, and the count is never reset.
    int NumberOfLoops = -1;

protected:
    void OnDestroy() override { Restore(); }

private:
    Platform::Routine FadeInText();
    void Show(const std::vector<std::uint8_t>& alphas);
    void Restore();

    QPointer<QQuickItem> _text;
    QString _plain;
    std::vector<QString> _characters;
    QVariant _format;
    bool _fading = false;
    Platform::RoutineHandle _fade;
};

/// Keeps a group of labels at one font size, the smallest at which each shown one fits, from the moment it is
/// enabled and after every language change. The size each label has when the component is made is its largest.
class TextSizeSynchronizerComponent final : public Platform::Component
{
public:
    /// The labels are QML Texts of the view.
    explicit TextSizeSynchronizerComponent(const std::vector<QQuickItem*>& texts);
    ~TextSizeSynchronizerComponent() override;

    /// Adjusts the sizes again over the next two frames; nothing while the node is inactive.
    void SyncManually();
    void OnLanguageChanged() { SyncManually(); }
    bool IsAdjusting() const { return _adjusting.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class Label;

    Platform::Routine Adjust();

    std::vector<std::unique_ptr<Label>> _labels;
    TextSizeSynchronizer _synchronizer;
    Runtime::Subscriptions _languageChanged;
    Platform::RoutineHandle _adjusting;
};

} // namespace Quadrel::Core
