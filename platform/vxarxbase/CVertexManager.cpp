#include "CVertexManager.h"

namespace {
int g_liveMarks = 0;
}

CVertexManager::CVertexManager() = default;

CVertexManager::~CVertexManager() { RemoveAll(); }

void CVertexManager::AddVertex(const AcGePoint3d& pt, double size)
{
    m_points.append(pt);
    m_sizes.append(size);
    ++g_liveMarks;
}

void CVertexManager::RemoveAll()
{
    g_liveMarks -= m_points.length();
    m_points.setLogicalLength(0);
    m_sizes.setLogicalLength(0);
}

int CVertexManager::LiveMarks() { return g_liveMarks; }
