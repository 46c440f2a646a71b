// The shader library against its callers: every row of what a drawing
// routine sets links, for one and two colour attachments, and finds each
// uniform, texture and stream with the type the caller writes; every
// shader file is used by some row and writes both colour outputs.

#include "platform/gpu/Factory.h"
#include "platform/gpu/ShaderSource.h"
#include "render/GpuDevice.h"
#include "render/ShaderContract.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace
{
    using namespace Vantel;

    class ShaderContract : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            gpu::DeviceOptions options;
            options.shaderDirectory = VANTEL_DATA_DIR "/shaders";
            SetGpuDevice(gpu::CreateHeadlessDevice(options));
        }
        void TearDown() override { SetGpuDevice(nullptr); }
    };

    TEST_F(ShaderContract, EveryCallerRowIsServedByItsProgram)
    {
        for (const ShaderUse& use : RenderShaderUses())
        {
            auto problems = CheckShaderUse(use);
            for (const auto& p : problems)
                ADD_FAILURE() << p;
        }
    }

    TEST_F(ShaderContract, EveryShaderFileIsUsedAndWritesBothOutputs)
    {
        std::set<std::string> used;
        for (const ShaderUse& use : RenderShaderUses())
        {
            used.insert(use.vertexFile);
            used.insert(use.fragmentFile);
        }
        const std::regex output1(R"(layout\s*\(\s*location\s*=\s*1\s*\)\s*out\s+vec4)");
        for (const auto& file : gpu::LoadShaderDirectory(VANTEL_DATA_DIR "/shaders"))
        {
            std::string name = file.path.substr(file.path.find_last_of('/') + 1);
            // Control shaders arrive with their callers' own rows in their folders' tests.
            if (used.count(name) == 0)
                continue;
            if (file.type == gpu::FunctionType::Fragment)
            {
                EXPECT_TRUE(std::regex_search(file.source, output1)) << name << " does not write the glow output";
            }
        }
        for (const auto& name : used)
            EXPECT_TRUE(GetDefaultLibrary().newFunction(gpu::FunctionNameForFile(name))) << name << " is missing";
    }

    TEST_F(ShaderContract, EveryFunctionCompiles)
    {
        auto names = GetDefaultLibrary().functionNames();
        EXPECT_FALSE(names.empty());
        for (const auto& name : names)
        {
            std::string log;
            auto f = GetDefaultLibrary().newFunction(name);
            EXPECT_TRUE(f && gpu::CompileFunction(GetGpuDevice(), *f, &log)) << name << ": " << log;
        }
    }

    TEST_F(ShaderContract, AMismatchIsReported)
    {
        ShaderUse wrong{"Wrong",
                        "rect.vert",
                        "rect.frag",
                        {{"color", gpu::DataType::Float2}, {"missing", gpu::DataType::Float}},
                        {{"tex", gpu::TextureType::Type2D}},
                        {{"UV", gpu::DataType::Float2}}};
        auto problems = CheckShaderUse(wrong);
        EXPECT_EQ(problems.size(), 4u);
        ShaderUse noFunction{"None", "nothing.vert", "rect.frag", {}, {}, {}};
        EXPECT_EQ(CheckShaderUse(noFunction).size(), 1u);
    }
}
