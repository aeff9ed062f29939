#include "HostSession.h"

#include "vxacentbase/CVxAcWallJoints.h"

#include "DrawingSummary.h"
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

#include <iostream>

namespace {

HostSession* g_session = nullptr;

using WorkingDatabaseScope = AcDbWorkingDatabaseScope;

// Echoes the command line, with the message boxes and dialogs the user
// answered, to a stream for a scope.
class CommandLineEchoScope {
public:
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

} // namespace

HostSession::HostSession(std::FILE* out, std::FILE* err) : m_out(out), m_err(err) {}

HostSession::~HostSession()
{
    if (g_session == this)
        g_session = m_previous;
}

HostSession* HostSession::active() { return g_session; }

int HostSession::failed(const CString& message)
{
    std::fprintf(m_err, "vxhost: %s\n", message.ToUtf8().c_str());
    std::fflush(m_err);
    return kExitFailed;
}

int HostSession::run(const HostOptions& options)
{
    if (options.help) {
        std::fputs(HostOptionsParser::usage(), m_out);
        return kExitOk;
    }
    // The entity classes must be known before a drawing is read.
    VxAcEntInitClasses();
    if (!openFiles(options))
        return kExitFailed;

    // From here on the drawing is the working database and the project the
    // current one, until the run ends.
    CommandLineEchoScope echo(m_out);
    WorkingDatabaseScope working(m_drawing.get());
    CCurrentProjectScope currentProject(m_project.get());
    m_previous = g_session;
    g_session = this;
    struct SessionReset {
        HostSession* self;
        ~SessionReset() { g_session = self->m_previous; }
    } sessionReset{this};

    HostBuiltinCommands builtins;
    HostModuleTable modules;
    CString error;
    if (!modules.loadAll(error))
        return failed(error);

    if (!runCommands(options))
        return kExitFailed;
    if (options.summary)
        acutPrintf(L"%s", summaryText().GetString());
    if (!options.svgPath.IsEmpty() && !writePicture(options.svgPath, options.svgStorey.value_or(-1), error))
        return failed(error);
    if (options.save && !saveDrawing(options.savePath, error))
        return failed(error);
    modules.unloadAll();
    return kExitOk;
}

bool HostSession::openFiles(const HostOptions& options)
{
    CString error;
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
    HostInput input(options.interactive ? &std::cin : nullptr);
    HostCommandLine commandLine(input);
    if (options.interactive) {
        commandLine.runInteractive(std::cin);
        acutPrintf(L"\n");
        return true;
    }
    std::string text;
    CString error;
    if (!AcDbInputFile::readAll(options.scriptPath, "script", text, error)) {
        failed(L"script " + error);
        return false;
    }
    if (!commandLine.runScript(HostScript::parse(text), error)) {
        acutPrintf(L"\n");
        failed(CString(options.scriptPath.ToUtf8() + ":") + error);
        return false;
    }
    return true;
}

bool HostSession::saveDrawing(const CString& path, CString& error)
{
    const CString target = path.IsEmpty() ? m_drawing->fileName() : path;
    if (target.IsEmpty()) {
        error = L"the drawing has no file yet: give a file name";
        return false;
    }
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

bool HostSession::resolveStorey(int requested, int& storeyId, CString& error) const
{
    const std::map<int, CString> names = storeyNames();
    int id = requested;
    if (id < 0) {
        id = m_project ? m_project->GetCurrentStoreyId() : -1;
        if (id < 0 && names.size() == 1)
            id = names.begin()->first;
        if (id < 0) {
            error = L"no storey given for the picture (use --storey N; the project has no current storey)";
            return false;
        }
    }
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

bool HostSession::writePicture(const CString& path, int storeyId, CString& error)
{
    int storey = -1;
    if (!resolveStorey(storeyId, storey, error))
        return false;
    const std::map<int, CString> names = storeyNames();
    CString title;
    title.Format(L"%s (storey %d)", names.at(storey).GetString(), storey);
    if (!m_drawing->fileName().IsEmpty())
        title += L" - " + m_drawing->fileName();
    StoreyPicture::Result result;
    if (!StoreyPicture::write(*m_drawing, storey, title, path, result, error))
        return false;
    acutPrintf(L"Wrote %s: storey %d, %d entities\n", path.GetString(), storey, result.entities);
    return true;
}
