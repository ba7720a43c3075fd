// Many Qt Test classes in one program. Every test file ends with QTEST_MAIN (or its
// GUI-less and application-less forms), which would make a main() of its own; here the
// macro makes the same function under another name and enters it in a table under the
// file's name instead. tests/runner/main.cpp runs the entry named on its command line,
// so each test still runs alone in a process of its own, with the application object its
// file asks for, and CTest lists it under its file's name as before.
//
// The build puts this header before everything else in every test file (a precompiled
// header with clang, -include with g++); the test files themselves stay plain Qt Test
// files.
#pragma once

#include <QtTest>

namespace chanttest {

using TestMain = int (*)(int argc, char* argv[]);

// Enters `main` under the name of `sourceFile` without folder and extension
// ("tests/test_chant_file.cpp" gives "test_chant_file"). Returns true.
bool registerTestMain(const char* sourceFile, TestMain main);

}  // namespace chanttest

// The names are numbered (__COUNTER__), since a unity build compiles several test files as
// one; __FILE__ still names the test file the macro stands in.
#define CHANT_TEST_JOIN_(a, b) a##b
#define CHANT_TEST_JOIN(a, b) CHANT_TEST_JOIN_(a, b)
#define CHANT_TEST_MAIN_(TestObject, mainName, registeredName, ...)                        \
    static int mainName(int argc, char* argv[]) {                                           \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                \
        __VA_ARGS__                                                                         \
        TestObject tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                          \
        return QTest::qExec(&tc, argc, argv);                                               \
    }                                                                                       \
    [[maybe_unused]] static const bool registeredName =                                    \
        chanttest::registerTestMain(__FILE__, mainName);

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                 \
    CHANT_TEST_MAIN_(TestObject, CHANT_TEST_JOIN(chantTestMain, __COUNTER__),               \
                     CHANT_TEST_JOIN(chantTestRegistered, __COUNTER__), __VA_ARGS__)
