#pragma once

// The application's main window: the menus with their key equivalents, the
// GL surface as its central widget, and the close confirmation.

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace Vantel
{
    class GLWindow;
    class WinEventHandler;
    class Win;

    class MainWindow : public QMainWindow
    {
        Q_OBJECT

    public:
        // What the menus act on. Each may be empty (the item does nothing).
        struct Commands
        {
            // The window object and its event handler; the menu commands go to it.
            std::function<Win*()> window;
            // Select All: in edit mode with the on-screen keyboard hidden.
            std::function<void()> selectAll;
            // True while a frame runs: commands wait until it is over.
            std::function<bool()> busy;
        };

        MainWindow(GLWindow* view, Commands commands);

        GLWindow* View() const { return view_; }

        // Rebuilds "Open Recent" from the list (newest first).
        void SetRecentDocuments(const std::vector<std::string>& paths);
        // Opens the file as a recent document is opened (with the question
        // about unsaved work) and brings the window to the front.
        void OpenFile(const std::string& path);

        // False once the close confirmation allowed closing.
        bool IsClosing() const { return closing_; }

    protected:
        void closeEvent(QCloseEvent* e) override;

    private:
        void BuildMenus();
        QAction* AddCommand(QMenu* menu, const QString& text, const QKeySequence& keys,
                            std::function<void(WinEventHandler&)> command, bool clearKeys);
        // Runs the command on the event handler once no frame is running.
        void Run(std::function<void(WinEventHandler&)> command, bool clearKeys);

        GLWindow* view_;
        Commands commands_;
        QMenu* recentMenu_ = nullptr;
        bool confirming_ = false;
        bool closing_ = false;
    };
}
