// A command script: one command or one answer per line.
//
//   ; a comment runs from ';' to the end of the line (not inside "quotes")
//   COMMAND [ANSWER]     a line whose first word names a registered command
//                        runs it; the rest of the line is its first answer
//   any other line       the next answer to the running command's prompts,
//                        taken whole
//   > TEXT               always an answer, even when TEXT names a command
//
// Answers to a module's prompts are in the input service's text form
// ("point 100,200", "kword Y", "select ids 5 7", "none", "cancel", ...).
// The host's own commands take plain words ("SAVE out.json", "SVG a.svg 2";
// "quoted words" keep their spaces).
//
// Blank and comment-only lines are skipped. The text is UTF-8; lines keep
// their numbers for messages.
#pragma once

#include "mfc/CString.h"

#include <vector>

struct HostScriptLine {
    int number = 0; // 1-based line number in the file
    CString text;   // comment removed, trimmed, never empty
    bool unclosedQuote = false; // a quote opened on the line is never closed
};

namespace HostScript {

std::vector<HostScriptLine> parse(const std::string& utf8Text);
// One physical line without its comment, trimmed; unclosedQuote (when
// given) tells whether a quote is still open at the end of the line.
CString stripComment(const CString& line, bool* unclosedQuote = nullptr);
// Splits a command line into words; "quoted words" keep their spaces and
// lose their quotes.
std::vector<CString> splitWords(const CString& line);
// The first word of a line and the rest, trimmed; false for a blank line.
bool splitCommand(const CString& line, CString& name, CString& rest);
// True when the line is forced to be an answer ("> TEXT"); answer gets TEXT.
bool isForcedAnswer(const CString& line, CString& answer);

} // namespace HostScript
