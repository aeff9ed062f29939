// Where the host's command line hands the answers to a command's prompts.
//
// A script gives a command its answers on the lines after it; the command
// line queues them here before the command runs, and the command's prompts
// take them in order. Answers the command did not take are dropped after it
// and reported.
#pragma once

#include "mfc/CString.h"

class HostAnswerChannel {
public:
    virtual ~HostAnswerChannel() = default;

    // Queues one answer (the text as written in the script). False and a
    // message when the text is no valid answer.
    virtual bool pushAnswer(const CString& text, CString& error) = 0;
    // Drops the answers still queued and gives their number.
    virtual int discardUnusedAnswers() = 0;
};
