/*
 * Sends HTTP requests through Qt and reports each outcome on an `HttpTransfer`. `Send` checks the
 * request, translates it for Qt, wires the reply's signals to the transfer and returns without
 * waiting. Outcomes go through `CompleteLater`, so a transfer is completed from the main loop and
 * not from inside a Qt signal. When the transfer ends for whatever reason, its completion callback
 * disposes of the reply.
 */
#include "Platform/Desktop/QtHttpClient.h"

#include "Platform/Net/HttpTransfer.h"
#include "Platform/Net/Uri.h"
#include "Runtime/MainLoop.h"

#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace Platform {

namespace {

// A line break inside a header would end it early and let the rest pass as another header. The
// explicit length 3 keeps the NUL in the searched set, where a plain literal would stop before it.
bool HasLineBreak(const std::pair<std::string, std::string>& header)
{
    return (header.first + header.second).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// The address is checked first because the later tests dereference it. One bad header refuses the
// whole request.
HttpError Validate(const HttpRequest& request, const std::optional<Uri>& uri)
{
    if (!uri) {
        return HttpError::MalformedUrl;
    }
    if (uri->Scheme != "http" && uri->Scheme != "https") {
        return HttpError::UnsupportedProtocol;
    }
    return std::ranges::any_of(request.Headers, HasLineBreak) ? HttpError::InvalidHeader : HttpError::None;
}

QUrl ToQUrl(const Uri& uri)
{
    // Parsed as already encoded, so the escapes in the address are kept as they are.
    QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(uri.ToString()));
    // Qt normalises the path that it sends, and some versions drop one of two leading slashes in doing so.
    if (uri.Path.starts_with("//") && !url.adjusted(QUrl::NormalizePathSegments).path().startsWith("//"))
        url.setPath('/' + url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

// Errors without a counterpart become `Unknown`, including the cancellation that `abort` causes.
HttpError ToHttpError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError: return HttpError::CannotResolveHost;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::UnknownNetworkError: return HttpError::CannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError: return HttpError::FailedToReceiveData;
    case QNetworkReply::TimeoutError: return HttpError::Timeout;
    case QNetworkReply::SslHandshakeFailedError: return HttpError::SslCannotConnect;
    case QNetworkReply::TooManyRedirectsError: return HttpError::TooManyRedirects;
    default: return HttpError::Unknown;
    }
}

HttpResponse ReadResponse(QNetworkReply& reply)
{
    HttpHeaders headers;
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        headers.emplace_back(name.toStdString(), value.toStdString());
    }
    // An aborted reply is closed and can no longer be read, so its body is taken as empty.
    auto response = HttpResponse::Answered(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                           reply.isOpen() ? reply.readAll().toStdString() : "", std::move(headers));
    // A good status with an error means that the body was cut short.
    const bool brokeOff = response.IsSuccess() && reply.error() != QNetworkReply::NoError;
    // For example, a 200 whose connection closes midway becomes `FailedToReceiveData`. A 404 also
    // carries a Qt error but stays an answer, with its body.
    return brokeOff ? HttpResponse::Failed(ToHttpError(reply.error())) : response;
}

// Qt passes -1 for an unknown total. The value then climbs towards 1 without reaching it: 1 MiB
// gives 0.5 and 3 MiB give 0.75. The same branch keeps 0 of 0 from dividing by zero.
float Fraction(qint64 done, qint64 total)
{
    // Of an unknown total any measure will do, as long as it moves whenever bytes do.
    constexpr qint64 assumedRest = 1 << 20;
    return static_cast<float>(done) / static_cast<float>(total > 0 ? total : done + assumedRest);
}

// Posting lets the caller of `Send` receive the transfer before it completes. It also keeps the
// completion callback, which aborts and deletes the reply, out of that reply's own signal
// handlers.
void CompleteLater(std::shared_ptr<HttpTransfer> transfer, HttpResponse response)
{
    MainLoop::Post([transfer = std::move(transfer), response = std::move(response)] { transfer->Complete(response); });
}

} // namespace

std::shared_ptr<HttpTransfer> QtHttpClient::Send(HttpRequest request)
{
    // Made before the checks, so a refused request fails through its transfer like any other and
    // `Send` need not throw.
    auto transfer = New<HttpTransfer>(request.Timeout);
    const auto uri = Uri::TryParse(request.Url);
    if (const HttpError error = Validate(request, uri); error != HttpError::None) {
        CompleteLater(transfer, HttpResponse::Failed(error));
        return transfer;
    }

    QNetworkRequest outgoing(ToQUrl(*uri));
    outgoing.setSslConfiguration(_tls);
    // Keeps Qt from negotiating HTTP/2.
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.Headers) {
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // Runs after the caller's headers are copied and only fills a gap, so a type that the caller
    // gave is kept.
    if (request.Method != "GET" && !FindHeader(request.Headers, "Content-Type")) {
        outgoing.setRawHeader("Content-Type", "application/octet-stream");
    }
    // A GET goes out without `request.Body`; every other method sends it, even when empty.
    QNetworkReply* reply = request.Method == "GET"
                               ? _manager.get(outgoing)
                               : _manager.sendCustomRequest(outgoing, QByteArray::fromStdString(request.Method),
                                                            QByteArray::fromStdString(request.Body));

    // These handlers share ownership of the transfer, which therefore lives at least as long as
    // the reply.
    QObject::connect(reply, &QNetworkReply::uploadProgress,
                     [transfer](qint64 done, qint64 total) { transfer->UploadProgress = Fraction(done, total); });
    QObject::connect(reply, &QNetworkReply::downloadProgress,
                     [transfer](qint64 done, qint64 total) { transfer->DownloadProgress = Fraction(done, total); });
    // Qt emits this before `finished`, so the certificate error is posted ahead of the general
    // outcome.
    QObject::connect(reply, &QNetworkReply::sslErrors,
                     [transfer] { CompleteLater(transfer, HttpResponse::Failed(HttpError::SslCertificateError)); });
    // The reply is read here, while it surely exists; only the finished response travels to the
    // main loop.
    QObject::connect(reply, &QNetworkReply::finished,
                     [transfer, reply] { CompleteLater(transfer, ReadResponse(*reply)); });

    // However the transfer ends, time-out and abort included, the reply goes, and its hold on the transfer with it.
    transfer->Completion().Callback([reply = QPointer(reply)](const Task<HttpResponse>&) {
        // The manager owns its replies and may have destroyed this one already, in which case the
        // `QPointer` is null.
        if (reply) {
            // Aborting a reply that is still running emits `finished`, so `Complete` can be called
            // again on a transfer that has ended.
            reply->abort();
            reply->deleteLater();
        }
    });
    return transfer;
}

} // namespace Platform
