// The program's entry point.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc, (void)argv;
    puts("Gridmoor is built. Its main window does not exist yet: this build has the "
         "foundation of the program only.");
    return 0;
}
