#pragma once

// Internal to the OpenGL device: the context, the caches and the GL objects
// shared by every GL resource. Not for use outside platform/gpu.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include "platform/gpu/Common.h"
#include "platform/gpu/Factory.h"
#include "platform/gpu/GlFenceWaiter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace gpu::gl
{
    // A streaming buffer for per-draw data: bytes are appended at aligned
    // offsets. With persistent mapping (GL_ARB_buffer_storage) the storage is
    // mapped once and written directly; it is split into segments, each
    // fenced once filling has moved past it and the draws reading it are
    // issued, so filling waits for the GPU only when it comes round to a
    // segment whose draws are still in flight. Without it, each write maps
    // its range, and a full storage is orphaned.
    class Ring
    {
    public:
        Ring(GLenum target, size_t size, bool persistent) : target_(target), size_(size), persistent_(persistent) {}
        ~Ring();
        Ring(const Ring&) = delete;
        Ring& operator=(const Ring&) = delete;
        // Copies the bytes in and returns their offset. claim (at least
        // length) is the room taken: a draw may bind more than it fills.
        size_t put(const void* bytes, size_t length, size_t alignment, size_t claim = 0);
        // Makes room for length bytes (alignment padding included) before a
        // draw's puts, so filling never starts over between the streams of
        // one draw (a draw reads every stream from the buffer's storage at
        // draw time). Called before each draw's puts: every draw that read
        // the ring before is issued by then.
        void reserve(size_t length);
        GLuint name() const { return name_; }
        // Counts the times filling started over: an offset returned before the
        // last one no longer holds its bytes.
        uint64_t generation() const { return generation_; }

        // The last bytes put for one stream, so the same bytes again (the unit
        // quad of every draw) reuse their offset instead of another copy.
        struct Last
        {
            uint64_t generation = ~uint64_t(0);
            size_t offset = 0;
            std::vector<uint8_t> bytes;
        };
        // put, unless the bytes equal last's and are still in the storage.
        size_t putOnce(Last& last, const void* bytes, size_t length, size_t alignment);

    private:
        static constexpr int Segments = 4;
        void bind();
        void startOver();
        size_t segmentSize() const { return size_ / Segments; }
        int segmentOf(size_t offset) const { return int(std::min<size_t>(offset / segmentSize(), Segments - 1)); }
        size_t segmentEnd(int segment) const
        {
            return segment == Segments - 1 ? size_ : size_t(segment + 1) * segmentSize();
        }
        // Moves filling to the start of a segment, once the GPU is done with
        // the draws that read it before.
        void enter(int segment);
        // Fences a segment whose draws are all issued.
        void fence(int segment);
        // Fences the segments read by issued draws that filling has left.
        void fenceTouched();
        // Waits for everything issued so far; no fence is left.
        void drain();

        GLenum target_;
        size_t size_;
        bool persistent_;
        uint8_t* mapped_ = nullptr; // the persistent mapping
        size_t head_ = 0;
        size_t limit_ = 0;     // the end of the room filling may take before the next reserve
        int current_ = 0;      // the segment being filled
        unsigned touched_ = 0; // segments read by draws and not fenced since
        std::array<GLsync, Segments> fences_{};
        GLuint name_ = 0;
        uint64_t generation_ = 0;
    };

    struct LinkedProgram
    {
        GLuint program = 0;
        std::string error;
        int vertexBlockSize = -1; // -1: the stage has no uniform block
        int fragmentBlockSize = -1;
        std::string vertexBlockName, fragmentBlockName;
        std::vector<StructMember> vertexMembers, fragmentMembers;
        struct Sampler
        {
            std::string name;
            int unit = 0;
            TextureType type = TextureType::Type2D;
        };
        std::vector<Sampler> samplers;
    };

    // The instanced form of a program (see InstancedSource.h): up to
    // `instances` draws in one, each reading its uniform blocks from element
    // gl_InstanceID, at the given strides (the block's members keep their
    // offsets inside an element).
    struct InstancedProgram
    {
        GLuint program = 0; // 0: these functions do not go out instanced
        int instances = 0;
        size_t vertexStride = 0, fragmentStride = 0;
    };

    class GlRenderEncoder;

    class Core
    {
    public:
        Core(ContextHooks hooks, DeviceOptions options);
        ~Core();

        bool makeCurrent();
        bool onOwnerThread() const { return std::this_thread::get_id() == owner_; }
        void initialiseGl(); // once, with the context current

        Trace trace;
        Limits limits;
        bool validation = false;
        DeviceOptions options;
        GLint uploadUnit = 0;

        std::shared_ptr<Library> library();
        // Compiled (and cached) shader of a function; 0 with the log on failure.
        GLuint shader(const detail::SourceFunction& f, std::string* error);
        const LinkedProgram& program(const detail::SourceFunction& vertex, const detail::SourceFunction& fragment);
        // Made on first use; program 0 when the functions do not allow it.
        const InstancedProgram& instancedProgram(const detail::SourceFunction& vertex,
                                                 const detail::SourceFunction& fragment);

        GLuint framebuffer(const RenderPassDescriptor& pass);
        void forgetTexture(GLuint name);
        GLuint dummyTexture(TextureType type);
        Ring& vertexRing() { return *vertexRing_; }
        Ring& uniformRing() { return *uniformRing_; }

        // GL names freed away from the owner thread are deleted on its next
        // commit, with the command buffers the GPU has finished since.
        void deleteLater(std::function<void()> deletion);
        void drainDeletions();
        // Reports the completion of committed work on a thread of its own;
        // null when the context cannot (commits then wait for the GPU).
        FenceWaiter* fenceWaiter() const { return fenceWaiter_.get(); }
        // Waits until the GPU has finished every committed buffer and lets
        // them go; on the owner thread.
        void finishInFlight();

        // Counts the changes of bindings made outside the render encoders (GL
        // objects made or deleted, programs linked, framebuffers made, frames
        // presented): an encoder's record of what it has bound holds only
        // while this stays the same.
        uint64_t bindingEpoch() const { return bindingEpoch_; }
        void bindingsChanged() { ++bindingEpoch_; }
        // The render encoder that set the context's state last: another one
        // must not trust its record.
        const void* stateOwner = nullptr;
        // The render encoder holding draws back to send them as one; they go
        // out before anything that could change what they read or where.
        GlRenderEncoder* pendingDraws = nullptr;
        void flushPendingDraws();

    private:
        ContextHooks hooks_;
        std::thread::id owner_;
        bool initialised_ = false;
        std::shared_ptr<Library> library_;
        std::unordered_map<const Function*, GLuint> shaders_;
        std::map<std::pair<const Function*, const Function*>, LinkedProgram> programs_;
        std::map<std::pair<const Function*, const Function*>, InstancedProgram> instancedPrograms_;
        std::map<std::vector<std::pair<GLuint, int>>, GLuint> framebuffers_;
        GLuint dummy2D_ = 0, dummyArray_ = 0;
        std::unique_ptr<Ring> vertexRing_, uniformRing_;
        std::unique_ptr<FenceWaiter> fenceWaiter_;
        std::mutex deletionMutex_;
        std::vector<std::function<void()>> deletions_;
        uint64_t bindingEpoch_ = 0;
    };

    GLenum BlendFactorToGl(BlendFactor f);
    GLenum ExternalFormat(PixelFormat f);

    class GlTexture : public detail::RecordingTexture
    {
    public:
        GlTexture(std::shared_ptr<Core> core, const TextureDescriptor& d);
        ~GlTexture() override;
        // The GL texture, created (and filled with what was uploaded before) on first use.
        GLuint name();
        GLenum target() const
        {
            return desc_.textureType == TextureType::Type2DArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
        }
        // Writes a region of one slice now, with the context current and the
        // texture named: from client memory, or from an offset into the
        // given pixel unpack buffer.
        void uploadNow(const Region& region, int slice, const void* bytes, size_t bytesPerRow, GLuint unpackBuffer = 0);

    protected:
        void upload(const Region& region, int slice, const void* bytes, size_t bytesPerRow) override;

    private:
        struct Pending
        {
            Region region;
            int slice;
            std::vector<uint8_t> bytes; // tight rows
        };
        std::shared_ptr<Core> core_;
        GLuint name_ = 0;
        std::vector<Pending> pending_;
    };

    class GlBuffer : public detail::HostBuffer
    {
    public:
        GlBuffer(std::shared_ptr<Core> core, size_t length, StorageMode mode);
        ~GlBuffer() override;
        // The GL buffer, brought up to date with the ranges the CPU modified.
        GLuint synced();

    private:
        std::shared_ptr<Core> core_;
        GLuint name_ = 0;
    };

    class GlSampler : public detail::BasicSampler
    {
    public:
        GlSampler(std::shared_ptr<Core> core, const SamplerDescriptor& d) : BasicSampler(d), core_(std::move(core)) {}
        ~GlSampler() override;
        GLuint name();

    private:
        std::shared_ptr<Core> core_;
        GLuint name_ = 0;
    };

    class GlPipeline : public detail::BasicPipelineState
    {
    public:
        GlPipeline(std::shared_ptr<Core> core, const RenderPipelineDescriptor& d, const LinkedProgram& program);
        ~GlPipeline() override;
        const LinkedProgram& program() const { return program_; }
        GLuint vao();
        // The instanced form of this pipeline's program, made on first use.
        const InstancedProgram& instanced();

        // What the render encoders have set on this pipeline's vertex array
        // (only they touch it): each attribute's source, to skip the calls
        // that would change nothing.
        static constexpr int MaxAttributes = 16;
        struct Attribute
        {
            bool enabled = false;
            GLuint buffer = 0;
            size_t offset = 0;
            GLsizei stride = 0;
            int components = 0;
        };
        // The attributes as set, valid while the core's binding epoch is the
        // one given (a deleted buffer's name may come back); the enabled
        // flags always hold.
        std::array<Attribute, MaxAttributes>& attributes(uint64_t epoch)
        {
            if (epoch != attributesEpoch_)
                for (Attribute& a : attributes_)
                    a = Attribute{a.enabled};
            attributesEpoch_ = epoch;
            return attributes_;
        }

    private:
        std::shared_ptr<Core> core_;
        LinkedProgram program_;
        GLuint vao_ = 0;
        std::array<Attribute, MaxAttributes> attributes_{};
        uint64_t attributesEpoch_ = ~uint64_t(0);
        const InstancedProgram* instanced_ = nullptr;
    };

    class GlRenderEncoder : public detail::RecordingRenderEncoder
    {
    public:
        GlRenderEncoder(std::shared_ptr<Core> core, const RenderPassDescriptor& pass);
        ~GlRenderEncoder() override;

        // Sends the draws held back, as one instanced draw (or one by one).
        void flushBatch();

    protected:
        void execute(const detail::DrawCall& call) override;
        void finish() override;

    private:
        // What this encoder has set in the context since it began (or since
        // the core's binding epoch moved): a draw issues only the calls that
        // change something.
        struct Bound
        {
            uint64_t epoch = ~uint64_t(0);
            bool framebuffer = false;
            bool viewport = false;
            Viewport viewportValue;
            bool scissorEnabled = false;
            bool scissor = false;
            ScissorRect scissorValue;
            int blendEnabled = -1; // -1: not known
            bool blendFunction = false;
            std::array<GLenum, 4> blendFactors{};
            bool blendColor = false;
            std::array<float, 4> blendColorValue{};
            GLuint program = 0;
            GLuint vao = 0;
            bool vaoKnown = false;
            struct Range
            {
                GLuint buffer = 0;
                size_t offset = 0, size = 0;
            };
            std::array<Range, 2> uniformRanges{};
            struct Unit
            {
                GLuint texture = 0, sampler = 0;
                bool known = false;
            };
            std::array<Unit, detail::kTextureSlots> units{};
        };

        // Consecutive draws of one pipeline that differ only in their uniform
        // blocks: the first one's state and each one's block bytes.
        struct Batch
        {
            detail::EncoderState state;
            detail::DrawCall call;
            GlPipeline* pipeline = nullptr;
            int count = 0;
            size_t vertexBlock = 0, fragmentBlock = 0; // bytes a draw's block takes here
            std::vector<uint8_t> vertexBlocks, fragmentBlocks;
        };
        static constexpr int MaxBatch = 256;

        bool batchable(GlPipeline& pipeline, const detail::DrawCall& call) const;
        bool joinsBatch(const GlPipeline& pipeline, const detail::DrawCall& call) const;
        void startBatch(GlPipeline& pipeline, const detail::DrawCall& call);
        void appendToBatch();
        void issue(const detail::EncoderState& s, GlPipeline& pipeline, const detail::DrawCall& call);
        void issueInstanced(const InstancedProgram& ip, int first, int count);

        void refreshBound();
        void applyFixedState(const detail::EncoderState& s, const GlPipeline& pipeline);
        void useProgram(GLuint program, GLuint vao);
        void bindStreams(const detail::EncoderState& s, GlPipeline& pipeline);
        void bindUniforms(const detail::EncoderState& s, GlPipeline& pipeline);
        // Binds a block's bytes; claim (at least size) is the range bound.
        void bindUniformBytes(const void* bytes, size_t size, GLuint binding, Ring::Last* last, size_t claim = 0);
        void bindTextures(const detail::EncoderState& s, GlPipeline& pipeline);
        void drawCall(const detail::DrawCall& call, int instances);
        std::shared_ptr<Core> core_;
        Batch batch_;
        GLuint framebuffer_ = 0;
        std::vector<uint8_t> scratch_;
        Bound bound_;
        std::array<Ring::Last, detail::kBufferSlots> lastVertexBytes_;
        std::array<Ring::Last, 2> lastUniformBytes_;
    };

    class GlBlitEncoder : public detail::RecordingBlitEncoder
    {
    public:
        explicit GlBlitEncoder(std::shared_ptr<Core> core)
            : RecordingBlitEncoder(core->trace, core->validation), core_(std::move(core))
        {}

    protected:
        void executeCopy(detail::HostBuffer& buffer, size_t offset, size_t bytesPerRow, const Region& region,
                         Texture& texture, int slice) override;

    private:
        std::shared_ptr<Core> core_;
    };
}
