// The kernel's generic commands: one command name (CMD_NAME) served by
// several command objects, each for the kinds of component it handles.
// The manager (CGenCommandManager) picks, for each chosen object, the first
// object registered under the name whose IsSuitableObj holds, makes the
// object current and runs it (DoOP). What a run needs beyond the object (the
// slabs of a follow-the-slab run, edited elevations) and what it answers
// (the component id of a selection) travels in a key/value context
// (CGenCommandContext) that the caller reads after the run.
//
// Command objects are MFC run-time classes; the module that registers them
// owns them.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "mfc/CStringArray.h"

#include <map>
#include <string>

// The names the kernel's generic commands are registered under.
namespace CMD_NAME {
inline constexpr const wchar_t GJOP_GDTZ[] = L"GJOP_GDTZ";         // edit bottom and top elevations
inline constexpr const wchar_t GJOP_SBTG[] = L"GJOP_SBTG";         // follow the slab (line components)
inline constexpr const wchar_t GJOP_AREASBTG[] = L"GJOP_AREASBTG"; // follow the slab (area components)
inline constexpr const wchar_t Area3D[] = L"Area3D";               // select in the 3D view
} // namespace CMD_NAME

// Keys of the command context.
namespace CMD_PARAM {
// Answer of a selection: the component id as decimal text.
inline constexpr const wchar_t PARAM_COMID[] = L"PARAM_COMID";
// Input of a follow-the-slab run: the chosen slabs (an id list).
inline constexpr const wchar_t PARAM_SLABS[] = L"PARAM_SLABS";
// Input of a follow-the-slab run: "1" makes each component follow one slab
// as a whole (no cutting).
inline constexpr const wchar_t PARAM_SINGLE[] = L"PARAM_SINGLE";
// Input of an elevation edit: the edited values, blank-separated, in the
// order the command object listed its parameters; absent: the values read.
inline constexpr const wchar_t PARAM_BGVALUES[] = L"PARAM_BGVALUES";
// Input of an elevation edit: "1" resets the elevations to follow the
// component and host, "0" writes the values; absent: as read.
inline constexpr const wchar_t PARAM_BGBYPROP[] = L"PARAM_BGBYPROP";
} // namespace CMD_PARAM

// Text values and id lists by key. A value; one per run.
class CGenCommandContext {
public:
    void SetValue(const CString& key, const CString& value);
    // 1 with value set when the key holds a text, else 0 (value untouched).
    int GetValue(const CString& key, CString& value) const;
    void SetIds(const CString& key, const AcDbObjectIdArray& ids);
    // 1 with ids replaced when the key holds a list, else 0.
    int GetIds(const CString& key, AcDbObjectIdArray& ids) const;
    void Clear();

private:
    std::map<std::wstring, CString> m_values;
    std::map<std::wstring, AcDbObjectIdArray> m_ids;
};

class CGenCommand : public CObject {
    DECLARE_DYNAMIC(CGenCommand)
public:
    CGenCommand() = default;
    ~CGenCommand() override = default;

    virtual int CanUndo() { return 1; }
    // Around each run of the manager; 1.
    virtual int InitCommand() { return 1; }
    virtual int UnInitCommand() { return 1; }
    // 1 when this object handles id. Default 0.
    virtual int IsSuitableObj(const AcDbObjectId& id);
    // Acts on the current object. Default 0.
    virtual int DoOPForObj();
    // The run on the current object: DoOPForObj. Bases with a first step
    // (DoFirstOP) run it before.
    virtual int DoOP();

    void SetCurObjId(const AcDbObjectId& id) { m_curObjId = id; }
    const AcDbObjectId& GetCurObjId() const { return m_curObjId; }
    // The context of the run (not owned); null gives the object's own.
    void SetContext(CGenCommandContext* context) { m_context = context; }
    CGenCommandContext& GetContext() { return m_context ? *m_context : m_ownContext; }

protected:
    AcDbObjectId m_curObjId;

private:
    CGenCommandContext* m_context = nullptr;
    CGenCommandContext m_ownContext;
};

// Elevation editing: the object's elevation parameters are read into names
// and values, edited, and written back.
class CGenCommandGDTZ : public CGenCommand {
    DECLARE_DYNAMIC(CGenCommandGDTZ)
public:
    // Lists cleared, flag 1, ReadBgParmsFromObj, then the context's edits
    // (PARAM_BGVALUES: as many values as given replace the first ones;
    // PARAM_BGBYPROP). 1.
    virtual int DoFirstOP();
    // Appends the current object's parameters and sets the flag. Default 0.
    virtual int ReadBgParmsFromObj();
    // DoFirstOP, then DoOPForObj's answer.
    int DoOP() override;

    const CStringArray& GetParamNames() const { return m_names; }
    const AcArray<double>& GetParamValues() const { return m_values; }
    int GetByProp() const { return m_byProp; }

protected:
    CStringArray m_names;
    AcArray<double> m_values;
    int m_byProp = 1; // 1: the elevations follow the component and host
};

// Follow the slab: the current object is cut where the slab above or below
// it changes, each piece taking its slab's elevation.
class CGenCommandSBTG : public CGenCommand {
    DECLARE_DYNAMIC(CGenCommandSBTG)
public:
    // The context's slabs (SetAttachObj) and single flag. 1.
    virtual int DoFirstOP();
    virtual int SetAttachObj(const AcDbObjectIdArray& slabs);
    // After the object's run. Default 1.
    virtual int ActAfterSBTG() { return 1; }
    // DoFirstOP, DoOPForObj, ActAfterSBTG; DoOPForObj's answer.
    int DoOP() override;

    // 1: the whole component follows one slab, no cutting.
    int IsSingleGJSBTG() const { return m_single; }
    const AcDbObjectIdArray& GetSlabIds() const { return m_slabIds; }

protected:
    AcDbObjectIdArray m_slabIds;
    int m_single = 0;
};

// Selection: the object answers through the context.
class CGenCommandSelect : public CGenCommand {
    DECLARE_DYNAMIC(CGenCommandSelect)
public:
    virtual int DoFirstOP() { return 1; }
    int DoOP() override;
};
