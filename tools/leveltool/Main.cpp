/*
 * Passes the arguments after the program's name to RunCommand and exits with its result.
 */
#include "leveltool/commands/Commands.h"

#include <iostream>

int main(int count, char** arguments) {
    return peelbox::leveltool::RunCommand({arguments + 1, arguments + count}, std::cout, std::cerr);
}
