// Reading a typed line: its words and its numbers.
//
// Scripted answers (AcEdInputAnswer), the prompts that read them
// (AcEdInputService) and the host's own command lines (vxhost) read typed
// text the same way: words are split at white space, and double quotes
// group a word with spaces (the quotes are removed). Answers also read \"
// and \\ inside quotes as a quote and a backslash; the host's command words
// keep a backslash as it is, so that "C:\dir\" stays a path.
#pragma once

#include "mfc/CString.h"

#include <vector>

namespace AcEdTypedText {

enum class Escapes {
    Kept, // a backslash is an ordinary character
    Read, // inside quotes \" is a quote and \\ a backslash
};

// Appends the words of line to words. False when a quote is left open; the
// last word then runs to the end of the line.
bool SplitWords(const CString& line, Escapes escapes, std::vector<CString>& words);

// The text as an integer in base, read to its end and without overflow;
// false for empty text.
bool ParseInteger(const CString& text, long long& v, int base = 10);
// The text as a finite number, read to its end; false for empty text.
bool ParseReal(const CString& text, double& v);

} // namespace AcEdTypedText
