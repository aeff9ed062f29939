/*
 * Carries out one run from start to end: it refuses output paths that clash with inputs or with
 * each other, opens the project and the drawing, makes them current, loads the modules, runs the
 * commands and then writes the results. Scope objects inside run hold the global state, so each
 * way out of it undoes that state in reverse order. While run is active the session is also
 * reachable through a global pointer, through which commands use the same save, picture and table
 * methods as the command-line options. Helpers pass failures up as false with a message, and the
 * message is printed once, through failed.
 */
#include "HostSession.h"

#include "vxacentbase/CVxAcWallJoints.h"

#include "DrawingSummary.h"
#include "QuantityTable.h"
#include "HostBuiltinCommands.h"
#include "HostCommandLine.h"
#include "HostInput.h"
#include "HostModuleTable.h"
#include "HostScript.h"
#include "StoreyPicture.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbInputFile.h"
#include "acdb/AcDbOpen.h"
#include "projectdb/CurrentProjectScope.h"
#include "projectdb/ProjectDatabase.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxacentbase/VxAcEntInit.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxcadbase/GePrecision.h"

#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace {

// Set only while run is past opening its files; null when no session is running. Runs may nest,
// each session remembering the one before it.
HostSession* g_session = nullptr;

using WorkingDatabaseScope = AcDbWorkingDatabaseScope;

// Echoes the command line, with the message boxes and dialogs the user
// answered, to a stream for a scope.
class CommandLineEchoScope {
public:
    // Both sources of output, the command line log and the input service, go to the same stream,
    // so prompts and answered dialogs appear in the order they happen.
    explicit CommandLineEchoScope(std::FILE* out)
    {
        AcEdCommandLineLog::instance().setEcho(out);
        AcEdInputService::instance().setUiEcho(out);
    }
    ~CommandLineEchoScope()
    {
        AcEdCommandLineLog::instance().setEcho(nullptr);
        AcEdInputService::instance().setUiEcho(nullptr);
    }
    CommandLineEchoScope(const CommandLineEchoScope&) = delete;
    CommandLineEchoScope& operator=(const CommandLineEchoScope&) = delete;
};

// Whether two paths name one file: the same device and inode when both
// exist (through links and other spellings), the same place when neither
// does yet.
bool sameFile(const CString& a, const CString& b)
{
    // stat follows symbolic links, so a link and its target give the same device and inode, as do
    // two hard links to one file.
    struct stat sa {}, sb {};
    const bool hasA = ::stat(a.ToUtf8().c_str(), &sa) == 0, hasB = ::stat(b.ToUtf8().c_str(), &sb) == 0;
    if (hasA && hasB)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // A path that exists and one that does not cannot name the same file.
    if (hasA || hasB)
        return false;
    // weakly_canonical resolves the part of the path that exists and tidies the rest: with a
    // folder "out" present, "out/a.svg" and "out/./a.svg" compare equal although neither file is
    // there. The error_code overloads report a failure without throwing.
    std::error_code ea, eb;
    const auto ca = std::filesystem::weakly_canonical(a.ToUtf8(), ea);
    const auto cb = std::filesystem::weakly_canonical(b.ToUtf8(), eb);
    return !ea && !eb && ca == cb;
}

} // namespace

HostSession::HostSession(std::FILE* out, std::FILE* err) : m_out(out), m_err(err) {}

HostSession::~HostSession()
{
    // The reset inside run has already put the previous session back when run returns. The test
    // keeps a session that is not the current one from changing the pointer.
    if (g_session == this)
        g_session = m_previous;
}

HostSession* HostSession::active() { return g_session; }

// Gives the exit code back so that run can report and leave in one statement. openFiles and
// runCommands call it themselves and return false, which is why run does not print again after
// them.
int HostSession::failed(const CString& message)
{
    std::fprintf(m_err, "vxhost: %s\n", message.ToUtf8().c_str());
    std::fflush(m_err);
    return kExitFailed;
}

// The order of the local objects is part of the logic. They are destroyed in reverse, so on an
// early return the modules are unloaded and detached first, while the host operations, the active
// session, the current project, the working drawing and the echo are all still in place. Move a
// declaration only with this in mind.
int HostSession::run(const HostOptions& options)
{
    if (options.help) {
        std::fputs(HostOptionsParser::usage(), m_out);
        return kExitOk;
    }
    // Must come before the checks below, because refuseOverInput takes the input paths from
    // m_options and not from an argument.
    m_options = options;
    // Nothing is written over a file the run reads, and the picture and the
    // save never name one file: refused before anything is read or written.
    CString error;
    if (!options.svgPath.IsEmpty() && !refuseOverInput(options.svgPath, L"--svg " + options.svgPath, error))
        return failed(error);
    // An empty savePath is not checked: --save without a name is meant to write onto the drawing's
    // own file.
    if (!options.savePath.IsEmpty() && !refuseOverInput(options.savePath, L"--save " + options.savePath, error))
        return failed(error);
    if (!options.svgPath.IsEmpty() && !options.savePath.IsEmpty() && sameFile(options.svgPath, options.savePath))
        return failed(L"--svg " + options.svgPath + L" and --save " + options.savePath +
                      L" name one file: nothing is written");
    if (!options.quantitiesPath.IsEmpty()) {
        if (!refuseOverInput(options.quantitiesPath, L"--quantities " + options.quantitiesPath, error))
            return failed(error);
        // The picture and the save were compared above, so with these two comparisons each pair of
        // the three outputs has been tested.
        for (const CString& other : {options.svgPath, options.savePath})
            if (!other.IsEmpty() && sameFile(options.quantitiesPath, other))
                return failed(L"--quantities " + options.quantitiesPath + L" names the file of another output " +
                              other + L": nothing is written");
    }

    // The entity classes must be known before a drawing is read.
    VxAcEntInitClasses();
    // The message has been printed by openFiles.
    if (!openFiles(options))
        return kExitFailed;

    // From here on the drawing is the working database and the project the
    // current one, until the run ends.
    CommandLineEchoScope echo(m_out);
    // The scope holds a plain pointer; m_drawing is a member and so outlives it. The same goes for
    // m_project, which is null when no project was given.
    WorkingDatabaseScope working(m_drawing.get());
    CCurrentProjectScope currentProject(m_project.get());
    // Kept so that a run started inside another hands the active session back to the outer one.
    m_previous = g_session;
    g_session = this;
    // A destructor does the reset because run has many returns after this point.
    struct SessionReset {
        HostSession* self;
        ~SessionReset() { g_session = self->m_previous; }
    } sessionReset{this};

    HostBuiltinCommands builtins;
    // The suite's own operations for the hosts (walls, columns, openings,
    // slabs, beams) are there before any module loads, as on the host.
    struct HostOpsScope {
        HostOpsScope() { VxKernelInitHostOps(); }
        ~HostOpsScope() { VxKernelReleaseHostOps(); }
    } hostOps;
    HostModuleTable modules;
    // Modules loaded before the one that refused stay loaded, and the table's destructor unloads
    // them on this return.
    if (!modules.loadAll(error))
        return failed(error);

    if (!runCommands(options))
        return kExitFailed;
    // The text goes in as an argument and not as the format, since a percent sign in a layer or
    // file name would be read as a conversion.
    if (options.summary)
        acutPrintf(L"%s", summaryText().GetString());
    if (!options.quantitiesPath.IsEmpty() && !writeQuantities(options.quantitiesPath, error))
        return failed(error);
    if (!options.svgPath.IsEmpty() && !writePicture(options.svgPath, options.svgStorey, error))
        return failed(error);
    // The save comes last, so a failed table or picture leaves the drawing's file as it was.
    if (options.save && !saveDrawing(options.savePath, error))
        return failed(error);
    // On success the unload messages go out here; the destructor then finds nothing loaded and
    // only detaches the modules.
    modules.unloadAll();
    return kExitOk;
}

bool HostSession::openFiles(const HostOptions& options)
{
    CString error;
    // The project is opened first because a new drawing copies its storeys from it below.
    if (!options.projectPath.IsEmpty()) {
        m_project = CProjectDatabase::Open(options.projectPath, error);
        if (!m_project) {
            failed(error);
            return false;
        }
    }
    if (!options.drawingPath.IsEmpty()) {
        m_drawing = AcDbDrawingFile::read(options.drawingPath, error);
        if (!m_drawing) {
            failed(error);
            return false;
        }
        // Walls come as centre lines and thicknesses; their sides are trimmed
        // at the joints here, as the host does while walls are drawn. A
        // drawing whose joints are current is left unchanged.
        CVxAcWallJoints().UpdateJoints(m_drawing.get());
    } else {
        // A new drawing takes the project's storeys.
        m_drawing = std::make_unique<AcDbDatabase>();
        // Without a project the new drawing keeps the storeys that AcDbDatabase starts with.
        if (m_project) {
            std::vector<CStoreyRecord> storeys;
            m_project->GetStoreys(storeys);
            std::vector<AcDbStorey> drawingStoreys;
            for (const CStoreyRecord& s : storeys)
                drawingStoreys.push_back({s.id, s.name});
            m_drawing->setStoreys(std::move(drawingStoreys));
        }
    }
    return true;
}

bool HostSession::runCommands(const HostOptions& options)
{
    if (options.scriptPath.IsEmpty() && !options.interactive)
        return true;
    // In an interactive run commands and the answers to prompts come from the same stream, so they
    // are consumed in the order they are typed. input is declared before commandLine, which is
    // given a reference to it and must go first.
    HostInput input(options.interactive ? &std::cin : nullptr);
    HostCommandLine commandLine(input);
    if (options.interactive) {
        commandLine.runInteractive(std::cin);
        acutPrintf(L"\n");
        // The outcome of single commands is not looked at here: an interactive session counts as
        // done, and the summary, picture and save still follow.
        return true;
    }
    std::string text;
    CString error;
    if (!AcDbInputFile::readAll(options.scriptPath, "script", text, error)) {
        failed(L"script " + error);
        return false;
    }
    // A quote left open would take the rest of the line, comment included,
    // as the answer: the script is refused before any of it runs.
    const std::vector<HostScriptLine> lines = HostScript::parse(text);
    // All lines are checked before the first one runs, so a fault near the end does not leave the
    // drawing half changed by the commands above it.
    for (const HostScriptLine& line : lines) {
        if (line.unclosedQuote) {
            CString message;
            message.Format(L"%s:line %d: a quote opened on this line is not closed", options.scriptPath.GetString(),
                           line.number);
            failed(message);
            return false;
        }
    }
    // runScript stops the run by giving false; the line break keeps the error message apart from a
    // prompt that may still stand on the current line.
    if (!commandLine.runScript(lines, error)) {
        acutPrintf(L"\n");
        failed(CString(options.scriptPath.ToUtf8() + ":") + error);
        return false;
    }
    return true;
}

bool HostSession::refuseOverInput(const CString& output, const CString& outputRole, CString& error) const
{
    struct Input {
        const wchar_t* role;
        CString path;
    };
    // The first match gives the message its wording, so a path equal to --drawing is reported
    // under that option even if it is the drawing's own file too. Before openFiles m_drawing is
    // null, and its entry is empty and skipped.
    const Input inputs[] = {
        {L"the drawing (--drawing %s)", m_options.drawingPath},
        {L"the drawing's file (%s)", m_drawing ? m_drawing->fileName() : CString()},
        {L"the project database (--project %s)", m_options.projectPath},
        {L"the script (--script %s)", m_options.scriptPath},
    };
    for (const Input& in : inputs) {
        if (in.path.IsEmpty() || !sameFile(output, in.path))
            continue;
        CString role;
        // The role is itself the format string, so a new row in the table needs exactly one %s for
        // its path.
        role.Format(in.role, in.path.GetString());
        error = outputRole + L" is " + role + L": nothing is written over a file the run reads";
        return false;
    }
    return true;
}

bool HostSession::saveDrawing(const CString& path, CString& error)
{
    // With a drawing read from a.json, an empty path saves onto a.json and skips the check below,
    // while giving "a.json" by name is refused as writing over an input.
    const CString target = path.IsEmpty() ? m_drawing->fileName() : path;
    if (target.IsEmpty()) {
        error = L"the drawing has no file yet: give a file name";
        return false;
    }
    // SAVE without a name is the save onto the drawing's own file.
    if (!path.IsEmpty() && !refuseOverInput(path, path, error))
        return false;
    // An object still open may hold changes that are not finished, so the save waits until none is
    // open.
    if (acdbOpenObjectCount() != 0) {
        error = L"objects of the drawing are still open; it is not saved";
        return false;
    }
    if (AcDbDrawingFile::write(*m_drawing, target, error) != Acad::eOk)
        return false;
    acutPrintf(L"Saved %s\n", target.GetString());
    return true;
}

CString HostSession::summaryText()
{
    CString head;
    head.Format(L"Drawing: %s\n", m_drawing->fileName().IsEmpty() ? L"(new)" : m_drawing->fileName().GetString());
    if (m_project)
        head.AppendFormat(L"Project: %s\n", m_project->Path().GetString());
    return head + DrawingSummary::collect(*m_drawing).format(storeyNames());
}

// The two sources are not mixed: the drawing's storeys are used only when there is no project or
// the project has none. If an id occurs twice, the later name stays.
std::map<int, CString> HostSession::storeyNames() const
{
    std::map<int, CString> names;
    if (m_project) {
        std::vector<CStoreyRecord> storeys;
        m_project->GetStoreys(storeys);
        for (const CStoreyRecord& s : storeys)
            names[s.id] = s.name;
    }
    if (names.empty())
        for (const AcDbStorey& s : m_drawing->storeys())
            names[s.id] = s.name;
    return names;
}

bool HostSession::resolveStorey(std::optional<int> requested, int& storeyId, CString& error) const
{
    const std::map<int, CString> names = storeyNames();
    int id = requested.value_or(-1);
    // The default is the project's current storey, or else the only one there is: a lone storey 3
    // is chosen, but with storeys 3 and 4 and no current one the call fails.
    if (!requested) {
        id = m_project ? m_project->GetCurrentStoreyId() : -1;
        if (id < 0 && names.size() == 1)
            id = names.begin()->first;
        if (id < 0) {
            error = L"no storey given for the picture (use --storey N; the project has no current storey)";
            return false;
        }
    }
    // Requested ids pass through this test as well, so "--storey -1" is reported as unknown and
    // does not turn into the default. The message lists the choices, as in "1 Ground, 2 Upper".
    if (!names.count(id)) {
        CString known;
        for (const auto& [sid, name] : names)
            known.AppendFormat(L"%s%d %s", known.IsEmpty() ? L"" : L", ", sid, name.GetString());
        error.Format(L"storey %d is not a storey of the %s (%s)", id, m_project ? L"project" : L"drawing",
                     known.IsEmpty() ? L"it has none" : known.GetString());
        return false;
    }
    storeyId = id;
    return true;
}

bool HostSession::writeQuantities(const CString& path, CString& error)
{
    // Collected afresh on each call, so a table written by a command shows the drawing as it is at
    // that moment.
    const QuantityTable table = QuantityTable::collect(*m_drawing);
    if (!table.write(path, error))
        return false;
    acutPrintf(L"Wrote %s: %d finishes\n%s", path.GetString(), table.rowCount(), table.totalsText().GetString());
    return true;
}

bool HostSession::writePicture(const CString& path, std::optional<int> storeyId, CString& error)
{
    // run has checked --svg already, but a command can bring a path of its own, and by now the
    // drawing is open, so its own file takes part in the check.
    if (!refuseOverInput(path, path, error))
        return false;
    int storey = -1;
    if (!resolveStorey(storeyId, storey, error))
        return false;
    const std::map<int, CString> names = storeyNames();
    CString title;
    // at cannot miss: resolveStorey has just found this id among the same names.
    title.Format(L"%s (storey %d)", names.at(storey).GetString(), storey);
    if (!m_drawing->fileName().IsEmpty())
        title += L" - " + m_drawing->fileName();
    StoreyPicture::Result result;
    if (!StoreyPicture::write(*m_drawing, storey, title, path, result, error))
        return false;
    acutPrintf(L"Wrote %s: storey %d, %d entities\n", path.GetString(), storey, result.entities);
    // Entities left out do not make the picture fail; the user is told how many are missing and
    // the result is still true.
    if (result.leftOut > 0)
        acutPrintf(L"  %d entities left out of the picture: a coordinate not a number or beyond %g mm\n",
                   result.leftOut, GePrecision::kMaxCoord);
    return true;
}
