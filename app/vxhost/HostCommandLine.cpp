/*
 * Runs registered commands and turns what they leave undone into an error. runScript and
 * runInteractive split their input into a command and its answers and pass both to runCommand,
 * which hands out the answers, calls the command's function and compares the state afterwards with
 * the state before. The running command reaches back through active() to take arguments, fail or
 * ask to quit. runScript finds the line to blame from the members runCommand sets, which the next
 * run overwrites.
 */
#include "HostCommandLine.h"

#include "acad/AcApDocManager.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbOpen.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace {
// Not owned. It is set around the callback in runCommand and put back afterwards.
HostCommandLine* g_active = nullptr;
} // namespace

HostCommandLine::HostCommandLine(HostAnswerChannel& answers) : m_answers(answers) {}

HostCommandLine::~HostCommandLine()
{
    // Clears the pointer only when it is this object's own, so another active command line keeps
    // its place.
    if (g_active == this)
        g_active = nullptr;
}

HostCommandLine* HostCommandLine::active() { return g_active; }

// Decides where a command's answers end in a script. The forced form is tested first, so an answer
// that equals a command name can still be given.
bool HostCommandLine::isCommandLine(const CString& line) const
{
    CString forced;
    if (HostScript::isForcedAnswer(line, forced))
        return false;
    CString name, rest;
    return HostScript::splitCommand(line, name, rest) && acedRegCmds->lookupCmd(name).has_value();
}

bool HostCommandLine::takeArgument(CString& argument)
{
    if (m_nextArgument >= m_arguments.size())
        return false;
    argument = m_arguments[m_nextArgument++];
    return true;
}

void HostCommandLine::fail(const CString& message)
{
    // The first message wins: if a command calls fail and then throws, its own message is the one
    // reported.
    if (m_failure.IsEmpty())
        m_failure = message;
}

bool HostCommandLine::runCommand(const AcEdCommand& command, const std::vector<CString>& answers, CString& error)
{
    const bool hostCommand = command.group.CompareNoCase(kHostGroup) == 0;
    m_failure.Empty();
    m_refusedAnswer = SIZE_MAX;
    m_lastUnused = 0;
    m_arguments.clear();
    m_nextArgument = 0;
    // Answers "a b" and "c" become the words a, b, c with sources 0, 0, 1, so an unused word can
    // be traced back to its script line.
    std::vector<size_t> argumentSource; // answer each argument word came from
    if (hostCommand) {
        for (size_t i = 0; i < answers.size(); ++i)
            for (const CString& word : HostScript::splitWords(answers[i])) {
                m_arguments.push_back(word);
                argumentSource.push_back(i);
            }
    } else {
        for (size_t i = 0; i < answers.size(); ++i) {
            CString why;
            if (!m_answers.pushAnswer(answers[i], why)) {
                // The answers before the refused one are already queued; without this the next
                // command's prompts would take them.
                m_answers.discardUnusedAnswers();
                m_refusedAnswer = i;
                error.Format(L"answer \"%s\" for %s cannot be given: %s", answers[i].GetString(),
                             command.globalName.GetString(), why.GetString());
                return false;
            }
        }
    }

    // Counts are taken before the callback and compared as differences, so objects that were
    // already open are not blamed on this command.
    const int openBefore = acdbOpenObjectCount();
    // What a command must put back as it found it: the resource-handle
    // stack and the object-snap scopes.
    const int resourceDepthBefore = acDocManagerPtr()->depth();
    const int snapDepthBefore = AcEdInputService::instance().objectSnapSuspendDepth();
    // A command may itself run another command; restoring the previous pointer gives the outer one
    // its command line back.
    HostCommandLine* const previous = g_active;
    g_active = this;
    AcEdInputService::instance().beginCommand();
    try {
        command.callback();
    } catch (const std::exception& e) {
        fail(CString(std::string("failed: ") + e.what()));
    } catch (...) {
        fail(L"failed with an unknown exception");
    }
    g_active = previous;

    const int unusedArguments = static_cast<int>(m_arguments.size() - m_nextArgument);
    // Of 3 queued answers with 1 left over, the first unused index is 3 - 1 = 2; the min keeps the
    // unsigned subtraction from wrapping. For a host command with word sources 0, 0, 1 and two
    // words taken, it is the source of the third word, 1. The queue is emptied here even when the
    // command failed, so nothing leaks into the next one.
    const int unusedAnswers = hostCommand ? unusedArguments : m_answers.discardUnusedAnswers();
    // The queue is taken from its front, so the unused ones are the last.
    m_firstUnusedAnswer = hostCommand ? (unusedArguments > 0 ? argumentSource[m_nextArgument] : answers.size())
                                      : answers.size() - std::min<size_t>(answers.size(), unusedAnswers);
    m_arguments.clear();
    m_nextArgument = 0;
    const int leftOpen = acdbOpenObjectCount() - openBefore;
    // QUIT ends the run: what follows it is not read, so it is not left over.
    m_lastUnused = m_quit ? 0 : unusedAnswers;

    // Only one fault is reported, and the command's own failure comes first because leftovers are
    // often just its consequence.
    if (!m_failure.IsEmpty()) {
        error.Format(L"%s %s", command.globalName.GetString(), m_failure.GetString());
        return false;
    }
    if (leftOpen > 0) {
        error.Format(L"%s left %d object(s) open", command.globalName.GetString(), leftOpen);
        return false;
    }
    if (acDocManagerPtr()->depth() != resourceDepthBefore) {
        error.Format(L"%s left the resource-handle stack unbalanced", command.globalName.GetString());
        return false;
    }
    if (AcEdInputService::instance().objectSnapSuspendDepth() != snapDepthBefore) {
        error.Format(L"%s left the object snaps suspended", command.globalName.GetString());
        return false;
    }
    if (m_lastUnused > 0) {
        error.Format(L"%s did not take %d answer(s)", command.globalName.GetString(), unusedAnswers);
        return false;
    }
    return true;
}

bool HostCommandLine::runScript(const std::vector<HostScriptLine>& lines, CString& error)
{
    m_quit = false;
    // i moves on only in the answer loop below, which starts with ++i to step past the command
    // line itself.
    size_t i = 0;
    while (i < lines.size() && !m_quit) {
        const HostScriptLine& line = lines[i];
        CString forced;
        if (HostScript::isForcedAnswer(line.text, forced)) {
            error.Format(L"line %d: answer \"%s\" given while no command is running", line.number,
                         forced.GetString());
            return false;
        }
        CString name, rest;
        HostScript::splitCommand(line.text, name, rest);
        const std::optional<AcEdCommand> command = acedRegCmds->lookupCmd(name);
        if (!command) {
            error.Format(L"line %d: unknown command \"%s\" (HELP lists the commands)", line.number,
                         name.GetString());
            return false;
        }
        // Both vectors grow together, so an answer's index also gives its script line. Text after
        // the command name is answer 0 and points to the command's own line.
        std::vector<CString> answers;
        std::vector<const HostScriptLine*> answerLines;
        if (!rest.IsEmpty()) {
            answers.push_back(rest);
            answerLines.push_back(&line);
        }
        // The answers are gathered before the command runs, so a command name that it registers
        // only while running still counts as an answer here.
        for (++i; i < lines.size() && !isCommandLine(lines[i].text); ++i) {
            CString answer = lines[i].text;
            // Replaces the whole line with the bare answer if it is a forced one; a plain line
            // must keep the text assigned above.
            HostScript::isForcedAnswer(lines[i].text, answer);
            answers.push_back(answer);
            answerLines.push_back(&lines[i]);
        }
        acutPrintf(L"\nCommand: %s\n", line.text.GetString());
        CString why;
        if (!runCommand(*command, answers, why)) {
            // SIZE_MAX, meaning nothing was refused, is never below the size, so this branch needs
            // a real index.
            if (m_refusedAnswer < answerLines.size()) {
                error.Format(L"line %d: %s", answerLines[m_refusedAnswer]->number, why.GetString());
            } else if (m_lastUnused > 0 && m_firstUnusedAnswer < answerLines.size() &&
                       answerLines[m_firstUnusedAnswer] != &line) {
                // An answer line nobody took is most likely a mistyped command.
                const HostScriptLine& stray = *answerLines[m_firstUnusedAnswer];
                error.Format(L"line %d: \"%s\" is no command, and %s (line %d) did not take it as an answer",
                             stray.number, stray.text.GetString(), command->globalName.GetString(), line.number);
            } else {
                error.Format(L"line %d: %s", line.number, why.GetString());
            }
            return false;
        }
    }
    return true;
}

// Only the rest of the command's line is passed as an answer. Unknown commands and failed runs
// count as faults, while a forced answer outside a command is just ignored. A fault does not end
// the loop.
int HostCommandLine::runInteractive(std::istream& in)
{
    m_quit = false;
    int faults = 0;
    std::string raw;
    while (!m_quit) {
        acutPrintf(L"\nCommand: ");
        if (!std::getline(in, raw))
            break;
        // getline removes only the line feed, so input with CR LF endings would leave a carriage
        // return on the last word.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const CString line = HostScript::stripComment(CString(raw));
        if (line.IsEmpty())
            continue;
        CString forced;
        if (HostScript::isForcedAnswer(line, forced)) {
            acutPrintf(L"No command is running; \"%s\" is ignored.\n", forced.GetString());
            continue;
        }
        CString name, rest;
        HostScript::splitCommand(line, name, rest);
        const std::optional<AcEdCommand> command = acedRegCmds->lookupCmd(name);
        if (!command) {
            acutPrintf(L"Unknown command \"%s\". Type HELP for the commands.\n", name.GetString());
            ++faults;
            continue;
        }
        std::vector<CString> answers;
        if (!rest.IsEmpty())
            answers.push_back(rest);
        CString why;
        if (!runCommand(*command, answers, why)) {
            acutPrintf(L"%s\n", why.GetString());
            ++faults;
        }
    }
    return faults;
}
