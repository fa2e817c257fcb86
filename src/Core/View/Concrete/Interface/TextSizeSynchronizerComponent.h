#pragma once

#include "Core/Utils/Interface/TextSizeSynchronizer.h"
#include "Engine/Text/InputFieldFormatter.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Subscriptions.h"

#include <QQuickItem>

#include <memory>
#include <vector>

namespace Quadrel::Core {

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
