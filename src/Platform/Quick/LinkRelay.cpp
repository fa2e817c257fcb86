/*
 * Carries a link from one run of the program to another over a local socket, whose name both sides
 * derive from the data folder. `Send` writes the link and a newline, then waits for the other side
 * to hang up. The listening side reads one line, hangs up and posts the link to the main loop.
 */
#include "Platform/Quick/LinkRelay.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace Platform {
namespace {

QString NameOf(const std::filesystem::path& dataFolder)
{
    // Made canonical, so that a relative and an absolute spelling of one folder give the same
    // name; the folder need not exist yet.
    const auto folder = std::filesystem::weakly_canonical(dataFolder).string();
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha256);
    return "quadrel-links-" + QString::fromLatin1(digest.toHex().left(16));
}

} // namespace

LinkRelay::LinkRelay(const std::filesystem::path& dataFolder) : _server(std::make_unique<QLocalServer>())
{
    const QString name = NameOf(dataFolder);
    // Takes effect only when set before `listen`.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a program that crashed would block the name.
    if (!_server->listen(name) && QLocalServer::removeServer(name) && !_server->listen(name)) {
        Console::Warning("Links cannot be passed to this program while it runs: " +
                         _server->errorString().toStdString());
        return;
    }
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [server = _server.get()] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->bytesAvailable() > static_cast<qint64>(MaxLinkBytes)) {
                    socket->abort();
                    return;
                }
                // A link may come in pieces: what has arrived stays buffered until the newline is
                // there.
                if (!socket->canReadLine())
                    return;
                const std::string link = socket->readLine().trimmed().toStdString();
                socket->disconnectFromServer();
                if (link.empty())
                    return;
                // The application is looked up when the posted work runs, not now, since it may be
                // gone by then.
                MainLoop::Post([link] {
                    if (const auto application = Find<Application>())
                        application->OnDeepLink.RaiseGuarded(link);
                });
            });
        }
    });
}

LinkRelay::~LinkRelay()
{
    if (_server)
        _server->close();
}

bool LinkRelay::Send(const std::filesystem::path& dataFolder, const std::string& link)
{
    // The newline ends the message, so a link that holds one would arrive cut short.
    if (link.empty() || link.size() > MaxLinkBytes || link.find('\n') != std::string::npos)
        return false;
    QLocalSocket socket;
    socket.connectToServer(NameOf(dataFolder));
    // Each wait below gets the whole timeout, so a call can block for about 6 seconds, 3 times
    // 2000 ms.
    const int timeout = static_cast<int>(SendTimeout.count());
    if (!socket.waitForConnected(timeout))
        return false;
    socket.write(QByteArray::fromStdString(link + "\n"));
    // The other side may have hung up already, and `waitForDisconnected` answers false on an
    // unconnected socket, so the state is looked at first.
    return socket.waitForBytesWritten(timeout) &&
           (socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(timeout));
}

} // namespace Platform
