/*
 * Tells whether a handed-down setting counts as empty, without converting undefined values.
 */
#include "controls/PartSettings.h"

namespace Vantel::Editable
{
    bool IsEmptyText(const Xli::Value& value) { return value.IsUndefined() || value.ToString().empty(); }
}
