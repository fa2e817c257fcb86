#pragma once

#include "Core/View/Concrete/Theme/ThemeApplierBase.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The Ramazan decoration of a view: its lanterns and garlands hang from `element`, and pairs of them bob up and
/// down for as long as the decoration is shown. The pairs are fixed places in `elements`, which needs eight entries.
class RamazanThemeApplier final : public ThemeApplierBase
{
public:
    static constexpr float BobUnits = 5;
    static constexpr TimeSpan BobSwing = TimeSpan::FromSeconds(1.5);
    static constexpr TimeSpan Rest = TimeSpan::FromSeconds(0.01);

    RamazanThemeApplier(Platform::Node* element, std::vector<Platform::Node*> elements);

    ThemeType GetThemeType() const override { return ThemeType::Ramazan; }
    void Activate() override;
    /// Switches the applier's own node off, which stops the bobbing where it stands.
    void Deactivate() override;

protected:
    void OnDisable() override { StopBobbing(); }

private:
    /// One element's share of a bob: where it started and which way it goes.
    struct Bob
    {
        Handle<Platform::Node> Element;
        float StartY = 0;
        float Direction = 0;
    };

    void AddBob(std::size_t index, float direction);
    void ShowBobs(float seconds);
    /// There, back and the rest before the next swing.
    static constexpr TimeSpan Cycle() { return BobSwing * 2.0 + Rest; }
    void StopBobbing();

    Handle<Platform::Node> _element;
    std::vector<Handle<Platform::Node>> _elements;
    std::vector<Bob> _bobs;
    Platform::TweenHandle _ramazanSequence;
};

} // namespace Quadrel::Core
