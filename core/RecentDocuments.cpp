// The recent documents, kept in their own file in the user data folder.

#include "core/RecentDocuments.h"

#include "platform/os/PlatformUi.h"

#include "kit/File.h"
#include "kit/Json.h"
#include "kit/Value.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace Vantel
{
    namespace
    {
        // Empty when there is no user data folder, which both callers test for. The folder is
        // joined as it stands, so it must already end in a separator.
        std::string RecentDocumentsPath()
        {
            const std::string folder = GetUserDataFolder();
            return folder.empty() ? std::string() : folder + "recent.json";
        }

        // Normalizing works on the text alone, so "/a/b/../c.plt" becomes "/a/c.plt" whether or
        // not the file exists. If no absolute form can be made, the path comes back as given.
        std::string Absolute(const std::string& path)
        {
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(path, error);
            return error ? path : absolute.lexically_normal().string();
        }
    }

    std::vector<std::string> GetRecentDocuments()
    {
        std::vector<std::string> paths;
        const std::string file = RecentDocumentsPath();
        if (file.empty() || !Xli::File::Exists(file))
            return paths;
        try
        {
            const Xli::Value list = Xli::Json::Parse(Xli::File::ReadAllText(file));
            if (!list.IsArray())
                return paths;
            for (const Xli::Value& entry : list.Items())
            {
                // Tested before each addition, so surplus entries in a longer file are ignored and
                // the ones at the front are kept.
                if (static_cast<int>(paths.size()) == MaxRecentDocuments)
                    break;
                // Unusable entries are skipped one by one without rejecting the rest. Of
                // duplicates the first stays, which is the newest.
                if (entry.IsString() && !entry.GetString().empty() &&
                    std::find(paths.begin(), paths.end(), entry.GetString()) == paths.end())
                    paths.push_back(entry.GetString());
            }
        }
        catch (const std::exception&)
        {
            // A broken list is as good as none; the next addition rewrites it.
            paths.clear();
        }
        return paths;
    }

    void AddToRecentDocuments(const std::string& path)
    {
        const std::string file = RecentDocumentsPath();
        if (path.empty() || file.empty())
            return;
        // Made absolute before the comparison below, so that a relative and a full path to one
        // file do not take two places.
        const std::string absolute = Absolute(path);
        std::vector<std::string> paths = GetRecentDocuments();
        // Removing before inserting moves a reopened file to the front. With ten other files
        // listed, a new one makes eleven and the resize drops the last, oldest one.
        std::erase(paths, absolute);
        paths.insert(paths.begin(), absolute);
        if (static_cast<int>(paths.size()) > MaxRecentDocuments)
            paths.resize(MaxRecentDocuments);

        Xli::Value list = Xli::Value::MakeArray();
        for (const std::string& entry : paths)
            list.Append(Xli::Value(entry));
        try
        {
            // Without its folder the file could not be written, so the list on disk stays as it
            // was.
            if (!CreateDirectories(Xli::Path::GetDirectoryName(file)))
                return;
            Xli::File::WriteAllText(file, Xli::Json::Write(list));
        }
        catch (const std::exception&)
        {
            return; // like the settings file, a failed write is silent
        }
        // Reached only after a successful write, so the desktop never shows a list that was not
        // stored.
        if (PlatformUi* ui = GetPlatformUi())
            ui->RecentDocumentsChanged(paths);
    }
}
