#include "Core/View/Concrete/CanvasFactory.h"

#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

using Platform::Node;
using Platform::SortingLayer;

namespace {

constexpr int DeepestOrder = 50;

bool HasLiveChildren(const Node& node)
{
    return std::ranges::any_of(node.Children(), [](const auto& child) { return !child->IsDestroyPending(); });
}

} // namespace

CanvasFactory::CanvasFactory(Node& bottomCanvas) : _bottomCanvas(&bottomCanvas) {}

void CanvasFactory::Awake()
{
    if (_bottomCanvas)
        AddBottomCanvasToMap(*_bottomCanvas);
}

SortingLayer CanvasFactory::GetSortingLayer(LayerName layer)
{
    switch (layer) {
    case LayerName::Default: return SortingLayer::Default;
    case LayerName::MiddleUI: return SortingLayer::MiddleUI;
    case LayerName::TopUI: return SortingLayer::TopUI;
    case LayerName::Overlay: return SortingLayer::Transition;
    case LayerName::Game:
    case LayerName::BottomUI: break;
    }
    return SortingLayer::UI;
}

float CanvasFactory::CalculatePlaneDistance(int sortingOrder, LayerName layer)
{
    const float order = static_cast<float>(std::clamp(sortingOrder, 0, DeepestOrder));
    switch (layer) {
    case LayerName::Default:
    case LayerName::BottomUI: return 1000;
    case LayerName::MiddleUI: return 900 - 6 * order;
    case LayerName::TopUI: return 500 - 8 * order;
    case LayerName::Overlay: return 50;
    case LayerName::Game: break;
    }
    return 2000;
}

Node& CanvasFactory::GetCanvas(LayerName layer, int sortingOrder)
{
    auto& canvases = _canvasMap[GetSortingLayer(layer)];
    for (const auto& canvas : canvases) {
        if (!canvas || canvas->EffectiveSorting().Order != sortingOrder)
            continue;
        if (const auto pending = _canvasDeactivateRequest.find(layer); pending != _canvasDeactivateRequest.end()) {
            StopRoutine(pending->second);
            _canvasDeactivateRequest.erase(pending);
        }
        canvas->SetActive(true);
        return *canvas.Get();
    }
    return CreateCanvas(layer, sortingOrder);
}

Node& CanvasFactory::CreateCanvas(LayerName layer, int sortingOrder)
{
    const SortingLayer sortingLayer = GetSortingLayer(layer);
    const auto canvas = Node::Create(Format("{0} Layer Canvas -{1}", EnumName(layer), sortingOrder));
    canvas->Add<Platform::Canvas>(Platform::Sorting{sortingLayer, sortingOrder});
    canvas->Add<CanvasPlane>(CalculatePlaneDistance(sortingOrder, layer));
    _canvasMap[sortingLayer].emplace_back(canvas);
    return *canvas;
}

void CanvasFactory::AddBottomCanvasToMap(Node& canvas)
{
    const Platform::Sorting sorting = canvas.EffectiveSorting();
    canvas.SetName(Format("{0} Layer Canvas -{1}", EnumName(sorting.Layer), sorting.Order));
    if (auto* plane = canvas.Get<CanvasPlane>())
        plane->PlaneDistance = 1000;
    else
        canvas.Add<CanvasPlane>(1000.f);
    _canvasMap[sorting.Layer].emplace_back(&canvas);
}

Node& CanvasFactory::GetDefaultCanvas() const
{
    if (!_bottomCanvas)
        throw InvalidOperationException("The scene's bottom canvas is gone");
    return *_bottomCanvas.Get();
}

const std::vector<Handle<Node>>* CanvasFactory::GetCanvases(SortingLayer layer) const
{
    const auto found = _canvasMap.find(layer);
    return found == _canvasMap.end() ? nullptr : &found->second;
}

void CanvasFactory::OnCanvasChildReleased(LayerName layer)
{
    if (_canvasDeactivateRequest.contains(layer))
        return;
    const auto* canvases = GetCanvases(GetSortingLayer(layer));
    if (!canvases || canvases->empty())
        return;
    const auto routine = StartRoutine(SwitchOffAtEndOfFrame(layer));
    if (routine)
        _canvasDeactivateRequest[layer] = routine;
}

Platform::Routine CanvasFactory::SwitchOffAtEndOfFrame(LayerName layer)
{
    co_await Platform::Wait::EndOfFrame{};
    _canvasDeactivateRequest.erase(layer);
    // Views released in this frame are still children until the frame's end has destroyed them.
    if (const auto* canvases = GetCanvases(GetSortingLayer(layer)))
        for (const auto& canvas : *canvases)
            if (canvas && canvas->Tag() != DefaultCanvasTag && !HasLiveChildren(*canvas))
                canvas->SetActive(false);
}

} // namespace Quadrel::Core
