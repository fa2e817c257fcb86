#pragma once

#include <string>
#include <vector>

// The kit's description of itself by feature: categories, profiles of features for kinds of games, and one record
// per package. Static data for the maker's tools; nothing in the running program reads it.

namespace Corvane::Core {

struct FeatureCategory
{
    std::string Id;
    std::string Name;
    std::string Description;
    std::string ParentCategoryId;
    int Priority = 0;
    std::string DisplaySection;
};

struct FeatureProfile
{
    std::string Id;
    std::string Name;
    std::string Description;
    std::vector<std::string> Features;
    int Priority = 0;
};

struct FeatureCategories
{
    static const std::vector<FeatureCategory>& Categories();
};

struct FeatureProfiles
{
    static const std::vector<FeatureProfile>& Profiles();
};

/// The core's own record.
struct FeatureInfo
{
    static constexpr std::string_view Id = "Core";
    static constexpr std::string_view Name = "Core";
    static constexpr std::string_view Description = "The Core Feature";
    static constexpr std::string_view CodeExampleUrl = "";
    static constexpr std::string_view CategoryId = "";
    static constexpr int Priority = 0;
    static constexpr bool IsVisible = false;
    static const std::vector<std::string> FeatureDependencies;
};

} // namespace Corvane::Core
