#include "DeModule.h"

#include "CDlgGGZS.h"
#include "CWallDeDoubleClick.h"
#include "CDlgLiangDe.h"
#include "CDlgLiangVect.h"
#include "CDlgPtCreate.h"
#include "DeCommandTable.h"
#include "DeResources.h"
#include "DlgCreateFjFun.h"

#include "common/DeLineTouchFinder.h"
#include "common/DeLineTypeDe.h"
#include "common/DeRelationRecords.h"
#include "logic/DecorateLogic.h"
#include "ops/DeGenCommands.h"
#include "ops/DeOpSingletons.h"
#include "ops/MeasureDe.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcRxDynamicLinker.h"
#include "acad/AcUi.h"
#include "mfc/AfxExtensionModule.h"
#include "mfc/MfcExceptions.h"
#include "vxarxbase/VxPrint.h"
#include "vxbaseclass/CModuleTracker.h"

namespace {

const wchar_t kBuildDate[] = L"" __DATE__;
const wchar_t kBuildTime[] = L"" __TIME__;

HINSTANCE g_instance = nullptr;
AFX_EXTENSION_MODULE g_extension;
bool g_loaded = false;

// ---- the steps of the registration table ------------------------------------

// The eight finish operations in their load order (DeOpSingletons.h).
void RegisterOperations() { CreateDeOps(); }
void ReleaseOperations() { ReleaseDeOps(); }

// The property transports of line finishes (tree 6) and area finishes
// (tree 7) with the kernel's data-transport manager.
void RegisterTransports()
{
    MeasureDe::RegisterLineTypeTransport();
    MeasureDe::RegisterAreaTypeTransport();
}
void WithdrawTransports()
{
    MeasureDe::UnRegisterLineTypeTransport();
    MeasureDe::UnRegisterAreaTypeTransport();
}

// The module's state made on first use by commands.
void ReleaseModuleState()
{
    CDeLineTouchFinder::ReleaseInstance();
    DeleteDecorateLogic();
}

void CloseDialogs()
{
    CloseDlgCreateFj();
    CloseDlgGGZS();
    CloseDlgPtCreate();
    CloseDlgLiangDe();
}

// A failed registration leaves the module loaded without the preview: the
// beam-side dialog then cannot be made (its DoModal fails), everything else
// works.
void RegisterVectorViewClassOrSayWhy()
{
    try {
        RegisterVectorViewClass();
    } catch (CException*) {
        acutPrintf(L"\nThe window class %s could not be registered: the beam-side dialog is not available.",
                   L"CVectorView");
    }
}

// The objects of the kernel's generic commands and the finish selector.
void RegisterGenCommands() { DeOp::RegisterDeGenCommands(); }
void WithdrawGenCommands() { DeOp::UnregisterDeGenCommands(); }

void InstallBeamSideQuestion() { DePubFun::SetAskLiangSidesHook(&AskLiangSidesByDialog); }
void WithdrawBeamSideQuestion() { DePubFun::SetAskLiangSidesHook(nullptr); }

struct DeRegistration {
    const wchar_t* what;
    void (*registerStep)(); // at load; null: nothing to register
    void (*withdrawStep)(); // at unload; null: nothing to withdraw
};

// The load order; unload withdraws in the same order.
const DeRegistration kDeRegistrations[] = {
    {L"commands", &AddDecorateCommands, &RemoveDecorateCommands},
    {L"window class", &RegisterVectorViewClassOrSayWhy, &UnregisterVectorViewClass},
    {L"operations", &RegisterOperations, &ReleaseOperations},
    {L"property transports", &RegisterTransports, &WithdrawTransports},
    {L"module state", nullptr, &ReleaseModuleState},
    {L"dialogs", &CloseDialogs, &CloseDialogs},
    {L"generic commands", &RegisterGenCommands, &WithdrawGenCommands},
    {L"beam-side question", &InstallBeamSideQuestion, &WithdrawBeamSideQuestion},
    {L"double-click editor", &RegisterWallDeDoubleClick, &WithdrawWallDeDoubleClick},
    {L"elevation callback", &DePubFun::InstallDingbgFromAttachEnt, &DePubFun::UninstallDingbgFromAttachEnt},
};

} // namespace

HINSTANCE GetDeModuleInstance() { return g_instance; }

bool IsDecorateAppLoaded() { return g_loaded; }

const wchar_t* GetDeBuildDate() { return kBuildDate; }
const wchar_t* GetDeBuildTime() { return kBuildTime; }

void InitDecorateApp()
{
    for (const DeRegistration& step : kDeRegistrations)
        if (step.registerStep)
            step.registerStep();
    g_loaded = true;
}

void UnloadDecorateApp()
{
    const vxcommon::CModuleTracker tracker(GetDeResourceHandle(), 1001);
    for (const DeRegistration& step : kDeRegistrations)
        if (step.withdrawStep)
            step.withdrawStep();
    g_loaded = false;
}

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        if (AfxInitExtensionModule(g_extension, instance)) {
            CDynLinkLibrary link(g_extension); // MFC keeps the module on its search list
            SetDeResourceHandle(instance);
        }
        InitAcUiDLL();
        VxFun::oth::VxArxVersion(instance, kBuildDate, kBuildTime);
    } else if (reason == DLL_PROCESS_DETACH) {
        const vxcommon::CModuleTracker tracker(instance, 2002);
        if (g_extension.bInitialized) {
            AfxTermExtensionModule(g_extension, FALSE);
            SetDeResourceHandle(nullptr);
        }
        VxFun::oth::VxArxUnloadInfo(instance, kBuildDate, kBuildTime);
        g_instance = nullptr;
    }
    return TRUE;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    switch (message) {
    case AcRx::kInitAppMsg:
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        InitDecorateApp();
        break;
    case AcRx::kUnloadAppMsg:
        UnloadDecorateApp();
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}
