/*
 * Registers the manager and the workspace under their type ids, then lets the transitions' own
 * function register the transition classes.
 */
#include "widgets/WidgetClasses.h"

#include "core/ClassRegistry.h"
#include "core/TypeIds.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"
#include "widgets/WorkSpaceTransition.h"

namespace Vantel
{
    void RegisterWidgetClasses()
    {
        RegisterClass<WorkSpaceManager>(TypeId::WorkSpaceManager);
        RegisterClass<WorkSpace>(TypeId::WorkSpace);
        RegisterTransitionClasses();
    }
}
