/*
 * Keeps the table of test mains, keyed by source file name, which the registrations fill during
 * static initialization and the runner reads.
 */
#include "support/grouped_tests.h"

#include "runner/test_table.h"

#include <cstring>

namespace chanttest {

std::map<std::string, TestMain>& testTable() {
    // A function-local static, so registrations from other files' static initializers find the
    // table built whatever their order.
    static std::map<std::string, TestMain> table;
    return table;
}

bool registerTestMain(const char* sourceFile, TestMain main) {
    const char* name = std::strrchr(sourceFile, '/');
    name = name ? name + 1 : sourceFile;
    const char* dot = std::strrchr(name, '.');
    testTable()[std::string(name, dot ? dot : name + std::strlen(name))] = main;
    return true;
}

}  // namespace chanttest
