// The command line of a real process: exit codes and the settings file.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    struct Result
    {
        int status = -1;
        std::vector<std::string> lines;
    };

    std::string Quote(const std::string& s)
    {
        std::string out = "'";
        for (char c : s)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    std::string ReadFile(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    class CommandLineProcess : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            std::string tmpl = (fs::temp_directory_path() / "vantel-cmdline-XXXXXX").string();
            ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
            dataHome_ = tmpl;
        }
        void TearDown() override { fs::remove_all(dataHome_); }

        fs::path ConfigFile() const { return dataHome_ / "org.vantel.Vantel" / "config.cfg"; }

        void WriteConfig(const std::string& text)
        {
            fs::create_directories(ConfigFile().parent_path());
            std::ofstream(ConfigFile(), std::ios::binary) << text;
        }

        // Runs the headless program with the arguments; stdout lines and the
        // exit status. No JACK or X server is needed.
        Result Run(const std::vector<std::string>& args)
        {
            std::string cmd = "env XDG_DATA_HOME=";
            cmd += Quote(dataHome_.string());
            cmd += ' ';
            cmd += Quote(VANTEL_HEADLESS_APP);
            for (const std::string& a : args)
            {
                cmd += ' ';
                cmd += Quote(a);
            }
            cmd += " 2>/dev/null";
            Result r;
            FILE* pipe = popen(cmd.c_str(), "r");
            if (!pipe)
                return r;
            std::array<char, 4096> buf;
            std::string out;
            while (fgets(buf.data(), static_cast<int>(buf.size()), pipe))
                out += buf.data();
            const int raw = pclose(pipe);
            r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            std::stringstream s(out);
            for (std::string line; std::getline(s, line);)
                r.lines.push_back(line);
            return r;
        }

        fs::path dataHome_;
    };
}

TEST_F(CommandLineProcess, UnknownOptionEndsWithMinusOneAndLeavesTheSettingsFileAlone)
{
    // No settings file yet: none is created.
    Result r = Run({"-fullscreen", "/p/show.plt"});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"box Vantel Argument Error|Invalid Argument Given:", "", "-fullscreen",
                                                 "", "Quiting"}));
    EXPECT_FALSE(fs::exists(ConfigFile()));

    // An existing settings file keeps its bytes.
    const std::string original = "{\n\"confirm_quit\": false,\n\"project_filename\": \"/p/last.plt\"\n}\n";
    WriteConfig(original);
    r = Run({"-x"});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(ReadFile(ConfigFile()), original);
}

TEST_F(CommandLineProcess, ShowTurnsOnPresentationAndTheRunEndsCleanly)
{
    Result r = Run({"-show"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"default", "presentation 1", "shutdown"}));
    EXPECT_TRUE(fs::exists(ConfigFile())); // shutdown writes the settings
}

TEST_F(CommandLineProcess, MissingProjectFilesGiveANewProject)
{
    const std::string missing = (dataHome_ / "missing.plt").string();
    // Given on the command line: the load is asked to report its error.
    Result r = Run({missing});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"load " + missing + " errors", "new", "presentation 0", "shutdown"}));

    // Named by the settings: tried quietly, no box.
    WriteConfig("{\"project_filename\": \"" + missing + "\"}");
    r = Run({});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"load " + missing + " quiet", "new", "presentation 0", "shutdown"}));
}

TEST_F(CommandLineProcess, AnExistingProjectIsLoadedAndFurtherArgumentsIgnored)
{
    const fs::path project = dataHome_ / "show.plt";
    std::ofstream(project) << "{}";
    Result r = Run({project.string(), "-show", "other.plt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"load " + project.string() + " errors", "presentation 0", "shutdown"}));
}

TEST_F(CommandLineProcess, AFontCacheThatCannotBeMadeIsReportedBeforeAnyProjectOpens)
{
    // A file where the glyph cache folder would go.
    fs::create_directories(ConfigFile().parent_path());
    std::ofstream(ConfigFile().parent_path() / "fontCache") << "in the way";
    const fs::path project = dataHome_ / "show.plt";
    std::ofstream(project) << "{}";
    Result r = Run({project.string()});
    EXPECT_EQ(r.status, 255);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.front().rfind("box Vantel Font Failure|Unable to generate fonts.", 0), 0u) << r.lines.front();
    for (const std::string& line : r.lines)
    {
        EXPECT_NE(line.rfind("load ", 0), 0u) << "no project opens: " << line;
        EXPECT_NE(line, "shutdown");
    }
}
