#pragma once
// Whole-file reading and atomic whole-file writing.
//
// Reads throw an Xli::Exception naming the path and the system's reason.
// Writes go to a temporary file in the target's folder, are flushed and
// fsync'ed, then renamed over the target: on any failure the old file is left
// untouched, the temporary file is removed and an Xli::Exception is thrown.
// A cache file (Durability::Cache) is written and renamed the same way but
// not waited for on the disk: after a crash it may be missing or torn, and
// its reader makes it again.
// A symbolic link is written through: its target is replaced the same way and
// the link stays. After a write, temporaries of the same file left by writes
// that were killed part-way are removed.
//
// Reads open regular files only (a FIFO or a device is refused without
// blocking) and refuse files larger than MaxReadSize; both refusals are a
// FileRefusedException, whose reason a message to the user can quote.
#include "kit/Exception.h"
#include "kit/String.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Xli
{
    // A read refused for what the file is rather than for a system error:
    // not a regular file, or larger than the cap. Reason() is the short
    // sentence for a message ("Not a regular file.", "Larger than 512 MB.").
    class FileRefusedException : public Exception
    {
    public:
        FileRefusedException(const String& path, String reason, std::string function = {}, int line = 0);
        const String& Reason() const noexcept { return reason_; }

    private:
        String reason_;
    };

    namespace File
    {
        // The largest file a read accepts; the error names it in MB.
        inline constexpr uint64_t MaxReadSize = uint64_t(512) * 1024 * 1024;

        String ReadAllText(const String& path);
        std::vector<uint8_t> ReadAllBytes(const String& path);

        enum class Durability
        {
            Synced, // on the disk, the rename too, when the write returns
            Cache,  // atomic, not synced: a file the program can make again
        };

        void WriteAllText(const String& path, std::string_view text);
        void WriteAllBytes(const String& path, std::span<const uint8_t> bytes,
                           Durability durability = Durability::Synced);

        // True when the path names an existing regular file.
        bool Exists(const String& path);
    }

    namespace Path
    {
        // The part after the last '/' or '\\' ("a/b.plt" -> "b.plt", "dir/" -> "").
        String GetFilename(std::string_view path);
        // The part before the last '/' or '\\' ("a/b.plt" -> "a", "b.plt" -> "").
        String GetDirectoryName(std::string_view path);
        // The lower-cased ending from the last '.' of the file name (".png"), or "".
        String GetExtension(std::string_view path);
    }
}
