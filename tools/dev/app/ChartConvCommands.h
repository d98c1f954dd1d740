#pragma once

#include <ostream>
#include <string>
#include <vector>

// The commands of brim_chartconv (see Usage). Each returns the process's exit code: 0 done, 1 a chart
// that does not read or a file that cannot be written, 2 a command line that is not one.
class ChartConvCommands {
public:
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    static const char* Usage();
};
