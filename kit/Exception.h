#pragma once
// The kit's exception family. Every error the kit reports is an Xli::Exception
// (or a subclass) carrying a message plus the function and line that raised it.
#include <cstdint>
#include <exception>
#include <string>

namespace Xli
{
    class Exception : public std::exception
    {
    public:
        explicit Exception(std::string message, std::string function = {}, int line = 0);

        const char* what() const noexcept override { return message_.c_str(); }
        const std::string& GetMessage() const noexcept { return message_; }
        const std::string& GetFunction() const noexcept { return function_; }
        int GetLine() const noexcept { return line_; }

    private:
        std::string message_;
        std::string function_;
        int line_ = 0;
    };

    // Raised when a handle that holds nothing is dereferenced.
    class NullPointerException : public Exception
    {
    public:
        explicit NullPointerException(std::string function = {}, int line = 0)
            : Exception("Null pointer access attempt", std::move(function), line)
        {}
    };

    // Raised by array access outside 0..Count()-1.
    class IndexOutOfBoundsException : public Exception
    {
    public:
        explicit IndexOutOfBoundsException(std::string function = {}, int line = 0)
            : Exception("Index out of bounds", std::move(function), line)
        {}
    };
}

// Throws an Xli::Exception with the given message, recording where it was raised.
#define XLI_THROW(msg) throw ::Xli::Exception((msg), __PRETTY_FUNCTION__, __LINE__)
// Throws an exception of the given Xli exception type (constructed from function and line).
#define XLI_THROW_TYPE(Type) throw Type(__PRETTY_FUNCTION__, __LINE__)
