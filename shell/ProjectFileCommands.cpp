/*
 * Forwards each project command to the free function of the same purpose, making paths absolute on
 * the way.
 */
#include "shell/ProjectFileCommands.h"

#include "controls/DemoProject.h"
#include "controls/DemoProject.h"
#include "widgets/ProjectFile.h"

#include <filesystem>
#include <system_error>

namespace Vantel
{
    namespace
    {
        std::string Absolute(const std::string& path)
        {
            // With an error code the call reports failure instead of throwing, and the path then
            // goes on unchanged. In /work, "a/../b" becomes "/work/b".
            std::error_code error;
            const auto absolute = std::filesystem::absolute(path, error);
            return error ? path : absolute.lexically_normal().string();
        }
    }

    bool ProjectFileCommands::LoadProjectFile(const std::string& path, bool showErrors)
    {
        const std::string absolute = Absolute(path);
        return showErrors ? Vantel::OpenProjectFile(absolute) : Vantel::LoadProjectFile(absolute, false);
    }

    // The Vantel:: qualifier matters here and below: the bare name would find this method and
    // recurse without end.
    bool ProjectFileCommands::LoadDefaultProject() { return Vantel::LoadDefaultProject(); }

    void ProjectFileCommands::NewProject() { Vantel::NewProject(); }

    void ProjectFileCommands::OpenProject() { Vantel::OpenProject(); }

    void ProjectFileCommands::SaveProject() { Vantel::SaveProject(); }

    void ProjectFileCommands::SaveProjectAs() { Vantel::SaveProjectAs(); }

    bool ProjectFileCommands::ConfirmExit() { return Vantel::ConfirmExit(); }
}
