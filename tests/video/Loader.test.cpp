// Loading the network video runtime: only by absolute path, only with every
// entry point it must have; the stand-in runtime built with the tests then
// serves receivers through the same interface the video sources use.

#include "platform/video/FrameCopy.h"
#include "platform/video/SdkLibrary.h"
#include "tests/video/TestBarsSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    const std::string Runtime = VANTEL_TEST_VIDEO_RUNTIME;
    const std::string Incomplete = VANTEL_TEST_VIDEO_INCOMPLETE;

    // Runs the test with the working folder set to where the runtime lies.
    class InFolder
    {
    public:
        explicit InFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(saved_); }

    private:
        fs::path saved_;
    };
}

TEST(VideoLoader, OpensOnlyAnAbsolutePathWithEveryEntryPoint)
{
    ASSERT_TRUE(fs::exists(Runtime));
    // From inside the runtime's folder, so a relative name would find the file.
    InFolder in(fs::path(Runtime).parent_path());
    struct Case
    {
        std::string path;
        bool opens;
        const char* why;
    } cases[] = {
        {Runtime, true, "absolute, complete"},
        {"libndi.so.4", false, "a bare name (the loader's search path)"},
        {"./libndi.so.4", false, "relative to the working folder"},
        {"", false, "empty"},
        {Incomplete, false, "missing its capture entry point"},
        {fs::path(Runtime).parent_path() / "missing.so", false, "no such file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(video::SdkLibrary::Open(c.path) != nullptr, c.opens) << c.why << ": " << c.path;
}

TEST(VideoLoader, RuntimeIsLookedForInTheLibFolderBesideTheExecutable)
{
    const std::vector<std::string> candidates = video::RuntimeCandidates();
    ASSERT_FALSE(candidates.empty());
    for (const std::string& path : candidates)
        EXPECT_TRUE(fs::path(path).is_absolute()) << path;
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(fs::path(candidates.back()), exe.parent_path() / "lib" / "libndi.so.4");
    // The first candidate that opens wins; none that opens gives none.
    EXPECT_NE(video::OpenFirst({Incomplete, Runtime}), nullptr);
    EXPECT_EQ(video::OpenFirst({Incomplete, "relative/libndi.so.4"}), nullptr);
}

TEST(VideoLoader, WithoutARuntimeThereAreNoReceivers)
{
    // The test program's folder has no lib/ with a runtime in it.
    video::InstallBackend(nullptr);
    std::shared_ptr<video::Backend> backend = video::GetBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Create(100), nullptr);
    EXPECT_EQ(video::GetBackend(), backend) << "looked for once";
}

TEST(VideoLoader, TestRuntimeSendsBarsOnlyFromItsOneSource)
{
    setenv("VANTEL_TEST_VIDEO_SIZE", "64x32", 1);
    setenv("VANTEL_TEST_VIDEO_RATE", "200", 1);
    std::shared_ptr<video::SdkLibrary> library = video::SdkLibrary::Open(Runtime);
    ASSERT_NE(library, nullptr);
    std::shared_ptr<video::Backend> backend = video::CreateSdkBackend(library);
    library.reset(); // the back end keeps the runtime loaded

    std::unique_ptr<video::Receiver> other = backend->Create(0);
    ASSERT_NE(other, nullptr);
    other->Connect("STUDIO (CAM 1)");
    EXPECT_EQ(other->Connections(), 0);

    std::unique_ptr<video::Receiver> bars = backend->Create(100);
    ASSERT_NE(bars, nullptr);
    bars->Connect(testbars::SourceName);
    EXPECT_EQ(bars->Connections(), 1);
    std::vector<uint8_t> first, second;
    for (std::vector<uint8_t>* picture : {&first, &second})
    {
        video::FrameView frame;
        ASSERT_EQ(bars->Capture(frame, 1500), video::Captured::Video);
        EXPECT_EQ(frame.width, 64);
        EXPECT_EQ(frame.height, 32);
        const uint64_t bytes = video::UsableFrameBytes(frame);
        ASSERT_EQ(bytes, 64u * 32u * 4u);
        picture->resize(bytes);
        video::CopyFrame(frame, picture->data());
        bars->Release();
    }
    // Frame 0 starts with the white bar, opaque after the copy; the bars move.
    EXPECT_EQ(first[0], 255);
    EXPECT_EQ(first[3], 255) << "BGRX comes out opaque";
    EXPECT_NE(first, second);
}
