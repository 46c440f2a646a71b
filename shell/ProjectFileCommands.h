#pragma once

// The shell's project commands over the project file functions.

#include "shell/AppServices.h"

namespace Vantel
{
    class ProjectFileCommands : public ProjectCommands
    {
    public:
        // With showErrors (the command line, a recent document, a file from
        // the desktop) the unsaved-changes question comes first, as for Open;
        // a relative path is taken from the current folder and kept absolute.
        bool LoadProjectFile(const std::string& path, bool showErrors) override;
        bool LoadDefaultProject() override;
        void NewProject() override;
        void OpenProject() override;
        void SaveProject() override;
        void SaveProjectAs() override;
        bool ConfirmExit() override;
    };
}
