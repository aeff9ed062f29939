// The host's command line as seen by a module: acutPrintf and the logs.
//
// Everything a module prints with acutPrintf is appended to the command-line
// log, which the host echoes to its terminal and tests read back. Reports
// that are not meant for the user (failed opens with their source place, for
// instance) go to the diagnostic log instead.
#pragma once

#include "AcEdTextLog.h"
#include "mfc/CString.h"

#include <string>

// Prints on the command line; Windows wide format conventions ("%s" wide).
int acutPrintf(const wchar_t* fmt, ...);

// What modules print for the user (acutPrintf).
class AcEdCommandLineLog : public AcEdTextLog {
public:
    static AcEdCommandLineLog& instance();

    CString textAsCString() const { return CString(text()); }
};

// Reports not meant for the user.
class AcEdDiagnosticLog : public AcEdTextLog {
public:
    static AcEdDiagnosticLog& instance();
};
