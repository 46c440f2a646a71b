#pragma once

// Files that projects carry inside them: the pictures of image widgets and
// the shader sources of shader views. While the program runs each such file
// lives once in memory as a shared asset, registered under its key (a UUID,
// "|" and the file's path) and held by every widget that uses it. The
// project file stores the bytes of every asset some widget still holds.
//
// Main thread only.

#include "core/Object.h"
#include "kit/String.h"
#include "render/GLProgram.h"
#include "render/GLTexture.h"

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Vantel
{
    // The file's bytes under the key it is registered by.
    class SharedAsset : public Object
    {
    public:
        SharedAsset(const Xli::String& name, std::vector<uint8_t> bytes);

        const Xli::String& GetName() const { return name_; }
        std::span<const uint8_t> GetBytes() const { return bytes_; }

    private:
        Xli::String name_;
        std::vector<uint8_t> bytes_;
    };

    // A picture, decoded from its bytes when built (the decoder chosen by the
    // lower-cased ending of the name: ".png", ".jpg", ".jpeg").
    class SharedTexture : public SharedAsset
    {
    public:
        SharedTexture(const Xli::String& name, std::vector<uint8_t> bytes);

        // False when the bytes could not be decoded (the texture is empty).
        bool IsDecoded() const { return texture_->GetWidth() > 0 && texture_->GetHeight() > 0; }
        GLTexture& GetTexture() const { return *texture_; }

    private:
        Shared<GLTexture> texture_;
    };

    // Shader source text. Its program stays empty: project-supplied shaders
    // are never compiled.
    class SharedShader : public SharedAsset
    {
    public:
        SharedShader(const Xli::String& name, std::vector<uint8_t> bytes);

        bool IsDecoded() const { return true; }
        GLProgram& GetProgram() const { return *program_; }

    private:
        Shared<GLProgram> program_;
    };

    // Key to asset; the registry holds one reference to each.
    template <typename T>
    class SharedAssetRegistry
    {
    public:
        T* Find(const Xli::String& name) const
        {
            auto it = entries_.find(name);
            return it == entries_.end() ? nullptr : it->second.Get();
        }

        // The holder lets go of what it held, the asset is built from the
        // bytes and, when it decodes, given to the holder (when there is one)
        // and registered under its name, replacing any entry of that name.
        // False when it does not decode: nothing registered, the holder empty.
        bool Add(const Xli::String& name, std::vector<uint8_t> bytes, Shared<T>* holder)
        {
            if (holder)
                Release(*holder);
            Shared<T> asset = New<T>(name, std::move(bytes));
            if (!asset->IsDecoded())
                return false;
            if (holder)
                *holder = asset;
            entries_[name] = std::move(asset);
            return true;
        }

        // The holder gives up its asset. When the only other reference is
        // the registry's entry for this very asset, the entry goes too (and
        // with it the asset). An asset whose name was registered again since
        // keeps its other holders.
        void Release(Shared<T>& holder)
        {
            if (!holder)
                return;
            T* asset = holder.Get();
            auto it = entries_.find(asset->GetName());
            if (it != entries_.end() && it->second.Get() == asset && asset->GetRefCount() == 2)
                entries_.erase(it);
            holder.Reset();
        }

        // Every registered asset that something besides the registry holds,
        // as a save writes them; counts are read without taking references.
        // `ignored` gives, per asset, holders that do not count (the widget
        // palette's samples): an asset only they hold is left out.
        void ForEachHeld(const std::function<void(const T&)>& visit,
                         const std::function<int(const SharedAsset&)>& ignored = nullptr) const
        {
            for (const auto& [name, asset] : entries_)
                if (asset->GetRefCount() - 1 - (ignored ? ignored(*asset) : 0) > 0)
                    visit(*asset);
        }

        size_t Count() const { return entries_.size(); }
        // Drops the registry's references (at shutdown, with the GPU objects).
        void Clear() { entries_.clear(); }

    private:
        std::unordered_map<Xli::String, Shared<T>> entries_;
    };

    SharedAssetRegistry<SharedTexture>& SharedTextures();
    SharedAssetRegistry<SharedShader>& SharedShaders();

    bool AddSharedTexture(const Xli::String& name, std::vector<uint8_t> bytes, Shared<SharedTexture>* holder);
    void ReleaseSharedTexture(Shared<SharedTexture>& holder);
    bool AddSharedShader(const Xli::String& name, std::vector<uint8_t> bytes, Shared<SharedShader>* holder);
    void ReleaseSharedShader(Shared<SharedShader>& holder);
}
