// Well-known folders and folder creation.

#include "platform/os/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Vantel
{
    namespace
    {
        // An environment value that names an absolute folder, else empty
        // (the XDG rules ignore relative values).
        std::string AbsoluteEnv(const char* name)
        {
            // An unset, an empty and a relative value all give an empty string; an empty one fails
            // the '/' test on its terminator.
            const char* value = std::getenv(name);
            if (!value || value[0] != '/')
                return {};
            return value;
        }

        // Gives folder paths one form, so that callers can append "/name": "/home/a//" becomes
        // "/home/a". The root "/" stays, because the loop stops at one character, and an empty
        // path stays empty.
        std::string WithoutTrailingSlash(std::string path)
        {
            while (path.size() > 1 && path.back() == '/')
                path.pop_back();
            return path;
        }

        std::string HomeFolder()
        {
            std::string home = AbsoluteEnv("HOME");
            if (home.empty())
            {
                // No $HOME: the account database still knows it.
                struct passwd entry;
                // getpwuid_r also returns 0 when the user has no entry and then leaves found null,
                // so both are checked. The entry's strings lie in buffer, so pw_dir is copied into
                // home before the block ends.
                struct passwd* found = nullptr;
                char buffer[4096];
                if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
                    found->pw_dir[0] == '/')
                    home = found->pw_dir;
            }
            return WithoutTrailingSlash(home);
        }

        // Expands a leading "$HOME", "${HOME}" or "~"; empty for a value that
        // is still not absolute.
        std::string ExpandHome(const std::string& value, const std::string& home)
        {
            // A prefix counts only when the value ends there or goes on with '/': with home
            // "/home/a", "$HOME/Docs" gives "/home/a/Docs", while "~bob/Docs" matches none and
            // comes out empty as not absolute.
            for (const char* prefix : {"$HOME", "${HOME}", "~"})
            {
                const std::string p = prefix;
                if (value.compare(0, p.size(), p) == 0 && (value.size() == p.size() || value[p.size()] == '/'))
                    return home.empty() ? std::string() : home + value.substr(p.size());
            }
            return !value.empty() && value[0] == '/' ? value : std::string();
        }

        // XDG_DOCUMENTS_DIR from user-dirs.dirs: a line
        // XDG_DOCUMENTS_DIR="$HOME/Documents" with shell-style quoting.
        std::string DocumentsFromUserDirs(const std::string& home)
        {
            // With XDG_CONFIG_HOME set the file is read even when the home folder is unknown; an
            // absolute value in it still works then, one based on $HOME gives empty.
            std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
            if (config.empty())
            {
                if (home.empty())
                    return {};
                config = home + "/.config";
            }
            // A file that is not there needs no check of its own: the first getline fails and the
            // empty result sends GetSystemFolder to its next choice.
            std::ifstream file(config + "/user-dirs.dirs");
            const std::string key = "XDG_DOCUMENTS_DIR=";
            std::string line;
            while (std::getline(file, line))
            {
                const size_t start = line.find_first_not_of(" \t");
                // The key must be the first text on the line, so a line commented out with '#' is
                // passed over.
                if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
                    continue;
                std::string value;
                bool quoted = false;
                // Quotes are dropped and only switch the mode; a backslash takes the next
                // character literally. The value "$HOME/My Docs" followed by a space and a remark
                // keeps its inner space and ends at the first blank outside the quotes.
                for (size_t i = start + key.size(); i < line.size(); ++i)
                {
                    const char c = line[i];
                    if (c == '"')
                        quoted = !quoted;
                    else if (c == '\\' && i + 1 < line.size())
                        value += line[++i];
                    else if (!quoted && (c == ' ' || c == '\t' || c == '#'))
                        break;
                    else
                        value += c;
                }
                // The first line with the key decides: when its value cannot be used the result is
                // empty and later lines are not tried.
                return WithoutTrailingSlash(ExpandHome(value, home));
            }
            return {};
        }

        bool IsFolder(const std::string& path)
        {
            // The error_code overload makes a missing or unreadable path answer false instead of
            // throwing.
            std::error_code error;
            return !path.empty() && fs::is_directory(path, error);
        }
    }

    std::string GetSystemFolder(SystemFolder kind)
    {
        const std::string home = HomeFolder();
        switch (kind)
        {
        // Returned without a look at the disk, since the folder may not exist until a writer
        // creates it.
        case SystemFolder::AppSupport: {
            const std::string data = AbsoluteEnv("XDG_DATA_HOME");
            if (!data.empty())
                return WithoutTrailingSlash(data);
            return home.empty() ? std::string() : home + "/.local/share";
        }
        case SystemFolder::Documents: {
            const std::string documents = DocumentsFromUserDirs(home);
            if (!documents.empty())
                return documents;
            // Unlike the folder named in user-dirs.dirs, this guess is taken only when it exists;
            // otherwise the home folder serves, which may itself be empty.
            if (!home.empty() && IsFolder(home + "/Documents"))
                return home + "/Documents";
            return home;
        }
        }
        return {};
    }

    std::string GetAppSupportFolder() { return GetSystemFolder(SystemFolder::AppSupport); }

    std::string GetDocumentsFolder() { return GetSystemFolder(SystemFolder::Documents); }

    std::string GetUserDataFolder()
    {
        const std::string support = GetAppSupportFolder();
        if (support.empty())
            return {};
        // A data folder of "/" already ends in the separator, so it is replaced by nothing to
        // avoid a leading "//".
        return (support == "/" ? std::string() : support) + "/" + ApplicationFolderName + "/";
    }

    bool CreateDirectories(const std::string& path)
    {
        if (path.empty())
            return false;
        std::error_code error;
        // The return value is ignored because it is false for a folder that was already there; the
        // error code and the check below decide instead.
        fs::create_directories(path, error);
        return !error && IsFolder(path);
    }

    std::string GetBundleResourcePath()
    {
        std::error_code error;
        const fs::path executable = fs::read_symlink("/proc/self/exe", error);
        // Without the /proc link the working folder stands in for the executable's; if that fails
        // too, the result is empty.
        if (error)
            return WithoutTrailingSlash(fs::current_path(error).string());
        return executable.parent_path().string();
    }

    std::string GetDataFolder()
    {
        // An override is taken as given: it may be relative and is not checked for existence. An
        // empty value counts as unset.
        if (const char* value = std::getenv("VANTEL_DATA_DIR"); value && value[0])
            return WithoutTrailingSlash(value);
        const std::string bundle = GetBundleResourcePath();
        const std::string beside = bundle + "/data";
        if (IsFolder(beside))
            return beside;
        // Resolved as text after the check: "/opt/v/bin/../share/vantel/data" is returned as
        // "/opt/v/share/vantel/data".
        const std::string installed = bundle + "/../share/vantel/data";
        if (IsFolder(installed))
            return fs::path(installed).lexically_normal().string();
        // Neither folder exists: the caller still gets a path, so a later failure to open a file
        // can name where it was expected.
        return beside;
    }
}
