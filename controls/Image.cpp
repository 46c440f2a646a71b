/*
 * Keeps a shared texture in step with the FILE property and draws it, or a red notice when no
 * texture with a size is held. Setting FILE stores the keyed text, then LoadImage takes the
 * texture registered under that key or reads the file and registers it. The texture's pixel size
 * feeds SetBounds, which SetProperty runs again when a size option is turned on.
 */
#include "controls/Image.h"

#include "controls/ControlDrawing.h"
#include "controls/PropertyRead.h"
#include "core/TypeIds.h"
#include "kit/Exception.h"
#include "kit/File.h"
#include "platform/os/Platform.h"
#include "render/ProgramInstance.h"
#include "render/RenderContext.h"
#include "render/TextRenderer.h"

#include <optional>

namespace Vantel::Editable
{
    namespace
    {
        // Shared by every image widget, made by the first one.
        ProgramInstance& ImageProgram()
        {
            // Built on the first call, which comes from Draw, and not during static
            // initialisation.
            static ProgramInstance program{"Image", BlendMode::Alpha(), Resource<GLProgram>("image")};
            return program;
        }

        constexpr int TextCentred = 0x12;

        // The file's bytes, or none when it may not or cannot be read. Paths
        // come from project files and pasted widgets: only absolute paths to
        // regular files are opened (never blocking on a FIFO or a device), and
        // the size is checked before anything is allocated.
        std::optional<std::vector<uint8_t>> ReadPictureFile(const Xli::String& path)
        {
            // The empty test comes first, so path[0] is read only when there is a first character.
            if (path.empty() || path[0] != '/')
                return std::nullopt;
            try
            {
                std::vector<uint8_t> bytes = Xli::File::ReadAllBytes(path);
                if (bytes.size() >= Image::MaxFileSize + 1)
                    return std::nullopt;
                return bytes;
            }
            catch (const Xli::Exception&)
            {
                // A failed read gives the same empty result as a refused path, so the caller has
                // one failure case to handle.
                return std::nullopt;
            }
        }
    }

    // Text that already has a "|" is returned as it is, so a saved value still matches the asset
    // registered under it. Other text gets a new UUID on each call: the same plain path set twice
    // makes two different keys. Values that are not text pass through.
    Xli::Value WithAssetKey(const Xli::Value& value)
    {
        if (!value.IsString())
            return value;
        const Xli::String& text = value.GetString();
        if (text.find('|') != Xli::String::npos)
            return value;
        return Xli::Value(NewUuidString() + "|" + text);
    }

    Image::Image()
    {
        // Play-mode touches reach the widgets below.
        SetPassive(true);
        const ChangeSource local = ChangeSource::Local;
        // Already takes the whole route: the default path is keyed, stored and handed to
        // LoadImage.
        SetProperty(File, Xli::Value(GetDataFolder() + "/image.png"), local);
        SetProperty(Property::Name, Xli::Value("NEW_IMAGE"), local);
        // Both size options start as false, so storing them here does not touch the bounds.
        SetProperty(Property::KeepAspect, Xli::Value(false), local);
        SetProperty(Property::NativeRes, Xli::Value(false), local);
        SetProperty(Property::Border, Xli::Value(1.0), local);
    }

    Image::~Image() { ReleaseSharedTexture(picture_); }

    int Image::GetTypeId() const { return TypeId::Image; }

    bool Image::HasPicture() const
    {
        // Both sides must be above zero because SetBounds divides by the width.
        return picture_ && picture_->GetTexture().GetWidth() > 0 && picture_->GetTexture().GetHeight() > 0;
    }

    void Image::SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source)
    {
        // The keyed text is made once and used for both the property and the load; a second
        // WithAssetKey call on the plain path would give another UUID.
        const Xli::Value stored = id == File ? WithAssetKey(value) : value;
        // Stored before the reactions below, because SetBounds reads the size options back from
        // the properties.
        OscWidget::SetProperty(id, stored, source);
        try
        {
            if (id == File && stored.IsString())
                LoadImage(stored.GetString());
            // Sends the current bounds through the size rule again. Turning an option off leaves
            // the size as it is.
            if ((id == Property::NativeRes || id == Property::KeepAspect) && stored.ToBool())
                SetBounds(GetBounds());
        }
        catch (const Xli::Exception&)
        {
            // A value that does not convert changes nothing else.
        }
    }

    bool Image::LoadImage(const Xli::String& key)
    {
        // The whole text is the key and the part after the first "|" is the path: "id|/a/b.png"
        // reads /a/b.png, and a later "|" belongs to the path.
        const size_t bar = key.find('|');
        if (bar == Xli::String::npos)
            return false;
        if (SharedTexture* registered = SharedTextures().Find(key))
        {
            // Take the registered one before letting go of the held one: they
            // may be the same asset, held here alone.
            if (registered != picture_.Get())
            {
                Shared<SharedTexture> next(registered);
                ReleaseSharedTexture(picture_);
                picture_ = next;
            }
            return true;
        }
        std::optional<std::vector<uint8_t>> bytes = ReadPictureFile(key.substr(bar + 1));
        if (!bytes)
            return false;
        // The held picture goes in by address, to be replaced by the call. The returns above for a
        // missing "|" or an unreadable file come before this, so they leave it untouched.
        return AddSharedTexture(key, std::move(*bytes), &picture_);
    }

    void Image::SetBounds(const Rect& bounds)
    {
        Rect r = bounds;
        if (HasPicture())
        {
            try
            {
                const GLTexture& t = picture_->GetTexture();
                const float pw = float(t.GetWidth()), ph = float(t.GetHeight());
                if (GetPropertyAsBool(Property::NativeRes))
                {
                    // The top-left corner stays fixed; only the right and bottom edges move.
                    r.x1 = r.x0 + pw;
                    r.y1 = r.y0 + ph;
                }
                // Uses the width left by the step above. A 200 x 100 picture in bounds 50 wide
                // gets the height 100 / 200 * 50 = 25; with both options on it stays 200 x 100.
                if (GetPropertyAsBool(Property::KeepAspect))
                    r.y1 = r.y0 + ph / pw * (r.x1 - r.x0);
            }
            catch (const Xli::Exception&)
            {
                // Drops a half-applied change, such as a native size set before the second option
                // failed to read.
                r = bounds;
            }
        }
        EditableWidget::SetBounds(r);
    }

    void Image::Draw(RenderContext& context, const glm::mat4& viewProj)
    {
        const Rect r = GetScreenRect();
        if (HasPicture())
        {
            ProgramInstance& program = ImageProgram();
            // Bound before the uniforms and the texture are set; the quad is drawn once all of
            // them are in place.
            program.Bind(context);
            program.SetViewProj(context, viewProj);
            program.SetFloat(context, "brightness", 0.0f);
            program.SetFloat(context, "borderBrightness", ReadFloat(*this, Property::Border, 1.0f));
            program.SetVec4(context, "baseColor", GetControlBaseColor(*this));
            program.SetRect(context, FloatRect{r.x0, r.y0, r.x1, r.y1});
            program.SetTexture(context, "tex", 0, &picture_->GetTexture());
            context.DrawUnitQuad();
        }
        else
        {
            const IntRect box = FloatRect{r.x0, r.y0, r.x1, r.y1}.Truncated();
            TextRenderer::Instance().DrawTextSized(viewProj, box, RgbaColor(1.0f, 0.0f, 0.0f, 1.0f), LoadFailedText,
                                                   TextCentred, -1.0f, glm::vec2(0.0f));
        }
        // Runs after the picture or the notice, so whatever the base draws comes on top of either.
        EditableWidget::Draw(context, viewProj);
    }

    void Image::SetUpFileDialog(FileDialogOptions& options)
    {
        options.Title = "Open Image";
        // Without this, a second call on the same options would add the four filters again.
        options.Filters.clear();
        options.AddFilter(".png;*.jpeg;*.jpg", "All Supported Types");
        options.AddFilter(".png", "PNG");
        options.AddFilter(".jpg", "JPG");
        options.AddFilter(".jpeg", "JPEG");
    }

    Shared<Settings> Image::ExposeSettings()
    {
        Shared<Settings> settings = EditableWidget::ExposeSettings();
        Settings& s = *settings;
        Settings::AddFileField(*Settings::AddLabel(s, "FILE"), File, [](Shared<Widget>& control) {
            // The callback receives a plain Widget; one that is not a FileDialogControl is left
            // alone.
            if (auto* field = dynamic_cast<FileDialogControl*>(control.Get()))
                SetUpFileDialog(field->GetDialogOptions());
        });
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::NativeRes), "NATIVE RES");
        Settings::AddLabel(*Settings::AddCheckBox(s, Property::KeepAspect), "KEEP ASPECT");
        Settings::AddSlider(*Settings::AddLabel(s, "BORDER"), Property::Border);
        return settings;
    }
}
