// The host's command line: runs registered commands from a script or from
// the terminal.
//
// A command runs with its answers: the rest of its line and, in a script,
// the answer lines up to the next command (see HostScript). Answers of the
// host's own commands (group kHostGroup) stay with the command line, split
// into words, and are read by the command with takeArgument; answers of a
// module's commands go to the answer channel, from which the module's
// prompts take them.
//
// After each command the command line checks what the command left behind:
// answers it did not take and objects it left open are faults of the run. A
// command that throws is reported with the exception's text. In a script
// the first fault stops the script; on the terminal it is printed and the
// next command is read.
//
// One command line is active at a time (commands reach it through active()).
#pragma once

#include "acad/AcEdCommandStack.h"
#include "HostAnswerChannel.h"
#include "HostScript.h"

#include <cstdint>
#include <istream>
#include <vector>

class HostCommandLine {
public:
    // Group of the host's own commands.
    static constexpr const wchar_t* kHostGroup = L"VXHOST";

    explicit HostCommandLine(HostAnswerChannel& answers);
    ~HostCommandLine();
    HostCommandLine(const HostCommandLine&) = delete;
    HostCommandLine& operator=(const HostCommandLine&) = delete;

    // The command line that is running a command, or null.
    static HostCommandLine* active();

    // Runs one command with its answers. False and a message on a fault.
    bool runCommand(const AcEdCommand& command, const std::vector<CString>& answers, CString& error);
    // Runs a whole script; stops at the first fault (false, message with the
    // line number) or at QUIT.
    bool runScript(const std::vector<HostScriptLine>& lines, CString& error);
    // Reads commands from in until QUIT or the end of the input; prompts and
    // messages go to the command line. Gives the number of faults.
    int runInteractive(std::istream& in);

    // ---- for the running command ----

    // The next answer of a host command; false when there is none.
    bool takeArgument(CString& argument);
    // Marks the running command as failed with a message.
    void fail(const CString& message);
    // Ends the script or the terminal session after the running command.
    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }

private:
    bool isCommandLine(const CString& line) const;

    HostAnswerChannel& m_answers;
    std::vector<CString> m_arguments; // answers of the running host command
    size_t m_nextArgument = 0;
    CString m_failure;
    int m_lastUnused = 0;           // answers (or words) the last command did not take
    size_t m_firstUnusedAnswer = 0; // index of the first answer it did not take
    size_t m_refusedAnswer = SIZE_MAX; // index of the answer the channel refused (SIZE_MAX: none)
    bool m_quit = false;
};
