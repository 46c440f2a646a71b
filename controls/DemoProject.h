#pragma once

// The built-in demonstration project: a project file's text stored in the
// program (data/demo/DemoProject.plt, embedded at build time in pieces),
// checked for being the text the program was built with before it is used.

#include "kit/String.h"

#include <cstddef>
#include <string_view>

namespace Vantel
{
    namespace DemoProjectText
    {
        struct CheckPoint
        {
            size_t position;
            char character;
        };

        extern const char* const Pieces[];
        extern const int PieceCount;
        extern const size_t Length;
        extern const CheckPoint CheckPoints[];
        extern const int CheckPointCount;
    }

    // The name failures of the demonstration project are reported under.
    inline constexpr const char* DemoProjectName = "DemoProject.plt";

    // The stored text, joined from its pieces.
    Xli::String GetDemoProjectText();

    // Whether the text has the stored length and characters.
    bool IsDemoProjectIntact(std::string_view text);

    // Loads the demonstration project as the current project, with no file
    // name (so Save asks for one). A damaged text gives a "Load Failed" box
    // asking to reinstall; false when anything failed.
    bool LoadDefaultProject();
}
