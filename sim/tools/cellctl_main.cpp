#include "celltools.h"

int main(int argc, char** argv)
{
    return vornsim::cellToolMain("vorn_cellctl", vornsim::cellctlRun, argc, argv);
}
