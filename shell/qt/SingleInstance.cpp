/*
 * Lets a second start pass its file to the application already running. HandOver is the sending
 * side: it connects, writes one line with the path and waits for the fixed answer. The object is
 * the receiving side: its constructor claims the socket name and Accept serves the connections
 * from the event loop. Both sides must use the same ServerName and the same newline-ended
 * messages.
 */
#include "shell/qt/SingleInstance.h"

#include "platform/os/Platform.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>

namespace Vantel
{
    namespace
    {
        constexpr int ConnectMs = 1000, AnswerMs = 5000;
        // A path longer than any file system allows is not a path.
        constexpr qint64 MaxMessage = 64 * 1024;
        const QByteArray Taken = "taken\n";
    }

    QString SingleInstance::ServerName()
    {
        // Hashing gives a name of fixed length, 7 characters of prefix and 32 hex digits, however
        // long the folder's path is and whatever characters it holds.
        const QByteArray folder = QByteArray::fromStdString(GetUserDataFolder());
        return "vantel-" + QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(32);
    }

    bool SingleInstance::HandOver(const std::string& path)
    {
        QLocalSocket socket;
        socket.connectToServer(ServerName());
        if (!socket.waitForConnected(ConnectMs))
            return false;
        // Resolved on this side, because the running application may have another working
        // directory.
        const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
        socket.write(absolute.toUtf8() + '\n');
        if (!socket.waitForBytesWritten(AnswerMs))
            return false;
        QByteArray answer;
        // The answer may arrive in pieces, so reading goes on to the newline; a timeout or a
        // closed connection ends the loop, and an incomplete answer counts as not taken.
        while (!answer.endsWith('\n') && socket.waitForReadyRead(AnswerMs))
            answer += socket.readAll();
        return answer == Taken;
    }

    SingleInstance::SingleInstance(std::function<void(const std::string&)> open) : open_(std::move(open))
    {
        connect(&server_, &QLocalServer::newConnection, this, [this] { Accept(); });
        // Only the user may connect; a name nobody answers on is a leftover.
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (server_.listen(ServerName()))
            return;
        // The name is in use or left over, and a connection attempt tells which. Removing it
        // without asking would cut off an application that still listens.
        QLocalSocket probe;
        probe.connectToServer(ServerName());
        if (probe.waitForConnected(ConnectMs))
            return; // another application listens (this one was started without a file)
        QLocalServer::removeServer(ServerName());
        server_.listen(ServerName());
    }

    void SingleInstance::Accept()
    {
        while (QLocalSocket* socket = server_.nextPendingConnection())
        {
            // The server would otherwise keep the socket as its child until it is destroyed
            // itself.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket = QPointer<QLocalSocket>(socket)] {
                if (!socket)
                    return;
                if (socket->bytesAvailable() > MaxMessage)
                {
                    socket->abort();
                    return;
                }
                // Part of the line may still be on its way; the next readyRead tries again with
                // the bytes kept in the socket.
                if (!socket->canReadLine())
                    return;
                const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
                // Answered before the file is opened, since opening may take longer than the
                // sender waits.
                socket->write(Taken);
                socket->flush();
                socket->disconnectFromServer();
                if (!path.isEmpty())
                    open_(path.toStdString());
            });
        }
    }
}
