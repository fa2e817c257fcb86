#pragma once

#include "Packages/CorvaneCore/Json/JsonReader.h"
#include "Packages/CorvaneCore/Util/Either.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Services {

/// The maker's JSON envelope: its own HTTP code, a status code and either the parsed "data" or "error_data".
template <class TSuccess, class TError> struct CorvaneServiceResponse
{
    int HttpCode = 0;
    int StatusCode = 0;
    Core::Either<TSuccess, TError> Result;

    using DataParser = std::function<TSuccess(Core::JsonReader*)>;
    using ErrorParser = std::function<TError(Core::JsonReader*)>;

    /// Nothing when the reader is not at an object. A code outside 200 to 299 (or none) takes the error branch; an
    /// absent member hands the parser no reader.
    static std::optional<CorvaneServiceResponse> Parse(Core::JsonReader& reader, const DataParser& parseData,
                                                       const ErrorParser& parseErrorData)
    {
        if (!reader.ReadObjectStart())
            return std::nullopt;
        int httpCode = 0;
        int statusCode = 0;
        std::optional<Core::JsonReader> data;
        std::optional<Core::JsonReader> errorData;
        while (const auto key = reader.ReadKey()) {
            const std::string name = key->ToString();
            if (name == "http_code")
                httpCode = reader.ReadInt().value_or(httpCode);
            else if (name == "status_code")
                statusCode = reader.ReadInt().value_or(statusCode);
            else if (name == "data") {
                data.emplace(reader);
                reader.IgnoreObject();
            } else if (name == "error_data") {
                errorData.emplace(reader);
                reader.IgnoreObject();
            } else
                reader.IgnoreObject();
        }
        if (httpCode >= 200 && httpCode <= 299)
            return CorvaneServiceResponse{httpCode, statusCode,
                                          Core::Either<TSuccess, TError>::Left(parseData(data ? &*data : nullptr))};
        return CorvaneServiceResponse{
            httpCode, statusCode,
            Core::Either<TSuccess, TError>::Right(parseErrorData(errorData ? &*errorData : nullptr))};
    }
};

} // namespace Corvane::Services
