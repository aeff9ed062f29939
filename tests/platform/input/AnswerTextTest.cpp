// The text form of scripted answers: what each line becomes, and that a bad
// line is refused with a message and queues nothing.
#include "InputTestSupport.h"

namespace {

// Feeds lines of answer text to the parser and checks what comes out. Good lines go straight to
// AcEdInputAnswer::fromText and are checked for kind, text and payload. Bad lines and a whole
// script go through the input queue, so those tests can also check that nothing was queued. Two
// parameter tables, one of good lines and one of bad, drive most of the checks.
struct GoodLine {
    const wchar_t* line;
    AcEdInputAnswer::Kind kind;
    const wchar_t* text; // the typed text, or the answer as written
};

// GoogleTest finds this overload by argument type and uses it to name the parameter in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << CString(c.line).ToUtf8(); }

// InputTest is the fixture, so the parameter comes in through WithParamInterface as a second base.
class AnswerTextTest : public InputTest, public ::testing::WithParamInterface<GoodLine> {};

TEST_P(AnswerTextTest, ParsesToItsKind)
{
    const GoodLine& c = GetParam();
    AcEdInputAnswer a;
    CString error;
    // ASSERT, because kind and text mean nothing after a failed parse; the parser's own message is
    // shown instead.
    ASSERT_TRUE(AcEdInputAnswer::fromText(c.line, a, error)) << error.ToUtf8();
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.text, CString(c.text));
}

// Keywords are matched without regard to case. Typed answers keep what follows the keyword; the
// other kinds keep the whole line. For an unquoted string one separating space is removed and
// trailing spaces are dropped, so two spaces before "two" leave one. Quotes are taken off and \"
// becomes a plain quote.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerTextTest,
    ::testing::Values(GoodLine{L"point 100,200", AcEdInputAnswer::Typed, L"100,200"},
                      GoodLine{L"POINT @10,0,5", AcEdInputAnswer::Typed, L"@10,0,5"},
                      GoodLine{L"int -12", AcEdInputAnswer::Typed, L"-12"},
                      GoodLine{L"real 2.5e3", AcEdInputAnswer::Typed, L"2.5e3"},
                      GoodLine{L"kword Yes", AcEdInputAnswer::Typed, L"Yes"},
                      GoodLine{L"string  two  words ", AcEdInputAnswer::Typed, L" two  words"},
                      GoodLine{L"string \"a \\\"b\\\"\"", AcEdInputAnswer::Typed, L"a \"b\""},
                      GoodLine{L"string", AcEdInputAnswer::Typed, L""},
                      GoodLine{L"entity 12 5,5", AcEdInputAnswer::Pick, L"entity 12 5,5"},
                      GoodLine{L"select all type=line,arc layer=VX_*", AcEdInputAnswer::Selection,
                               L"select all type=line,arc layer=VX_*"},
                      GoodLine{L"select handles 1A 2b", AcEdInputAnswer::Selection, L"select handles 1A 2b"},
                      GoodLine{L"select window 0,0 10,10", AcEdInputAnswer::Selection, L"select window 0,0 10,10"},
                      GoodLine{L"enter", AcEdInputAnswer::None, L"enter"},
                      GoodLine{L"Esc", AcEdInputAnswer::Cancel, L"Esc"},
                      GoodLine{L"msgbox YES", AcEdInputAnswer::MessageBox, L"msgbox YES"},
                      GoodLine{L"dialog 204 207=\"按墙中线生成\" 221=0 click 5 ok", AcEdInputAnswer::Dialog,
                               L"dialog 204 207=\"按墙中线生成\" 221=0 click 5 ok"},
                      GoodLine{L"options 204 221=0", AcEdInputAnswer::DialogOptions, L"options 204 221=0"}));

// Covers the parsed fields that the table above does not look at.
TEST_F(InputTest, AnswerPayloadsAreRead)
{
    AcEdInputAnswer a;
    CString error;
    ASSERT_TRUE(AcEdInputAnswer::fromText(L"select handles 1A 2b", a, error));
    // Handles are read as hexadecimal in either letter case.
    EXPECT_EQ(a.ids, (std::vector<std::uint64_t>{0x1A, 0x2B}));
    ASSERT_TRUE(AcEdInputAnswer::fromText(L"msgbox no", a, error));
    EXPECT_EQ(a.button, IDNO);
    ASSERT_TRUE(AcEdInputAnswer::fromText(L"dialog * 207=#1 click 209 cancel", a, error));
    // The * is stored as dialog id 0.
    EXPECT_EQ(a.dialog.idd, 0u);
    ASSERT_EQ(a.dialog.actions.size(), 3u);
    EXPECT_EQ(a.dialog.actions[0].kind, CDialogAction::Set);
    // The value is kept as written; parsing has no list in which to look up an item.
    EXPECT_EQ(a.dialog.actions[0].value, CString(L"#1"));
    EXPECT_EQ(a.dialog.actions[1].id, 209u);
    // The closing word cancel becomes an action as well, carrying the id of the Cancel button.
    EXPECT_EQ(a.dialog.actions[2].id, static_cast<UINT>(IDCANCEL));
}

// One refused line with a fragment of its message, so the rest of the wording can change without
// breaking the test.
struct BadLine {
    const wchar_t* line;
    const char* message; // a part of the error
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << CString(c.line).ToUtf8(); }

// A fixture of its own, because the parameter type belongs to the fixture class.
class BadAnswerTextTest : public InputTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadAnswerTextTest, IsRefusedWithAMessageAndQueuesNothing)
{
    CString error;
    // Goes through the queue and not straight to fromText, which gives the pending count below its
    // meaning.
    EXPECT_FALSE(input().pushAnswerFromText(GetParam().line, error));
    EXPECT_NE(error.ToUtf8().find(GetParam().message), std::string::npos) << error.ToUtf8();
    EXPECT_EQ(input().pendingAnswers(), 0u);
}

// The large ids are 2^32 plus a small one: 4294967500 is 2^32 + 204, 4294967301 is 2^32 + 5 and
// 4294967517 is 2^32 + 221. Cut to 32 bits they would become 204, 5 and 221.
INSTANTIATE_TEST_SUITE_P(Lines, BadAnswerTextTest,
                         ::testing::Values(BadLine{L"", "empty answer"}, BadLine{L"point 1", "not a point"},
                                           BadLine{L"point 1,2,3,4", "not a point"},
                                           BadLine{L"int 1.5", "not an integer"}, BadLine{L"real abc", "not a number"},
                                           BadLine{L"entity -3", "needs an object id"},
                                           BadLine{L"select ids 4 x", "not an object id"},
                                           BadLine{L"select window 0,0", "two corners"},
                                           BadLine{L"select some", "unknown selection"},
                                           BadLine{L"msgbox maybe", "msgbox takes"},
                                           BadLine{L"dialog 204 207", "expected ID=VALUE"},
                                           BadLine{L"options 204", "at least one action"},
                                           // ids beyond 32 bits would name another dialog or control
                                           BadLine{L"dialog 4294967500 ok", "needs a dialog id"},
                                           BadLine{L"dialog 204 click 4294967301", "click needs a control id"},
                                           BadLine{L"options 204 4294967517=0", "expected ID=VALUE"},
                                           BadLine{L"string \"open", "quote is not closed"},
                                           BadLine{L"jump 3", "unknown answer"}));

TEST_F(InputTest, ScriptStopsAtItsFirstBadLineAndQueuesNothing)
{
    CString error;
    EXPECT_FALSE(input().pushScript(L"# picks\nint 3\n\npoint x\nint 4\n", error));
    EXPECT_EQ(error, CString(L"line 4: not a point: \"x\" (X,Y or X,Y,Z)"));
    EXPECT_EQ(input().pendingAnswers(), 0u);
}

} // namespace
