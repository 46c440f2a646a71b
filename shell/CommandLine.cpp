#include "shell/App.h"
#include "platform/os/Platform.h"

#include <filesystem>
#include <stdexcept>

namespace Vantel
{
    namespace
    {
        bool EndsWith(const std::string& s, const std::string& suffix)
        {
            return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
        }

        // The project named in the settings, else the demonstration project,
        // else a new empty one.
        void OpenStartProject(ProjectCommands& project, AppSettings& settings)
        {
            const std::string last = settings.GetProjectFileName();
            const bool loaded = last.empty() ? project.LoadDefaultProject() : project.LoadProjectFile(last, false);
            if (!loaded)
                project.NewProject();
        }

        // The path as the file's own: a relative one is taken from the current
        // folder, so the project stored as the last one reopens from anywhere.
        std::string AbsolutePath(const std::string& path)
        {
            std::error_code error;
            const std::filesystem::path absolute = std::filesystem::absolute(path, error);
            return error ? path : absolute.lexically_normal().string();
        }

        void OpenGivenProject(ProjectCommands& project, const std::string& path)
        {
            if (EndsWith(path, ".plt"))
            {
                if (!project.LoadProjectFile(AbsolutePath(path), true))
                    project.NewProject();
                return;
            }
            MessageBox(GetMainWindow(), "Load Failed", "Invalid Project File Given:\n" + path, MessageBoxKind::Ok);
            project.NewProject();
        }
    }

    void App::ParseCommandLine(const std::vector<std::string>& arguments, App& app)
    {
        const AppServices& s = app.services;
        if (!s.project || !s.settings || !s.system)
            throw std::logic_error("ParseCommandLine: the application services are not wired");

        std::vector<std::string> args = arguments;
        // Only the first argument may be an option.
        if (!args.empty() && !args.front().empty() && args.front()[0] == '-')
        {
            if (args.front() != "-show")
            {
                MessageBox(GetMainWindow(), "Vantel Argument Error",
                           "Invalid Argument Given:\n\n" + args.front() + "\n\nQuiting", MessageBoxKind::Ok);
                s.system->Exit(-1);
            }
            s.settings->SetPresentationMode(true);
            args.erase(args.begin());
        }

        if (args.empty())
            OpenStartProject(*s.project, *s.settings);
        else
            OpenGivenProject(*s.project, args.front());

        // From here on, changes mark the project as having unsaved changes.
        s.settings->SetLoading(false);
    }
}
