#include "HostInput.h"

#include "acad/AcEdInputService.h"

#include <string>

HostInput::HostInput(std::istream* terminal)
{
    AcEdInputService& service = AcEdInputService::instance();
    service.clearAnswers();
    if (terminal) {
        service.setInteractiveSource([terminal](const CString&) -> std::optional<CString> {
            std::string line;
            if (!std::getline(*terminal, line))
                return std::nullopt;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return CString(line);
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
    const int left = static_cast<int>(service.pendingAnswers());
    service.clearAnswers();
    return left;
}
