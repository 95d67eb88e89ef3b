#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) break;
    }
    std::puts(
        "Brewvale is still being built.\n"
        "What exists so far: the Kiro base library (name hash, log, binding by name,\n"
        "preferences, packed texts, JSON, random, time and version values).\n"
        "The game itself, its window and its headless runner are not there yet.");
    return 0;
}
