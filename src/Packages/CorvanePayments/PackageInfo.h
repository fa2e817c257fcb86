#pragma once

#include <array>
#include <string_view>

// What the purchase library tells of itself: its name and version, which its requests and tracking name, and its
// record in the kit's feature listing.

namespace Corvane::Payments::IAP {

struct PackageInfo
{
    static constexpr std::string_view PackageName = "Corvane.Payments.IAP";
    static constexpr std::string_view PackageVersion = "2025.1.0";
};

struct FeatureInfo
{
    static constexpr std::string_view Id = "PaymentsCore";
    static constexpr std::string_view Name = "Amazon, Apple, Facebook";
    static constexpr std::string_view Description = "The Amazon, Apple, Facebook Payments Feature";
    static constexpr std::string_view CategoryId = "Payments";
    static constexpr int Priority = 100;
    static constexpr bool IsVisible = true;
    static constexpr std::array<std::string_view, 3> FeatureDependencies{"Logging", "Track", "Novum"};
};

} // namespace Corvane::Payments::IAP
