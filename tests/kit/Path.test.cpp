// Splitting paths into folder and file name.

#include "kit/File.h"

#include <gtest/gtest.h>

#include <string>

// Whichever separator comes last splits the path, and it belongs to neither part. So "dir/" has an
// empty name, and "/top" has an empty folder rather than "/".
TEST(Path, SplitsAtTheLastSeparatorOfEitherKind)
{
    struct Case
    {
        std::string path, folder, name;
    };
    const Case cases[] = {
        {"a/b\\c", "a/b", "c"},
        {"a\\b/c.plt", "a\\b", "c.plt"},
        {"/home/u/show.plt", "/home/u", "show.plt"},
        {"file", "", "file"},
        {"dir/", "dir", ""},
        {"/top", "", "top"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Xli::Path::GetDirectoryName(c.path), c.folder) << c.path;
        EXPECT_EQ(Xli::Path::GetFilename(c.path), c.name) << c.path;
    }
}
