#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace Morwick {

/// The whole app with its real content, for end-to-end tests: the fixture is the driver. Prepare the run, call `Start`,
/// and act as a user would. A logged error fails the test unless `AllowError` names it.
class AppTest : public ::testing::Test, protected Drive::Driver {
protected:
    using Driver::Driver;

    static SceneObject& At(const std::string& path) { return Drive::At(path); }

    void TearDown() override { Quit(); }
};

}  // namespace Morwick
