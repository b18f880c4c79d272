// xqdis: prints a compiled macro file in readable form.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xqdis file.mac\n");
        return 1;
    }
    return 0;
}
