#include "Packages/CorvaneServices/Messaging/MessagingTypes.h"

namespace Corvane::Services {

std::optional<std::string> WireName(OptOutStatusInputType type)
{
    switch (type) {
    case OptOutStatusInputType::CreateAccount: return "create_account";
    case OptOutStatusInputType::EmailAttribution: return "email_attribution";
    case OptOutStatusInputType::GameFlow: return "game_flow";
    }
    return std::nullopt;
}

Core::VariantMap CategoryOptouts::ToDictionary() const
{
    Core::VariantMap categories;
    if (Marketing)
        categories.Set("marketing", *Marketing);
    if (Vip)
        categories.Set("vip", *Vip);
    return categories;
}

Core::VariantMap OptOutStatusV2Params::ToDictionary() const
{
    Core::VariantMap app{{"opt_out", OptOut ? 1 : 0}};
    if (Category)
        app.Set("categories", Category->ToDictionary());
    Core::VariantMap apps;
    apps.Set(AppId, std::move(app));
    Core::VariantMap body{{"apps", std::move(apps)}};
    if (!OptOut) {
        body.Set("global", Core::VariantMap{{"opt_out", 0}});
        Core::VariantMap origin{{"portal", "marketing_opt_in"}};
        if (const auto type = WireName(InputType))
            origin.Set("type", *type);
        body.Set("origin", std::move(origin));
    }
    return body;
}

} // namespace Corvane::Services
