/*
 * Moves copied widgets and plain text between the program and the Qt clipboard. Both kinds pass
 * through a byte array: widgets are stored as those bytes unchanged, while text is converted to
 * and from QString as UTF-8. Reading gives an empty string when the clipboard does not hold the
 * kind asked for.
 */
#include "shell/qt/QtPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Vantel
{
    // Qt owns the clipboard, so the pointer is not deleted here, and the application object must
    // exist before this one is made.
    QtPasteboard::QtPasteboard() : clipboard_(QGuiApplication::clipboard()) {}

    void QtPasteboard::Write(PasteKind kind, const Xli::String& text)
    {
        auto data = std::make_unique<QMimeData>();
        const QByteArray bytes(text.data(), qsizetype(text.size()));
        if (kind == PasteKind::Widgets)
            data->setData(WidgetsMimeType, bytes);
        else
            data->setText(QString::fromUtf8(bytes));
        // The clipboard takes the data over.
        clipboard_->setMimeData(data.release());
    }

    Xli::String QtPasteboard::Read(PasteKind kind)
    {
        const QMimeData* data = clipboard_->mimeData();
        if (!data)
            return {};
        if (kind == PasteKind::Widgets)
        {
            // Ordinary text does not count as widgets: without our format the answer is empty, not
            // the text.
            if (!data->hasFormat(WidgetsMimeType))
                return {};
            const QByteArray bytes = data->data(WidgetsMimeType);
            return Xli::String(bytes.constData(), size_t(bytes.size()));
        }
        if (!data->hasText())
            return {};
        const QByteArray bytes = data->text().toUtf8();
        return Xli::String(bytes.constData(), size_t(bytes.size()));
    }
}
