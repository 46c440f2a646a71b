#pragma once
// Drawing text on the headless device in tests: a drawing suite whose font
// atlases are cached in a private user data folder, removed afterwards.

#include "tests/render/FontSupport.h"
#include "tests/render/GlSupport.h"

#include "render/GLFont.h"

#include <memory>

namespace GlTest
{
    class SuiteTextDrawing : public SuiteDrawing
    {
    protected:
        static void SetUpTestSuite()
        {
            SuiteDrawing::SetUpTestSuite();
            home = std::make_unique<fonttest::TempFolder>();
            Vantel::FontAtlasOptions o;
            o.userDataFolder = home->str();
            Vantel::FontAtlasCache::Instance().SetOptions(o);
        }

        static void TearDownTestSuite()
        {
            SuiteDrawing::TearDownTestSuite();
            home.reset();
        }

        static inline std::unique_ptr<fonttest::TempFolder> home;
    };
}
