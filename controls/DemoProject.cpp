/*
 * Joins the embedded project text, checks it, parses it and passes the result to the ordinary
 * project loader. Each stage runs only if the one before succeeded.
 */
#include "controls/DemoProject.h"

#include "kit/Json.h"
#include "platform/os/Platform.h"
#include "widgets/ProjectFile.h"

#include <exception>

namespace Vantel
{
    Xli::String GetDemoProjectText()
    {
        Xli::String text;
        text.reserve(DemoProjectText::Length);
        for (int i = 0; i < DemoProjectText::PieceCount; ++i)
            text += DemoProjectText::Pieces[i];
        return text;
    }

    bool IsDemoProjectIntact(std::string_view text)
    {
        // Comparing lengths first rejects a cut or extended text before any character is looked
        // at.
        if (text.size() != DemoProjectText::Length)
            return false;
        for (int i = 0; i < DemoProjectText::CheckPointCount; ++i)
        {
            const DemoProjectText::CheckPoint& p = DemoProjectText::CheckPoints[i];
            // A check point beyond the end counts as damage instead of reading outside the text.
            if (p.position >= text.size() || text[p.position] != p.character)
                return false;
        }
        return true;
    }

    bool LoadDefaultProject()
    {
        const Xli::String text = GetDemoProjectText();
        // Checked before parsing, so a damaged text leads to the reinstall message rather than a
        // general load failure.
        if (!IsDemoProjectIntact(text))
        {
            MessageBox(nullptr, "Load Failed",
                       "The demonstration project of Vantel is damaged.\n"
                       "Please reinstall Vantel, or write to support@vantel.org.",
                       MessageBoxKind::Ok);
            return false;
        }
        Xli::Value value;
        // Covers parsing alone; an exception from the loader below would pass to the caller.
        try
        {
            value = Xli::Json::Parse(text);
        }
        catch (const std::exception&)
        {
            ReportLoadFailure(DemoProjectName);
            return false;
        }
        return LoadProjectJson(value, "", DemoProjectName);
    }
}
