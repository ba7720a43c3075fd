// A test program that holds several Qt Test classes (see support/grouped_tests.h).
//
//   chant_tests_core TEST [Qt Test options...]     runs the test of file TEST.cpp
//   chant_tests_core                               lists the tests it holds
#include "runner/test_table.h"

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    const auto& table = chanttest::testTable();
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options...]\nTests:\n", argv[0]);
        for (const auto& entry : table)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    const auto found = table.find(argv[1]);
    if (found == table.end()) {
        std::fprintf(stderr, "%s: no test named %s\n", argv[0], argv[1]);
        return 2;
    }
    // The test sees its own options only, as it would as a program of its own.
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return found->second(static_cast<int>(arguments.size()) - 1, arguments.data());
}
