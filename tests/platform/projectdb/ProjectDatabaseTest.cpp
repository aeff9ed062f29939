// Opening and building project files, and the queries of CProjectDatabase.
#include "ProjectTestSupport.h"

#include "projectdb/CurrentProjectScope.h"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

using projecttest::TempDirTest;

namespace {

// Find returns a zero-based position, so a match at the very start is 0 and must count as found.
bool Contains(const CString& text, const CString& part)
{
    return text.Find(part.GetString()) >= 0;
}

// Runs SQL on a fresh SQLite file with the plain SQLite API, to make files
// that are SQLite but not projects of ours.
void MakeSqliteFile(const CString& path, const char* sql)
{
    // sqlite3_open creates the file only when it is absent, so the same helper also alters
    // projects that were built beforehand. A failed ASSERT here ends this helper, not the calling
    // test.
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.ToUtf8().c_str(), &db));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
    sqlite3_close(db);
}

// Counts what lies directly in dir, subdirectories included as single entries. Tests use it to
// notice side files whose names they do not know.
int CountEntries(const std::filesystem::path& dir)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

} // namespace

using ProjectDatabaseTest = TempDirTest;

TEST_F(ProjectDatabaseTest, BuiltProjectOpensWithItsStoreysAndComponents)
{
    auto db = OpenSmallProject();
    ASSERT_NE(nullptr, db);
    EXPECT_EQ(PathOf("small.db"), db->Path());

    std::vector<CStoreyRecord> storeys;
    // The result 1 means success, not a number of rows. The number of storeys is the size of the
    // vector, here 2.
    ASSERT_EQ(1, db->GetStoreys(storeys));
    ASSERT_EQ(2u, storeys.size());
    // Listed by their order, not by insertion or id.
    EXPECT_EQ(1, storeys[0].id);
    EXPECT_EQ(CString(L"首层"), storeys[0].name);
    EXPECT_EQ(2800, storeys[0].height);
    EXPECT_TRUE(storeys[0].shown);
    EXPECT_EQ(2, storeys[1].id);
    EXPECT_DOUBLE_EQ(2800.0, storeys[1].bottomElevation);
    EXPECT_FALSE(storeys[1].shown);

    CComponentRecord floor;
    ASSERT_EQ(1, db->FindComponent(11, floor));
    EXPECT_EQ(CString(L"地砖楼地面"), floor.name);
    EXPECT_EQ(702, floor.type);
    EXPECT_EQ(1, floor.storeyId);
    EXPECT_EQ(CString(L"VX_地面"), floor.layerName);
    EXPECT_EQ(3, floor.colourIndex);
    EXPECT_EQ(CString(L"DASHED"), floor.linetype);

    CComponentRecord common;
    ASSERT_EQ(1, db->FindComponent(13, common));
    // A storeyId of -1 marks a component that belongs to no single storey but is common to all of
    // them.
    EXPECT_EQ(-1, common.storeyId);
    EXPECT_DOUBLE_EQ(150.0, common.height);

    // Not finding a component is reported by 0, and LastError then names the id that was asked
    // for.
    EXPECT_EQ(0, db->FindComponent(99, floor));
    EXPECT_TRUE(Contains(db->LastError(), L"99"));
}

TEST_F(ProjectDatabaseTest, ComponentFilterKeepsTypeAndStoreyWithCommonOnes)
{
    auto db = OpenSmallProject();
    ASSERT_NE(nullptr, db);
    std::vector<CComponentRecord> list;
    // The arguments are type, then storey, and -1 leaves that filter open. So this asks for every
    // type on storey 1.
    ASSERT_EQ(1, db->GetComponents(-1, 1, list));
    ASSERT_EQ(3u, list.size()); // 10, 11 and the common 13; not 12 of storey 2
    EXPECT_EQ(10, list[0].id);
    EXPECT_EQ(13, list[2].id);
    // The list still holds three entries from the call before. A size of 1 afterwards shows that
    // the query replaces the contents and does not append.
    ASSERT_EQ(1, db->GetComponents(705, -1, list));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(12, list[0].id);
    // Component 12 is the only one of type 705 and sits on storey 2. An empty answer still counts
    // as success, so callers must look at the list as well as the result.
    ASSERT_EQ(1, db->GetComponents(705, 1, list));
    EXPECT_TRUE(list.empty());
}

TEST_F(ProjectDatabaseTest, OpenRefusesFilesThatAreNoProject)
{
    const CString missing = PathOf("missing.db");
    const CString text = PathOf("notes.db");
    const CString foreign = PathOf("foreign.db");
    const CString noVersion = PathOf("noversion.db");
    const CString newer = PathOf("newer.db");
    // SQLite takes a zero-byte file as a valid empty database, so the expected reason is the
    // missing tables and not a wrong file format.
    const CString empty = PathOf("empty.db");
    {
        std::ofstream out(text.ToUtf8());
        out << "this is a text file, not a project database\n";
    }
    { std::ofstream out(empty.ToUtf8()); }
    MakeSqliteFile(foreign, "CREATE TABLE drawings (id INTEGER PRIMARY KEY, name TEXT);");
    CString error;
    // An empty script still yields a complete project with its settings, which the plain SQL below
    // then alters in one point each.
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"", noVersion, error)) << error;
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"", newer, error)) << error;
    MakeSqliteFile(noVersion, "DELETE FROM settings WHERE key = 'schema_version';");
    MakeSqliteFile(newer, "UPDATE settings SET value = '99' WHERE key = 'schema_version';");
    // A project whose schema reads but whose storeys page is overwritten:
    // only a query of the storeys would have met the damage.
    const CString damaged = PathOf("damaged.db");
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"INSERT INTO storeys(id, name, height) VALUES (1, '首层', 3000);",
                                                       damaged, error)) << error;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(damaged.ToUtf8().c_str(), &db));
        sqlite3_stmt* st = nullptr;
        // rootpage is the number of the page where the storeys table begins. Together with the
        // page size it gives the place in the file to overwrite.
        sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                               "WHERE name = 'storeys'", -1, &st, nullptr);
        ASSERT_EQ(SQLITE_ROW, sqlite3_step(st));
        const long page = sqlite3_column_int(st, 0), size = sqlite3_column_int(st, 1);
        // The statement has to be finalized first, since sqlite3_close refuses to close a
        // connection that still has one open. The raw write below should not meet a live
        // connection.
        sqlite3_finalize(st);
        sqlite3_close(db);
        // Page 1 holds the file header and the schema table. Overwriting it would make the file
        // unreadable as a database, which is a different case from the one wanted here.
        ASSERT_GT(page, 1);
        // Opening for both input and output keeps the existing contents; output alone would
        // truncate the file.
        std::fstream f(damaged.ToUtf8(), std::ios::in | std::ios::out | std::ios::binary);
        // Page numbers start at 1, so with pages of 4096 bytes page 3 begins at byte 8192.
        f.seekp((page - 1) * size);
        f << std::string(static_cast<size_t>(size), '\xFF');
    }
    // Values of the wrong kind in number columns would read as 0 later;
    // written past the builder, which refuses them too.
    const CString textType = PathOf("texttype.db");
    const CString textHeight = PathOf("textheight.db");
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"", textType, error)) << error;
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"", textHeight, error)) << error;
    // SQLite keeps text that cannot be converted as text even in a number column, so these inserts
    // succeed. Reading 'wall' as an integer would then silently give 0.
    MakeSqliteFile(textType, "INSERT INTO storeys(id, name, height) VALUES (1, 'a', 3000);"
                             "INSERT INTO components(id, name, type, storey_id) VALUES (1101, 'b', 'wall', 1);");
    MakeSqliteFile(textHeight, "INSERT INTO storeys(id, name, height) VALUES (1, 'a', 'high');");

    struct Case {
        CString path;
        const wchar_t* reason;
    };
    // Each reason is only a fragment of the expected message. The two rows with wrong values must
    // be reported with both table and id, so that a user can find the row.
    const Case cases[] = {
        {missing, L"不存在"},
        {text, L"不是 SQLite 数据库"},
        {foreign, L"缺少数据表"},
        {empty, L"缺少数据表"},
        {noVersion, L"schema_version"},
        {newer, L"不受支持"},
        {damaged, L"已损坏"},
        {textType, L"components 中 id 为 1101 的行"},
        {textHeight, L"storeys 中 id 为 1 的行"},
        {CString(Dir().string()), L"不是普通文件"},
        {CString(), L"未指定"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by the previous file cannot satisfy the checks.
        error.Empty();
        EXPECT_EQ(nullptr, CProjectDatabase::Open(c.path, error)) << c.path;
        EXPECT_TRUE(Contains(error, c.path)) << error;
        EXPECT_TRUE(Contains(error, c.reason)) << error;
    }
    // A failed open changes nothing: the text file is still what it was.
    std::ifstream in(text.ToUtf8());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ("this is a text file, not a project database", line);
}

TEST_F(ProjectDatabaseTest, AProjectLockedByAnotherProgramIsWaitedForThenSaidToBeLocked)
{
    const CString path = PathOf("locked.db");
    CString error;
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"", path, error)) << error;
    // Another program writing the file holds it locked.
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.ToUtf8().c_str(), &other));
    // The exclusive transaction stays open until the COMMIT in the thread below, so the first Open
    // has to meet the lock.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));

    // The third argument limits the wait. Nobody releases the lock during this call, so it must
    // run out and return null.
    EXPECT_EQ(nullptr, CProjectDatabase::Open(path, error, 200));
    EXPECT_TRUE(Contains(error, L"被其他程序锁定")) << error;
    EXPECT_TRUE(Contains(error, path)) << error;
    // A busy file is intact, and calling it damaged would mislead the user, so the two causes need
    // separate messages.
    EXPECT_FALSE(Contains(error, L"损坏")) << error;

    // A lock released within the wait is waited for.
    std::thread release([other] {
        // The pause lets Open on the main thread run into the lock first. The default wait used
        // there has to outlast these 150 ms for the test to pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    auto project = CProjectDatabase::Open(path, error);
    // The thread still uses the connection for its COMMIT, so it must have finished before the
    // connection is closed.
    release.join();
    sqlite3_close(other);
    EXPECT_NE(nullptr, project) << error;
}

TEST_F(ProjectDatabaseTest, FailedScriptLeavesNoFileAndNamesTheLine)
{
    const CString target = PathOf("broken.db");
    struct Case {
        const wchar_t* sql;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {L"INSERT INTO storeys (id, name, height) VALUES (1, 'a', 3000);\n-- note\n\nINSER INTO x VALUES (1);",
         L"第 4 行"},
        {L"INSERT INTO storeys (id, name, height) VALUES (1, 'a', 3000);\n"
         L"INSERT INTO storeys (id, name, height) VALUES (1, 'b', 3000);",
         L"第 2 行"},
        // A component on a storey that does not exist.
        {L"INSERT INTO components (id, name, type, storey_id) VALUES (5, 'x', 701, 9);", L"FOREIGN KEY"},
        {L"PRAGMA foreign_keys = OFF;\nINSERT INTO components (id, name, type, storey_id) VALUES (5, 'x', 701, 9);",
         L"components"},
        {L"BEGIN;\nINSERT INTO storeys (id, name, height) VALUES (1, 'a', 3000);", L"事务"},
        {L"DROP TABLE storeys;", L"storeys"},
        {L"INSERT INTO components (id, name, type) VALUES (0, 'none', 701);", L"第 1 行"},
    };
    for (const Case& c : cases) {
        CString error;
        EXPECT_EQ(0, CProjectDatabase::CreateFromSqlScript(c.sql, target, error)) << c.sql;
        EXPECT_TRUE(Contains(error, target)) << error;
        EXPECT_TRUE(Contains(error, c.reason)) << error;
        // The cases share one target name, so a file left by one of them would also spoil the
        // next.
        EXPECT_FALSE(std::filesystem::exists(target.ToUtf8()));
        // Zero entries rules out more than the target: no partly built database under another name
        // may remain either.
        EXPECT_EQ(0, CountEntries(Dir())) << "a temporary file was left behind";
    }
}

TEST_F(ProjectDatabaseTest, FailedRebuildKeepsTheOldFile)
{
    const CString target = PathOf("project.db");
    CString error;
    ASSERT_EQ(1,
        CProjectDatabase::CreateFromSqlScript(
            L"INSERT INTO storeys (id, name, height) VALUES (1, '首层', 3000);", target, error))
        << error;
    // The target already holds a good project. The rebuild fails on an unknown table, and the
    // storey read back below proves that the old contents are untouched.
    EXPECT_EQ(0, CProjectDatabase::CreateFromSqlScript(L"INSERT INTO nowhere VALUES (1);", target, error));
    auto db = CProjectDatabase::Open(target, error);
    ASSERT_NE(nullptr, db) << error;
    CStoreyRecord storey;
    EXPECT_EQ(1, db->FindStorey(1, storey));
    // The old project is the only entry, so the failed attempt left nothing beside it.
    EXPECT_EQ(1, CountEntries(Dir()));
}

TEST_F(ProjectDatabaseTest, ScriptFromFile)
{
    const CString sql = PathOf("p.sql");
    const CString target = PathOf("p.db");
    {
        // Binary mode writes the UTF-8 bytes and line ends exactly as they are in the constant.
        std::ofstream out(sql.ToUtf8(), std::ios::binary);
        out << CString(projecttest::kSmallProjectSql).ToUtf8();
    }
    CString error;
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlFile(sql, target, error)) << error;
    // The opened project is a temporary and is closed again at the end of this statement.
    EXPECT_NE(nullptr, CProjectDatabase::Open(target, error));

    const CString nowhere = PathOf("nowhere.sql");
    // A missing script must be noticed before anything is created, so the target may not appear,
    // and the message names the script and not the target.
    EXPECT_EQ(0, CProjectDatabase::CreateFromSqlFile(nowhere, PathOf("q.db"), error));
    EXPECT_TRUE(Contains(error, nowhere)) << error;
    EXPECT_FALSE(std::filesystem::exists(PathOf("q.db").ToUtf8()));

    // Here the script is good and only the target's directory is missing. It is reported, not
    // created.
    const CString noDir = PathOf("no/such/dir/q.db");
    EXPECT_EQ(0, CProjectDatabase::CreateFromSqlFile(sql, noDir, error));
    EXPECT_TRUE(Contains(error, L"目录不存在")) << error;
}

TEST_F(ProjectDatabaseTest, AttributesRawAndTranslated)
{
    auto db = OpenSmallProject();
    ASSERT_NE(nullptr, db);
    // Raw and translated reads have separate results because they can differ: for an unknown token
    // the raw read succeeds while the translated one returns 0.
    struct Case {
        int comId;
        int parmSet;
        const wchar_t* key;
        int rawResult;
        const wchar_t* raw;
        int translatedResult;
        const wchar_t* translated;
    };
    // For component 12 the bottom level in set 1 is the token $sjswdp, which the settings turn
    // into -450, while set 2 holds the plain value -100 under the same key. An empty translation
    // is still a success, as the $empty row shows, so emptiness alone does not mean failure.
    const Case cases[] = {
        {11, 1, L"底标高", 1, L"0", 1, L"0"},
        {12, 1, L"底标高", 1, L"$sjswdp", 1, L"-450"},
        // An unknown token stays as it is, and the translated read reports 0.
        {12, 1, L"顶标高", 1, L"$nosuch", 0, L"$nosuch"},
        // A '$' inside a text is no token.
        {12, 1, L"厚度", 1, L"同$板", 1, L"同$板"},
        {12, 1, L"空值", 1, L"$empty", 1, L""},
        {12, 2, L"底标高", 1, L"-100", 1, L"-100"},
        {12, 3, L"底标高", 0, L"", 0, L""},
        {12, 1, L"没有的属性", 0, L"", 0, L""},
        {99, 1, L"底标高", 0, L"", 0, L""},
        // Keys are data: quotes and SQL in them find nothing and harm nothing.
        {12, 1, L"底标高' OR '1'='1", 0, L"", 0, L""},
        {12, 1, L"x'; DROP TABLE component_attributes; --", 0, L"", 0, L""},
    };
    for (const Case& c : cases) {
        // Both outputs start with leftover text. Where "" is expected after a failed read, it
        // proves that the call cleared the output and did not just leave it alone.
        CString raw = L"stale";
        CString translated = L"stale";
        EXPECT_EQ(c.rawResult, db->GetAttribute(c.comId, c.parmSet, c.key, raw)) << c.key;
        EXPECT_EQ(CString(c.raw), raw) << c.key;
        EXPECT_EQ(c.translatedResult, db->GetTranslatedAttribute(c.comId, c.parmSet, c.key, translated)) << c.key;
        EXPECT_EQ(CString(c.translated), translated) << c.key;
    }
    std::vector<std::pair<CString, CString>> all;
    ASSERT_EQ(1, db->GetAttributes(12, 1, all));
    EXPECT_EQ(4u, all.size()); // the table survived the injection attempts
}

TEST_F(ProjectDatabaseTest, TokensAndSettings)
{
    auto db = OpenSmallProject();
    ASSERT_NE(nullptr, db);
    EXPECT_TRUE(CProjectDatabase::IsToken(L"$sjswdp"));
    // A token needs at least one character after the dollar sign, and the dollar sign must come
    // first: the text is not trimmed, so a leading space disqualifies it.
    EXPECT_FALSE(CProjectDatabase::IsToken(L"$"));
    EXPECT_FALSE(CProjectDatabase::IsToken(L"sjswdp"));
    EXPECT_FALSE(CProjectDatabase::IsToken(L" $sjswdp"));
    CString value;
    // Internal settings are not tokens.
    EXPECT_EQ(0, db->ResolveToken(L"schema_version", value));
    EXPECT_EQ(0, db->ResolveToken(L"$nosuch", value));
    EXPECT_TRUE(Contains(db->LastError(), L"$nosuch"));
    // Replaces the stored -450, and the next lookup must already see -300, so no older value may
    // be served.
    ASSERT_EQ(1, db->SetSetting(L"$sjswdp", L"-300"));
    ASSERT_EQ(1, db->ResolveToken(L"$sjswdp", value));
    EXPECT_EQ(CString(L"-300"), value);
    // Opening a project depends on this value, and a version it does not support is refused.
    // Letting callers change it could lock them out of their own file.
    EXPECT_EQ(0, db->SetSetting(L"schema_version", L"7"));
}

TEST_F(ProjectDatabaseTest, CurrentStoreyAndComponentPersist)
{
    const CString path = PathOf("small.db");
    {
        auto db = OpenSmallProject();
        ASSERT_NE(nullptr, db);
        // -1 means that nothing has been chosen yet.
        EXPECT_EQ(-1, db->GetCurrentStoreyId());
        EXPECT_EQ(-1, db->GetCurrentComponentId());
        // Storey 7 and component 99 do not exist, and 0 is not a valid component id. Refusing them
        // keeps the stored choice from pointing at nothing.
        EXPECT_EQ(0, db->SetCurrentStoreyId(7));
        EXPECT_EQ(0, db->SetCurrentComponentId(99));
        EXPECT_EQ(0, db->SetCurrentComponentId(0));
        EXPECT_EQ(1, db->SetCurrentStoreyId(2));
        EXPECT_EQ(1, db->SetCurrentComponentId(12));
        EXPECT_EQ(1, db->SetStoreyShown(2, true));
        EXPECT_EQ(0, db->SetStoreyShown(7, true));
    }
    CString error;
    auto db = CProjectDatabase::Open(path, error);
    ASSERT_NE(nullptr, db) << error;
    EXPECT_EQ(2, db->GetCurrentStoreyId());
    EXPECT_EQ(12, db->GetCurrentComponentId());
    CStoreyRecord storey;
    ASSERT_EQ(1, db->FindStorey(2, storey));
    EXPECT_TRUE(storey.shown);
    // Unlike 0, the value -1 is accepted: it clears the choice.
    EXPECT_EQ(1, db->SetCurrentComponentId(-1));
    EXPECT_EQ(-1, db->GetCurrentComponentId());
}

TEST_F(ProjectDatabaseTest, DestroyedProjectStopsBeingCurrent)
{
    auto db = OpenSmallProject();
    ASSERT_NE(nullptr, db);
    {
        // The scope makes the project current only for this block; after it nothing is current
        // again, although the project itself lives on.
        CCurrentProjectScope scope(db.get());
        EXPECT_EQ(db.get(), CProjectDatabase::Current());
    }
    EXPECT_EQ(nullptr, CProjectDatabase::Current());
    // Set without a scope this time, so nothing but the destruction of the project can clear the
    // pointer. If it stayed, later callers would use a deleted object.
    CProjectDatabase::SetCurrent(db.get());
    db.reset();
    EXPECT_EQ(nullptr, CProjectDatabase::Current());
}
