/*
 * Checks that a ScopedQueryRedaction cuts the query from addresses in Qt's log messages, and that
 * messages pass unchanged after it ends.
 */
#include "Platform/Desktop/QueryRedaction.h"

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using namespace testing;

namespace {

QStringList s_seen;

void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    s_seen << message;
}

TEST(QueryRedactionTest, QtsMessagesLoseTheQueriesOfTheirAddressesOnlyWhileTheScopeLives)
{
    s_seen.clear();
    // Installed before the redaction, so Record sees messages as the redaction passes them on. The
    // former handler is kept because it is put back at the end for other tests.
    const QtMessageHandler outer = qInstallMessageHandler(&Record);
    {
        const ScopedQueryRedaction redaction;
        qWarning("Unable to detect a web browser to launch '%s'",
                 "https://portal.example/delete?playerId=7&playerPin=4711");
        qWarning("no address here, a ? stays");
    }
    qWarning("after: https://portal.example/x?playerPin=4711");
    qInstallMessageHandler(outer);

    EXPECT_THAT(s_seen, ElementsAre("Unable to detect a web browser to launch 'https://portal.example/delete?…'",
                                    "no address here, a ? stays", "after: https://portal.example/x?playerPin=4711"));
}

} // namespace
