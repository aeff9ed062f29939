// The command-line arguments of vxhost, checked and parsed into a value.
//
//   vxhost [--project FILE] [--drawing FILE] [--summary]
//          [--script FILE | --interactive] [--save [FILE]]
//          [--svg FILE [--storey N]] [--help]
//
// Parsing only looks at the arguments themselves; whether the files exist
// and the storey is one of the project's is checked when they are used.
#pragma once

#include "mfc/CString.h"

#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    CString projectPath;          // empty: no project database
    CString drawingPath;          // empty: start with a new, empty drawing
    bool summary = false;
    CString scriptPath;           // empty: no script
    bool interactive = false;
    bool save = false;
    CString savePath;             // empty with save: the drawing's own file
    CString svgPath;              // empty: no picture
    CString quantitiesPath;       // empty: no quantity table
    std::optional<int> svgStorey; // none: the project's current storey
    bool help = false;
};

class HostOptionsParser {
public:
    // Exit code of a run that failed on its arguments.
    static constexpr int kUsageExitCode = 2;

    // Parses args (without the program name). On a fault gives false and a
    // message naming the argument.
    static bool parse(const std::vector<std::string>& args, HostOptions& options, CString& error);
    static const char* usage();
};
