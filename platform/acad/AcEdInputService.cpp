/*
 * Feeds prompts, message boxes and dialogs from one queue of answers and records what was asked
 * and given. A prompt takes the pending initGet restrictions, draws answers with nextAnswer until
 * one ends it, and leaves through record, which counts prompts and throws AcEdInputAbort when a
 * command goes on too long. An interactive source is asked only when the queue is empty; with
 * neither, the prompt gets a cancel. An answer goes to whatever asks next, so order matters, and
 * beginCommand has to run before each command, or the counts and the abort carry over from the
 * last.
 */
#include "AcEdInputService.h"

#include "AcEdCommandLine.h"
#include "AcEdEntitySelection.h"
#include "AcEdSelectionSet.h"
#include "AcEdTypedText.h"
#include "acdb/AcDbOpen.h"
#include "mfc/AfxWindowState.h"
#include "mfc/CDialog.h"

#include <algorithm>
#include <cmath>

namespace {

// pushPoint sends a point through this text and the prompt reads it back, so a coordinate keeps 15
// significant digits.
CString formatPoint(const AcGePoint3d& p)
{
    CString s;
    s.Format(L"%.15g,%.15g,%.15g", p.x, p.y, p.z);
    return s;
}

CString oneLine(const CString& text)
{
    CString s(text);
    s.Replace(L'\n', L' ');
    s.Replace(L'\r', L' ');
    s.Trim();
    return s;
}

using AcEdTypedText::ParseInteger;
using AcEdTypedText::ParseReal;

const CString kNoAnswerLeft = L"*Cancel* (no answer left in the script)";

// Enter with nothing typed.
bool isEmptyAnswer(const AcEdInputAnswer& a)
{
    return a.kind == AcEdInputAnswer::None || (a.kind == AcEdInputAnswer::Typed && a.text.IsEmpty());
}

// What the command line and the history show for an answer. Enter shows nothing, and Esc reads
// *Cancel* whatever word stood for it, unless the cancel came from a drained queue and carries
// kNoAnswerLeft.
CString echoOf(const AcEdInputAnswer& a)
{
    switch (a.kind) {
    case AcEdInputAnswer::None:
        return CString();
    case AcEdInputAnswer::Cancel:
        return a.text == kNoAnswerLeft ? a.text : CString(L"*Cancel*");
    default:
        return a.text;
    }
}

AcEdInputAnswer answerOf(AcEdInputAnswer::Kind kind, const CString& text)
{
    AcEdInputAnswer a;
    a.kind = kind;
    a.text = text;
    return a;
}

AcEdInputAnswer selectionOf(AcEdInputAnswer::SelectionMode mode, const CString& text)
{
    AcEdInputAnswer a = answerOf(AcEdInputAnswer::Selection, text);
    a.selection = mode;
    return a;
}

// A dialog (or options) answer; without a text of its own it reads
// "WORD IDD (N actions)".
AcEdInputAnswer dialogAnswerOf(AcEdInputAnswer::Kind kind, const wchar_t* word, const CDialogAnswer& answer)
{
    AcEdInputAnswer a;
    a.kind = kind;
    a.dialog = answer;
    if (a.dialog.text.IsEmpty())
        a.dialog.text.Format(L"%ls %u (%d actions)", word, answer.idd, static_cast<int>(answer.actions.size()));
    a.text = a.dialog.text;
    return a;
}

} // namespace

AcEdInputService& AcEdInputService::instance()
{
    static AcEdInputService service;
    return service;
}

// From here on message boxes and dialogs come to this object for their answers; it happens at the
// first call of instance().
AcEdInputService::AcEdInputService() { AfxSetUiAnswerProvider(this); }

// ---------------------------------------------------------------- answers

bool AcEdInputService::pushAnswerFromText(const CString& line, CString& error)
{
    AcEdInputAnswer a;
    if (!AcEdInputAnswer::fromText(line, a, error))
        return false;
    push(a);
    return true;
}

// Parses the whole script before it queues anything, so a bad line leaves the queue as it was.
// Blank lines and lines starting with # are skipped but still counted, which keeps the number in
// the error message equal to the line's place in the text.
bool AcEdInputService::pushScript(const CString& text, CString& error)
{
    const std::wstring& s = text.str();
    size_t start = 0;
    int lineNo = 0;
    std::vector<AcEdInputAnswer> parsed;
    while (start <= s.size()) {
        size_t end = s.find(L'\n', start);
        if (end == std::wstring::npos)
            end = s.size();
        ++lineNo;
        CString line(s.substr(start, end - start));
        line.Trim();
        start = end + 1;
        if (line.IsEmpty() || line[0] == L'#')
            continue;
        AcEdInputAnswer a;
        CString why;
        if (!AcEdInputAnswer::fromText(line, a, why)) {
            error.Format(L"line %d: %ls", lineNo, why.GetString());
            return false;
        }
        parsed.push_back(std::move(a));
    }
    for (auto& a : parsed)
        push(a);
    return true;
}

void AcEdInputService::push(const AcEdInputAnswer& answer) { m_queue.push_back(answer); }

void AcEdInputService::pushPoint(const AcGePoint3d& pt) { pushString(formatPoint(pt)); }

void AcEdInputService::pushInt(int value)
{
    CString text;
    text.Format(L"%d", value);
    pushString(text);
}

void AcEdInputService::pushReal(double value)
{
    CString text;
    // Seventeen significant digits are enough for a double to survive being written and read
    // again.
    text.Format(L"%.17g", value);
    pushString(text);
}

void AcEdInputService::pushKeyword(const CString& keyword) { pushString(keyword); }

void AcEdInputService::pushString(const CString& text) { push(answerOf(AcEdInputAnswer::Typed, text)); }

// The id's own database is stored with its value, so the pick still resolves there if the working
// database changes before a prompt takes it.
void AcEdInputService::pushEntity(const AcDbObjectId& id, const std::optional<AcGePoint3d>& pickPoint)
{
    AcEdInputAnswer a;
    a.kind = AcEdInputAnswer::Pick;
    a.ids.push_back(id.asOldId());
    a.db = id.database();
    a.pickPoint = pickPoint;
    a.text.Format(L"entity %llu", static_cast<unsigned long long>(id.asOldId()));
    push(a);
}

// One database, the first non-null one, is kept for the whole list and all values are resolved in
// it, so the ids must come from a single drawing. An empty list becomes select none, which ends a
// selection with RTNONE.
void AcEdInputService::pushSelection(const AcArray<AcDbObjectId>& ids)
{
    if (ids.isEmpty()) {
        pushEmptySelection();
        return;
    }
    AcEdInputAnswer a = selectionOf(AcEdInputAnswer::SelectIds, L"select ids");
    for (const AcDbObjectId& id : ids) {
        a.ids.push_back(id.asOldId());
        if (!a.db)
            a.db = id.database();
        a.text.AppendFormat(L" %llu", static_cast<unsigned long long>(id.asOldId()));
    }
    push(a);
}

void AcEdInputService::pushSelectAll() { push(selectionOf(AcEdInputAnswer::SelectAll, L"select all")); }

void AcEdInputService::pushEmptySelection() { push(selectionOf(AcEdInputAnswer::SelectNone, L"select none")); }

void AcEdInputService::pushNone() { push(answerOf(AcEdInputAnswer::None, L"none")); }

void AcEdInputService::pushCancel() { push(answerOf(AcEdInputAnswer::Cancel, L"cancel")); }

void AcEdInputService::pushMessageBox(int button)
{
    AcEdInputAnswer a = answerOf(AcEdInputAnswer::MessageBox, CString(L"msgbox ") + AfxDialogResultName(button));
    a.button = button;
    push(a);
}

void AcEdInputService::pushDialog(const CDialogAnswer& answer)
{
    push(dialogAnswerOf(AcEdInputAnswer::Dialog, L"dialog", answer));
}

void AcEdInputService::pushDialogOptions(const CDialogAnswer& answer)
{
    push(dialogAnswerOf(AcEdInputAnswer::DialogOptions, L"options", answer));
}

// Drops the interactive source along with the queue and the logs, so a caller that wants one has
// to set it again. The selection sets, held elsewhere, are cleared too.
void AcEdInputService::reset()
{
    m_queue.clear();
    m_interactive = nullptr;
    m_initFlags = 0;
    m_initKeywords.Empty();
    m_lastKeyword.Empty();
    m_errno = 0;
    m_snapSuspend = 0;
    m_history.clear();
    m_boxes.clear();
    m_uiLog.clear();
    m_lastPoint = AcGePoint3d();
    beginCommand();
    AcEdSelectionSets::instance().clear();
}

// Lifts an abort raised by record; until this runs, nextAnswer throws on each call.
void AcEdInputService::beginCommand()
{
    m_failedInARow = 0;
    m_promptsInCommand = 0;
    m_aborted = false;
}

// ---------------------------------------------------------------- plumbing

void AcEdInputService::initGet(int flags, const wchar_t* keywords)
{
    m_initFlags = flags;
    m_initKeywords = keywords ? keywords : L"";
}

// Hands over the pending restrictions and clears them in one step. Prompts call it once, before
// their loop, so the restrictions hold for each repeat after a refusal and are gone for the next
// prompt.
AcEdInputService::Restrictions AcEdInputService::takeRestrictions()
{
    Restrictions r;
    r.flags = m_initFlags;
    r.keywords = AcEdKeywordList(m_initKeywords);
    m_initFlags = 0;
    m_initKeywords.Empty();
    return r;
}

// Works off the options answers at the front of the queue and stops at the first of another kind,
// so each change happens at its place in the script. One for a dialog that is not open is logged
// and used up, not kept for later.
void AcEdInputService::applyLeadingOptions()
{
    while (!m_queue.empty() && m_queue.front().kind == AcEdInputAnswer::DialogOptions) {
        const AcEdInputAnswer a = m_queue.front();
        m_queue.pop_front();
        CWnd* live = AfxFindLiveDialog(a.dialog.idd);
        auto* dlg = live ? dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(live->m_hWnd)) : nullptr;
        if (!dlg) {
            CString line;
            line.Format(L"%ls: dialog %u is not open; nothing changed", a.text.GetString(), a.dialog.idd);
            uiNote(line);
            continue;
        }
        uiNote(a.text);
        dlg->RunUserActions(a.dialog.actions);
    }
}

// Gives the answer for one showing of the prompt: a queued one first, then a line from the
// interactive source, else a made-up cancel. A queued answer is removed as it is returned, so a
// prompt that refuses it moves on to the next and does not meet it again.
AcEdInputAnswer AcEdInputService::nextAnswer(const CString& prompt)
{
    if (m_aborted)
        throw AcEdInputAbort("the command was stopped: it kept asking without an answer it could use");
    AcEdCommandLineLog::instance().append(prompt.str());
    applyLeadingOptions();
    while (m_queue.empty() && m_interactive) {
        const std::optional<CString> line = m_interactive(prompt);
        // No line means the source has ended, which leads to the cancel below.
        if (!line)
            break;
        CString trimmed(*line);
        trimmed.Trim();
        AcEdInputAnswer a;
        CString error;
        if (trimmed.IsEmpty()) {
            a.kind = AcEdInputAnswer::None;
        } else if (!AcEdInputAnswer::fromText(trimmed, a, error)) {
            // A person types what the prompt asks ("100,200", "250", "Y"):
            // a line that does not start with a word of the text form is
            // typed text. A text-form line with a fault is reported.
            if (error.Find(L"unknown answer") != 0) {
                AcEdCommandLineLog::instance().append((CString(L"\n*Invalid* ") + error + prompt).str());
                continue;
            }
            a = AcEdInputAnswer();
            a.kind = AcEdInputAnswer::Typed;
            a.text = trimmed;
        }
        a.fromTerminal = true;
        m_queue.push_back(a);
        // An options line typed here is carried out at once and leaves the queue empty again, so
        // the source is asked once more.
        applyLeadingOptions();
    }
    if (m_queue.empty()) {
        AcEdInputAnswer cancel;
        cancel.kind = AcEdInputAnswer::Cancel;
        cancel.text = kNoAnswerLeft;
        echo(cancel.text);
        return cancel;
    }
    AcEdInputAnswer a = m_queue.front();
    m_queue.pop_front();
    if (!a.fromTerminal)
        echo(echoOf(a));
    return a;
}

void AcEdInputService::echo(const CString& text)
{
    if (!text.IsEmpty())
        AcEdCommandLineLog::instance().append(text.str());
}

void AcEdInputService::refuse(const CString& message)
{
    AcEdCommandLineLog::instance().append((CString(L"\n") + message).str());
}

// The prompts end here with their status. The entry goes into the history first, so it is there
// even when the abort is thrown. RTNORM and RTKWORD reset the run of failures; RTNONE, RTCAN and
// errors lengthen it, since a command that repeats its prompt after a cancel could otherwise loop
// without end once the queue is drained.
int AcEdInputService::record(const wchar_t* kind, const CString& prompt, const CString& answer, int status)
{
    PromptRecord r;
    r.kind = kind;
    r.prompt = prompt;
    r.answer = answer;
    r.status = status;
    r.snapsSuspended = m_snapSuspend > 0;
    m_history.push_back(r);
    ++m_promptsInCommand;
    m_failedInARow = (status == RTNORM || status == RTKWORD) ? 0 : m_failedInARow + 1;
    if (m_failedInARow >= kMaxFailedInARow || m_promptsInCommand >= kMaxPromptsPerCommand) {
        m_aborted = true;
        CString why;
        why.Format(L"\n*Cancel* (%d prompts in a row without a value, %d in all: the command is stopped)",
                   m_failedInARow, m_promptsInCommand);
        AcEdCommandLineLog::instance().append(why.str());
        throw AcEdInputAbort(why.Mid(1).ToUtf8());
    }
    return status;
}

void AcEdInputService::uiNote(const CString& line)
{
    m_uiLog.append((oneLine(line) + L"\n").str());
}

// A listed keyword wins over free input: m_lastKeyword gets the form that match gives, and only
// failing that, with RSG_OTHER, the text as typed. It stays there for acedGetInput until another
// keyword replaces it or reset clears it.
bool AcEdInputService::takeKeyword(const Restrictions& r, const CString& typed)
{
    CString keyword;
    if (r.keywords.match(typed, keyword)) {
        m_lastKeyword = keyword;
        return true;
    }
    if (r.flags & RSG_OTHER) {
        m_lastKeyword = typed;
        return true;
    }
    return false;
}

CString AcEdInputService::valueRefusal(const Restrictions& r, const wchar_t* what) const
{
    CString s(L"Requires ");
    s += what;
    s += r.keywords.isEmpty() ? L"." : L" or option keyword.";
    return s;
}

// Restriction checks of numbers: the host's messages.
namespace {
// Returns null when v may stand. RSG_NONEG alone lets 0 through and refuses -1, RSG_NOZERO alone
// does the reverse, and with both flags either value gets the combined message.
const wchar_t* numberRefusal(int flags, double v)
{
    const bool zeroBad = (flags & RSG_NOZERO) != 0;
    const bool negBad = (flags & RSG_NONEG) != 0;
    if ((zeroBad && v == 0.0) || (negBad && v < 0.0))
        return zeroBad && negBad ? L"Value must be positive and nonzero."
               : zeroBad          ? L"Value must be nonzero."
                                  : L"Value must be positive.";
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- prompts

bool AcEdInputService::relativePoint(const CString& typed, const AcGePoint3d* base, AcGePoint3d& pt) const
{
    // An @ form is added to base, or to the last point when there is none: @3,4 from (10, 10, 0)
    // gives (13, 14, 0). m_lastPoint is not moved here; callers do that once they accept the
    // point.
    if (typed.Left(1) == L"@") {
        AcGePoint3d d;
        if (!AcEdInputAnswer::parsePoint(typed.Mid(1), d))
            return false;
        const AcGePoint3d from = base ? *base : m_lastPoint;
        pt.set(from.x + d.x, from.y + d.y, from.z + d.z);
        return true;
    }
    return AcEdInputAnswer::parsePoint(typed, pt);
}

// The loop shared by the value prompts. take returns a status to end the prompt, or nothing after
// it has printed why it refuses, and the prompt is then shown again for the next answer. Refused
// answers are not recorded on their own, so one call makes one history entry. A script of nothing
// but bad answers still ends, because the drained queue gives a cancel.
int AcEdInputService::valuePrompt(const wchar_t* kind, const CString& prompt, const Restrictions& r,
                                  const CString& nullRefusal, const AnswerTaker& take)
{
    for (;;) {
        const AcEdInputAnswer a = nextAnswer(prompt);
        const CString shown = echoOf(a);
        if (a.kind == AcEdInputAnswer::Cancel)
            return record(kind, prompt, shown, RTCAN);
        if (isEmptyAnswer(a)) {
            if (r.flags & RSG_NONULL) {
                refuse(nullRefusal);
                continue;
            }
            return record(kind, prompt, shown, RTNONE);
        }
        if (const std::optional<int> status = take(a))
            return record(kind, prompt, shown, *status);
    }
}

int AcEdInputService::getPoint(const CString& prompt, const AcGePoint3d* base, AcGePoint3d& result)
{
    const Restrictions r = takeRestrictions();
    return valuePrompt(L"point", prompt, r, L"Requires a point.", [&](const AcEdInputAnswer& a) -> std::optional<int> {
        if (a.kind != AcEdInputAnswer::Typed) {
            refuse(L"Invalid point.");
            return std::nullopt;
        }
        AcGePoint3d p;
        // The point is tried before the keyword, so with RSG_OTHER 5,5 is still a point while a
        // lone 5 comes back as RTKWORD.
        if (relativePoint(a.text, base, p)) {
            result = p;
            m_lastPoint = p;
            return RTNORM;
        }
        if (takeKeyword(r, a.text))
            return RTKWORD;
        refuse(r.keywords.isEmpty() ? L"Invalid point." : L"Point or option keyword required.");
        return std::nullopt;
    });
}

int AcEdInputService::getDist(const CString& prompt, const AcGePoint3d* base, double& result)
{
    const Restrictions r = takeRestrictions();
    auto distance = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        // With RSG_2D heights are ignored: (0, 0, 0) to (3, 4, 12) measures 5 and not 13.
        const double dz = (r.flags & RSG_2D) ? 0.0 : b.z - a.z;
        return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + dz * dz);
    };
    const CString twoPoints = L"Requires numeric distance or two points.";
    return valuePrompt(L"dist", prompt, r, twoPoints, [&](const AcEdInputAnswer& a) -> std::optional<int> {
        if (a.kind != AcEdInputAnswer::Typed) {
            refuse(twoPoints);
            return std::nullopt;
        }
        double v = 0.0;
        AcGePoint3d p1;
        // A plain number is tried first; only a text that is none, such as 3,4, is read as a
        // point.
        if (ParseReal(a.text, v)) {
            // a typed distance
        } else if (relativePoint(a.text, base, p1)) {
            m_lastPoint = p1;
            if (base) {
                v = distance(*base, p1);
            } else {
                AcGePoint3d p2;
                // The inner getPoint takes its own restrictions, so they are set here directly:
                // Enter is refused, and no keywords apply, as takeRestrictions above has emptied
                // them. With p1 as base, an answer of @3,4 gives a distance of 5.
                m_initFlags = RSG_NONULL;
                const int st = getPoint(L"\nSpecify second point: ", &p1, p2);
                // Esc at the second point cancels the distance as well; the inner prompt has by
                // then made its own history entry.
                if (st != RTNORM)
                    return st == RTNONE ? RTNONE : RTCAN;
                v = distance(p1, p2);
            }
        } else if (takeKeyword(r, a.text)) {
            return RTKWORD;
        } else {
            refuse(valueRefusal(r, L"numeric distance or two points"));
            return std::nullopt;
        }
        // Typed and measured distances are both checked here; a refused one starts over at the
        // first prompt, even after two points.
        if (const wchar_t* why = numberRefusal(r.flags, v)) {
            refuse(why);
            return std::nullopt;
        }
        result = v;
        return RTNORM;
    });
}

int AcEdInputService::getInt(const CString& prompt, int& result)
{
    const Restrictions r = takeRestrictions();
    const CString refusal = valueRefusal(r, L"an integer value");
    return valuePrompt(L"int", prompt, r, refusal, [&](const AcEdInputAnswer& a) -> std::optional<int> {
        long long v = 0;
        if (a.kind == AcEdInputAnswer::Typed && ParseInteger(a.text, v)) {
            // The text is read as a long long, so 40000 is refused here and not wrapped to a
            // 16-bit value.
            if (v < -32768 || v > 32767) {
                refuse(L"Requires an integer between -32768 and 32767.");
                return std::nullopt;
            }
            if (const wchar_t* why = numberRefusal(r.flags, static_cast<double>(v))) {
                refuse(why);
                return std::nullopt;
            }
            result = static_cast<int>(v);
            return RTNORM;
        }
        if (a.kind == AcEdInputAnswer::Typed && takeKeyword(r, a.text))
            return RTKWORD;
        refuse(refusal);
        return std::nullopt;
    });
}

int AcEdInputService::getReal(const CString& prompt, double& result)
{
    const Restrictions r = takeRestrictions();
    const CString refusal = valueRefusal(r, L"a numeric value");
    return valuePrompt(L"real", prompt, r, refusal, [&](const AcEdInputAnswer& a) -> std::optional<int> {
        double v = 0.0;
        if (a.kind == AcEdInputAnswer::Typed && ParseReal(a.text, v)) {
            // A text that reads as a number is not offered as a keyword, even when its value is
            // refused.
            if (const wchar_t* why = numberRefusal(r.flags, v)) {
                refuse(why);
                return std::nullopt;
            }
            result = v;
            return RTNORM;
        }
        if (a.kind == AcEdInputAnswer::Typed && takeKeyword(r, a.text))
            return RTKWORD;
        refuse(refusal);
        return std::nullopt;
    });
}

int AcEdInputService::getString(const CString& prompt, bool spaces, CString& result)
{
    // The restrictions are not used here but must be taken, or they would reach the prompt after
    // this one.
    takeRestrictions();
    for (;;) {
        const AcEdInputAnswer a = nextAnswer(prompt);
        const CString shown = echoOf(a);
        if (a.kind == AcEdInputAnswer::Cancel)
            return record(L"string", prompt, shown, RTCAN);
        // Enter is an answer here, an empty text with RTNORM, which is why this prompt does not
        // use valuePrompt.
        if (a.kind == AcEdInputAnswer::None) {
            result.Empty();
            return record(L"string", prompt, shown, RTNORM);
        }
        if (a.kind == AcEdInputAnswer::Typed) {
            result = a.text;
            if (!spaces) {
                // Without spaces the text ends at the first one: A B C gives A.
                const int sp = result.Find(L' ');
                if (sp >= 0)
                    result = result.Left(sp);
            }
            return record(L"string", prompt, shown, RTNORM);
        }
        refuse(L"Requires a text.");
    }
}

int AcEdInputService::getKword(const CString& prompt, CString& result)
{
    const Restrictions r = takeRestrictions();
    // With nothing to choose from no answer could be accepted, so the call fails before it takes
    // one from the queue.
    if (r.keywords.isEmpty() && !(r.flags & RSG_OTHER)) {
        AcEdDiagnosticLog::instance().append(L"\nacedGetKword without keywords (acedInitGet): refused");
        return record(L"kword", prompt, CString(), RTERROR);
    }
    const CString refusal = L"Invalid option keyword.";
    return valuePrompt(L"kword", prompt, r, refusal, [&](const AcEdInputAnswer& a) -> std::optional<int> {
        if (a.kind == AcEdInputAnswer::Typed && takeKeyword(r, a.text)) {
            result = m_lastKeyword;
            return RTNORM;
        }
        refuse(refusal);
        return std::nullopt;
    });
}

// Ends on one entity, given by id or by a point to pick at. m_errno tells the RTERROR cases apart,
// 52 for Enter and 7 for a pick that takes nothing, and success sets it to 0; Esc and keywords
// leave it as it was. A selection of one id counts as a pick, while one of several ids is refused
// and the prompt repeated.
int AcEdInputService::entSel(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pickPoint)
{
    const Restrictions r = takeRestrictions();
    const AcEdSelectionFilter any;
    for (;;) {
        const AcEdInputAnswer a = nextAnswer(prompt);
        const CString shown = echoOf(a);
        AcDbDatabase* db = a.db ? a.db : acdbHostApplicationServices()->workingDatabase();
        if (a.kind == AcEdInputAnswer::Cancel)
            return record(L"entsel", prompt, shown, RTCAN);
        if (isEmptyAnswer(a)) {
            m_errno = 52;
            return record(L"entsel", prompt, shown, RTERROR);
        }
        const bool oneId = (a.kind == AcEdInputAnswer::Pick ||
                            (a.kind == AcEdInputAnswer::Selection && a.selection == AcEdInputAnswer::SelectIds)) &&
                           a.ids.size() == 1;
        if (oneId) {
            const AcDbObjectId picked(db, a.ids.front());
            // The false lets an entity given by id be invisible, unlike one picked at a point.
            if (!AcEdEntitySelection::isSelectable(db, picked, any, false)) {
                m_errno = 7;
                return record(L"entsel", prompt, shown, RTERROR);
            }
            id = picked;
            // Without a given point the centre of the extents serves, and a default point for an
            // entity that has no extents.
            pickPoint = a.pickPoint ? *a.pickPoint : AcEdEntitySelection::centreOf(picked).value_or(AcGePoint3d());
            m_errno = 0;
            return record(L"entsel", prompt, shown, RTNORM);
        }
        if (a.kind == AcEdInputAnswer::Typed) {
            AcGePoint3d p;
            if (relativePoint(a.text, nullptr, p)) {
                // Moves even when the pick hits nothing, so a following @ point without a base
                // counts from here.
                m_lastPoint = p;
                const AcDbObjectId hit = AcEdEntitySelection::pickAt(db, p, any);
                if (hit.isNull()) {
                    m_errno = 7;
                    return record(L"entsel", prompt, shown, RTERROR);
                }
                id = hit;
                pickPoint = p;
                m_errno = 0;
                return record(L"entsel", prompt, shown, RTNORM);
            }
            if (takeKeyword(r, a.text))
                return record(L"entsel", prompt, shown, RTKWORD);
        }
        refuse(L"*Invalid selection*");
    }
}

int AcEdInputService::select(const SelectionRequest& request, AcArray<AcDbObjectId>& ids)
{
    // Emptied first, so Esc, Enter or a refused filter does not leave the caller with ids of an
    // earlier selection.
    ids.setLogicalLength(0);
    const Restrictions r = takeRestrictions();
    const AcEdSelectionFilter filter(request.filter);
    if (!filter.isValid()) {
        AcEdDiagnosticLog::instance().append((CString(L"\nselection refused: ") + filter.error()).str());
        return record(L"select", request.prompt, CString(), RTREJ);
    }
    const CString prompt = request.prompt.IsEmpty() ? CString(L"\nSelect objects:") : request.prompt;
    for (;;) {
        const AcEdInputAnswer a = nextAnswer(prompt);
        const CString shown = echoOf(a);
        if (a.kind == AcEdInputAnswer::Cancel)
            return record(L"select", prompt, shown, RTCAN);
        if (isEmptyAnswer(a))
            return record(L"select", prompt, shown, RTNONE);
        AcGePoint3d p;
        // The point is only tested here and read again in resolveSelection. Both readings agree
        // because m_lastPoint moves only there; otherwise @1,0 would shift twice.
        const bool typedPoint = a.kind == AcEdInputAnswer::Typed && relativePoint(a.text, nullptr, p);
        if (a.kind == AcEdInputAnswer::Typed && !typedPoint) {
            if (takeKeyword(r, a.text))
                return record(L"select", prompt, shown, RTKWORD);
            refuse(L"*Invalid selection*");
            continue;
        }
        if (a.kind != AcEdInputAnswer::Typed && a.kind != AcEdInputAnswer::Pick &&
            a.kind != AcEdInputAnswer::Selection) {
            refuse(L"*Invalid selection*");
            continue;
        }
        const int status = resolveSelection(a, request, ids);
        return record(L"select", prompt, shown, status);
    }
}

// Turns an accepted answer into ids and prints the count. asked counts what was named one by one
// (ids or a typed point) and stays 0 for window, view and all, which therefore print only how many
// were found. ids has to be empty on entry, as select leaves it.
int AcEdInputService::resolveSelection(const AcEdInputAnswer& a, const SelectionRequest& request,
                                       AcArray<AcDbObjectId>& ids)
{
    AcDbDatabase* db = a.db ? a.db : acdbHostApplicationServices()->workingDatabase();
    const AcEdSelectionFilter filter(request.filter);
    int asked = 0;
    auto takeId = [&](std::uint64_t v) {
        ++asked;
        const AcDbObjectId id(db, v);
        if (ids.find(id) < 0 && AcEdEntitySelection::isSelectable(db, id, filter, false))
            ids.append(id);
    };
    AcGePoint3d p;
    if (a.kind == AcEdInputAnswer::Typed && relativePoint(a.text, nullptr, p)) {
        m_lastPoint = p;
        const AcDbObjectId hit = AcEdEntitySelection::pickAt(db, p, filter);
        ++asked;
        if (!hit.isNull())
            ids.append(hit);
    } else if (a.kind == AcEdInputAnswer::Pick || a.selection == AcEdInputAnswer::SelectIds) {
        // A Pick is recognised by its kind, because its selection field still holds the default
        // SelectNone.
        for (std::uint64_t v : a.ids)
            takeId(v);
    } else if (a.selection == AcEdInputAnswer::SelectAll) {
        // extra stays null without a pattern. Otherwise it is a filter list of its own, with the
        // type under RTDXF0 and the layer under group 8, applied on top of the caller's filter: an
        // entity has to pass both.
        resbuf* extra = nullptr;
        if (!a.typePattern.IsEmpty() && !a.layerPattern.IsEmpty())
            extra = acutBuildList(RTDXF0, a.typePattern.GetString(), 8, a.layerPattern.GetString(), RTNONE);
        else if (!a.typePattern.IsEmpty())
            extra = acutBuildList(RTDXF0, a.typePattern.GetString(), RTNONE);
        else if (!a.layerPattern.IsEmpty())
            extra = acutBuildList(8, a.layerPattern.GetString(), RTNONE);
        const AcEdSelectionFilter restriction(extra);
        acutRelRb(extra);
        for (const AcDbObjectId& id : AcEdEntitySelection::all(db, filter))
            if (AcEdEntitySelection::isSelectable(db, id, restriction, false))
                ids.append(id);
    } else if (a.selection == AcEdInputAnswer::SelectWindow || a.selection == AcEdInputAnswer::SelectCrossing) {
        ids = AcEdEntitySelection::window(db, a.corner1, a.corner2, filter,
                                          a.selection == AcEdInputAnswer::SelectCrossing);
    } else if (a.selection == AcEdInputAnswer::SelectView) {
        ids = AcEdEntitySelection::inView(db, filter);
    }
    CString found;
    found.Format(L"\n%d found", ids.length());
    if (asked > ids.length())
        found.AppendFormat(L", %d not selectable (not in the drawing, erased or filtered out)", asked - ids.length());
    AcEdCommandLineLog::instance().append(found.str());
    // An answer that finds nothing ends the selection with the same status as Enter.
    return ids.isEmpty() ? RTNONE : RTNORM;
}

// ---------------------------------------------------------------- boxes and dialogs

int AcEdInputService::AnswerMessageBox(const CString& text, const CString& caption, UINT type)
{
    // The box gets its default button unless a msgbox answer stands first in the queue; an answer
    // of another kind stays there for the next prompt.
    const std::vector<int> buttons = AfxMessageBoxButtons(type);
    auto fits = [&](int b) { return std::find(buttons.begin(), buttons.end(), b) != buttons.end(); };
    int answer = AfxMessageBoxDefault(type);
    bool scripted = false;
    CString note;
    if (m_queue.empty() && m_interactive) {
        if (const std::optional<CString> line = m_interactive(CString(L"[message box] ") + oneLine(text) + L" ")) {
            AcEdInputAnswer a;
            CString error;
            // A line that is no msgbox answer is dropped and the box takes its default; the source
            // is not asked again.
            if (AcEdInputAnswer::fromText(*line, a, error) && a.kind == AcEdInputAnswer::MessageBox)
                m_queue.push_front(a);
        }
    }
    if (!m_queue.empty() && m_queue.front().kind == AcEdInputAnswer::MessageBox) {
        const int b = m_queue.front().button;
        m_queue.pop_front();
        // A scripted button that the box does not have is still used up, so it cannot answer a
        // later box by mistake; the log names it and the default applies.
        if (fits(b)) {
            answer = b;
            scripted = true;
        } else {
            note = CString(L"; the scripted ") + AfxDialogResultName(b) + L" is no button of this box";
        }
    }
    m_boxes.push_back({text, caption, type, answer, scripted});
    CString line = L"[message box] ";
    if (!caption.IsEmpty())
        line += caption + L": ";
    line += oneLine(text);
    line += L" -> ";
    line += AfxDialogResultName(answer);
    line += scripted ? L"" : L" (default)";
    line += note;
    uiNote(line);
    return answer;
}

bool AcEdInputService::TakeDialogAnswer(UINT idd, const CString& caption, CDialogAnswer& answer)
{
    auto fits = [&](const AcEdInputAnswer& a) {
        return a.kind == AcEdInputAnswer::Dialog && (a.dialog.idd == 0 || a.dialog.idd == idd);
    };
    if (m_queue.empty() && m_interactive) {
        CString ask;
        ask.Format(L"[dialog %u \"%ls\"] ", idd, oneLine(caption).GetString());
        if (const std::optional<CString> line = m_interactive(ask)) {
            AcEdInputAnswer a;
            CString error;
            if (AcEdInputAnswer::fromText(*line, a, error) && fits(a))
                m_queue.push_front(a);
        }
    }
    // Only the front answer is looked at, and one that does not fit stays queued, so dialogs do
    // not take answers out of order.
    if (m_queue.empty() || !fits(m_queue.front()))
        return false;
    answer = m_queue.front().dialog;
    m_queue.pop_front();
    CString line;
    line.Format(L"[dialog %u \"%ls\"] %ls", idd, oneLine(caption).GetString(), answer.text.GetString());
    uiNote(line);
    return true;
}

void AcEdInputService::NoteDialogEvent(const CString& line) { uiNote(line); }
