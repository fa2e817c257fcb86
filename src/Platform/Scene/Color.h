#pragma once

namespace Platform {

/// A colour and its opacity, each from 0 to 1.
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    friend bool operator==(Color, Color) = default;
};

} // namespace Platform
