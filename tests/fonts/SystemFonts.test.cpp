#include "platform/fonts/SystemFonts.h"

#include <gtest/gtest.h>

#include <filesystem>

using fonts::FindSystemFontFile;

TEST(SystemFonts, NamesResolveToInstalledFiles)
{
    // Whatever the machine has, a best match is an existing font file.
    for (const char* name : {"Arial", "Arial Black", "DejaVu Sans", "No Such Family Anywhere"})
    {
        std::string file = FindSystemFontFile(name);
        ASSERT_FALSE(file.empty()) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name << " -> " << file;
    }
    EXPECT_EQ(FindSystemFontFile(""), "");
}

TEST(SystemFonts, WeightInTheNameFindsAHeavierFace)
{
    // With Arial's metric twin installed (fonts-liberation2), "Arial" is its
    // regular face and "Arial Black", which has no twin, its bold one.
    std::string regular = FindSystemFontFile("Arial");
    if (regular.find("Liberation") == std::string::npos)
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    EXPECT_EQ(std::filesystem::path(regular).filename(), "LiberationSans-Regular.ttf");
    EXPECT_EQ(std::filesystem::path(FindSystemFontFile("Arial Black")).filename(), "LiberationSans-Bold.ttf");
    // An installed family is taken as named, weight word or not.
    EXPECT_EQ(std::filesystem::path(FindSystemFontFile("DejaVu Sans")).filename(), "DejaVuSans.ttf");
}
