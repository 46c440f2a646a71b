#pragma once

// A project in edit mode whose panel manager holds only the property panel,
// with page switches that end at once. A fixture's SetUp calls StartPanel,
// adds what it needs, then runs a frame.

#include "editor/PanelManager.h"
#include "editor/WidgetProperties.h"
#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

namespace EditorTest
{
    class PropertyPanelTest : public EditorProjectTest
    {
    protected:
        using Slot = Vantel::PanelManager::Slot;

        void SetUp() override
        {
            StartPanel();
            Frame(now + 1.0);
        }

        void StartPanel()
        {
            using namespace Vantel;
            StartResources();
            for (int i = 0; i < PanelManager::SlotCount; ++i)
                PanelManager::SetPanelKind(Slot(i), {});
            InstallWidgetProperties();
            EditorProjectTest::SetUp();
            Root().EnterEditMode();
            Pages().CreateTransitions(TypeId::SimpleTransition);
        }

        void TearDown() override
        {
            EditorProjectTest::TearDown();
            Vantel::PanelManager::SetPanelKind(Slot::WidgetProperties, {});
        }

        Vantel::WorkSpaceManager& Pages() { return *VantelTest::ProjectTest::Manager(); }
        Vantel::WorkSpace& Page() { return *Pages().GetActiveWorkSpace(); }
        Vantel::WidgetProperties& Panel()
        {
            return *dynamic_cast<Vantel::WidgetProperties*>(EditorProjectTest::Manager().GetPanel(Slot::WidgetProperties));
        }
    };
}
