#pragma once

#include "core/services/binding.h"
#include "core/services/core_services.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

/// A test with the core services running, in a scratch folder of its own.
class CoreTest : public testing::Test
{
protected:
    ScratchFolder m_Scratch;
    ScopedCoreServices m_Services;
};
