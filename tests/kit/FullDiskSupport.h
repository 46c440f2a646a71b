#pragma once

// A full disk for tests: while a FileSizeLimit lives, no file of the process
// can grow beyond the given size. Writes past it fail with EFBIG (as writes
// to a full file system fail with ENOSPC) instead of raising SIGXFSZ.

#include <csignal>
#include <sys/resource.h>

namespace VantelTest
{
    class FileSizeLimit
    {
    public:
        explicit FileSizeLimit(rlim_t bytes)
        {
            struct sigaction ignore = {};
            ignore.sa_handler = SIG_IGN;
            sigaction(SIGXFSZ, &ignore, &previousAction_);
            getrlimit(RLIMIT_FSIZE, &previous_);
            rlimit limited = previous_;
            limited.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        ~FileSizeLimit()
        {
            setrlimit(RLIMIT_FSIZE, &previous_);
            sigaction(SIGXFSZ, &previousAction_, nullptr);
        }
        FileSizeLimit(const FileSizeLimit&) = delete;
        FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    private:
        rlimit previous_;
        struct sigaction previousAction_;
    };
}
