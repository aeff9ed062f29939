// The host's user input in a headless run: every prompt, pick, selection,
// message box and modal dialog is answered from a queue of scripted
// answers.
//
// The acedGet* functions, acedEntSel, acedSSGet, ArxDbgSelSet, the message
// boxes and CDialog::DoModal all come here. A prompt is printed on the
// command line (AcEdCommandLineLog) followed by the answer it took, as a
// terminal shows what was typed. Answers are pushed by a script (vxhost
// feeds its lines to pushAnswerFromText; the text form is in
// AcEdInputAnswer.h) or by a test (the push* calls).
//
// What a prompt does with an answer follows the host: a typed answer that
// does not fit (text at an integer prompt, a value that acedInitGet's
// restrictions refuse, a word that is no keyword) is refused with the host's
// message and the prompt asks again, taking the next answer. When no answer
// is left, an interactive source (setInteractiveSource, e.g. the terminal)
// is asked for a line (in the text form, or typed as a person types at the
// prompt: a line that starts with no word of the text form is typed text,
// "100,200", "250", "Y"); without one, or at its end of input, the prompt is
// cancelled (RTCAN) and "*Cancel* (no answer left in the script)" is
// printed. A run never waits, and never loops: a command whose prompts keep
// ending without a value is stopped (AcEdInputAbort).
//
// Message boxes take a queued "msgbox" answer at the head of the queue, or
// their default button; modal dialogs take a queued "dialog" answer for
// their id at the head of the queue, or are cancelled. Neither consumes an
// answer meant for something else. Both are recorded (messageBoxes(),
// uiLog()).
//
// "options" answers at the head of the queue are applied to the open
// modeless dialog they name when the next prompt starts, as a user changes
// an option panel between picks.
//
// One per process (instance()), which also installs it as the answer
// provider of the MFC layer. reset() empties the queue, the logs and the
// state between tests.
#pragma once

#include "AcEdInputAnswer.h"
#include "AcEdKeywordList.h"
#include "AcEdTextLog.h"
#include "AdsResbuf.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/AfxUiAnswers.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown by a prompt when one command has run away: too many prompts in a
// row ended without a value (a loop that asks again on Esc, Enter or an
// error, after the script ran out), or too many prompts in all. Every
// further prompt of that command throws it again, so no loop can go on
// asking; the host's command guard ends the command.
class AcEdInputAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AcEdInputService : public CUiAnswerProvider {
public:
    static AcEdInputService& instance();

    // ---- answers ----

    // One line of the text form (AcEdInputAnswer.h). False, with a message
    // and nothing queued, for a bad line.
    bool pushAnswerFromText(const CString& line, CString& error);
    // Several lines; blank lines and lines starting with '#' are skipped.
    // Stops at the first bad line: false, with the line number in the error.
    bool pushScript(const CString& text, CString& error);
    void push(const AcEdInputAnswer& answer);
    void pushPoint(const AcGePoint3d& pt);
    void pushInt(int value);
    void pushReal(double value);
    void pushKeyword(const CString& keyword);
    void pushString(const CString& text);
    void pushEntity(const AcDbObjectId& id, const std::optional<AcGePoint3d>& pickPoint = std::nullopt);
    void pushSelection(const AcArray<AcDbObjectId>& ids);
    void pushSelectAll();
    void pushEmptySelection();
    void pushNone();
    void pushCancel();
    void pushMessageBox(int button);
    void pushDialog(const CDialogAnswer& answer);
    void pushDialogOptions(const CDialogAnswer& answer);
    size_t pendingAnswers() const { return m_queue.size(); }
    void clearAnswers() { m_queue.clear(); }

    // Asked for a line when the queue is empty; nullopt means end of input.
    using InteractiveSource = std::function<std::optional<CString>(const CString& prompt)>;
    void setInteractiveSource(InteractiveSource source) { m_interactive = std::move(source); }

    // ---- prompts (the acedGet* functions call these) ----

    // Restrictions (RSG_*) and keywords for the next prompt only.
    void initGet(int flags, const wchar_t* keywords);
    int getPoint(const CString& prompt, const AcGePoint3d* base, AcGePoint3d& result);
    int getDist(const CString& prompt, const AcGePoint3d* base, double& result);
    int getInt(const CString& prompt, int& result);
    int getReal(const CString& prompt, double& result);
    // spaces false: the text ends at its first space, as Space ends typing.
    int getString(const CString& prompt, bool spaces, CString& result);
    int getKword(const CString& prompt, CString& result);
    // RTNORM with the entity and the pick point; RTERROR for Enter (errno
    // 52) and for a pick that hits nothing selectable (errno 7), as on the
    // host; RTKWORD for a keyword; RTCAN.
    int entSel(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pickPoint);

    struct SelectionRequest {
        CString prompt = L"\nSelect objects:";
        CString removePrompt = L"\nRemove objects:";
        const resbuf* filter = nullptr;
        bool singleOnly = false;
    };
    // RTNORM with at least one id; RTNONE when nothing was selected; RTCAN;
    // RTREJ for a filter the host cannot apply.
    int select(const SelectionRequest& request, AcArray<AcDbObjectId>& ids);

    // The keyword (or arbitrary text) of the last RTKWORD (acedGetInput).
    const CString& lastKeyword() const { return m_lastKeyword; }
    // The host's ERRNO after the last entity pick.
    int lastErrno() const { return m_errno; }

    // ---- records ----

    struct PromptRecord {
        CString kind; // "point", "int", "select", ...
        CString prompt;
        CString answer; // as echoed
        int status = RTNONE;
        bool snapsSuspended = false;
    };
    const std::vector<PromptRecord>& history() const { return m_history; }

    struct MessageBoxRecord {
        CString text;
        CString caption;
        UINT type = 0;
        int answer = 0;
        bool scripted = false; // false: the default button
    };
    const std::vector<MessageBoxRecord>& messageBoxes() const { return m_boxes; }
    // Message boxes and dialog events, one line each.
    const std::wstring& uiLog() const { return m_uiLog.text(); }
    void setUiEcho(std::FILE* stream) { m_uiLog.setEcho(stream); }

    // ---- object snaps (CHideVXOsnap) ----
    void suspendObjectSnaps() { ++m_snapSuspend; }
    void resumeObjectSnaps()
    {
        if (m_snapSuspend > 0)
            --m_snapSuspend;
    }
    int objectSnapSuspendDepth() const { return m_snapSuspend; }

    void reset();

    // ---- runaway commands ----
    // A command starts: the counts of the watchdog start again.
    void beginCommand();
    // Prompts in a row ended without a value (anything but RTNORM and
    // RTKWORD), and prompts in all, that stop a command.
    static constexpr int kMaxFailedInARow = 50;
    static constexpr int kMaxPromptsPerCommand = 10000;
    bool commandAborted() const { return m_aborted; }

    // ---- CUiAnswerProvider ----
    int AnswerMessageBox(const CString& text, const CString& caption, UINT type) override;
    bool TakeDialogAnswer(UINT idd, const CString& caption, CDialogAnswer& answer) override;
    void NoteDialogEvent(const CString& line) override;

private:
    AcEdInputService();

    // The restrictions of this prompt (taken from initGet and cleared).
    struct Restrictions {
        int flags = 0;
        AcEdKeywordList keywords;
    };
    Restrictions takeRestrictions();
    // Reads a value answer the prompt did not end by itself: the status
    // that ends the prompt, or nullopt to ask again (after refusing it).
    using AnswerTaker = std::function<std::optional<int>(const AcEdInputAnswer&)>;
    // The loop of a value prompt: asks until an answer ends it. A cancel
    // ends it (RTCAN), so does Enter with nothing typed (RTNONE) unless
    // RSG_NONULL refuses it with nullRefusal; every other answer goes to
    // take. Each ending is recorded under kind.
    int valuePrompt(const wchar_t* kind, const CString& prompt, const Restrictions& r, const CString& nullRefusal,
                    const AnswerTaker& take);
    // Prints the prompt and takes the next answer (cancel when none is left).
    AcEdInputAnswer nextAnswer(const CString& prompt);
    void applyLeadingOptions();
    void echo(const CString& text);
    void refuse(const CString& message);
    int record(const wchar_t* kind, const CString& prompt, const CString& answer, int status);
    void uiNote(const CString& line);
    // A typed keyword (or RSG_OTHER text) for a value prompt.
    bool takeKeyword(const Restrictions& r, const CString& typed);
    CString valueRefusal(const Restrictions& r, const wchar_t* what) const;
    bool relativePoint(const CString& typed, const AcGePoint3d* base, AcGePoint3d& pt) const;
    int resolveSelection(const AcEdInputAnswer& a, const SelectionRequest& request, AcArray<AcDbObjectId>& ids);

    std::deque<AcEdInputAnswer> m_queue;
    InteractiveSource m_interactive;
    int m_initFlags = 0;
    CString m_initKeywords;
    CString m_lastKeyword;
    int m_errno = 0;
    AcGePoint3d m_lastPoint;
    int m_snapSuspend = 0;
    int m_failedInARow = 0;
    int m_promptsInCommand = 0;
    bool m_aborted = false;
    std::vector<PromptRecord> m_history;
    std::vector<MessageBoxRecord> m_boxes;
    AcEdTextLog m_uiLog;
};
