#include "Platform/Desktop/QueryRedaction.h"

#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <utility>

namespace Platform {

namespace {

QtMessageHandler s_previous = nullptr;

void ForwardRedacted(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // From the "?" of an address up to its end: a quote, a space or the end of the message.
    static const QRegularExpression query(QStringLiteral(R"(([a-zA-Z][a-zA-Z0-9+.-]*://[^?\s'"]*)\?[^\s'"]*)"));
    QString redacted = message;
    redacted.replace(query, QStringLiteral("\\1?…"));
    if (s_previous)
        s_previous(type, context, redacted);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(redacted));
}

} // namespace

ScopedQueryRedaction::ScopedQueryRedaction()
{
    s_previous = qInstallMessageHandler(&ForwardRedacted);
}

ScopedQueryRedaction::~ScopedQueryRedaction()
{
    qInstallMessageHandler(std::exchange(s_previous, nullptr));
}

} // namespace Platform
