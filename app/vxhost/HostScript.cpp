/*
 * Cuts a script's text into trimmed, numbered lines and takes single lines apart into words, a
 * command with its rest, or a forced answer. The functions keep no state between calls. Only parse
 * builds on another of them, stripComment, which also reports the open quotes that parse passes on
 * with each line.
 */
#include "HostScript.h"

#include "acad/AcEdTypedText.h"

#include <cwctype>

namespace HostScript {

CString stripComment(const CString& line, bool* unclosedQuote)
{
    const std::wstring& s = line.str();
    bool quoted = false;
    size_t end = s.size();
    for (size_t i = 0; i < s.size(); ++i) {
        // Inside quotes \" and \\ are escapes of the answer text, so an
        // escaped quote does not end the quoted part.
        if (quoted && s[i] == L'\\' && i + 1 < s.size() && (s[i + 1] == L'"' || s[i + 1] == L'\\'))
            ++i;
        else if (s[i] == L'"')
            quoted = !quoted;
        else if (s[i] == L';' && !quoted) {
            // For the line SAVE "a;b" ; done the first semicolon is quoted and skipped, the second
            // ends the text, and SAVE "a;b" remains.
            end = i;
            break;
        }
    }
    if (unclosedQuote)
        *unclosedQuote = quoted;
    CString out(s.substr(0, end));
    out.Trim();
    return out;
}

std::vector<HostScriptLine> parse(const std::string& utf8Text)
{
    // A leading UTF-8 byte order mark would otherwise become part of the first line's text.
    std::string text = utf8Text;
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    std::vector<HostScriptLine> lines;
    size_t start = 0;
    int number = 0;
    // start equals the size for an empty text or after a final newline; that last pass yields a
    // blank line, which is dropped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // Counted before blank lines are dropped, so numbers match the file.
        ++number;
        std::string raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        bool unclosed = false;
        CString line = stripComment(CString(raw), &unclosed);
        if (!line.IsEmpty())
            lines.push_back({number, line, unclosed});
        if (end == text.size())
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<CString> splitWords(const CString& line)
{
    // A backslash is kept as typed (paths); an open quote runs to the end.
    std::vector<CString> words;
    AcEdTypedText::SplitWords(line, AcEdTypedText::Escapes::Kept, words);
    return words;
}

bool splitCommand(const CString& line, CString& name, CString& rest)
{
    const std::wstring& s = line.str();
    size_t i = 0;
    while (i < s.size() && std::iswspace(static_cast<wint_t>(s[i])))
        ++i;
    size_t end = i;
    while (end < s.size() && !std::iswspace(static_cast<wint_t>(s[end])))
        ++end;
    if (end == i)
        return false;
    name = CString(s.substr(i, end - i));
    rest = CString(s.substr(end));
    rest.Trim();
    return true;
}

bool isForcedAnswer(const CString& line, CString& answer)
{
    // Only the first character is tested, so leading blanks must be gone. A lone ">" is an empty
    // answer.
    if (line.IsEmpty() || line.GetAt(0) != L'>')
        return false;
    answer = line.Mid(1);
    answer.Trim();
    return true;
}

} // namespace HostScript
