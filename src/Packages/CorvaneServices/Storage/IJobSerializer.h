#pragma once

#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Corvane::Services {

/// A job's stored text: one line, data and a trailer after the last comma.
template <class T> class IJobSerializer : public virtual Object
{
public:
    virtual std::string Serialize(const T& job) = 0;
    virtual T Deserialize(std::string_view data, std::string_view additional) = 0;
};

} // namespace Corvane::Services
