/*
 * Adds a file name display and a dialog button to the text field. The full path stays the
 * control's value, while displayName_ is a copy of its last part that SetValue renews and Draw
 * shows. A release over the button goes to Browse; other touches go on to the text field, and a
 * chosen path comes back through SetValue.
 */
#include "editor/FileField.h"

#include "core/TypeIds.h"
#include "editor/ControlPrograms.h"
#include "kit/File.h"
#include "render/TextRenderer.h"

namespace Vantel
{
    FileField::FileField() = default;

    int FileField::GetTypeId() const { return TypeId::FileField; }

    void FileField::SetValue(const Xli::Value& value, bool notify)
    {
        Controller::SetValue(value, notify);
        // Taken after the base call, so that GetText is read with the new value in place.
        displayName_ = Xli::Path::GetFilename(GetText());
    }

    Rect FileField::GetBoxRect() const
    {
        Rect box = TextField::GetBoxRect();
        // Ends the box where the button begins; the button itself is worked out from the full
        // screen rectangle.
        box.x1 -= ButtonWidth;
        return box;
    }

    void FileField::OnTouchEvent(const WindowEvent& event)
    {
        if (!HasFocus() || !IsVisible() || !IsEnabled())
            return;
        const glm::vec2 p(event.x, event.y);
        const Rect screen = GetScreenRect();
        const Rect button(screen.x1 - ButtonWidth, screen.y0, screen.x1, screen.y1);
        // Only the release opens the dialog, and only when it lands on the button.
        if (event.type == WindowEventType::PointerUp && HitTest(p) && button.Contains(p))
        {
            // The press armed the field; the dialog takes the release.
            Disarm();
            Browse();
            return;
        }
        TextField::OnTouchEvent(event);
    }

    void FileField::Browse()
    {
        // Held until the end, since listeners run by SetValue may drop their references to this
        // field.
        Shared<Widget> self(this);
        Xli::String start;
        Xli::Value stored;
        if (TryGetValue(StartPathProperty, stored) && !stored.IsUndefined())
            start = stored.ToString();
        if (!start.empty())
        {
            options_.FileName = Xli::Path::GetFilename(start);
            options_.Folder = Xli::Path::GetDirectoryName(start);
        }
        else
            options_.Folder = GetDocumentsFolder();
        std::string path;
        // A dialog closed without a choice leaves the value alone and notifies nobody.
        if (ShowOpenDialog(nullptr, options_, path))
            SetValue(Xli::Value(path), true);
    }

    void FileField::Draw(RenderContext&, const glm::mat4& viewProj)
    {
        if (!IsVisible())
            return;
        const Rect box = DrawBox(ControlPrograms::Get().fileField, viewProj);
        const float alpha = TextAlpha();
        TextRenderer& text = TextRenderer::Instance();
        if (!displayName_.empty())
            text.DrawBoldText(viewProj, ToFloatRect(Rect(box.x0 + 5.0f, box.y0, box.x1, box.y1)).Truncated(),
                              RgbaColor(1.0f, 1.0f, 1.0f, alpha), displayName_, 17, glm::vec2(0.0f));
        const Rect screen = GetScreenRect();
        text.DrawBoldText(viewProj,
                          ToFloatRect(Rect(screen.x1 - ButtonWidth, screen.y0, screen.x1, screen.y1)).Truncated(),
                          RgbaColor(0.7f, 0.7f, 0.7f, alpha), "+", 10, glm::vec2(0.0f));
    }
}
