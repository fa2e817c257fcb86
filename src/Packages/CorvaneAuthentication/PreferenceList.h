#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Authentication {

namespace Impl {

/// A JSON array of records under one preference key ("{key}_{app id}"), rewritten whole on every change. A value
/// that cannot be read is logged, without its text, and counts as an empty list, so that one damaged value does not
/// stop every later sign-in.
template <class Record> class PreferenceList
{
public:
    PreferenceList(std::shared_ptr<Core::PreferencesBase> preferences, const std::string& appId,
                   const std::string& preferencesKey, std::string_view what);

    bool IsConfigured() const { return _preferences != nullptr; }
    std::vector<Record> Read() const;
    void Write(const std::vector<Record>& records) const;
    void Clear() const;
    const std::string& Key() const { return _key; }

private:
    std::shared_ptr<Core::PreferencesBase> _preferences;
    std::string _key;
    std::string _what;
};

} // namespace Impl

} // namespace Corvane::Authentication
