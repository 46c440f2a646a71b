/*
 * Draws into a texture instead of a window: the view owns one colour texture and one drawable
 * wrapping it. Setting a new size replaces both together, so a pass from
 * currentRenderPassDescriptor and the result of currentDrawable refer to the same texture until
 * the next resize. Presenting shows nothing and just raises a counter.
 */
#include "platform/gpu/Factory.h"

namespace gpu
{
    namespace
    {
        class OffscreenDrawable : public Drawable
        {
        public:
            OffscreenDrawable(std::shared_ptr<Texture> texture, int& presents)
                : texture_(std::move(texture)), presents_(presents)
            {}
            std::shared_ptr<Texture> texture() const override { return texture_; }
            void present() override { ++presents_; }

        private:
            std::shared_ptr<Texture> texture_;
            // A reference, not a copy: the counter must outlive the drawable, even one a caller
            // still holds.
            int& presents_;
        };
    }

    OffscreenView::OffscreenView(std::shared_ptr<Device> device, int width, int height) : device_(std::move(device))
    {
        setDrawableSize(width, height);
    }

    void OffscreenView::setDrawableSize(int width, int height)
    {
        // Repeating the current size keeps the texture and its contents. After a failed allocation
        // texture_ is null, so the same size tries again.
        if (texture_ && width == width_ && height == height_)
            return;
        width_ = width;
        height_ = height;
        TextureDescriptor d;
        d.pixelFormat = PixelFormat::BGRA8Unorm;
        d.width = width;
        d.height = height;
        d.usage = TextureUsageShaderRead | TextureUsageRenderTarget;
        d.storageMode = StorageMode::Private;
        texture_ = device_->newTexture(d);
        drawable_ = texture_ ? std::make_shared<OffscreenDrawable>(texture_, presents_) : nullptr;
    }

    RenderPassDescriptor OffscreenView::currentRenderPassDescriptor()
    {
        RenderPassDescriptor pass;
        // Without a texture the pass has no attachments at all.
        if (!texture_)
            return pass;
        auto& a = pass.colorAttachment(0);
        a.texture = texture_;
        a.loadAction = LoadAction::Clear;
        a.storeAction = StoreAction::Store;
        a.clearColor = {0, 0, 0, 1};
        return pass;
    }

    std::shared_ptr<Drawable> OffscreenView::currentDrawable() { return drawable_; }
}
