// Makes a project current for the lifetime of the scope and restores the
// project that was current before. The scope does not own either project.
#pragma once

#include "ProjectDatabase.h"

class CCurrentProjectScope {
public:
    explicit CCurrentProjectScope(CProjectDatabase* project)
        : m_previous(CProjectDatabase::Current())
    {
        CProjectDatabase::SetCurrent(project);
    }
    CCurrentProjectScope(const CCurrentProjectScope&) = delete;
    CCurrentProjectScope& operator=(const CCurrentProjectScope&) = delete;
    ~CCurrentProjectScope() { CProjectDatabase::SetCurrent(m_previous); }

private:
    CProjectDatabase* m_previous; // not owned
};
