#pragma once

#include <gtest/gtest.h>

#include "HeadlessDirector.h"

namespace eng::test {

// GoogleTest fixture: a fresh headless director per test.
class HeadlessDirectorTest : public ::testing::Test {
protected:
    HeadlessDirector headless;
    Director& director() { return headless.director(); }
    Node& scene() { return headless.scene(); }
};

}  // namespace eng::test
