#include "Core/View/Concrete/Interface/InterfaceHelpers.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

void TopHitLayer::Enable()
{
    GetNode().SetActive(true);
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(true);
}

void TopHitLayer::Disable()
{
    GetNode().SetActive(false);
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(false);
}

void TopHitLayer::Update()
{
    if (!Platform::Scene::Current().Pointer().WasPressedThisFrame())
        return;
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(false);
    OnClick.Raise();
}

void SortingLayerExposer::Apply()
{
    const auto layer = Runtime::ParseEnum<Platform::SortingLayer>(SortingLayerName);
    GetNode().SetSorting(Platform::Sorting{layer.value_or(Platform::SortingLayer::Default), SortingOrder});
}

} // namespace Quadrel::Core
