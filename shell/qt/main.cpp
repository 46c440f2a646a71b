// The desktop application: Qt's main loop around the front end.

#include "platform/os/Platform.h"
#include "shell/qt/FrontEnd.h"
#include "shell/qt/SingleInstance.h"

#include <QApplication>
#include <QSurfaceFormat>

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Vantel::InitStartTime();
    // Our arguments as given: Qt removes the options it knows from argv, and
    // an option the application does not know must be refused, not eaten.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);

    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantel"));
    QApplication::setOrganizationDomain(QStringLiteral("vantel.org"));
    QApplication::setDesktopFileName(QStringLiteral("vantel"));
    // Numbers in files and captions never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    // A project file opened while Vantel runs (for this user's settings)
    // opens in the running application, not in a second one on the same ports.
    if (!args.empty() && !args[0].empty() && args[0][0] != '-' && Vantel::SingleInstance::HandOver(args[0]))
        return 0;

    Vantel::FrontEnd frontEnd;
    if (!frontEnd.Start(args))
    {
        // No GPU: an empty window, and nothing of the application runs.
        return QApplication::exec();
    }
    return QApplication::exec();
}
