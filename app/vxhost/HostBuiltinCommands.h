// The host's own commands, in group "VXHOST":
//
//   HELP            lists every registered command
//   SAVE [FILE]     saves the drawing (to FILE, or to its own file)
//   LIST, SUMMARY   prints the entities by class, layer and storey
//   SVG FILE [N]    writes the picture of storey N (default storey without N)
//   QUIT            ends the script or the terminal session
//
// They are registered for the lifetime of this object and act on the
// active HostSession.
#pragma once

class HostBuiltinCommands {
public:
    HostBuiltinCommands();
    ~HostBuiltinCommands();
    HostBuiltinCommands(const HostBuiltinCommands&) = delete;
    HostBuiltinCommands& operator=(const HostBuiltinCommands&) = delete;
};
