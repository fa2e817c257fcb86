#pragma once

#include "Core/View/Interface/LayerName.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Handle.h"

#include <map>
#include <vector>

namespace Quadrel::Core {

/// The distance of a canvas's plane from the camera, which orders canvases of one sorting layer in depth.
class CanvasPlane final : public Platform::Component
{
public:
    explicit CanvasPlane(float distance) : PlaneDistance(distance) {}

    float PlaneDistance;
};

/// The canvases that views are placed on: one per (sorting layer, sorting order), made when first asked for and kept
/// for the rest of the run. A canvas is switched off at the end of the frame in which its last view was released,
/// unless the layer was asked for again in that frame.
class CanvasFactory final : public Platform::Component
{
public:
    /// The tag of a canvas that is never switched off.
    static constexpr const char* DefaultCanvasTag = "DefaultCanvas";

    /// `bottomCanvas` is the canvas already in the scene, the factory's default one.
    explicit CanvasFactory(Platform::Node& bottomCanvas);

    Platform::Node& GetCanvas(LayerName layer, int sortingOrder);
    void OnCanvasChildReleased(LayerName layer);
    Platform::Node& GetDefaultCanvas() const;
    /// The canvases of a sorting layer, or null when the factory has none.
    const std::vector<Handle<Platform::Node>>* GetCanvases(Platform::SortingLayer layer) const;
    bool HasPendingSwitchOff(LayerName layer) const { return _canvasDeactivateRequest.contains(layer); }

    static Platform::SortingLayer GetSortingLayer(LayerName layer);
    static float CalculatePlaneDistance(int sortingOrder, LayerName layer);

protected:
    void Awake() override;

private:
    Platform::Node& CreateCanvas(LayerName layer, int sortingOrder);
    void AddBottomCanvasToMap(Platform::Node& canvas);
    Platform::Routine SwitchOffAtEndOfFrame(LayerName layer);

    Handle<Platform::Node> _bottomCanvas;
    std::map<Platform::SortingLayer, std::vector<Handle<Platform::Node>>> _canvasMap;
    std::map<LayerName, Platform::RoutineHandle> _canvasDeactivateRequest;
};

} // namespace Quadrel::Core
