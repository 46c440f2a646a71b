// Pasted widget data (the pasteboard's widget payload) pasted onto a page of
// a project holding widgets, then undone and redone.

#include "FuzzSupport.h"

#include "controls/Button.h"
#include "widgets/Pasteboard.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"
#include "widgets/RootWidget.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VantelFuzz::FuzzHome::Instance();
    static bool started = (VantelFuzz::FuzzHome::StartProject(), true);
    (void)started;
    Vantel::RootWidget* root = Vantel::Project::GetCurrent()->GetRoot();
    Vantel::WorkSpace* page = root->GetWorkSpaceManager()->GetPage(0);
    Vantel::WriteWidgetsToPasteboard(Xli::String(std::string_view(reinterpret_cast<const char*>(data), size)));
    page->Paste();
    root->Update(1.0);
    page->Undo();
    page->Redo();
    page->Undo();
    root->FlushRemovedChildren();
    return 0;
}
