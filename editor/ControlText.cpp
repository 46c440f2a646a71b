/*
 * Passes measuring requests on to the text renderer, but only once the resources are initialised,
 * so a control can be built and sized before that without touching the renderer.
 */
#include "editor/ControlText.h"

#include "core/Resource.h"
#include "render/TextRenderer.h"

namespace Vantel
{
    float MeasureControlText(const Xli::String& text, bool bold)
    {
        if (!Resources::IsInitialized())
            return 0.0f;
        TextRenderer& r = TextRenderer::Instance();
        return bold ? r.MeasureBoldText(text) : r.MeasureSmallText(text);
    }

    float BoldPrefixWidth(const Xli::String& text, int count)
    {
        // A count of zero or less needs no measuring: a caret before the first byte is at 0.
        if (!Resources::IsInitialized() || text.empty() || count <= 0)
            return 0.0f;
        return TextRenderer::Instance().PrefixWidth(text, count, TextStyleBold20);
    }

    int BoldCharIndexAtX(const Xli::String& text, float x)
    {
        if (!Resources::IsInitialized())
            return 0;
        return TextRenderer::Instance().CharIndexAtX(text, x, TextStyleBold20);
    }
}
