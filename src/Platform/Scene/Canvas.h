#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Sorting.h"

namespace Platform {

/// Makes its node a canvas: a rectangle over the safe area, measured in canvas units.
class Canvas final : public Component
{
public:
    explicit Canvas(Sorting sorting = {});

    /// Lays the node over the safe area again; the scene does this whenever the screen changes.
    void Fit();

protected:
    void Awake() override;

private:
    Sorting _sorting;
};

} // namespace Platform
