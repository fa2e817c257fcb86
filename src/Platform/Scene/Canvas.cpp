/*
 * Fits a node's rectangle to the camera's safe area, first on waking and again at each call of
 * Fit.
 */
#include "Platform/Scene/Canvas.h"

#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Platform {

Canvas::Canvas(Sorting sorting) : _sorting(sorting) {}

void Canvas::Awake()
{
    GetNode().SetSorting(_sorting);
    Fit();
}

void Canvas::Fit()
{
    Node& node = GetNode();
    const Camera& camera = Scene::Current().MainCamera();
    const Rect safe = camera.SafeArea();
    // Pixels per canvas unit over pixels per world unit: on a 1334 x 750 screen without insets, 1
    // / 100 makes a canvas unit 0.01 world units.
    const float worldPerCanvasUnit = camera.CanvasScale() / camera.PixelsPerUnit();
    node.MakeRect();
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetPivot({0.5f, 0.5f});
    node.SetSizeDelta(camera.CanvasSize());
    node.SetLocalRotation(0);
    node.SetLocalScale({worldPerCanvasUnit, worldPerCanvasUnit, worldPerCanvasUnit});
    const Vector3 centre = camera.ScreenToWorld(safe.Center());
    // The centre is a world point, but a local position is relative to the parent.
    if (Node* parent = node.Parent())
        node.SetLocalPosition(parent->InverseTransformPoint(centre));
    else
        node.SetLocalPosition(centre);
}

} // namespace Platform
