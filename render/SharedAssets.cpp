/*
 * Builds the two kinds of shared asset and puts plain functions in front of their registries, one
 * registry per kind, each created by the first call that asks for it.
 */
#include "render/SharedAssets.h"

namespace Vantel
{
    SharedAsset::SharedAsset(const Xli::String& name, std::vector<uint8_t> bytes)
        : name_(name), bytes_(std::move(bytes))
    {}

    // The base class is built first and has already taken over `bytes`, so the picture must be
    // decoded from GetBytes(); the moved-from parameter no longer holds the file.
    SharedTexture::SharedTexture(const Xli::String& name, std::vector<uint8_t> bytes)
        : SharedAsset(name, std::move(bytes)), texture_(New<GLTexture>(GetBytes(), name))
    {}

    SharedShader::SharedShader(const Xli::String& name, std::vector<uint8_t> bytes)
        : SharedAsset(name, std::move(bytes)), program_(New<GLProgram>())
    {}

    SharedAssetRegistry<SharedTexture>& SharedTextures()
    {
        static SharedAssetRegistry<SharedTexture> registry;
        return registry;
    }

    SharedAssetRegistry<SharedShader>& SharedShaders()
    {
        static SharedAssetRegistry<SharedShader> registry;
        return registry;
    }

    bool AddSharedTexture(const Xli::String& name, std::vector<uint8_t> bytes, Shared<SharedTexture>* holder)
    {
        return SharedTextures().Add(name, std::move(bytes), holder);
    }

    void ReleaseSharedTexture(Shared<SharedTexture>& holder) { SharedTextures().Release(holder); }

    bool AddSharedShader(const Xli::String& name, std::vector<uint8_t> bytes, Shared<SharedShader>* holder)
    {
        return SharedShaders().Add(name, std::move(bytes), holder);
    }

    void ReleaseSharedShader(Shared<SharedShader>& holder) { SharedShaders().Release(holder); }
}
