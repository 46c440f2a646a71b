/*
 * Streams per-draw data into GL buffers and builds, caches and frees the GL objects that the rest
 * of the device shares. Ring hands out offsets in one buffer, either persistently mapped and split
 * into fenced segments or orphaned when full, and a generation number tells callers when old
 * offsets have died. Core reaches GL through makeCurrent(), whose first success reads the limits
 * and creates the rings. Shaders feed linked programs, and these in turn feed the instanced
 * variants; each step keeps failures in its cache too. Code that disturbs GL bindings calls
 * bindingsChanged() first, and deletions queued from elsewhere wait for drainDeletions().
 */
#include "platform/gpu/GlCore.h"
#include "platform/gpu/DriverPin.h"
#include "platform/gpu/InstancedSource.h"

#include <algorithm>
#include <cstring>

namespace gpu::gl
{
    namespace
    {
        // The files carry no version line; the layer adds it. Vertex functions
        // are written for a top-left origin (they negate clip y themselves); the
        // second negation here puts clip y = +1 on texture row 0, so every
        // target keeps the memory layout the drawing code expects (row 0 on top).
        const char* kFragmentPrefix = "#version 330 core\n#line 1\n";
        // The macro renames the file's own main to gpu_user_main, which frees the name for the
        // wrapper main in the suffix. The #line directive restarts numbering after the added
        // lines, so a compile log refers to lines of the shader file.
        const char* kVertexPrefix = "#version 330 core\n#define main gpu_user_main\n#line 1\n";
        const char* kVertexSuffix = "\n#undef main\nvoid main() { gpu_user_main(); gl_Position.y = -gl_Position.y; }\n";
        // GLSL has no gl_InstanceID in the fragment stage, so the vertex wrapper passes it on in
        // gpu_instance. Integers cannot be interpolated, hence flat on both sides; name and type
        // must match or the program does not link.
        const char* kInstancedFragmentPrefix = "#version 330 core\nflat in int gpu_instance;\n#line 1\n";
        const char* kInstancedVertexPrefix =
            "#version 330 core\n#define main gpu_user_main\nflat out int gpu_instance;\n#line 1\n";
        // gpu_instance is written before the user's main runs, and the y flip comes after it,
        // since gl_Position has its value only then.
        const char* kInstancedVertexSuffix =
            "\n#undef main\nvoid main() { gpu_instance = gl_InstanceID; gpu_user_main(); "
            "gl_Position.y = -gl_Position.y; }\n";

        // Returns 0 on failure without a log or a trace entry. A failed instanced variant is no
        // error: instancedProgram then reports the pair as unusable.
        GLuint CompileQuietly(GLenum type, const std::string& prefix, const std::string& source, const std::string& suffix)
        {
            GLuint s = glCreateShader(type);
            const char* parts[3] = {prefix.c_str(), source.c_str(), suffix.c_str()};
            glShaderSource(s, 3, parts, nullptr);
            glCompileShader(s);
            GLint ok = 0;
            glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
            if (!ok)
            {
                glDeleteShader(s);
                return 0;
            }
            return s;
        }

        // The offset of a block member by name (arrays by their first element), -1 when not there.
        GLint MemberOffset(GLuint program, const std::string& name)
        {
            // GL lists an array member under the name of its first element, while StripBlockPrefix
            // removed that suffix from the stored name, so both spellings are tried.
            for (const std::string& n : {name, name + "[0]"})
            {
                const char* c = n.c_str();
                GLuint index = GL_INVALID_INDEX;
                glGetUniformIndices(program, 1, &c, &index);
                if (index != GL_INVALID_INDEX)
                {
                    GLint offset = -1;
                    glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_OFFSET, &offset);
                    return offset;
                }
            }
            return -1;
        }

        // The element stride when every member keeps its offset inside element
        // 0, else 0.
        size_t ElementStride(GLuint program, const std::string& elements, const std::vector<StructMember>& members,
                             int blockSize)
        {
            // With no known member there is nothing to measure a stride by, and 0 means unusable
            // to the caller.
            if (members.empty())
                return 0;
            // Each member must sit in element 0 exactly where it sits in the plain block. Only
            // then can the bytes made for a single draw be copied unchanged into an array element.
            for (const StructMember& m : members)
                if (MemberOffset(program, elements + "[0]." + m.name) != GLint(m.offset))
                    return 0;
            // The stride is the distance between the same member in elements 0 and 1: offsets 16
            // and 112 give 96. A missing element 1 yields -1, so the difference turns negative and
            // is refused, as is a stride smaller than the block, where neighbours would overlap.
            const GLint first = MemberOffset(program, elements + "[0]." + members.front().name);
            const GLint next = MemberOffset(program, elements + "[1]." + members.front().name);
            if (first < 0 || next - first < blockSize)
                return 0;
            return size_t(next - first);
        }

        void APIENTRY DebugCallback(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                                    const void* user)
        {
            // Lets through errors and high-severity messages only, so performance hints and
            // notices do not fill the error list. The user pointer is the Trace registered in
            // initialiseGl.
            if (type == GL_DEBUG_TYPE_ERROR || severity == GL_DEBUG_SEVERITY_HIGH)
                static_cast<Trace*>(const_cast<void*>(user))->validationError(std::string("GL: ") + message);
        }

        DataType GlTypeToDataType(GLenum t)
        {
            switch (t)
            {
            case GL_FLOAT: return DataType::Float;
            case GL_FLOAT_VEC2: return DataType::Float2;
            case GL_FLOAT_VEC3: return DataType::Float3;
            case GL_FLOAT_VEC4: return DataType::Float4;
            case GL_FLOAT_MAT4: return DataType::Float4x4;
            default: return DataType::Other;
            }
        }

        // Brings a reflected uniform name down to the bare member: "Params.weights[0]" loses
        // everything through the first dot and then the "[0]", leaving "weights". The size test
        // keeps a name that is nothing but "[0]" from becoming empty.
        std::string StripBlockPrefix(std::string name)
        {
            if (auto dot = name.find('.'); dot != std::string::npos)
                name.erase(0, dot + 1);
            if (name.size() > 3 && name.compare(name.size() - 3, 3, "[0]") == 0)
                name.resize(name.size() - 3);
            return name;
        }
    }

    // Needs the context current. Deleting the buffer also ends a persistent mapping, so no unmap
    // call is made.
    Ring::~Ring()
    {
        for (GLsync fence : fences_)
            if (fence)
                glDeleteSync(fence);
        if (name_)
            glDeleteBuffers(1, &name_);
    }

    // Creates the buffer on first use and otherwise only binds it. With persistent_ set it tries
    // for a mapping that lasts as long as the buffer; if that fails, it clears the flag and the
    // ring works by orphaning from then on.
    void Ring::bind()
    {
        if (name_)
        {
            glBindBuffer(target_, name_);
            return;
        }
        glGenBuffers(1, &name_);
        glBindBuffer(target_, name_);
        limit_ = persistent_ ? segmentEnd(0) : size_;
        if (persistent_)
        {
            // Persistent lets draws read the buffer while it stays mapped, and coherent makes CPU
            // writes visible to later draws without a flush or barrier.
            const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
            glBufferStorage(target_, GLsizeiptr(size_), nullptr, flags);
            mapped_ = static_cast<uint8_t*>(glMapBufferRange(target_, 0, GLsizeiptr(size_), flags));
            if (mapped_)
                return;
            // No mapping after all: a mutable buffer, written range by range.
            glDeleteBuffers(1, &name_);
            persistent_ = false;
            limit_ = size_;
            // Storage made by glBufferStorage is immutable and glBufferData would be refused on
            // it, so the fallback needs a new buffer name.
            glGenBuffers(1, &name_);
            glBindBuffer(target_, name_);
        }
        glBufferData(target_, GLsizeiptr(size_), nullptr, GL_STREAM_DRAW);
    }

    // New storage lets draws already issued go on reading the old one, so nothing waits. The
    // raised generation makes putOnce forget offsets into the old storage. The ring must be bound
    // to target_ here, which reserve() and put() see to by calling bind() while there is no
    // mapping.
    void Ring::startOver()
    {
        glBufferData(target_, GLsizeiptr(size_), nullptr, GL_STREAM_DRAW); // orphan
        head_ = 0;
        ++generation_;
    }

    // Makes a segment the one being filled, after waiting for the fence left when it was last
    // used; without the wait, the CPU would overwrite data that a pending draw still reads.
    void Ring::enter(int segment)
    {
        if (segment <= current_)
            ++generation_; // round to the start again: earlier offsets are overwritten from here on
        if (GLsync& fence = fences_[size_t(segment)])
        {
            // The timeout counts nanoseconds, so this is ten seconds. The flush bit sends the
            // fence itself to the GPU, which otherwise might never reach it while this thread
            // waits.
            glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(10'000'000'000ull));
            glDeleteSync(fence);
            fence = nullptr;
        }
        current_ = segment;
        head_ = size_t(segment) * segmentSize();
        limit_ = segmentEnd(segment);
    }

    // Call this only once every draw that reads the segment has been issued, because a fence
    // covers just the commands before it. For the same reason the newer fence covers all that the
    // older one did, and the older can go.
    void Ring::fence(int segment)
    {
        GLsync& f = fences_[size_t(segment)];
        if (f)
            glDeleteSync(f);
        f = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        touched_ &= ~(1u << segment);
    }

    // The current segment is left out because it is still being filled; reserve() fences it when
    // it moves on.
    void Ring::fenceTouched()
    {
        for (int s = 0; s < Segments; ++s)
            if (s != current_ && (touched_ & (1u << s)))
                fence(s);
    }

    // Once the GPU has passed a fence placed now, it has finished every earlier command too, so
    // the segment fences tell nothing more and are dropped together with the touched bits.
    void Ring::drain()
    {
        GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(10'000'000'000ull));
        glDeleteSync(fence);
        for (GLsync& f : fences_)
            if (f)
            {
                glDeleteSync(f);
                f = nullptr;
            }
        touched_ = 0;
    }

    // Meant to be called between draws, with the room the next one needs. Any change of segment
    // then happens here, where all earlier readers have been issued and can be fenced, and not in
    // the middle of setting up a draw.
    void Ring::reserve(size_t length)
    {
        if (!name_ || !mapped_)
            bind();
        if (!mapped_)
        {
            if (head_ + length > size_)
                startOver();
            return;
        }
        // Every draw that read the ring is issued now.
        fenceTouched();
        // An oversized reservation raises limit_ to the whole buffer; this brings it back to the
        // end of the current segment.
        limit_ = segmentEnd(current_);
        if (head_ + length <= limit_)
            return;
        fence(current_);
        if (length > segmentSize())
        {
            // More than a segment: from the start, once the GPU is idle.
            drain();
            enter(0);
            limit_ = size_;
            // The long range will span several segments. With 1 MiB segments, 2.5 MiB end in
            // segment 2, so 2 becomes the current one and 0 and 1 are marked touched. The next
            // reserve() fences those two, and 2 gets its fence when the ring leaves it.
            current_ = segmentOf(std::min(length, size_) - 1);
            for (int s = 0; s < current_; ++s)
                touched_ |= 1u << s;
            return;
        }
        // Segments are used in turn, from the last back to 0, so the one entered is the one left
        // longest ago and its fence has most likely passed.
        enter(current_ + 1 < Segments ? current_ + 1 : 0);
    }

    // Copies length bytes into the ring and returns their offset. A claim above length sets aside
    // more room than is written, and the head moves past all of it.
    size_t Ring::put(const void* bytes, size_t length, size_t alignment, size_t claim)
    {
        // A mapped ring is written through its pointer and needs no binding; an unmapped one must
        // be bound, since the calls below act on target_.
        if (!name_ || !mapped_)
            bind();
        claim = std::max(claim, length);
        // Rounds up by division, so the alignment may be any positive number and not just a power
        // of two. With head 100 and alignment 256, 355 / 256 * 256 gives 256; a head already at
        // 256 stays there.
        size_t offset = (head_ + alignment - 1) / alignment * alignment;
        if (mapped_)
        {
            if (offset + claim > limit_)
            {
                // Not reserved: the draw being set up may read what it put
                // before, so the segment left is fenced only at the next reserve.
                touched_ |= 1u << current_;
                if (claim > segmentSize())
                {
                    drain();
                    enter(0);
                    limit_ = size_;
                }
                else
                    enter(current_ + 1 < Segments ? current_ + 1 : 0);
                offset = head_;
            }
            if (length)
                std::memcpy(mapped_ + offset, bytes, length);
            head_ = offset + claim;
            touched_ |= 1u << current_;
            return offset;
        }
        if (offset + claim > size_)
        {
            startOver();
            offset = 0;
        }
        // Mapping a range of length 0 is a GL error, so an empty put only moves the head.
        if (length)
        {
            // The range past the head is not used by any draw issued since the
            // last orphaning, so it is written without waiting for the GPU.
            void* at = glMapBufferRange(target_, GLintptr(offset), GLsizeiptr(length),
                                        GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
            if (at)
            {
                std::memcpy(at, bytes, length);
                glUnmapBuffer(target_);
            }
            else
                glBufferSubData(target_, GLintptr(offset), GLsizeiptr(length), bytes);
        }
        head_ = offset + claim;
        return offset;
    }

    // Reuses the previous copy when the bytes are unchanged. The old offset counts only if the
    // generation is the same, meaning that its storage has not been replaced or begun again, and
    // if it also satisfies this call's alignment.
    size_t Ring::putOnce(Last& last, const void* bytes, size_t length, size_t alignment)
    {
        if (last.generation == generation_ && last.bytes.size() == length && last.offset % alignment == 0 &&
            std::memcmp(last.bytes.data(), bytes, length) == 0)
        {
            if (mapped_)
                touched_ |= 1u << segmentOf(last.offset); // read again by the draw being set up
            return last.offset;
        }
        last.offset = put(bytes, length, alignment);
        // Read after put(), because put() may itself start the ring over and raise the generation;
        // the value from before would make the next comparison fail for nothing.
        last.generation = generation_;
        const auto* b = static_cast<const uint8_t*>(bytes);
        // A CPU copy is kept to compare with, since the ring is mapped for writing only and must
        // not be read back.
        last.bytes.assign(b, b + length);
        return last.offset;
    }

    // Touches no GL: the context may not be current yet, so the limits, rings and fence waiter
    // wait for the first makeCurrent().
    Core::Core(ContextHooks hooks, DeviceOptions opts)
        : options(std::move(opts)), hooks_(std::move(hooks)), owner_(std::this_thread::get_id())
    {
        validation = options.validation;
        if (options.shaderDirectory.empty())
            options.shaderDirectory = DefaultShaderDirectory();
    }

    Core::~Core()
    {
        // Names can be deleted only in their own context, so without it none of the GL calls below
        // are made.
        if (!makeCurrent())
            return;
        drainDeletions();
        for (auto& [key, p] : programs_)
            if (p.program)
                glDeleteProgram(p.program);
        for (auto& [key, p] : instancedPrograms_)
            if (p.program)
                glDeleteProgram(p.program);
        for (auto& [f, s] : shaders_)
            if (s)
                glDeleteShader(s);
        for (auto& [key, fbo] : framebuffers_)
            glDeleteFramebuffers(1, &fbo);
        GLuint dummies[] = {dummy2D_, dummyArray_};
        glDeleteTextures(2, dummies);
        // Reset here and not left to member destruction, so that the rings delete their buffers
        // while the context is known to be current.
        vertexRing_.reset();
        uniformRing_.reset();
    }

    // Precedes GL work: false means that no context could be had and no GL call may follow. The
    // first success also runs the one-time setup.
    bool Core::makeCurrent()
    {
        if (!hooks_.makeCurrent || !hooks_.makeCurrent())
            return false;
        if (!initialised_)
            initialiseGl();
        return true;
    }

    void Core::initialiseGl()
    {
        initialised_ = true;
        KeepGlDriverLoaded(); // the context is current: its driver is loaded
        GLint v = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &v);
        limits.maxTextureSize = v;
        glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &v);
        limits.maxArrayLayers = v;
        glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &v);
        // Kept at 1 or more because an alignment is a divisor in Ring::put.
        limits.uniformOffsetAlignment = std::max(v, 1);
        glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &v);
        uploadUnit = v - 1; // kept free of draw bindings for uploads in the middle of a pass
        GLint count = 0;
        bool bufferStorage = false;
        // A core profile no longer offers the single extension string, so the names are asked for
        // one by one.
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
        {
            const char* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
            bufferStorage = bufferStorage || (ext && std::strcmp(ext, "GL_ARB_buffer_storage") == 0);
            if (ext && std::strcmp(ext, "GL_KHR_debug") == 0 && validation)
            {
                glEnable(GL_DEBUG_OUTPUT);
                // Synchronous output runs the callback inside the GL call that caused it, on the
                // calling thread, so the trace is not written from a driver thread.
                glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
                glDebugMessageCallback(&DebugCallback, &trace);
            }
        }
        // Mapped once, the rings can be large: filling starts over (and waits
        // for the GPU) every few frames. Orphaned ones stay small: with 4 MiB
        // rings a frame of small draws took twice as long on the software
        // rasteriser as with 256 KiB (bench/render).
        const size_t ringBytes = bufferStorage ? (4u << 20) : (256u << 10);
        vertexRing_ = std::make_unique<Ring>(GL_ARRAY_BUFFER, ringBytes, bufferStorage);
        uniformRing_ = std::make_unique<Ring>(GL_UNIFORM_BUFFER, ringBytes, bufferStorage);
        // GL assumes by default that rows start at multiples of 4 bytes: a row of three one-byte
        // pixels would be taken as 4 bytes long. With 1, rows are read and written without
        // padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        fenceWaiter_ = FenceWaiter::ForCurrentContext();
    }

    std::shared_ptr<Library> Core::library()
    {
        if (!library_)
            library_ = std::make_shared<detail::SourceLibrary>(options.shaderDirectory);
        return library_;
    }

    // Compiles a function once and caches the result under its address, so the function object has
    // to outlive the entry. A failure is stored as 0: the full log appears the first time, and
    // later calls get only the short message.
    GLuint Core::shader(const detail::SourceFunction& f, std::string* error)
    {
        if (auto it = shaders_.find(&f); it != shaders_.end())
        {
            if (!it->second && error)
                *error = "function " + f.name() + " does not compile";
            return it->second;
        }
        bool vertex = f.functionType() == FunctionType::Vertex;
        GLuint s = glCreateShader(vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
        const char* parts[3] = {vertex ? kVertexPrefix : kFragmentPrefix, f.file().source.c_str(),
                                vertex ? kVertexSuffix : ""};
        glShaderSource(s, 3, parts, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok)
        {
            char log[4096] = {};
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            std::string message = "function " + f.name() + " (" + f.file().path + ") does not compile: " + log;
            Log(message);
            if (error)
                *error = message;
            glDeleteShader(s);
            s = 0;
        }
        shaders_[&f] = s;
        return s;
    }

    // Links a pair once and reflects its blocks, members and samplers. The entry is inserted
    // before anything can fail, so a broken pair keeps its error text and is not built again.
    // lp.program is set as the very last step, which means that a program name implies complete
    // reflection.
    const LinkedProgram& Core::program(const detail::SourceFunction& vertex, const detail::SourceFunction& fragment)
    {
        auto key = std::make_pair(static_cast<const Function*>(&vertex), static_cast<const Function*>(&fragment));
        if (auto it = programs_.find(key); it != programs_.end())
            return it->second;
        LinkedProgram& lp = programs_[key];
        GLuint vs = shader(vertex, &lp.error);
        GLuint fs = shader(fragment, &lp.error);
        if (!vs || !fs)
            return lp;
        GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok)
        {
            char log[4096] = {};
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            lp.error = "program " + vertex.name() + " + " + fragment.name() + " does not link: " + log;
            glDeleteProgram(p);
            return lp;
        }

        // Uniform blocks: at most one per stage; the vertex one uses binding 0,
        // the fragment one binding 1.
        GLint blocks = 0;
        glGetProgramiv(p, GL_ACTIVE_UNIFORM_BLOCKS, &blocks);
        // Remembers which stage owns each block, so that the uniform loop below can put a member
        // into the right list.
        std::vector<int> blockStage(size_t(blocks), 0); // 1 vertex, 2 fragment
        for (GLint b = 0; b < blocks; ++b)
        {
            GLint size = 0, byVertex = 0, byFragment = 0;
            char name[256] = {};
            glGetActiveUniformBlockiv(p, GLuint(b), GL_UNIFORM_BLOCK_DATA_SIZE, &size);
            glGetActiveUniformBlockiv(p, GLuint(b), GL_UNIFORM_BLOCK_REFERENCED_BY_VERTEX_SHADER, &byVertex);
            glGetActiveUniformBlockiv(p, GLuint(b), GL_UNIFORM_BLOCK_REFERENCED_BY_FRAGMENT_SHADER, &byFragment);
            glGetActiveUniformBlockName(p, GLuint(b), sizeof name, nullptr, name);
            // A block seen by both stages would need one binding for two separate slot tables, so
            // it is refused. A size below 0 means that the stage has no block yet, which is how a
            // second one is noticed.
            if (byVertex && byFragment)
                lp.error = std::string("uniform block ") + name + " is used by both stages";
            else if (byVertex && lp.vertexBlockSize < 0)
            {
                lp.vertexBlockSize = size;
                lp.vertexBlockName = name;
                blockStage[size_t(b)] = 1;
                glUniformBlockBinding(p, GLuint(b), 0);
            }
            else if (byFragment && lp.fragmentBlockSize < 0)
            {
                lp.fragmentBlockSize = size;
                lp.fragmentBlockName = name;
                blockStage[size_t(b)] = 2;
                glUniformBlockBinding(p, GLuint(b), 1);
            }
            else
                lp.error = std::string("more than one uniform block in one stage: ") + name;
        }
        if (!lp.error.empty())
        {
            glDeleteProgram(p);
            return lp;
        }

        GLint uniforms = 0;
        glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &uniforms);
        for (GLint u = 0; u < uniforms; ++u)
        {
            GLuint index = GLuint(u);
            // GL reports block index -1 for a uniform outside any block; of those, only the two
            // sampler types are kept.
            GLint block = -1, offset = -1, type = 0;
            glGetActiveUniformsiv(p, 1, &index, GL_UNIFORM_BLOCK_INDEX, &block);
            glGetActiveUniformsiv(p, 1, &index, GL_UNIFORM_OFFSET, &offset);
            glGetActiveUniformsiv(p, 1, &index, GL_UNIFORM_TYPE, &type);
            char name[256] = {};
            glGetActiveUniformName(p, index, sizeof name, nullptr, name);
            if (block >= 0)
            {
                StructMember m{StripBlockPrefix(name), offset, GlTypeToDataType(GLenum(type))};
                (blockStage[size_t(block)] == 1 ? lp.vertexMembers : lp.fragmentMembers).push_back(m);
            }
            else if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY)
                lp.samplers.push_back({name, 0, type == GL_SAMPLER_2D ? TextureType::Type2D : TextureType::Type2DArray});
        }
        auto byOffset = [](const StructMember& a, const StructMember& b) { return a.offset < b.offset; };
        std::sort(lp.vertexMembers.begin(), lp.vertexMembers.end(), byOffset);
        std::sort(lp.fragmentMembers.begin(), lp.fragmentMembers.end(), byOffset);
        // Units follow the sorted names and not the driver's listing order: samplers "mask" and
        // "albedo" get albedo on unit 0 and mask on unit 1 with any driver.
        std::sort(lp.samplers.begin(), lp.samplers.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        bindingsChanged();
        // glUniform1i writes to the program in use, so it is made current for the unit assignment.
        // That replaces whatever a pass had in use, hence the bindingsChanged() before it.
        glUseProgram(p);
        for (size_t i = 0; i < lp.samplers.size(); ++i)
        {
            lp.samplers[i].unit = int(i);
            glUniform1i(glGetUniformLocation(p, lp.samplers[i].name.c_str()), GLint(i));
        }
        glUseProgram(0);
        lp.program = p;
        return lp;
    }

    // Builds a variant whose uniform blocks hold an array of elements indexed by instance, so that
    // several draws can go out as one. Every early return leaves the default entry in the cache,
    // and the pair is not tried again.
    const InstancedProgram& Core::instancedProgram(const detail::SourceFunction& vertex,
                                                   const detail::SourceFunction& fragment)
    {
        auto key = std::make_pair(static_cast<const Function*>(&vertex), static_cast<const Function*>(&fragment));
        if (auto it = instancedPrograms_.find(key); it != instancedPrograms_.end())
            return it->second;
        InstancedProgram& ip = instancedPrograms_[key];
        const LinkedProgram& lp = program(vertex, fragment);
        // With no uniform block in either stage there is no per-draw data to put into an array.
        if (!lp.program || (lp.vertexBlockSize < 0 && lp.fragmentBlockSize < 0))
            return ip;
        // Small arrays: a batch binds its whole array, and the rings stay small.
        GLint maxBlock = 0;
        glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &maxBlock);
        // The larger block, at least 16 bytes, is rounded up to a multiple of 16 as an estimate of
        // the element size. A block of 100 bytes gives 112, and 16384 / 112 allows 146 instances;
        // one of 16 bytes would allow 1024 and is held to 256. Above 8192 bytes fewer than two
        // fit, and batching is pointless.
        const size_t element = (size_t(std::max({lp.vertexBlockSize, lp.fragmentBlockSize, 16})) + 15) / 16 * 16;
        const int instances = int(std::min<size_t>(256, std::min<size_t>(size_t(maxBlock), 16384) / element));
        if (instances < 2)
            return ip;
        std::string vertexInstance, fragmentInstance;
        auto vs = InstancedSource(vertex.file().source, true, instances, vertexInstance);
        auto fs = InstancedSource(fragment.file().source, false, instances, fragmentInstance);
        if (!vs || !fs)
            return ip;
        bindingsChanged();
        GLuint v = CompileQuietly(GL_VERTEX_SHADER, kInstancedVertexPrefix, *vs, kInstancedVertexSuffix);
        GLuint f = CompileQuietly(GL_FRAGMENT_SHADER, kInstancedFragmentPrefix, *fs, "");
        GLuint p = v && f ? glCreateProgram() : 0;
        if (p)
        {
            glAttachShader(p, v);
            glAttachShader(p, f);
            glLinkProgram(p);
        }
        // A shader attached to a program is only marked here and goes away with the program, so
        // this is right whether or not the link succeeded.
        if (v)
            glDeleteShader(v);
        if (f)
            glDeleteShader(f);
        GLint ok = 0;
        if (p)
            glGetProgramiv(p, GL_LINK_STATUS, &ok);
        size_t vertexStride = 0, fragmentStride = 0;
        if (ok)
        {
            if (lp.vertexBlockSize >= 0)
            {
                // The same bindings as in the plain program, 0 for vertex and 1 for fragment, so
                // code that binds ranges need not know which variant is in use.
                glUniformBlockBinding(p, glGetUniformBlockIndex(p, lp.vertexBlockName.c_str()), 0);
                vertexStride = ElementStride(p, InstancedElementsName(vertexInstance), lp.vertexMembers,
                                             lp.vertexBlockSize);
            }
            if (lp.fragmentBlockSize >= 0)
            {
                glUniformBlockBinding(p, glGetUniformBlockIndex(p, lp.fragmentBlockName.c_str()), 1);
                fragmentStride = ElementStride(p, InstancedElementsName(fragmentInstance), lp.fragmentMembers,
                                               lp.fragmentBlockSize);
            }
        }
        // A stage counts as fine if it has no block or if its stride could be proved. One block
        // with a different layout rules out the whole variant, since its elements could not be
        // filled from plain block bytes.
        const bool usable = ok && (lp.vertexBlockSize < 0 || vertexStride) &&
                            (lp.fragmentBlockSize < 0 || fragmentStride);
        if (!usable)
        {
            if (p)
                glDeleteProgram(p);
            return ip;
        }
        glUseProgram(p);
        // Units are copied from the plain program, so textures bound for one variant suit the
        // other. A sampler the linker dropped has location -1, which glUniform1i ignores.
        for (const auto& sampler : lp.samplers)
            glUniform1i(glGetUniformLocation(p, sampler.name.c_str()), GLint(sampler.unit));
        glUseProgram(0);
        ip = {p, instances, vertexStride, fragmentStride};
        return ip;
    }

    // Finds or builds the framebuffer for a set of attachments, keyed by texture name and slice in
    // attachment order. It returns 0 when an attachment is not a GL texture or the set is
    // incomplete; neither result is cached. Only a newly built one is left bound, so the caller
    // must not rely on the binding.
    GLuint Core::framebuffer(const RenderPassDescriptor& pass)
    {
        std::vector<std::pair<GLuint, int>> key;
        std::vector<GlTexture*> textures;
        for (const auto& a : pass.colorAttachments)
        {
            auto* t = dynamic_cast<GlTexture*>(a.texture.get());
            if (!t)
                return 0;
            key.emplace_back(t->name(), a.slice);
            textures.push_back(t);
        }
        if (auto it = framebuffers_.find(key); it != framebuffers_.end())
            return it->second;
        GLuint fbo = 0;
        bindingsChanged();
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        std::vector<GLenum> buffers;
        for (size_t i = 0; i < key.size(); ++i)
        {
            GLenum attachment = GLenum(GL_COLOR_ATTACHMENT0 + i);
            if (textures[i]->target() == GL_TEXTURE_2D_ARRAY)
                glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, attachment, key[i].first, 0, key[i].second);
            else
                glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, key[i].first, 0);
            buffers.push_back(attachment);
        }
        // A new framebuffer draws to attachment 0 alone; without this list, outputs to further
        // attachments would be lost.
        glDrawBuffers(GLsizei(buffers.size()), buffers.data());
        if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        {
            trace.validationError("render pass attachments do not form a complete framebuffer");
            glDeleteFramebuffers(1, &fbo);
            return 0;
        }
        framebuffers_[key] = fbo;
        return fbo;
    }

    // Has to run when a texture name is deleted. GL may give the same number to a new texture, and
    // a cached framebuffer with that number in its key would then be found for the wrong image.
    void Core::forgetTexture(GLuint name)
    {
        bindingsChanged(); // the name may come back for another texture
        for (auto it = framebuffers_.begin(); it != framebuffers_.end();)
        {
            bool uses = std::any_of(it->first.begin(), it->first.end(), [&](const auto& p) { return p.first == name; });
            if (uses)
            {
                glDeleteFramebuffers(1, &it->second);
                it = framebuffers_.erase(it);
            }
            else
                ++it;
        }
    }

    // Gives a 1x1 transparent black texture of the wanted type, made on first use. It is set up on
    // the upload unit, which leaves the units used by draws as they were.
    GLuint Core::dummyTexture(TextureType type)
    {
        GLuint& name = type == TextureType::Type2DArray ? dummyArray_ : dummy2D_;
        if (!name)
        {
            const uint8_t zero[4] = {0, 0, 0, 0};
            glGenTextures(1, &name);
            glActiveTexture(GLenum(GL_TEXTURE0 + uploadUnit));
            if (type == TextureType::Type2DArray)
            {
                glBindTexture(GL_TEXTURE_2D_ARRAY, name);
                glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
                // The default minifying filter wants a full mipmap chain. Limiting the texture to
                // level 0 makes its single image complete, so it can be sampled.
                glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
            }
            else
            {
                glBindTexture(GL_TEXTURE_2D, name);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            }
        }
        return name;
    }

    // Takes deletions from any thread, since an object's last reference may be dropped where the
    // context is not current. They run at the next drainDeletions().
    void Core::deleteLater(std::function<void()> deletion)
    {
        std::lock_guard lock(deletionMutex_);
        deletions_.push_back(std::move(deletion));
    }

    // Waits first and releases second, so that everything submitted so far counts as finished when
    // it is released. Before initialiseGl there is no waiter and nothing in flight.
    void Core::finishInFlight()
    {
        if (fenceWaiter_)
        {
            fenceWaiter_->waitIdle();
            fenceWaiter_->releaseFinished();
        }
    }

    void Core::drainDeletions()
    {
        // Comes before the swap, so a deletion queued while finished work is released still runs
        // in this call.
        if (fenceWaiter_)
            fenceWaiter_->releaseFinished();
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(deletionMutex_);
            // The list is taken out under the lock and run without it. A deletion may therefore
            // call deleteLater() itself without a deadlock; what it adds waits for the next drain.
            work.swap(deletions_);
        }
        // Deleting a bound GL object resets its binding, so remembered bindings cannot be relied
        // on afterwards.
        if (!work.empty())
            bindingsChanged();
        for (auto& w : work)
            w();
    }

    GLenum BlendFactorToGl(BlendFactor f)
    {
        switch (f)
        {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SourceAlphaSaturated: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::BlendColor: return GL_CONSTANT_COLOR;
        case BlendFactor::OneMinusBlendColor: return GL_ONE_MINUS_CONSTANT_COLOR;
        case BlendFactor::BlendAlpha: return GL_CONSTANT_ALPHA;
        case BlendFactor::OneMinusBlendAlpha: return GL_ONE_MINUS_CONSTANT_ALPHA;
        }
        // Reached only by a value outside the enumeration, since every named factor returns above.
        return GL_ONE;
    }

    // Gives the channel order of the CPU's pixels for uploads and readbacks; anything but
    // BGRA8Unorm counts as RGBA.
    GLenum ExternalFormat(PixelFormat f) { return f == PixelFormat::BGRA8Unorm ? GL_BGRA : GL_RGBA; }
}
