#pragma once

#include "Engine/Buttons/UiButton.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Quadrel::Engine {

/// Tells its listeners in every frame in which the pointer is held down outside all of its rectangles: for closing
/// what is open when the player presses elsewhere.
class UIComplementButton final : public Platform::Component
{
public:
    explicit UIComplementButton(std::vector<QPointer<QQuickItem>> inclusiveObjects) :
        _inclusiveObjects(std::move(inclusiveObjects))
    {}

    Runtime::Event<> OnClick;

protected:
    void Update() override;

private:
    std::vector<QPointer<QQuickItem>> _inclusiveObjects;
};

} // namespace Quadrel::Engine
