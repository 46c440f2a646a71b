/*
 * Shows message boxes and file dialogs through Qt and translates between the program's options and
 * results and Qt's. Both kinds of dialog block in exec, and the after-modal callback runs as soon
 * as exec returns, before the answer is read, whatever the user chose. Strings cross the border as
 * UTF-8 in both directions. The two callbacks may be unset, in which case their calls do nothing.
 */
#include "shell/qt/QtPlatformUi.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStyleHints>
#include <QUrl>

namespace Vantel
{
    namespace
    {
        QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
        std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }
    }

    // The title is used twice, as the window title and as the main line, with the text below it as
    // the informative part. An unknown kind gets the same box as Ok, apart from the question icon.
    int QtPlatformUi::MessageBox(Win*, const std::string& title, const std::string& text, int kind)
    {
        QMessageBox box(parent_);
        box.setWindowTitle(FromUtf8(title));
        box.setText(FromUtf8(title));
        box.setInformativeText(FromUtf8(text));
        box.setIcon(kind == MessageBoxKind::Ok ? QMessageBox::Information : QMessageBox::Question);
        switch (kind)
        {
        case MessageBoxKind::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageBoxKind::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
        }
        // Closing the box without a button (Escape, the window manager) must
        // give the answer that destroys nothing.
        box.setEscapeButton(kind == MessageBoxKind::YesNo         ? QMessageBox::No
                            : kind == MessageBoxKind::YesNoCancel ? QMessageBox::Cancel
                                                                  : QMessageBox::Ok);
        box.exec();
        AfterModal();
        QAbstractButton* clicked = box.clickedButton();
        // clickedButton can be null when no button was used; the answer then depends on the kind
        // alone.
        switch (clicked ? box.standardButton(clicked) : QMessageBox::NoButton)
        {
        case QMessageBox::Ok: return MessageBoxResult::Ok;
        case QMessageBox::Yes: return MessageBoxResult::Yes;
        case QMessageBox::No: return MessageBoxResult::No;
        case QMessageBox::Cancel: return MessageBoxResult::Cancel;
        default: return SafeMessageBoxAnswer(kind);
        }
    }

    // With the extension plt and the description Project the result is "Project (*.plt)". Several
    // extensions share one entry, as in "Images (*.a *.b)". A filter without extensions is left
    // out, as it would have no pattern to match.
    QStringList QtPlatformUi::NameFilters(const FileDialogOptions& options)
    {
        QStringList filters;
        for (const FileFilter& filter : options.Filters)
        {
            QStringList patterns;
            for (const std::string& extension : FilterExtensions(filter))
                patterns << QStringLiteral("*.") + FromUtf8(extension);
            if (patterns.isEmpty())
                continue;
            // Without a description the patterns stand in for it, giving "*.a *.b (*.a *.b)".
            const QString description = filter.Description.empty() ? patterns.join(' ') : FromUtf8(filter.Description);
            filters << description + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
        }
        return filters;
    }

    // Returns true with path filled in; on cancel or an empty selection it returns false and
    // leaves path as it was.
    bool QtPlatformUi::RunFileDialog(bool save, const FileDialogOptions& options, std::string& path)
    {
        QFileDialog dialog(parent_);
        // Qt's own dialog behaves the same on every desktop (and under test).
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setWindowTitle(FromUtf8(options.Title));
        if (save)
        {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        else
        {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        const QStringList filters = NameFilters(options);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        std::string suffix = options.DefaultExtension;
        // Qt wants the bare extension: "*.plt" and ".plt" both become "plt". Of a text made up of
        // stars and dots alone nothing remains, since the search then finds no position and the
        // whole text is erased.
        suffix.erase(0, suffix.find_first_not_of("*."));
        // Without a default extension the first one of the first filter is used, so a name typed
        // without a suffix still gets one.
        if (suffix.empty() && !options.Filters.empty())
        {
            const auto extensions = FilterExtensions(options.Filters.front());
            if (!extensions.empty())
                suffix = extensions.front();
        }
        if (!suffix.empty())
            dialog.setDefaultSuffix(FromUtf8(suffix));
        // A folder that no longer exists is skipped, and the dialog opens where Qt would start by
        // itself.
        if (!options.Folder.empty() && QDir(FromUtf8(options.Folder)).exists())
            dialog.setDirectory(FromUtf8(options.Folder));
        // Comes after the folder is set, so that a bare file name is taken relative to that
        // folder.
        if (!options.FileName.empty())
            dialog.selectFile(FromUtf8(options.FileName));

        const bool accepted = dialog.exec() == QDialog::Accepted;
        AfterModal();
        if (!accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = ToUtf8(dialog.selectedFiles().front());
        return !path.empty();
    }

    bool QtPlatformUi::ShowOpenDialog(Win*, const FileDialogOptions& options, std::string& path)
    {
        return RunFileDialog(false, options, path);
    }

    bool QtPlatformUi::ShowSaveDialog(Win*, const FileDialogOptions& options, std::string& path)
    {
        return RunFileDialog(true, options, path);
    }

    void QtPlatformUi::RecentDocumentsChanged(const std::vector<std::string>& paths)
    {
        if (recentChanged_)
            recentChanged_(paths);
    }

    // Qt reports milliseconds and the interface wants seconds: 400 becomes 0.4.
    double QtPlatformUi::DoubleClickInterval()
    {
        return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    }

    void QtPlatformUi::OpenUrl(const std::string& url)
    {
        // Handed to the desktop as a URL, never through a shell.
        const QUrl address(FromUtf8(url), QUrl::StrictMode);
        // Other schemes, such as file, and malformed addresses are dropped silently. QUrl
        // lowercases the scheme, so HTTPS passes as well.
        if (address.isValid() && (address.scheme() == "https" || address.scheme() == "http"))
            QDesktopServices::openUrl(address);
    }

    void QtPlatformUi::AfterModal()
    {
        if (afterModal_)
            afterModal_();
    }
}
