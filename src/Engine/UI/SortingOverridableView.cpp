#include "Engine/UI/SortingOverridableView.h"

#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Event.h"

namespace Quadrel::Engine {

void SortingOverridableView::SetSortingLayer(const std::string& layer, int order)
{
    const auto sortingLayer = ParseEnum<Platform::SortingLayer>(layer);
    if (!sortingLayer)
        return;
    for (const auto& image : _extraImages)
        if (image)
            image->setVisible(true);
    GetNode().SetSorting(Platform::Sorting{*sortingLayer, order});
    _lifted = true;
}

void SortingOverridableView::ResetSorting()
{
    if (!_lifted)
        return;
    for (const auto& image : _extraImages)
        if (image)
            image->setVisible(false);
    StartRoutine(Unlift());
}

Platform::Routine SortingOverridableView::Unlift()
{
    // Input first, then the drawing, a frame apart, so that no press lands on a view half put back.
    co_await Platform::Wait::Frame{};
    GetNode().SetSorting(std::nullopt);
    co_await Platform::Wait::Frame{};
    _lifted = false;
    GetNode().Remove(*this);
}

} // namespace Quadrel::Engine
