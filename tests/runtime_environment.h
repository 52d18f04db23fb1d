#pragma once

#include "framework/application.h"
#include "framework/runtime.h"

#include <gtest/gtest.h>
#include <memory>

// One platform and one toolkit for a whole test program, as in the real
// one, with the application titled as the program is named.
template <class PlatformType, class ToolkitType>
class RuntimeEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform = std::make_unique<PlatformType>();
        toolkit = std::make_unique<ToolkitType>();
        fw::InitRuntime(*platform, *toolkit);
        Application->SetTitleFromExecutable("counter");
    }
    void TearDown() override
    {
        Application->DestroyForms();
        fw::ShutdownRuntime();
        toolkit.reset();
        platform.reset();
    }
    static inline std::unique_ptr<PlatformType> platform;
    static inline std::unique_ptr<ToolkitType> toolkit;
};
