#include "kit/Exception.h"

namespace Xli
{
    Exception::Exception(std::string message, std::string function, int line)
        : message_(std::move(message)), function_(std::move(function)), line_(line)
    {}
}
