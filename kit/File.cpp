#include "kit/File.h"

#include "kit/Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Xli
{
    namespace
    {
        [[noreturn]] void ThrowFileError(const char* what, const String& path, int error)
        {
            XLI_THROW(String(what) + " '" + path + "': " + std::strerror(error));
        }

        // Owns a file descriptor.
        class FileHandle
        {
        public:
            explicit FileHandle(int fd) : fd_(fd) {}
            FileHandle(const FileHandle&) = delete;
            FileHandle& operator=(const FileHandle&) = delete;
            ~FileHandle()
            {
                if (fd_ >= 0)
                    ::close(fd_);
            }
            int Get() const { return fd_; }
            // Closes now, reporting the error a deferred write may only show here.
            int Close()
            {
                int result = ::close(fd_);
                fd_ = -1;
                return result;
            }

        private:
            int fd_;
        };

        template <class Buffer>
        Buffer ReadAll(const String& path)
        {
            // Non-blocking, so that a FIFO named as a file cannot hang the
            // open; anything but a regular file is refused before a byte is read.
            FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
            if (file.Get() < 0)
                ThrowFileError("Unable to open file", path, errno);
            struct stat info;
            if (::fstat(file.Get(), &info) != 0)
                ThrowFileError("Unable to read file", path, errno);
            if (S_ISDIR(info.st_mode))
                ThrowFileError("Unable to read file", path, EISDIR);
            if (!S_ISREG(info.st_mode))
                throw FileRefusedException(path, "Not a regular file.", __PRETTY_FUNCTION__, __LINE__);
            auto tooLarge = [&] {
                throw FileRefusedException(path,
                                           "Larger than " + std::to_string(File::MaxReadSize / (1024 * 1024)) + " MB.",
                                           __PRETTY_FUNCTION__, __LINE__);
            };
            if (uint64_t(info.st_size) > File::MaxReadSize)
                tooLarge();
            Buffer data;
            if (info.st_size > 0)
                data.reserve(size_t(info.st_size));
            char chunk[65536];
            for (;;)
            {
                ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
                if (got < 0)
                {
                    if (errno == EINTR)
                        continue;
                    ThrowFileError("Unable to read file", path, errno);
                }
                if (got == 0)
                    return data;
                // A file that grows while it is read is held to the same cap.
                if (data.size() + size_t(got) > File::MaxReadSize)
                    tooLarge();
                data.insert(data.end(), chunk, chunk + got);
            }
        }

        constexpr std::string_view TemporaryMarker = ".tmp-";
        constexpr size_t TemporarySuffixLength = 10;
        constexpr char TemporaryDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

        // Drawn from the system's random source on every call: a generator
        // kept in the process would be copied into every forked child, and
        // children killed part-way would leave exactly the names the next one
        // tries.
        String TemporaryName(const String& path)
        {
            std::random_device source;
            std::mt19937_64 random{(uint64_t(source()) << 32) ^ source()};
            String name = path + String(TemporaryMarker);
            for (size_t i = 0; i < TemporarySuffixLength; i++)
                name += TemporaryDigits[random() % 36];
            return name;
        }

        // Whether a folder entry is a temporary file that a write of the
        // named file made: the name, the marker, then exactly the suffix.
        bool IsTemporaryOf(std::string_view entry, std::string_view filename)
        {
            if (entry.size() != filename.size() + TemporaryMarker.size() + TemporarySuffixLength ||
                !entry.starts_with(filename) || entry.substr(filename.size(), TemporaryMarker.size()) != TemporaryMarker)
                return false;
            std::string_view suffix = entry.substr(filename.size() + TemporaryMarker.size());
            return suffix.find_first_not_of(std::string_view(TemporaryDigits, 36)) == std::string_view::npos;
        }

        // Removes what earlier writes of this file left when they were killed
        // part-way: only our own temporaries of this one file, never others.
        void RemoveStaleTemporaries(const String& path, const String& current)
        {
            String folder = Path::GetDirectoryName(path);
            if (folder.empty())
                folder.assign(1, path.starts_with('/') ? '/' : '.');
            const String filename = Path::GetFilename(path);
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            {
                const String name = entry.path().filename().string();
                if (IsTemporaryOf(name, filename) && entry.path().string() != current && entry.is_regular_file(error) &&
                    !entry.is_symlink(error))
                    ::unlink(entry.path().c_str());
            }
        }

        // The file a write should replace: a symbolic link is followed to its
        // target (also a dangling one), so the link stays and the real file is
        // written, in the target's own folder.
        String WriteTarget(const String& path)
        {
            String target = path;
            for (int depth = 0; depth < 40; depth++)
            {
                struct stat info;
                if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
                    return target;
                std::vector<char> buffer(size_t(info.st_size > 0 ? info.st_size : 4095) + 1);
                ssize_t length = ::readlink(target.c_str(), buffer.data(), buffer.size());
                if (length < 0 || size_t(length) >= buffer.size())
                    ThrowFileError("Unable to follow link", path, length < 0 ? errno : ENAMETOOLONG);
                String next(buffer.data(), size_t(length));
                if (!next.starts_with('/'))
                {
                    String folder = Path::GetDirectoryName(target);
                    if (!folder.empty() || target.starts_with('/'))
                        next = folder + "/" + next;
                }
                target = next;
            }
            ThrowFileError("Unable to follow link", path, ELOOP);
        }

        // Makes the rename itself durable; a folder that cannot be synced is no error.
        void SyncFolderOf(const String& path)
        {
            String folder = Path::GetDirectoryName(path);
            if (folder.empty())
                folder.assign(1, path.starts_with('/') ? '/' : '.');
            FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (handle.Get() >= 0)
                ::fsync(handle.Get());
        }

        void WriteAtomically(const String& named, const uint8_t* data, size_t size, File::Durability durability)
        {
            const bool synced = durability == File::Durability::Synced;
            const String path = WriteTarget(named);
            String temporary;
            int fd = -1;
            for (int attempt = 0; attempt < 16 && fd < 0; attempt++)
            {
                temporary = TemporaryName(path);
                fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (fd < 0 && errno != EEXIST)
                    ThrowFileError("Unable to create file", named, errno);
            }
            if (fd < 0)
                ThrowFileError("Unable to create file", named, EEXIST);
            FileHandle file(fd);
            auto fail = [&](const char* what, int error) {
                ::unlink(temporary.c_str());
                ThrowFileError(what, named, error);
            };
            // Keep the permissions of the file being replaced.
            struct stat old;
            if (::stat(path.c_str(), &old) == 0)
                ::fchmod(file.Get(), old.st_mode & 07777);
            size_t done = 0;
            while (done < size)
            {
                ssize_t put = ::write(file.Get(), data + done, size - done);
                if (put < 0)
                {
                    if (errno == EINTR)
                        continue;
                    fail("Unable to write file", errno);
                }
                done += size_t(put);
            }
            if (synced && ::fsync(file.Get()) != 0)
                fail("Unable to write file", errno);
            if (file.Close() != 0)
                fail("Unable to write file", errno);
            if (::rename(temporary.c_str(), path.c_str()) != 0)
                fail("Unable to replace file", errno);
            if (synced)
                SyncFolderOf(path);
            RemoveStaleTemporaries(path, temporary);
        }
    }

    FileRefusedException::FileRefusedException(const String& path, String reason, std::string function, int line)
        : Exception("Unable to read file '" + path + "': " + reason, std::move(function), line),
          reason_(std::move(reason))
    {}

    namespace File
    {
        String ReadAllText(const String& path) { return ReadAll<String>(path); }
        std::vector<uint8_t> ReadAllBytes(const String& path) { return ReadAll<std::vector<uint8_t>>(path); }

        void WriteAllText(const String& path, std::string_view text)
        {
            WriteAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), Durability::Synced);
        }

        void WriteAllBytes(const String& path, std::span<const uint8_t> bytes, Durability durability)
        {
            WriteAtomically(path, bytes.data(), bytes.size(), durability);
        }

        bool Exists(const String& path)
        {
            struct stat info;
            return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        }
    }

    namespace Path
    {
        namespace
        {
            size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }
        }

        String GetFilename(std::string_view path)
        {
            size_t at = LastSeparator(path);
            return String(at == std::string_view::npos ? path : path.substr(at + 1));
        }

        String GetDirectoryName(std::string_view path)
        {
            size_t at = LastSeparator(path);
            return at == std::string_view::npos ? String() : String(path.substr(0, at));
        }

        String GetExtension(std::string_view path)
        {
            std::string_view name = path;
            size_t at = LastSeparator(path);
            if (at != std::string_view::npos)
                name = path.substr(at + 1);
            size_t dot = name.rfind('.');
            return dot == std::string_view::npos ? String() : ToLower(name.substr(dot));
        }
    }
}
