#pragma once

#include "tests/Packages/CorvaneTrack/TrackFixture.h"

namespace Corvane::Testing {

/// The direct tracking client, signed in, whose every call and event is one scripted request.
class AnalyticsFixture : public TrackFixture
{
protected:
    AnalyticsFixture() { SignIn(); }

    /// The bodies of the requests to `path`, unzipped and parsed, oldest first.
    std::vector<Core::VariantMap> Sent(std::string_view path)
    {
        std::vector<Core::VariantMap> bodies;
        for (const auto& request : _web->Requests) {
            if (!request->Url().ends_with(path))
                continue;
            std::string body = request->Bytes().value_or("");
            if (const std::string* encoding = request->Headers().Find("Content-Encoding");
                encoding && *encoding == "gzip")
                body = Platform::Gunzip(body).value_or("");
            const auto parsed = Core::Json::Deserialize(body);
            bodies.push_back(parsed.AsDictionary() ? *parsed.AsDictionary() : Core::VariantMap{});
        }
        return bodies;
    }

    /// The member's JSON text; empty when the body has none.
    static std::string Text(const Core::VariantMap& body, const std::string& key)
    {
        const auto* found = body.Find(key);
        return found ? Core::Json::Serialize(*found) : "";
    }
};

} // namespace Corvane::Testing
