// The test classes a test program holds, by the names of their files.
#pragma once

#include "support/grouped_tests.h"

#include <map>
#include <string>

namespace chanttest {

std::map<std::string, TestMain>& testTable();

}  // namespace chanttest
