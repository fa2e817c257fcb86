#include "sandbox/Web/Inspection.h"

#include "sandbox/Web/GameWebJson.h"

namespace Sandbox {
namespace {

JsonValue PairsOf(const Parameters& pairs)
{
    JsonValue object = JsonObject{};
    for (const auto& [name, value] : pairs)
        object.Set(name, value);
    return object;
}

JsonValue RecordOf(const ReceivedRequest& request)
{
    JsonValue record = JsonObject{{"method", request.Method},
                                  {"path", request.Path},
                                  {"query", PairsOf(request.Query)},
                                  {"form", PairsOf(request.Form)},
                                  {"headers", PairsOf(request.Headers)},
                                  {"status", request.Status}};
    if (request.Json)
        record.Set("json", *request.Json);
    else
        record.Set("body", request.Body);
    return record;
}

} // namespace

std::optional<HttpReply> Inspect(const HttpRequest& request, const RequestLog& received, const MakerApi& maker)
{
    const auto path = NormalisedPath(request.Path);
    if (!path.starts_with("_sandbox/"))
        return std::nullopt;
    if (request.Method == "GET" && path == "_sandbox/received") {
        JsonArray records;
        for (const auto& entry : received.Matching(request.Parameter("prefix").value_or("")))
            records.push_back(RecordOf(entry));
        return HttpReply::Json(JsonObject{{"received", std::move(records)}});
    }
    if (request.Method == "GET" && path == "_sandbox/email-code") {
        const auto code = maker.LastEmailCode(request.Parameter("email").value_or(""));
        if (!code)
            return HttpReply::NotFound();
        return HttpReply::Json(JsonObject{{"code", *code}});
    }
    return HttpReply::NotFound();
}

} // namespace Sandbox
