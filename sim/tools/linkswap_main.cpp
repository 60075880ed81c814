#include "celltools.h"

int main(int argc, char** argv)
{
    return vornsim::cellToolMain("linkswap", vornsim::linkswapRun, argc, argv);
}
