#include "kit/File.h"
#include "tests/kit/FullDiskSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // A cache file is written and replaced the same way, only not synced.
    Xli::File::WriteAllBytes(PathOf("65.png"), bytes, Xli::File::Durability::Cache);
    Xli::File::WriteAllBytes(PathOf("65.png"), std::vector<uint8_t>{1, 2, 3}, Xli::File::Durability::Cache);
    EXPECT_EQ(Xli::File::ReadAllBytes(PathOf("65.png")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(EntryCount(), 4u); // no temporary files left behind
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
    std::string message;
    std::string cacheMessage;
    {
        VantelTest::FileSizeLimit full(4096);
        message = MessageOf([&] { Xli::File::WriteAllText(path, std::string(100000, 'x')); });
        const std::vector<uint8_t> large(100000, 'y');
        cacheMessage = MessageOf([&] { Xli::File::WriteAllBytes(path, large, Xli::File::Durability::Cache); });
    }

    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(cacheMessage.find(path), std::string::npos) << cacheMessage;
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

TEST_F(FileTest, WriteThroughSymbolicLinksReplacesTheTarget)
{
    // Relative, absolute, chained and dangling links: the link stays a link,
    // the file it names gets the new text, no temporary is left in either folder.
    fs::create_directory(PathOf("real"));
    Xli::File::WriteAllText(PathOf("real/project.plt"), "old");
    fs::create_symlink("real/project.plt", PathOf("relative.plt"));
    fs::create_symlink(PathOf("real/project.plt"), PathOf("absolute.plt"));
    fs::create_symlink("relative.plt", PathOf("chained.plt"));
    fs::create_symlink("real/new.cfg", PathOf("dangling.cfg"));
    const char* links[] = {"relative.plt", "absolute.plt", "chained.plt"};
    for (const char* link : links)
    {
        SCOPED_TRACE(link);
        Xli::File::WriteAllText(PathOf(link), link);
        EXPECT_TRUE(fs::is_symlink(PathOf(link)));
        EXPECT_EQ(Xli::File::ReadAllText(PathOf("real/project.plt")), link);
    }
    Xli::File::WriteAllText(PathOf("dangling.cfg"), "made");
    EXPECT_TRUE(fs::is_symlink(PathOf("dangling.cfg")));
    EXPECT_EQ(Xli::File::ReadAllText(PathOf("real/new.cfg")), "made");
    EXPECT_EQ(EntryCount(), 5u);
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(PathOf("real")), {})), 2u);

    fs::create_symlink("loop-b", PathOf("loop-a"));
    fs::create_symlink("loop-a", PathOf("loop-b"));
    EXPECT_THROW(Xli::File::WriteAllText(PathOf("loop-a"), "x"), Xli::Exception);
}

TEST_F(FileTest, WriteRemovesStaleTemporariesOfThatFileOnly)
{
    // What writes killed part-way leave beside the file goes at its next
    // write; temporaries of other files and look-alike names stay.
    const char* stale[] = {"project.plt.tmp-0123456789", "project.plt.tmp-abcdefghij"};
    const char* kept[] = {"other.plt.tmp-0123456789", "project.plt.tmp-ABCDEFGHIJ", "project.plt.tmp-01234",
                          "project.plt.tmp-0123456789x", "xproject.plt.tmp-0123456789"};
    for (const char* name : stale)
        Xli::File::WriteAllText(PathOf(name), "partial");
    for (const char* name : kept)
        Xli::File::WriteAllText(PathOf(name), "keep");
    Xli::File::WriteAllText(PathOf("project.plt"), "saved");
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(PathOf(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(PathOf(name))) << name;
    EXPECT_EQ(Xli::File::ReadAllText(PathOf("project.plt")), "saved");
}

TEST_F(FileTest, WritesKilledInForkedChildrenNeverBlockTheNextWrite)
{
    // Each child inherits the parent's state and dies inside its write, at
    // the first byte past a one-byte file-size limit (SIGXFSZ), leaving its
    // temporary behind. Twenty of them must not use up the names the next
    // write of the parent, or of a child, picks.
    const std::string path = PathOf("project.plt");
    Xli::File::WriteAllText(path, "old");
    const std::string text(100, 'n');
    for (int child = 0; child < 20; ++child)
    {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            rlimit none = {0, 0};
            setrlimit(RLIMIT_CORE, &none);
            rlimit one = {1, 1};
            setrlimit(RLIMIT_FSIZE, &one);
            signal(SIGXFSZ, SIG_DFL);
            try
            {
                Xli::File::WriteAllText(path, text);
            }
            catch (...)
            {
                _exit(2);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "child " << child << " status " << status;
    }
    EXPECT_EQ(EntryCount(), 21u) << "each killed write leaves its temporary";
    EXPECT_EQ(Xli::File::ReadAllText(path), "old");
    Xli::File::WriteAllText(path, text);
    EXPECT_EQ(Xli::File::ReadAllText(path), text);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileTest, ReadRefusesWhatIsNotARegularFile)
{
    // A FIFO with no writer would block an ordinary open for good; a device
    // would read without end. Both are refused at once, naming the path.
    std::string fifo = PathOf("project.plt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case
    {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {fifo, "Not a regular file."},
        {"/dev/zero", "Not a regular file."},
        {"/dev/null", "Not a regular file."},
        {folder_.string(), "Is a directory"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        std::string message = MessageOf([&] { Xli::File::ReadAllBytes(c.path); });
        EXPECT_NE(message.find(c.path), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST_F(FileTest, ReadRefusesFilesAboveTheCapAndNamesIt)
{
    // A sparse file just above the cap costs no disk space.
    std::string path = PathOf("huge.plt");
    Xli::File::WriteAllText(path, "{}");
    fs::resize_file(path, Xli::File::MaxReadSize + 1);
    std::string message = MessageOf([&] { Xli::File::ReadAllText(path); });
    EXPECT_NE(message.find("Larger than 512 MB."), std::string::npos) << message;
    fs::resize_file(path, 3);
    EXPECT_EQ(Xli::File::ReadAllText(path).size(), 3u);
}
