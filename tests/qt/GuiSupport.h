#pragma once

// Helpers of the desktop tests: running xdotool against our windows, bounded
// waits that keep Qt's event loop turning, and temporary home folders.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace GuiTest
{
    // Runs Qt's event loop until the condition holds or the time is up.
    inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition())
        {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Lets the event loop run for a while (events still being delivered).
    inline void Pump(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Runs xdotool with the arguments, keeping the event loop turning while
    // it runs (the window under test lives in this process). True when it
    // ended with status 0.
    inline bool XDo(const QStringList& args, int timeoutMs = 20000)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), args);
        if (!process.waitForStarted(5000))
            return false;
        WaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
        if (process.state() != QProcess::NotRunning)
        {
            process.kill();
            process.waitForFinished(2000);
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    inline bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

    // Makes the process's QApplication once, for the rest of the run.
    // Whatever the desktop keeps (recent documents) stays in a folder of this run.
    inline void StartApplication()
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        static QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
}
