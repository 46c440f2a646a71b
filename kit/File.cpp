#include "kit/File.h"

#include "kit/Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
            FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            if (file.Get() < 0)
                ThrowFileError("Unable to open file", path, errno);
            struct stat info;
            if (::fstat(file.Get(), &info) != 0)
                ThrowFileError("Unable to read file", path, errno);
            if (S_ISDIR(info.st_mode))
                ThrowFileError("Unable to read file", path, EISDIR);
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
                data.insert(data.end(), chunk, chunk + got);
            }
        }

        String TemporaryName(const String& path)
        {
            static thread_local std::mt19937_64 random{std::random_device{}()};
            static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
            String name = path + ".tmp-";
            for (int i = 0; i < 10; i++)
                name += digits[random() % 36];
            return name;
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

        void WriteAtomically(const String& path, const uint8_t* data, size_t size)
        {
            String temporary;
            int fd = -1;
            for (int attempt = 0; attempt < 16 && fd < 0; attempt++)
            {
                temporary = TemporaryName(path);
                fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (fd < 0 && errno != EEXIST)
                    ThrowFileError("Unable to create file", path, errno);
            }
            if (fd < 0)
                ThrowFileError("Unable to create file", path, EEXIST);
            FileHandle file(fd);
            auto fail = [&](const char* what, int error) {
                ::unlink(temporary.c_str());
                ThrowFileError(what, path, error);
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
            if (::fsync(file.Get()) != 0)
                fail("Unable to write file", errno);
            if (file.Close() != 0)
                fail("Unable to write file", errno);
            if (::rename(temporary.c_str(), path.c_str()) != 0)
                fail("Unable to replace file", errno);
            SyncFolderOf(path);
        }
    }

    namespace File
    {
        String ReadAllText(const String& path) { return ReadAll<String>(path); }
        std::vector<uint8_t> ReadAllBytes(const String& path) { return ReadAll<std::vector<uint8_t>>(path); }

        void WriteAllText(const String& path, std::string_view text)
        {
            WriteAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
        }

        void WriteAllBytes(const String& path, std::span<const uint8_t> bytes)
        {
            WriteAtomically(path, bytes.data(), bytes.size());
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
