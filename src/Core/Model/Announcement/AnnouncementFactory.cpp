/*
 * Chooses a model class by the raw announcement's type text and fills it through that class's own
 * `MapJson`. A new kind needs a class, a type text and a branch in `Create`. `CreateAll` skips
 * entries that give no model, so an unreadable one does not cost the rest.
 */
#include "Core/Model/Announcement/AnnouncementFactory.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Announcement/AnnouncementModel.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {

template <class T> AnnouncementPtr Read(const Platform::JsonValue& raw)
{
    auto model = New<T>();
    Platform::JsonFields fields;
    // Mapping comes first: it ties keys to the model's members, which `Read` then fills.
    model->MapJson(fields);
    fields.Read(raw);
    return model;
}

} // namespace

AnnouncementPtr AnnouncementFactory::Create(const Platform::JsonValue& raw)
{
    const Platform::JsonValue* type = raw.IsObject() ? raw.Find("type") : nullptr;
    // A missing or non-text type gives null without a log entry, as does an unknown type below.
    if (!type || !type->IsString())
        return nullptr;
    const std::string text = type->AsString();
    try {
        if (text == UpdateAvailable)
            return Read<UpdateAnnouncementModel>(raw);
        if (text == WelcomeToNovum)
            return Read<WelcomeAnnouncementModel>(raw);
        if (text == RepublicDay)
            return Read<RepublicDayAnnouncementModel>(raw);
    } catch (const Platform::JsonException& error) {
        Logger::Warn("[AnnouncementFactory]::Create an announcement of type {0} cannot be read: {1}", text,
                     error.what());
    }
    return nullptr;
}

std::vector<AnnouncementPtr> AnnouncementFactory::CreateAll(const std::vector<Platform::JsonValue>& raw)
{
    std::vector<AnnouncementPtr> list;
    for (const Platform::JsonValue& entry : raw) {
        if (auto model = Create(entry))
            list.push_back(std::move(model));
    }
    return list;
}

} // namespace Quadrel::Core
