/*
 * Bakes one scene from the command line. It exits with 2 for wrong usage, 1 for a failed bake and
 * 0 otherwise.
 */
#include <cstdio>

#include "bake/baker.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::fputs("usage: tambrel-scenebake <scene.lua> <content sources> <content folder>\n", stderr);
        return 2;
    }
    std::puts(tambrel::bake::bakeScene({argv[1], argv[2], argv[3]}).c_str());
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
