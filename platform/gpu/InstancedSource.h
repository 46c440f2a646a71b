#pragma once

// The instanced form of a shader function, so that consecutive draws that
// differ only in their uniform blocks go out as one instanced draw: the
// stage's block `uniform Name { members } inst;` becomes an array of
// `instances` such element structs inside the block, and `inst` names the
// element of the draw's instance (gl_InstanceID in the vertex stage, the flat
// input gpu_instance in the fragment stage). Not for use outside platform/gpu.

#include <optional>
#include <string>

namespace gpu
{
    // The element array's name for a block's instance name.
    std::string InstancedElementsName(const std::string& instanceName);

    // The function's source in instanced form (without version line, prefix or
    // suffix); the source itself when the stage has no uniform block;
    // nothing when the block is not written the way the conventions say.
    // instanceName receives the block's instance name (empty without a block).
    std::optional<std::string> InstancedSource(const std::string& source, bool vertex, int instances,
                                               std::string& instanceName);
}
