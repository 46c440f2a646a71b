/*
 * Plain data that describes GPU work: a caller fills in a descriptor and passes it on, as
 * OffscreenView::setDrawableSize does with a TextureDescriptor. Fields left alone keep the
 * defaults given here, so changing a default changes each caller that relies on it. Descriptors
 * that refer to textures or functions share ownership of them.
 */
#pragma once

// Value types of the GPU layer. Enumerations carry the numbers of the GPU
// interface the drawing code was written against, because callers pass them
// around as plain ints (pixel format 70, blend factor 11, ...).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gpu
{
    // Declarations are enough here, since a shared_ptr member may point to an incomplete type.
    class Texture;
    class Function;

    enum class PixelFormat : int
    {
        Invalid = 0,
        RGBA8Unorm = 70,
        BGRA8Unorm = 80,
    };

    // Texture usage bits (combine with |, kept as int).
    enum TextureUsage : int
    {
        TextureUsageUnknown = 0,
        TextureUsageShaderRead = 1,
        TextureUsageShaderWrite = 2,
        TextureUsageRenderTarget = 4,
    };

    enum class StorageMode : int
    {
        Shared = 0,
        Managed = 1,
        Private = 2,
    };

    enum class TextureType : int
    {
        Type2D = 2,
        Type2DArray = 3,
    };

    // Numbered apart from DataType: Float2 is 29 here and 4 there, so convert by name and not with
    // a cast.
    enum class VertexFormat : int
    {
        Invalid = 0,
        Float = 28,
        Float2 = 29,
        Float3 = 30,
        Float4 = 31,
    };

    // Each factor multiplies the source or the destination colour before the two are combined.
    // With SourceAlpha and OneMinusSourceAlpha added together, a source alpha of 0.25 gives a
    // quarter of the new colour and three quarters of the old.
    enum class BlendFactor : int
    {
        Zero = 0,
        One = 1,
        SourceColor = 2,
        OneMinusSourceColor = 3,
        SourceAlpha = 4,
        OneMinusSourceAlpha = 5,
        DestinationColor = 6,
        OneMinusDestinationColor = 7,
        DestinationAlpha = 8,
        OneMinusDestinationAlpha = 9,
        SourceAlphaSaturated = 10,
        BlendColor = 11,
        OneMinusBlendColor = 12,
        BlendAlpha = 13,
        OneMinusBlendAlpha = 14,
    };

    // A list uses separate vertices for each primitive, a strip reuses the previous ones: six
    // vertices make two triangles as Triangle and four as TriangleStrip.
    enum class PrimitiveType : int
    {
        Point = 0,
        Line = 1,
        LineStrip = 2,
        Triangle = 3,
        TriangleStrip = 4,
    };

    // What a pass finds in the target when it starts: undefined contents, the old ones, or the
    // clear colour.
    enum class LoadAction : int
    {
        DontCare = 0,
        Load = 1,
        Clear = 2,
    };

    enum class StoreAction : int
    {
        DontCare = 0,
        Store = 1,
    };

    enum class IndexType : int
    {
        UInt16 = 0,
        UInt32 = 1,
    };

    // The numbers have a gap at 1, so they do not serve as indices into a packed table.
    enum class ArgumentType : int
    {
        Buffer = 0,
        Texture = 2,
        Sampler = 3,
    };

    // ParseVertexAttributes yields Float to Float4 and Float4x4; a mat4 input is one attribute
    // there, not four.
    enum class DataType : int
    {
        None = 0,
        Struct = 1,
        Float = 3,
        Float2 = 4,
        Float3 = 5,
        Float4 = 6,
        Float4x4 = 15,
        Other = 1000,
    };

    // Starts at 1, so a zeroed value is not a valid stage.
    enum class FunctionType : int
    {
        Vertex = 1,
        Fragment = 2,
    };

    // The numbers rise as a buffer advances; Completed and Error are the two final states.
    enum class CommandBufferStatus : int
    {
        NotEnqueued = 0,
        Enqueued = 1,
        Committed = 2,
        Scheduled = 3,
        Completed = 4,
        Error = 5,
    };

    enum class SamplerFilter : int
    {
        Nearest = 0,
        Linear = 1,
    };

    // For a coordinate of 1.25, ClampToEdge samples the edge at 1 and Repeat samples at 0.25.
    enum class SamplerAddressMode : int
    {
        ClampToEdge = 0,
        Repeat = 2,
    };

    struct Origin
    {
        int x = 0, y = 0, z = 0;
    };

    struct Size
    {
        // Depth starts at 1, so setting width and height alone describes a flat region that is not
        // empty.
        int width = 0, height = 0, depth = 1;
    };

    struct Region
    {
        Origin origin;
        Size size;
    };

    struct Viewport
    {
        // The depth range covers 0 to 1 by default, but the area is empty until width and height
        // are set.
        double originX = 0, originY = 0, width = 0, height = 0, znear = 0, zfar = 1;
    };

    // Scissor rectangle in target pixels, origin at the top-left corner.
    struct ScissorRect
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    struct ClearColor
    {
        double red = 0, green = 0, blue = 0, alpha = 1;
    };

    struct TextureDescriptor
    {
        TextureType textureType = TextureType::Type2D;
        // Differs from the BGRA default of RenderPipelineColorAttachmentDescriptor. A pipeline and
        // the target it draws to need the same format, so a target made from these defaults needs
        // one of the two set.
        PixelFormat pixelFormat = PixelFormat::RGBA8Unorm;
        int width = 1;
        int height = 1;
        int arrayLength = 1;
        // Sampling alone; a texture to be drawn into also needs TextureUsageRenderTarget.
        int usage = TextureUsageShaderRead;
        StorageMode storageMode = StorageMode::Managed;
    };

    struct SamplerDescriptor
    {
        SamplerFilter minFilter = SamplerFilter::Nearest;
        SamplerFilter magFilter = SamplerFilter::Nearest;
        SamplerAddressMode sAddressMode = SamplerAddressMode::ClampToEdge;
        SamplerAddressMode tAddressMode = SamplerAddressMode::ClampToEdge;
        SamplerAddressMode rAddressMode = SamplerAddressMode::ClampToEdge;
    };

    struct RenderPassColorAttachment
    {
        std::shared_ptr<Texture> texture;
        int slice = 0;
        LoadAction loadAction = LoadAction::DontCare;
        StoreAction storeAction = StoreAction::Store;
        // Has an effect with LoadAction::Clear, which is not the default.
        ClearColor clearColor{0, 0, 0, 1};
    };

    // Colour attachment i draws into colorAttachments[i]. The descriptor
    // holds the GPU textures, so they outlive any wrapper of them.
    struct RenderPassDescriptor
    {
        std::vector<RenderPassColorAttachment> colorAttachments;

        // Attachment i, growing the list as needed (like indexing the
        // interface's attachment array).
        RenderPassColorAttachment& colorAttachment(size_t i)
        {
            // Asking for attachment 2 of an empty list creates three entries; 0 and 1 keep null
            // textures and the default actions.
            if (colorAttachments.size() <= i)
                colorAttachments.resize(i + 1);
            // The reference points into the vector, so a later call that grows the list
            // invalidates it. Finish with one attachment before asking for a higher one.
            return colorAttachments[i];
        }
    };

    // Places one attribute: its offset within a vertex, and which entry of the pipeline's layouts
    // supplies the stride.
    struct VertexAttributeDescriptor
    {
        VertexFormat format = VertexFormat::Invalid;
        int offset = 0;
        int bufferIndex = 0;
    };

    struct VertexBufferLayoutDescriptor
    {
        int stride = 0;
        int stepRate = 1; // per vertex
    };

    struct RenderPipelineColorAttachmentDescriptor
    {
        PixelFormat pixelFormat = PixelFormat::BGRA8Unorm;
        bool blendingEnabled = false;
        // One and Zero replace the target colour (source * 1 + destination * 0), the same result
        // as blending switched off.
        BlendFactor sourceRGBBlendFactor = BlendFactor::One;
        BlendFactor destinationRGBBlendFactor = BlendFactor::Zero;
        BlendFactor sourceAlphaBlendFactor = BlendFactor::One;
        BlendFactor destinationAlphaBlendFactor = BlendFactor::Zero;
    };

    struct RenderPipelineDescriptor
    {
        std::string label;
        int sampleCount = 1;
        std::shared_ptr<Function> vertexFunction;
        std::shared_ptr<Function> fragmentFunction;
        // Maps, so indices may be sparse: attributes 0 and 3 need no entries for 1 and 2.
        std::map<int, VertexAttributeDescriptor> attributes; // by attribute index
        std::map<int, VertexBufferLayoutDescriptor> layouts; // by buffer index
        std::vector<RenderPipelineColorAttachmentDescriptor> colorAttachments;
    };

    struct StructMember
    {
        std::string name;
        int offset = 0;
        DataType dataType = DataType::None;
    };

    // One argument of a pipeline stage, as reflection reports it.
    struct Argument
    {
        std::string name;
        ArgumentType type = ArgumentType::Buffer;
        int index = 0;
        bool active = true;
        DataType bufferDataType = DataType::None;
        int bufferDataSize = 0;
        std::vector<StructMember> members; // for a struct buffer
        TextureType textureType = TextureType::Type2D;
    };

    struct PipelineReflection
    {
        std::vector<Argument> vertexArguments;
        std::vector<Argument> fragmentArguments;
    };

    // One input of a vertex function, in declaration order.
    struct VertexAttribute
    {
        std::string name;
        int attributeIndex = 0;
        DataType dataType = DataType::None;
        bool active = true;
    };

    struct Limits
    {
        int maxTextureSize = 16384;
        int maxArrayLayers = 2048;
        int uniformOffsetAlignment = 256;
        int maxInlineBytes = 4096;
    };
}
