#pragma once

// The placeable picture: a PNG or JPEG file stretched over the widget's
// rectangle, with a frame of adjustable brightness; it can take the
// picture's own pixel size (NATIVE RES) or keep its aspect ratio (KEEP
// ASPECT). The picture is a shared texture registered under the FILE value
// (a UUID, "|" and the file's path), which is how projects carry their
// pictures: a loaded project finds them even when the file is gone.
// Touches pass through it in play mode.

#include "render/SharedAssets.h"
#include "widgets/EditableWidget.h"

namespace Vantel::Editable
{
    class Image : public EditableWidget
    {
    public:
        static constexpr PropertyId File = Property::Value;
        // Files larger than this are not read.
        static constexpr uint64_t MaxFileSize = 1000000000;
        static constexpr const char* LoadFailedText = " IMAGE LOAD FAILED ";

        Image();
        ~Image() override;

        int GetTypeId() const override;
        Xli::String GetTypeName() const override { return "IMAGE"; }
        // FILE gains a UUID prefix when it has no "|" and loads the picture;
        // turning NATIVE RES or KEEP ASPECT on applies the size rule at once.
        void SetProperty(PropertyId id, const Xli::Value& value, ChangeSource source = ChangeSource::Local) override;
        // With a picture: NATIVE RES makes the size the picture's pixel size,
        // then KEEP ASPECT makes the height follow the width.
        void SetBounds(const Rect& bounds) override;
        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        Shared<Settings> ExposeSettings() override;
        const SharedAsset* GetHeldAsset() const override { return picture_.Get(); }

        // Shows the picture registered under the key, reading the file named
        // after the first "|" when the key is not registered. False when
        // there is no "|", or when the file is missing (a relative path counts
        // as missing), not a regular file or too large (the previous picture
        // stays), or does not decode (the picture is gone).
        bool LoadImage(const Xli::String& key);

        SharedTexture* GetPicture() const { return picture_.Get(); }
        // A picture whose texture has a size.
        bool HasPicture() const;

        // The open dialog the FILE row's "+" shows.
        static void SetUpFileDialog(FileDialogOptions& options);

    private:
        Shared<SharedTexture> picture_;
    };

    // A FILE or SHADER text without "|" gets a new UUID and "|" in front.
    Xli::Value WithAssetKey(const Xli::Value& value);
}
