// One run of the host: the project and the drawing it works on, the modules
// it loaded, and the steps the arguments ask for.
//
//   1. open the project database and the drawing (or start a new one);
//   2. make them current: the drawing is the working database, the project
//      the current project;
//   3. register the host's own commands and load the linked modules;
//   4. run the script or the terminal command line;
//   5. print the summary, write the picture, save the drawing.
//
// A step that fails prints its message and ends the run with exit code 1;
// the later steps do not run, so a failed script saves nothing. Files are
// written whole or not at all.
#pragma once

#include "HostOptions.h"

#include "mfc/CString.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

class AcDbDatabase;
class CProjectDatabase;

class HostSession {
public:
    // Exit codes.
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;

    // out receives the command line (everything printed on it), err the
    // host's own error messages.
    HostSession(std::FILE* out, std::FILE* err);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    int run(const HostOptions& options);

    // The session that is running, or null (the host's commands use it).
    static HostSession* active();

    // ---- services of the host's commands ----

    AcDbDatabase* drawing() const { return m_drawing.get(); }
    CProjectDatabase* project() const { return m_project.get(); }
    // Saves to path, or to the drawing's own file when path is empty.
    bool saveDrawing(const CString& path, CString& error);
    CString summaryText();
    // Writes the picture of a storey; no storey means the default storey.
    // The quantity table of the drawing as CSV, its totals on the command line.
    bool writeQuantities(const CString& path, CString& error);
    bool writePicture(const CString& path, std::optional<int> storeyId, CString& error);
    // Known storeys, id -> name: the project's, else the drawing's.
    std::map<int, CString> storeyNames() const;

private:
    bool openFiles(const HostOptions& options);
    bool runCommands(const HostOptions& options);
    bool resolveStorey(std::optional<int> requested, int& storeyId, CString& error) const;
    // False and a message naming both roles when output is the same file
    // (device and inode, through links) as a file the run reads: the
    // drawing, its own file, the project database or the script.
    // outputRole names the output in the message ("--svg FILE").
    bool refuseOverInput(const CString& output, const CString& outputRole, CString& error) const;
    int failed(const CString& message);

    std::FILE* m_out;
    std::FILE* m_err;
    std::unique_ptr<CProjectDatabase> m_project;
    std::unique_ptr<AcDbDatabase> m_drawing;
    HostOptions m_options;
    HostSession* m_previous = nullptr;
};
