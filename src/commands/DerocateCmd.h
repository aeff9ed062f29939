// The module's command bodies.
//
// CDerocateCmd has no data and no virtual functions: each guarded command
// callback makes one on its stack, calls exactly one member (the command's
// body) and lets it go. The bodies of the room and area-finish commands and
// of the line-finish commands are members of this class; a row of the
// command table (DeCommandTable.cpp) names the member its command runs.
#pragma once

class CDerocateCmd {
public:
};
