/*
 * Reads one line of the answer text form into an answer record. The line is split into words, the
 * lower-cased first word picks a branch, and that branch checks the number and form of the other
 * words; selections and dialog actions have helpers of their own. Only the form is checked:
 * points, numbers and keywords stay text, and ranges, relative points and the existence of an id
 * are left to the prompt that takes the answer. After a false return the record may be half filled
 * and only the error text is of use.
 */
#include "AcEdInputAnswer.h"

#include "AcEdTypedText.h"

#include <climits>

namespace {

using AcEdTypedText::ParseInteger;
using AcEdTypedText::ParseReal;

// Ids and handles end up as the same kind of value and differ only in base: 31 in decimal and 1F
// in hex both give 31. Zero and negative numbers are refused, and v is written only on success.
bool parseId(const CString& text, bool hex, std::uint64_t& v)
{
    long long n = 0;
    if (!ParseInteger(text, n, hex ? 16 : 10) || n <= 0)
        return false;
    v = static_cast<std::uint64_t>(n);
    return true;
}

// A dialog or control id: a whole number that fits UINT (a larger one would
// be cut to the id of another control).
bool parseUintId(const CString& text, long long& id)
{
    return ParseInteger(text, id) && id >= 0 && id <= static_cast<long long>(UINT_MAX);
}

CString lower(CString s)
{
    s.MakeLower();
    return s;
}

// Reads the words from index from on, in order, into d. Only ok, cancel and click are compared
// without case; a value is cut from the original word and keeps its case.
bool parseDialogActions(const std::vector<CString>& t, size_t from, CDialogAnswer& d, CString& error)
{
    for (size_t i = from; i < t.size(); ++i) {
        const CString w = lower(t[i]);
        if (w == L"ok") {
            d.ok();
        } else if (w == L"cancel") {
            d.cancel();
        } else if (w == L"click") {
            long long id = 0;
            if (i + 1 >= t.size() || !parseUintId(t[i + 1], id)) {
                error = L"click needs a control id";
                return false;
            }
            d.click(static_cast<UINT>(id));
            // The id after click is used up here, or the loop would read it as an action of its
            // own and fail for want of an equals sign.
            ++i;
        } else {
            // The split is at the first equals sign, so 1001=a=b sets control 1001 to a=b; a word
            // without one, or with nothing before it, is refused.
            const int eq = t[i].Find(L'=');
            long long id = 0;
            if (eq <= 0 || !parseUintId(t[i].Left(eq), id)) {
                error = CString(L"expected ID=VALUE, click ID, ok or cancel, not \"") + t[i] + L"\"";
                return false;
            }
            d.set(static_cast<UINT>(id), t[i].Mid(eq + 1));
        }
    }
    return true;
}

bool parseSelection(const std::vector<CString>& t, AcEdInputAnswer& a, CString& error)
{
    a.kind = AcEdInputAnswer::Selection;
    if (t.size() < 2) {
        error = L"select needs all, ids, handles, window, crossing, view or none";
        return false;
    }
    const CString mode = lower(t[1]);
    if (mode == L"all") {
        a.selection = AcEdInputAnswer::SelectAll;
        // The two restrictions may come in either order, a repeated one replaces the earlier, and
        // an empty pattern such as type= restricts nothing.
        for (size_t i = 2; i < t.size(); ++i) {
            const CString w = lower(t[i]);
            if (w.Left(5) == L"type=")
                a.typePattern = t[i].Mid(5);
            else if (w.Left(6) == L"layer=")
                a.layerPattern = t[i].Mid(6);
            else {
                error = CString(L"select all takes type=PATTERN and layer=PATTERN, not \"") + t[i] + L"\"";
                return false;
            }
        }
        return true;
    }
    if (mode == L"ids" || mode == L"handles") {
        a.selection = AcEdInputAnswer::SelectIds;
        if (t.size() < 3) {
            error = CString(L"select ") + mode + L" needs at least one value";
            return false;
        }
        for (size_t i = 2; i < t.size(); ++i) {
            std::uint64_t v = 0;
            if (!parseId(t[i], mode == L"handles", v)) {
                error = CString(L"not an object ") + (mode == L"ids" ? L"id" : L"handle") + L": \"" + t[i] + L"\"";
                return false;
            }
            a.ids.push_back(v);
        }
        return true;
    }
    if (mode == L"window" || mode == L"crossing") {
        a.selection = mode == L"window" ? AcEdInputAnswer::SelectWindow : AcEdInputAnswer::SelectCrossing;
        if (t.size() != 4 || !AcEdInputAnswer::parsePoint(t[2], a.corner1) ||
            !AcEdInputAnswer::parsePoint(t[3], a.corner2)) {
            error = CString(L"select ") + mode + L" needs two corners X,Y X,Y";
            return false;
        }
        return true;
    }
    // An extra word after none or view drops through to the unknown selection error.
    if ((mode == L"none" || mode == L"view") && t.size() == 2) {
        a.selection = mode == L"none" ? AcEdInputAnswer::SelectNone : AcEdInputAnswer::SelectView;
        return true;
    }
    error = CString(L"unknown selection \"") + t[1] + L"\"";
    return false;
}

} // namespace

// Cuts the text at its commas and reads each part as a real: 3,4 gives (3, 4, 0), while 3 alone
// and 1,2,3,4 fail on the count. pt is left as it was on failure, so callers can try another
// reading of the same text.
bool AcEdInputAnswer::parsePoint(const CString& text, AcGePoint3d& pt)
{
    std::vector<double> v;
    int start = 0;
    const std::wstring& s = text.str();
    while (true) {
        const size_t comma = s.find(L',', static_cast<size_t>(start));
        const CString part(s.substr(static_cast<size_t>(start), comma == std::wstring::npos ? std::wstring::npos : comma - static_cast<size_t>(start)));
        double d = 0.0;
        if (!ParseReal(part, d))
            return false;
        v.push_back(d);
        if (comma == std::wstring::npos)
            break;
        start = static_cast<int>(comma + 1);
    }
    if (v.size() < 2 || v.size() > 3)
        return false;
    pt.set(v[0], v[1], v.size() == 3 ? v[2] : 0.0);
    return true;
}

bool AcEdInputAnswer::fromText(const CString& line, AcEdInputAnswer& a, CString& error)
{
    a = AcEdInputAnswer();
    // Words split at white space; double quotes group, with \" and \\ inside.
    std::vector<CString> t;
    // Splitting comes before the verb is known, so an unclosed quote fails any kind of line,
    // string included.
    if (!AcEdTypedText::SplitWords(line, AcEdTypedText::Escapes::Read, t)) {
        error = L"a quote is not closed";
        return false;
    }
    if (t.empty()) {
        error = L"empty answer (write none for Enter)";
        return false;
    }
    CString trimmed(line);
    trimmed.Trim();
    a.text = trimmed;
    const CString verb = lower(t[0]);

    if (verb == L"string" || verb == L"text") {
        a.kind = Typed;
        // The rest of the line as typed, or one quoted value.
        CString rest = trimmed.Mid(verb.GetLength());
        // One separating character after the verb is dropped and the rest belongs to the text: two
        // spaces before A leave one of them in the value.
        if (!rest.IsEmpty())
            rest = rest.Mid(1);
        // A quoted value comes from the word list, where quotes and escapes are already resolved.
        if (!rest.IsEmpty() && rest[0] == L'"') {
            if (t.size() != 2) {
                error = L"string takes one quoted value";
                return false;
            }
            rest = t[1];
        }
        a.text = rest;
        return true;
    }
    if (verb == L"point" || verb == L"int" || verb == L"real" || verb == L"dist" || verb == L"kword" ||
        verb == L"keyword") {
        if (t.size() != 2) {
            error = verb + L" takes one value";
            return false;
        }
        a.kind = Typed;
        a.text = t[1];
        // p, n and d only prove that the value can be read and are then dropped; a.text keeps the
        // word, with its @, for the prompt.
        AcGePoint3d p;
        long long n = 0;
        double d = 0.0;
        if (verb == L"point" && !parsePoint(t[1].Left(1) == L"@" ? t[1].Mid(1) : t[1], p)) {
            error = CString(L"not a point: \"") + t[1] + L"\" (X,Y or X,Y,Z)";
            return false;
        }
        if (verb == L"int" && !ParseInteger(t[1], n)) {
            error = CString(L"not an integer: \"") + t[1] + L"\"";
            return false;
        }
        if ((verb == L"real" || verb == L"dist") && !ParseReal(t[1], d)) {
            error = CString(L"not a number: \"") + t[1] + L"\"";
            return false;
        }
        return true;
    }
    if (verb == L"entity" || verb == L"handle") {
        std::uint64_t v = 0;
        if (t.size() < 2 || t.size() > 3 || !parseId(t[1], verb == L"handle", v)) {
            error = verb + L" needs an object " + (verb == L"entity" ? L"id" : L"handle") + L" and may take a point";
            return false;
        }
        a.kind = Pick;
        a.ids.push_back(v);
        if (t.size() == 3) {
            AcGePoint3d p;
            if (!parsePoint(t[2], p)) {
                error = CString(L"not a point: \"") + t[2] + L"\"";
                return false;
            }
            a.pickPoint = p;
        }
        return true;
    }
    if (verb == L"select")
        return parseSelection(t, a, error);
    // none or cancel followed by more words matches no branch and ends as an unknown answer, which
    // nextAnswer takes as typed text when it came from an interactive source.
    if ((verb == L"none" || verb == L"enter") && t.size() == 1) {
        a.kind = None;
        return true;
    }
    if ((verb == L"cancel" || verb == L"esc") && t.size() == 1) {
        a.kind = Cancel;
        return true;
    }
    if (verb == L"msgbox") {
        static const struct {
            const wchar_t* word;
            int id;
        } buttons[] = {{L"ok", IDOK},       {L"cancel", IDCANCEL},     {L"yes", IDYES},
                       {L"no", IDNO},       {L"abort", IDABORT},       {L"retry", IDRETRY},
                       {L"ignore", IDIGNORE}, {L"tryagain", IDTRYAGAIN}, {L"continue", IDCONTINUE}};
        // Whether the box has this button is not known yet; AnswerMessageBox checks it when the
        // answer is taken.
        if (t.size() == 2)
            for (const auto& b : buttons)
                if (lower(t[1]) == b.word) {
                    a.kind = MessageBox;
                    a.button = b.id;
                    return true;
                }
        error = L"msgbox takes one of ok, cancel, yes, no, abort, retry, ignore, tryagain, continue";
        return false;
    }
    if (verb == L"dialog" || verb == L"options") {
        a.kind = verb == L"dialog" ? Dialog : DialogOptions;
        long long idd = 0;
        // The * leaves idd at 0, which TakeDialogAnswer reads as any dialog. A written 0 is
        // therefore refused, and options must name its dialog.
        if (t.size() < 2 || (!(verb == L"dialog" && t[1] == L"*") && (!parseUintId(t[1], idd) || idd == 0))) {
            error = verb + (verb == L"dialog" ? L" needs a dialog id or *" : L" needs a dialog id");
            return false;
        }
        a.dialog.idd = static_cast<UINT>(idd);
        a.dialog.text = trimmed;
        if (!parseDialogActions(t, 2, a.dialog, error))
            return false;
        if (a.kind == DialogOptions && a.dialog.actions.empty()) {
            error = L"options needs at least one action";
            return false;
        }
        return true;
    }
    error = CString(L"unknown answer \"") + t[0] + L"\"";
    return false;
}
