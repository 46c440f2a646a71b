// Project file text through the path the command line and Open take: the
// file read, the JSON reader and the project loader. A project that loads
// is saved and loaded again.

#include "FuzzSupport.h"

#include "widgets/Project.h"
#include "widgets/ProjectFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VantelFuzz::FuzzHome& home = VantelFuzz::FuzzHome::Instance();
    static bool started = (VantelFuzz::FuzzHome::StartProject(), true);
    (void)started;
    const std::string path = home.Write("fuzz.plt", data, size);
    if (Vantel::LoadProjectFile(path, true))
    {
        Vantel::Project::GetCurrent()->GetRoot()->Update(1.0);
        const std::string saved = (home.Folder() / "saved.plt").string();
        if (!Vantel::SaveProjectFile(saved) || !Vantel::LoadProjectFile(saved, true))
            std::abort(); // a loaded project must save and load again
    }
    return 0;
}
