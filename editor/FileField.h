#pragma once

// A text field holding a file path: it shows only the file name, and its
// "+" button at the right end opens the system's open dialog.

#include "editor/TextField.h"
#include "widgets/EditableWidget.h"
#include "platform/os/Platform.h"

namespace Vantel
{
    class FileField : public TextField, public FileDialogControl
    {
    public:
        // The property that may hold the path the dialog starts from.
        static constexpr PropertyId StartPathProperty = 0x10000;
        static constexpr float ButtonWidth = 30.0f;

        FileField();

        int GetTypeId() const override;
        // Stores the value and shows the text after its last "/" or "\".
        void SetValue(const Xli::Value& value, bool notify) override;
        const Xli::String& GetDisplayName() const { return displayName_; }
        // What the "+" button's dialog shows; the settings row of the
        // property sets it up (title, filters, default extension).
        FileDialogOptions& GetDialogOptions() override { return options_; }

        // The open dialog, in the folder of the start path property with its
        // file name proposed, else in the documents folder; a chosen path
        // becomes the value with notification.
        void Browse();

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;

    protected:
        Rect GetBoxRect() const override;

    private:
        Xli::String displayName_;
        FileDialogOptions options_;
    };
}
