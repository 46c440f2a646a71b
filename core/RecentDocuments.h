#pragma once

// The recent documents, kept in GetUserDataFolder() + "recent.json": at most
// MaxRecentDocuments absolute paths, newest first. The file is read and
// written here, above the platform layer, because it is JSON text; the
// desktop hears of each new list through PlatformUi::RecentDocumentsChanged.

#include <string>
#include <vector>

namespace Vantel
{
    inline constexpr int MaxRecentDocuments = 10;

    // Puts the file first in the list. Empty paths are ignored; a failed
    // write is silent (the desktop then hears nothing).
    void AddToRecentDocuments(const std::string& path);
    // The list, newest first; empty when the file is missing or broken.
    std::vector<std::string> GetRecentDocuments();
}
