#include "kit/File.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace
{
    // A fresh folder per test, removed afterwards.
    class FileTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            char pattern[] = "/tmp/vantel-kit-file-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder_ = pattern;
        }
        void TearDown() override { fs::remove_all(folder_); }

        std::string PathOf(const char* name) const { return (folder_ / name).string(); }
        size_t EntryCount() const { return size_t(std::distance(fs::directory_iterator(folder_), {})); }

        fs::path folder_;
    };

    std::string MessageOf(auto f)
    {
        try
        {
            f();
        }
        catch (const Xli::Exception& e)
        {
            return e.GetMessage();
        }
        return "no error";
    }
}

TEST_F(FileTest, WriteThenReadBackTextAndBytes)
{
    std::string path = PathOf("config.cfg");
    std::string text("{\n\t\"a\": \"\xc3\xa9\"\n}\n\0tail", 19);
    Xli::File::WriteAllText(path, text);
    EXPECT_EQ(Xli::File::ReadAllText(path), text);
    Xli::File::WriteAllText(path, "short");
    EXPECT_EQ(Xli::File::ReadAllText(path), "short");

    std::vector<uint8_t> bytes(200000);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = uint8_t(i * 7);
    Xli::File::WriteAllBytes(PathOf("blob"), bytes);
    EXPECT_EQ(Xli::File::ReadAllBytes(PathOf("blob")), bytes);
    Xli::File::WriteAllText(PathOf("empty"), "");
    EXPECT_EQ(Xli::File::ReadAllText(PathOf("empty")), "");
    EXPECT_EQ(EntryCount(), 3u); // no temporary files left behind
    EXPECT_TRUE(Xli::File::Exists(path));
    EXPECT_FALSE(Xli::File::Exists(folder_.string()));
}

TEST_F(FileTest, ReadErrorsNameThePath)
{
    std::string missing = PathOf("missing.plt");
    std::string message = MessageOf([&] { Xli::File::ReadAllText(missing); });
    EXPECT_NE(message.find(missing), std::string::npos) << message;
    EXPECT_NE(message.find("No such file"), std::string::npos) << message;
    EXPECT_THROW(Xli::File::ReadAllBytes(folder_.string()), Xli::Exception);
}

TEST_F(FileTest, FailedWriteKeepsTheOldFile)
{
    std::string path = PathOf("project.plt");
    Xli::File::WriteAllText(path, "old contents");

    // The disk "fills up" part way through: writes beyond 4 KiB fail.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message = MessageOf([&] { Xli::File::WriteAllText(path, std::string(100000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(Xli::File::ReadAllText(path), "old contents");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileTest, WriteThatCannotReplaceTheTargetFails)
{
    // A folder stands where the file should go: rename fails, nothing is lost.
    fs::create_directory(PathOf("taken"));
    fs::create_directory(PathOf("taken/inner"));
    EXPECT_THROW(Xli::File::WriteAllText(PathOf("taken"), "data"), Xli::Exception);
    EXPECT_TRUE(fs::is_directory(PathOf("taken/inner")));
    EXPECT_EQ(EntryCount(), 1u);
    // The folder does not exist.
    EXPECT_THROW(Xli::File::WriteAllText(PathOf("nowhere/file"), "data"), Xli::Exception);
}

TEST(Path, NameParts)
{
    struct Case
    {
        const char* path;
        const char* filename;
        const char* directory;
        const char* extension;
    };
    const Case cases[] = {
        {"a/b\\c.PNG", "c.PNG", "a/b", ".png"},
        {"file", "file", "", ""},
        {"dir/", "", "dir", ""},
        {"/x/y.tar.gz", "y.tar.gz", "/x", ".gz"},
        {"dot.dir/name", "name", "dot.dir", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Xli::Path::GetFilename(c.path), c.filename);
        EXPECT_EQ(Xli::Path::GetDirectoryName(c.path), c.directory);
        EXPECT_EQ(Xli::Path::GetExtension(c.path), c.extension);
    }
}
