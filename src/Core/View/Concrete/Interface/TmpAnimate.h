#pragma once

#include "Core/Utils/Interface/TextSizeSynchronizer.h"
#include "Engine/Text/InputFieldFormatter.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
