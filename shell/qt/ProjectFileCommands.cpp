/*
 * Passes the project file commands on to functions in namespace Vantel and keeps no state between
 * calls. A path handed in is made absolute first, and showErrors then picks which of two functions
 * loads it.
 */
#include "shell/qt/ProjectFileCommands.h"

#include "widgets/ProjectFile.h"

#include <filesystem>
#include <system_error>

namespace Vantel
{
    namespace
    {
        // The error_code overload does not throw; on failure the path comes back as given.
        // Normalising works on the text alone, so /a/../b.plt becomes /b.plt whether or not the
        // file exists.
        std::string Absolute(const std::string& path)
        {
            std::error_code error;
            const auto absolute = std::filesystem::absolute(path, error);
            return error ? path : absolute.lexically_normal().string();
        }
    }

    bool ProjectFileCommands::LoadProjectFile(const std::string& path, bool showErrors)
    {
        const std::string absolute = Absolute(path);
        // The Vantel:: prefix is needed: inside this class the bare name LoadProjectFile means
        // this member, which would call itself.
        return showErrors ? Vantel::OpenProjectFile(absolute) : Vantel::LoadProjectFile(absolute, false);
    }

    // The demonstration project is not part of the program yet: a new
    // project stands in.
    bool ProjectFileCommands::LoadDefaultProject() { return false; }

    void ProjectFileCommands::NewProject() { Vantel::NewProject(); }

    void ProjectFileCommands::OpenProject() { Vantel::OpenProject(); }

    void ProjectFileCommands::SaveProject() { Vantel::SaveProject(); }

    void ProjectFileCommands::SaveProjectAs() { Vantel::SaveProjectAs(); }

    bool ProjectFileCommands::ConfirmExit() { return Vantel::ConfirmExit(); }
}
