#include "TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Every test runs with HOME in a folder of its own: what the user's machine holds (presets,
// the head tracker's settings, which could turn the head) is neither read nor written.
// Tests that need a fresh home of their own still make one.
class TemporaryHomeForAll : public ::testing::Environment
{
public:
    void SetUp() override { home = std::make_unique<TemporaryHome>(); }
    void TearDown() override { home.reset(); }

private:
    std::unique_ptr<TemporaryHome> home;
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment (new TemporaryHomeForAll);
} // namespace
