/*
 * Passes the arguments after the program name to RunProgram and returns its status.
 */
#include <string>
#include <vector>

#include "cli/program.h"

int main(int argc, char* argv[]) {
    return velloran::cli::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
