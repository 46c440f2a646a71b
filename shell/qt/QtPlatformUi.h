#pragma once

// Message boxes, file dialogs, the recent documents menu, the double-click
// interval and the browser, over Qt.

#include "platform/os/PlatformUi.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace Vantel
{
    class QtPlatformUi : public PlatformUi
    {
    public:
        // parent: the window boxes and dialogs are placed over (may be null).
        explicit QtPlatformUi(QWidget* parent = nullptr) : parent_(parent) {}

        void SetParentWidget(QWidget* parent) { parent_ = parent; }
        // Runs after every box and dialog (the GL context is made current again).
        void SetAfterModal(std::function<void()> afterModal) { afterModal_ = std::move(afterModal); }
        void SetRecentChanged(std::function<void(const std::vector<std::string>&)> changed)
        {
            recentChanged_ = std::move(changed);
        }

        int MessageBox(Win* parent, const std::string& title, const std::string& text, int kind) override;
        bool ShowOpenDialog(Win* parent, const FileDialogOptions& options, std::string& path) override;
        bool ShowSaveDialog(Win* parent, const FileDialogOptions& options, std::string& path) override;
        void RecentDocumentsChanged(const std::vector<std::string>& paths) override;
        double DoubleClickInterval() override;
        void OpenUrl(const std::string& url) override;

        // The dialog's name filters, one per filter: "Vantel Project File (*.plt)".
        static QStringList NameFilters(const FileDialogOptions& options);

    private:
        bool RunFileDialog(bool save, const FileDialogOptions& options, std::string& path);
        void AfterModal();

        QWidget* parent_ = nullptr;
        std::function<void()> afterModal_;
        std::function<void(const std::vector<std::string>&)> recentChanged_;
    };
}
