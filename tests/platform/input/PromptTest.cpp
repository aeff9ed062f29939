// Prompts: what each answer gives at each kind of prompt, with the host's
// statuses, acedInitGet's restrictions and keywords, re-asking after a
// refused answer, and cancel (never a wait) when the answers run out.
#include "InputTestSupport.h"

#include "acad/AcEdGetInput.h"

#include <cwchar>

namespace {

// One row of the integer prompt table. The answers are separated by newlines and taken in order
// until one is accepted or ends the prompt; value counts only when status is RTNORM.
struct IntCase {
    const wchar_t* answers;
    int flags;
    const wchar_t* keywords;
    int status;
    int value;
    const char* refusal; // printed before the prompt came again, or ""
};

// Puts a script on one line, so that "int 0\nint 5" reads "int 0 / int 5" in the test output.
std::string oneLine(const wchar_t* answers)
{
    CString s(answers);
    s.Replace(L"\n", L" / ");
    return s.ToUtf8();
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntCase.
void PrintTo(const IntCase& c, std::ostream* os) { *os << oneLine(c.answers) << " flags " << c.flags; }

class IntPromptTest : public InputTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntPromptTest, StatusValueAndRefusal)
{
    const IntCase& c = GetParam();
    script(c.answers);
    acedInitGet(c.flags, c.keywords);
    // No row expects -99, so a prompt that writes its result on a status other than RTNORM shows
    // up.
    int v = -99;
    EXPECT_EQ(acedGetInt(L"\nN:", &v), c.status);
    EXPECT_EQ(v, c.status == RTNORM ? c.value : -99) << "written only on RTNORM";
    // A row with an empty refusal checks nothing here: it does not prove that no answer was
    // refused.
    if (*c.refusal) {
        EXPECT_NE(commandLine().find(c.refusal), std::string::npos) << commandLine();
    }
}

// With RSG_NOZERO and RSG_NONEG together, 0 and -2 are both refused and 5 is taken; with RSG_NONEG
// alone, -2 is refused but 0 passes. 40000 is refused because it lies outside the 16-bit range.
// Enter gives RTNONE unless RSG_NONULL makes it a refusal. "x" matches the capital of "eXit", "q"
// matches nothing, and RSG_OTHER lets free text through as RTKWORD.
INSTANTIATE_TEST_SUITE_P(
    Table, IntPromptTest,
    ::testing::Values(IntCase{L"int 7", 0, nullptr, RTNORM, 7, ""},
                      IntCase{L"none", 0, nullptr, RTNONE, 0, ""},
                      IntCase{L"cancel", 0, nullptr, RTCAN, 0, ""},
                      IntCase{L"real 2.5\nint 3", 0, nullptr, RTNORM, 3, "Requires an integer value."},
                      IntCase{L"int 40000\nint 1", 0, nullptr, RTNORM, 1, "between -32768 and 32767"},
                      IntCase{L"int 0\nint -2\nint 5", RSG_NOZERO | RSG_NONEG, nullptr, RTNORM, 5,
                              "Value must be positive and nonzero."},
                      IntCase{L"int -2\nint 0", RSG_NONEG, nullptr, RTNORM, 0, "Value must be positive."},
                      IntCase{L"none\nint 4", RSG_NONULL, nullptr, RTNORM, 4, "Requires an integer value."},
                      IntCase{L"kword x", 0, L"eXit", RTKWORD, 0, ""},
                      IntCase{L"kword q\ncancel", 0, L"eXit", RTCAN, 0, "or option keyword."},
                      IntCase{L"string anything", RSG_OTHER, nullptr, RTKWORD, 0, ""}));

TEST_F(InputTest, RefusedAnswerAsksAgainWithThePrompt)
{
    script(L"string abc\nint 12");
    int v = 0;
    ASSERT_EQ(acedGetInt(L"\n 请输入:", &v), RTNORM);
    EXPECT_EQ(v, 12);
    // The whole log is compared: each answer is echoed right behind its prompt, the refusal stands
    // on a line of its own, and the second prompt starts a new line through its own leading
    // newline.
    EXPECT_EQ(commandLine(), "\n 请输入:abc\nRequires an integer value.\n 请输入:12");
}

TEST_F(InputTest, RestrictionsApplyToTheNextPromptOnly)
{
    // The first prompt refuses 0 and takes 3, which uses up the restriction. The second prompt
    // then accepts the last 0; if RSG_NOZERO were still in force it would refuse it and end in
    // RTCAN.
    script(L"int 0\nint 3\nint 0");
    acedInitGet(RSG_NOZERO, nullptr);
    int v = -1;
    ASSERT_EQ(acedGetInt(L"\nA:", &v), RTNORM);
    EXPECT_EQ(v, 3);
    ASSERT_EQ(acedGetInt(L"\nB:", &v), RTNORM);
    EXPECT_EQ(v, 0);
}

TEST_F(InputTest, NoAnswerLeftCancelsWithAClearLine)
{
    // Nothing is queued here, so each kind of prompt has to return RTCAN by itself instead of
    // waiting for input.
    int v = 0;
    double d = 0;
    ads_point p{};
    EXPECT_EQ(acedGetInt(L"\nN:", &v), RTCAN);
    EXPECT_EQ(acedGetReal(L"\nR:", &d), RTCAN);
    EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
    EXPECT_NE(commandLine().find("\nN:*Cancel* (no answer left in the script)"), std::string::npos) << commandLine();
}

TEST_F(InputTest, InteractiveSourceAnswersWhenTheQueueIsEmpty)
{
    int asked = 0;
    // The source is called once for each line needed, and std::nullopt means end of input. It
    // holds a reference to the local counter, so it must not be called after the test body has
    // returned.
    input().setInteractiveSource([&](const CString&) -> std::optional<CString> {
        ++asked;
        if (asked == 1)
            return CString(L"int x"); // a bad line is reported, then asked again
        if (asked == 2)
            return CString(L"int 9");
        return std::nullopt;
    });
    int v = 0;
    EXPECT_EQ(acedGetInt(L"\nN:", &v), RTNORM);
    EXPECT_EQ(v, 9);
    EXPECT_NE(commandLine().find("*Invalid* not an integer"), std::string::npos);
    EXPECT_EQ(acedGetInt(L"\nN:", &v), RTCAN) << "end of input cancels";
}

TEST_F(InputTest, PersonTypesAtThePromptAsOnTheHost)
{
    // The first four lines carry no kind word such as "point" or "int": the prompt that reads them
    // decides how they are understood. The last one is in the script form and has to work from the
    // same source.
    const std::vector<CString> lines = {L"100,200", L"abc", L"250", L"y", L"select none"};
    size_t next = 0;
    input().setInteractiveSource([&](const CString&) -> std::optional<CString> {
        if (next < lines.size())
            return lines[next++];
        return std::nullopt;
    });
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNORM);
    EXPECT_EQ(p[0], 100.0);
    EXPECT_EQ(p[1], 200.0);
    int v = 0;
    EXPECT_EQ(acedGetInt(L"\nN:", &v), RTNORM) << "abc refused as the host does, then 250";
    EXPECT_EQ(v, 250);
    EXPECT_NE(commandLine().find("Requires an integer value."), std::string::npos);
    // The keyword comes back as it is spelled in the list, so a typed "y" gives "Y".
    acedInitGet(0, L"Y N");
    ACHAR kw[8] = {};
    EXPECT_EQ(acedGetKword(L"\nY/N:", kw), RTNORM);
    EXPECT_EQ(CString(kw), CString(L"Y"));
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(input().select(AcEdInputService::SelectionRequest(), ids), RTNONE) << "text-form answers still work";
}

// One row of the keyword table; keyword is compared only when status is RTNORM, and the other rows
// leave it empty.
struct KwordCase {
    const wchar_t* keywords;
    const wchar_t* answers;
    int status;
    const wchar_t* keyword;
};

void PrintTo(const KwordCase& c, std::ostream* os)
{
    *os << CString(c.keywords).ToUtf8() << ": " << oneLine(c.answers);
}

class KwordPromptTest : public InputTest, public ::testing::WithParamInterface<KwordCase> {};

TEST_P(KwordPromptTest, MatchesByTheCapitalsAndGivesTheGlobalKeyword)
{
    const KwordCase& c = GetParam();
    script(c.answers);
    acedInitGet(0, c.keywords);
    // The start text shows that the buffer is left alone when the prompt ends with RTNONE or
    // RTCAN.
    wchar_t out[32] = L"untouched";
    EXPECT_EQ(acedGetKword(L"\n?", out), c.status);
    EXPECT_STREQ(out, c.status == RTNORM ? c.keyword : L"untouched");
}

// The capitals are the shortest accepted form: "lt" gives LType but "l" is too short, and "exi" is
// enough for eXit because it reaches the X. "Yes" is refused for the keyword Y, being longer than
// it. A keyword without capitals must be typed whole, in either case. Behind "_" stand the global
// names in the same order, so 否, second in the local list, gives No.
INSTANTIATE_TEST_SUITE_P(Table, KwordPromptTest,
                         ::testing::Values(KwordCase{L"Y N", L"kword y", RTNORM, L"Y"},
                                           KwordCase{L"Y N", L"kword Yes\nkword n", RTNORM, L"N"},
                                           KwordCase{L"Y N", L"none", RTNONE, L""},
                                           KwordCase{L"LType eXit", L"kword lt", RTNORM, L"LType"},
                                           KwordCase{L"LType eXit", L"kword l\nkword X", RTNORM, L"eXit"},
                                           KwordCase{L"LType eXit", L"kword exi", RTNORM, L"eXit"},
                                           KwordCase{L"plain", L"kword pla\nkword PLAIN", RTNORM, L"plain"},
                                           KwordCase{L"是 否 _ Yes No", L"kword 否", RTNORM, L"No"},
                                           KwordCase{L"Y N", L"point 1,2\ncancel", RTCAN, L""}));

TEST_F(InputTest, KwordWithoutKeywordsIsRefusedWithoutTakingAnAnswer)
{
    script(L"kword Y");
    wchar_t out[8];
    EXPECT_EQ(acedGetKword(L"\n?", out), RTERROR);
    // The error comes before the queue is read, so the answer is still there for the next prompt.
    EXPECT_EQ(input().pendingAnswers(), 1u);
}

TEST_F(InputTest, TextThatDoesNotFitTheBufferIsAnErrorNotACut)
{
    script(L"string abcdefgh");
    // Eight letters and the terminator need nine places and the buffer has four. The start text
    // "zz" shows that the buffer is emptied on this error and keeps neither the old text nor the
    // first letters of the new one.
    wchar_t out[4] = L"zz";
    EXPECT_EQ(acedGetString(1, L"\nT:", out), RTERROR);
    EXPECT_STREQ(out, L"");
}

TEST_F(InputTest, StringPromptSpacesAndEnter)
{
    script(L"string two words\nstring two words\nnone");
    wchar_t out[32];
    ASSERT_EQ(acedGetString(1, L"\nT:", out), RTNORM);
    EXPECT_STREQ(out, L"two words");
    // The text is cut to "two" and the rest is dropped: the next prompt gets the queued "none",
    // not "words".
    ASSERT_EQ(acedGetString(0, L"\nT:", out), RTNORM);
    EXPECT_STREQ(out, L"two") << "a space ends the text when cronly is 0";
    // Unlike the integer prompt, which reports Enter as RTNONE, the string prompt returns RTNORM,
    // so a caller has to look at the text itself.
    ASSERT_EQ(acedGetString(0, L"\nT:", out), RTNORM) << "Enter is an empty text";
    EXPECT_STREQ(out, L"");
}

TEST_F(InputTest, PointsAbsoluteRelativeAndDistances)
{
    // One queue feeds all the prompts below, so the answers must stay in the order of the calls;
    // an answer added or removed shifts those after it.
    script(L"point 1,2\npoint @10,0\nstring 1\npoint 4,6\npoint 3,4\ndist 12.5\npoint 0,0\npoint 3,4\nint 0\nint 2");
    ads_point p{};
    ASSERT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNORM);
    EXPECT_EQ(p[0], 1.0);
    EXPECT_EQ(p[1], 2.0);
    EXPECT_EQ(p[2], 0.0);
    // p is both the base point and the result, so the base must be read before the result is
    // written: 1,2 and @10,0 give 11,2.
    ASSERT_EQ(acedGetPoint(p, L"\nP:", p), RTNORM) << "relative to the base point";
    EXPECT_EQ(p[0], 11.0);
    ASSERT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNORM) << "'1' is no point: asked again";
    EXPECT_EQ(p[0], 4.0);
    EXPECT_NE(commandLine().find("Invalid point."), std::string::npos);

    const ads_point origin{0, 0, 0};
    double d = 0;
    // The answer 3,4 seen from the origin gives the square root of 9 + 16, which is 5.
    ASSERT_EQ(acedGetDist(origin, L"\nD:", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 5.0) << "a point gives its distance from the base";
    ASSERT_EQ(acedGetDist(nullptr, L"\nD:", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 12.5);
    // Without a base the first point answer, 0,0, becomes the base and a second prompt asks for
    // the other end, 3,4. This call takes two answers from the queue.
    ASSERT_EQ(acedGetDist(nullptr, L"\nD:", &d), RTNORM) << "two points without a base";
    EXPECT_DOUBLE_EQ(d, 5.0);
    EXPECT_NE(commandLine().find("Specify second point"), std::string::npos);
    // The restriction holds for distances too: 0 is refused and 2 is taken. An integer answer is
    // good enough for a real value.
    acedInitGet(RSG_NOZERO, nullptr);
    ASSERT_EQ(acedGetDist(nullptr, L"\nD:", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 2.0);
}

TEST_F(InputTest, HistoryRecordsPromptAnswerStatusAndSnaps)
{
    script(L"int 5\ncancel");
    int v = 0;
    acedGetInt(L"\nA:", &v);
    // The suspended state is stored with each prompt as it is asked, so the resume below does not
    // change the second entry.
    input().suspendObjectSnaps();
    acedGetInt(L"\nB:", &v);
    input().resumeObjectSnaps();
    const auto& h = input().history();
    // Must be an ASSERT, since the lines below index two entries.
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].prompt, CString(L"\nA:"));
    EXPECT_EQ(h[0].answer, CString(L"5"));
    EXPECT_EQ(h[0].status, RTNORM);
    EXPECT_FALSE(h[0].snapsSuspended);
    EXPECT_EQ(h[1].status, RTCAN);
    EXPECT_TRUE(h[1].snapsSuspended);
}

} // namespace
