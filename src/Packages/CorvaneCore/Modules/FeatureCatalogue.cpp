#include "Packages/CorvaneCore/Modules/FeatureCatalogue.h"

namespace Corvane::Core {
namespace {

FeatureCategory Category(std::string id, std::string name, int priority, std::string section, std::string parent = {},
                         std::string descriptionName = {})
{
    const std::string described = descriptionName.empty() ? name : descriptionName;
    return {std::move(id),     std::move(name), "The " + described + " Feature Category",
            std::move(parent), priority,        std::move(section)};
}

} // namespace

const std::vector<std::string> FeatureInfo::FeatureDependencies;

const std::vector<FeatureCategory>& FeatureCategories::Categories()
{
    static const std::vector<FeatureCategory> categories{
        Category("", "Engines", 100, "Header"),
        Category("", "Compliance", 100, "Default"),
        Category("", "Identities", 90, "Default"),
        Category("", "Authentication", 100, "Default", "Identities", "Identities Authentication"),
        Category("Messaging", "Messaging & Notifications", 80, "Default"),
        Category("", "Social", 70, "Default"),
        Category("", "Analytics", 60, "Default"),
        Category("", "Payments", 50, "Default"),
        Category("AdMon", "Ad Monetization", 40, "Default"),
        Category("", "Other", 30, "Default"),
    };
    return categories;
}

const std::vector<FeatureProfile>& FeatureProfiles::Profiles()
{
    static const std::vector<FeatureProfile> profiles{
        {"", "Core Enabler", "The Core Enabler Feature Profile", {"Core", "Services", "Log"}, 0},
        {"",
         "Casual (General)",
         "The Casual/General Feature Profile",
         {"Core", "Services", "Log", "Track", "Analytics", "Payments"},
         0},
        {"",
         "Casual (Casino)",
         "The Casual/Casino Feature Profile",
         {"Core", "Services", "Log", "Track", "Analytics", "Payments", "Compliance"},
         0},
        {"", "Hypercasual", "The Hypercasual Feature Profile", {"Core", "Analytics", "AdMon"}, 0},
    };
    return profiles;
}

} // namespace Corvane::Core
