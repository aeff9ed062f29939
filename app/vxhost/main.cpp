// vxhost: the headless CAD host. Loads a project and a drawing, loads the
// linked modules, runs commands from a script or the terminal, and prints,
// draws and saves the result. Run "vxhost --help" for the arguments.
#include "HostOptions.h"
#include "HostSession.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Without arguments there is nothing to do: say how to use the host.
    if (args.empty()) {
        std::fputs(HostOptionsParser::usage(), stdout);
        return 0;
    }
    HostOptions options;
    CString error;
    if (!HostOptionsParser::parse(args, options, error)) {
        std::fprintf(stderr, "vxhost: %s\n%s", error.ToUtf8().c_str(), HostOptionsParser::usage());
        return HostOptionsParser::kUsageExitCode;
    }
    HostSession session(stdout, stderr);
    return session.run(options);
}
