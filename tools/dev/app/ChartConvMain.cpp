/*
 * Passes the arguments, without the program name, to ChartConvCommands::Run and exits with its
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/dev/app/ChartConvCommands.h"

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(true);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return ChartConvCommands::Run(arguments, std::cout, std::cerr);
}
