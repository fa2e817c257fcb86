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

std::optional<std::string> WireName(PushNotificationPlatform platform)
{
    switch (platform) {
    case PushNotificationPlatform::Adm: return "ADM";
    case PushNotificationPlatform::Apns: return "APNS";
    case PushNotificationPlatform::ApnsSandbox: return "APNS_SANDBOX";
    case PushNotificationPlatform::Gcm: return "GCM";
    case PushNotificationPlatform::Unknown: break;
    }
    return std::nullopt;
}

namespace {

/// The opt-in's global switch and where it came from; an opt-out writes neither.
void AddOptInOrigin(Core::VariantMap& body, OptOutStatusInputType type)
{
    body.Set("global", Core::VariantMap{{"opt_out", 0}});
    Core::VariantMap origin{{"portal", "marketing_opt_in"}};
    if (const auto name = WireName(type))
        origin.Set("type", *name);
    body.Set("origin", std::move(origin));
}

Core::Variant TextOrNull(const std::optional<std::string>& text)
{
    return text ? Core::Variant(*text) : Core::Variant(nullptr);
}

} // namespace

Core::VariantMap OptOutStatusParams::ToDictionary(bool optOut) const
{
    Core::VariantList apps;
    for (const App& app : Apps)
        apps.emplace_back(Core::VariantMap{{"app_id", app.AppId}, {"opt_out", app.OptOut}});
    Core::VariantMap body{{"apps", std::move(apps)}};
    if (!optOut)
        AddOptInOrigin(body, InputType);
    return body;
}

Core::VariantMap BasicNotificationParameters::ToDictionary(std::optional<Pid> recipient) const
{
    Core::VariantMap body{{"template_id", TemplateId}};
    if (TemplateParameters)
        body.Set("params", *TemplateParameters);
    if (Locale)
        body.Set("locale", *Locale);
    if (recipient)
        body.Set("vyid", recipient->ToString());
    return body;
}

Core::VariantMap PushNotificationParameters::ToDictionary(std::optional<Pid> recipient) const
{
    Core::VariantMap body = BasicNotificationParameters::ToDictionary(recipient);
    if (ExtraData) {
        Core::VariantMap extra;
        for (const auto& [key, value] : *ExtraData)
            extra.Set(key, value);
        body.Set("extra", std::move(extra));
    }
    if (AndroidOptions)
        body.Set("android", Core::VariantMap{{"collapse_key", AndroidOptions->CollapseKey}});
    if (IOSOptions)
        body.Set("ios", Core::VariantMap{{"action_loc_key", TextOrNull(IOSOptions->ActionLocKey)},
                                         {"badge", IOSOptions->Badge},
                                         {"category", TextOrNull(IOSOptions->Category)},
                                         {"mutable", IOSOptions->Mutable},
                                         {"silent", IOSOptions->Silent},
                                         {"sound", TextOrNull(IOSOptions->Sound)}});
    if (AmazonOptions)
        body.Set("amazon", Core::VariantMap{{"consolidation_key", AmazonOptions->ConsolidationKey}});
    return body;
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
    if (!OptOut)
        AddOptInOrigin(body, InputType);
    return body;
}

} // namespace Corvane::Services
