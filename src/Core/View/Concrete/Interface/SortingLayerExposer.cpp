/*
 * Applies a node's sorting from a layer name and an order, both read afresh on each call, falling
 * back to the default layer.
 */
#include "Core/View/Concrete/Interface/SortingLayerExposer.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

void SortingLayerExposer::Apply()
{
    const auto layer = Runtime::ParseEnum<Platform::SortingLayer>(SortingLayerName);
    GetNode().SetSorting(Platform::Sorting{layer.value_or(Platform::SortingLayer::Default), SortingOrder});
}

} // namespace Quadrel::Core
