// vorn: every function of a Vornel board by name, for people and scripts.
#include <stdio.h>

#include <exception>

#include "cli.h"

int main(int argc, char **argv)
{
    try {
        return vorncli::runCommandLine(argc, argv);
    } catch (const std::exception &e) {
        fprintf(stderr, "vorn: %s\n", e.what());
        return vorncli::kExitFailed;
    }
}
