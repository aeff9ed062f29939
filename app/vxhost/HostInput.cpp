/*
 * Connects the command line's answers to the process-wide input service, which prompts read from.
 * The queue is cleared at both ends of this object's life, so no answers carry over.
 */
#include "HostInput.h"

#include "HostScript.h"

#include "acad/AcEdInputService.h"

#include <string>

HostInput::HostInput(std::istream* terminal)
{
    AcEdInputService& service = AcEdInputService::instance();
    service.clearAnswers();
    if (terminal) {
        // The lambda keeps the bare stream pointer, so the stream must outlive this object; the
        // destructor removes the lambda.
        service.setInteractiveSource([terminal](const CString&) -> std::optional<CString> {
            // As in a script, ';' starts a comment; a line that holds only a
            // comment is no answer (Enter is an empty line).
            std::string line;
            for (;;) {
                if (!std::getline(*terminal, line))
                    return std::nullopt;
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                const CString raw(line);
                const CString answer = HostScript::stripComment(raw);
                CString trimmed(raw);
                trimmed.Trim();
                // "; note" strips to nothing but was not blank, so the next line is read. A truly
                // blank line passes as an empty answer.
                if (answer.IsEmpty() && !trimmed.IsEmpty())
                    continue;
                return answer;
            }
        });
    } else {
        service.setInteractiveSource(nullptr);
    }
}

HostInput::~HostInput()
{
    AcEdInputService& service = AcEdInputService::instance();
    service.setInteractiveSource(nullptr);
    service.clearAnswers();
}

bool HostInput::pushAnswer(const CString& text, CString& error)
{
    return AcEdInputService::instance().pushAnswerFromText(text, error);
}

int HostInput::discardUnusedAnswers()
{
    AcEdInputService& service = AcEdInputService::instance();
    // Counted before clearing, which would reset the number to 0.
    const int left = static_cast<int>(service.pendingAnswers());
    service.clearAnswers();
    return left;
}
