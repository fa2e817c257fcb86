#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/IPointerClickHandler.h"

#include <functional>
#include <utility>

namespace Platform {

/// Runs one action at each click on its node: the press target of a plain button.
class ClickAction final : public Component, public IPointerClickHandler
{
public:
    explicit ClickAction(std::function<void()> onClick) : _onClick(std::move(onClick)) {}
    void OnPointerClick(const PointerEvent&) override
    {
        if (_onClick)
            _onClick();
    }

private:
    std::function<void()> _onClick;
};

} // namespace Platform
