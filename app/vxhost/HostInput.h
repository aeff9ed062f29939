// The host's answer channel: hands script answers to the editor's input
// service (AcEdInputService), from which the module's prompts take them.
//
// While the channel exists it also owns the service's interactive source:
// with a terminal given, a prompt that finds no queued answer reads the
// next line from it (Enter alone is "none"); without one, such a prompt is
// cancelled, so a script never waits.
#pragma once

#include "HostAnswerChannel.h"

#include <istream>

class HostInput : public HostAnswerChannel {
public:
    // terminal: where prompts read their answers when none is queued (null:
    // nowhere, as in a script).
    explicit HostInput(std::istream* terminal = nullptr);
    ~HostInput() override;
    HostInput(const HostInput&) = delete;
    HostInput& operator=(const HostInput&) = delete;

    bool pushAnswer(const CString& text, CString& error) override;
    int discardUnusedAnswers() override;
};
