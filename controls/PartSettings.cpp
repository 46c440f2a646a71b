#include "controls/PartSettings.h"

#include "kit/Exception.h"

namespace Vantel::Editable
{
    bool IsEmptyText(const Xli::Value& value)
    {
        try
        {
            return value.IsUndefined() || value.ToString().empty();
        }
        catch (const Xli::Exception&)
        {
            return false;
        }
    }
}
