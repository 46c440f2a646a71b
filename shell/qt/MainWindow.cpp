/*
 * Builds the menus around the embedded GL surface and routes their commands to the event handler
 * of the application's window. Most menu items go through Run, which waits until no frame or modal
 * dialog is active and only then looks up the handler. Closing, whether from Quit or the window
 * system, ends in closeEvent, which asks the handler and remembers the answer once closing is
 * allowed. The window and the busy state are asked for through commands_ at each use, so the
 * handler may be attached after this window is built.
 */
#include "shell/qt/MainWindow.h"

#include "core/RecentDocuments.h"
#include "platform/os/Platform.h"
#include "shell/InputState.h"
#include "shell/Win.h"
#include "shell/qt/GLWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

namespace Vantel
{
    MainWindow::MainWindow(GLWindow* view, Commands commands) : view_(view), commands_(std::move(commands))
    {
        setWindowTitle(QStringLiteral("Vantel"));
        // The container takes ownership of the surface, so view_ is a plain pointer that is not
        // deleted here.
        QWidget* container = QWidget::createWindowContainer(view_, this);
        // The surface takes the keyboard, Tab included.
        container->setFocusPolicy(Qt::StrongFocus);
        container->setMinimumSize(320, 200);
        setCentralWidget(container);
        BuildMenus();
    }

    // Adds a menu item whose trigger passes through Run. The connection keeps the command, and
    // each trigger hands Run a copy, so the item can be used again. clearKeys is true for the File
    // commands and false for the Edit ones.
    QAction* MainWindow::AddCommand(QMenu* menu, const QString& text, const QKeySequence& keys,
                                    std::function<void(WinEventHandler&)> command, bool clearKeys)
    {
        QAction* action = menu->addAction(text);
        if (!keys.isEmpty())
        {
            action->setShortcut(keys);
            // The shortcut works while the GL surface has the focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this,
                [this, command = std::move(command), clearKeys] { Run(command, clearKeys); });
        return action;
    }

    void MainWindow::BuildMenus()
    {
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        AddCommand(
            file, QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")),
            [](WinEventHandler& h) { h.OnNewDocument(); }, true);
        AddCommand(
            file, QStringLiteral("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
            [](WinEventHandler& h) { h.OnOpenDocument(); }, true);
        recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
        // Has to follow the assignment of recentMenu_, as SetRecentDocuments does nothing without
        // the menu.
        SetRecentDocuments(GetRecentDocuments());
        file->addSeparator();
        AddCommand(
            file, QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
            [](WinEventHandler& h) { h.OnSaveDocument(); }, true);
        AddCommand(
            file, QStringLiteral("Save &As..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
            [](WinEventHandler& h) { h.OnSaveDocumentAs(); }, true);
        file->addSeparator();
        // Not made with AddCommand, because closing must work without a handler, and Run would
        // drop it then. The zero timer lets the menu action finish before the close starts.
        QAction* quit = file->addAction(QStringLiteral("&Quit"));
        quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
        quit->setShortcutContext(Qt::ApplicationShortcut);
        // Quitting is closing the window: the close confirmation decides.
        connect(quit, &QAction::triggered, this, [this] { QTimer::singleShot(0, this, [this] { close(); }); });

        QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
        AddCommand(
            edit, QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")),
            [](WinEventHandler& h) { h.OnUndo(); }, false);
        AddCommand(
            edit, QStringLiteral("&Redo"), QKeySequence(QStringLiteral("Ctrl+Y")),
            [](WinEventHandler& h) { h.OnRedo(); }, false);
        edit->addSeparator();
        AddCommand(
            edit, QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")), [](WinEventHandler& h) { h.OnCut(); },
            false);
        AddCommand(
            edit, QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
            [](WinEventHandler& h) { h.OnCopy(); }, false);
        AddCommand(
            edit, QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")),
            [](WinEventHandler& h) { h.OnPaste(); }, false);
        // The handler argument is unused, but going through Run still makes the command wait for
        // the frame and need a handler.
        AddCommand(
            edit, QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")),
            [this](WinEventHandler&) {
                if (commands_.selectAll)
                    commands_.selectAll();
            },
            false);

        QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
        // No key equivalent: F1 belongs to the surface.
        QAction* docs = help->addAction(QStringLiteral("Vantel &Help"));
        connect(docs, &QAction::triggered, this, [] { OpenHelpPage(); });
    }

    // Replaces the whole submenu, in the order given. An empty list leaves it disabled.
    void MainWindow::SetRecentDocuments(const std::vector<std::string>& paths)
    {
        if (!recentMenu_)
            return;
        recentMenu_->clear();
        for (const std::string& path : paths)
        {
            const QString text = QString::fromStdString(path);
            // The path is captured by value below, since the caller's list may be gone when the
            // item is chosen.
            QAction* action = recentMenu_->addAction(text);
            connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
        }
        recentMenu_->setEnabled(!paths.empty());
    }

    void MainWindow::OpenFile(const std::string& path)
    {
        // The window comes forward at once, even when the opening itself has to wait in Run.
        raise();
        activateWindow();
        Run([path](WinEventHandler& h) { h.OnOpenFile(path); }, true);
    }

    void MainWindow::Run(std::function<void(WinEventHandler&)> command, bool clearKeys)
    {
        // A command that replaces the project must never run inside a frame
        // (from a nested event loop): it waits for the frame to end.
        if ((commands_.busy && commands_.busy()) || GetModalDepth() > 0)
        {
            // Tries again every 10 ms for as long as the wait lasts. The timer is tied to this
            // window, so a waiting command is dropped if the window is destroyed.
            QTimer::singleShot(10, this, [this, command = std::move(command), clearKeys] { Run(command, clearKeys); });
            return;
        }
        // Looked up after the wait, so the command reaches the handler attached now and not the
        // one present when the item was chosen.
        Win* window = commands_.window ? commands_.window() : nullptr;
        WinEventHandler* handler = window ? window->GetEventHandler() : nullptr;
        if (!handler)
            return;
        // Comes after the handler check, so a command that is dropped leaves the key state
        // untouched.
        if (clearKeys)
            InputState::ClearKeys();
        // Keeps a reference for the length of the call, in case the command makes the window let
        // go of its handler.
        Shared<WinEventHandler> keep(handler);
        command(*handler);
    }

    void MainWindow::closeEvent(QCloseEvent* e)
    {
        // Closing was already allowed, so a later close event passes without a second question.
        if (closing_)
        {
            e->accept();
            return;
        }
        Win* window = commands_.window ? commands_.window() : nullptr;
        WinEventHandler* handler = window ? window->GetEventHandler() : nullptr;
        // One confirmation at a time, and none from inside a frame.
        if (confirming_ || (commands_.busy && commands_.busy()) || GetModalDepth() > 0)
        {
            // The request is refused, not queued as Run would do; the window stays open until it
            // is asked to close again.
            e->ignore();
            return;
        }
        // With no handler there is nobody to ask, so the window closes straight away.
        if (!handler)
        {
            closing_ = true;
            e->accept();
            return;
        }
        // OnClosing may run a nested event loop while it asks, and a close event arriving there is
        // turned away by the check above.
        confirming_ = true;
        Shared<WinEventHandler> keep(handler);
        // True means the window stays. closing_ is then left false, so the next attempt asks
        // again.
        const bool keepOpen = handler->OnClosing(window);
        confirming_ = false;
        if (keepOpen)
        {
            e->ignore();
            return;
        }
        closing_ = true;
        e->accept();
    }
}
