#pragma once

// One running application per user data folder, the home of the settings
// file and of the endpoints' ports: a later start given a project file hands
// the file's absolute path to the running application over a local socket and
// ends, and the running application opens it as a recent document. The
// socket's name is derived from the data folder, so another user or another
// data folder runs an application of its own.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace Vantel
{
    class SingleInstance : public QObject
    {
        Q_OBJECT

    public:
        // Hands the path (made absolute here) to the running application;
        // true once it has taken it. False when none runs or none answers.
        static bool HandOver(const std::string& path);

        // Listens for later starts and calls open with each path received.
        // A socket left by an application that ended without closing it is
        // replaced.
        explicit SingleInstance(std::function<void(const std::string&)> open);

        bool IsListening() const { return server_.isListening(); }

    private:
        static QString ServerName();
        void Accept();

        std::function<void(const std::string&)> open_;
        QLocalServer server_;
    };
}
