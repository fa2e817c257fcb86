#pragma once

#include "Platform/Scene/Component.h"

#include <QPointer>
#include <QQuickItem>

#include <string>
#include <vector>

namespace Quadrel::Engine {

/// Lifts a view above other interface layers with its extra decorations, and later puts it back; a view is lifted
/// once, after which the component removes itself.
class SortingOverridableView final : public Platform::Component
{
public:
    explicit SortingOverridableView(std::vector<QPointer<QQuickItem>> extraImages = {}) :
        _extraImages(std::move(extraImages))
    {}

    /// `layer` names a sorting layer, such as "MiddleUI"; an unknown name lifts nothing.
    void SetSortingLayer(const std::string& layer, int order);
    void ResetSorting();
    bool IsLifted() const { return _lifted; }

private:
    Platform::Routine Unlift();

    std::vector<QPointer<QQuickItem>> _extraImages;
    bool _lifted = false;
};

} // namespace Quadrel::Engine
