// Path to a sub-entity; the null path names a whole entity.
#pragma once

#include "AcDbObjectId.h"

namespace AcDb {
// Names a part of an entity by object id, kind of part and index; a path counts as null when it
// has neither an object id nor a kind.
enum SubentType : int { kNullSubentType = 0, kFaceSubentType = 1, kEdgeSubentType = 2, kVertexSubentType = 3 };
} // namespace AcDb

class AcDbSubentId {
public:
    AcDbSubentId() = default;
    AcDbSubentId(AcDb::SubentType type, long index) : m_type(type), m_index(index) {}
    AcDb::SubentType type() const { return m_type; }
    long index() const { return m_index; }
    bool operator==(const AcDbSubentId& o) const { return m_type == o.m_type && m_index == o.m_index; }

private:
    AcDb::SubentType m_type = AcDb::kNullSubentType;
    long m_index = 0;
};

class AcDbFullSubentPath {
public:
    AcDbFullSubentPath() = default;
    AcDbFullSubentPath(const AcDbObjectId& id, const AcDbSubentId& sub) : m_id(id), m_sub(sub) {}
    // Leaves the object id null; the path is still not null as long as type is a real kind.
    AcDbFullSubentPath(AcDb::SubentType type, long index) : m_sub(type, index) {}
    const AcDbObjectId& objectId() const { return m_id; }
    const AcDbSubentId& subentId() const { return m_sub; }
    // The index is not looked at, whereas operator== compares it: a path with no id, the null kind
    // and index 5 is null yet differs from a default path.
    bool isNull() const { return m_id.isNull() && m_sub.type() == AcDb::kNullSubentType; }
    bool operator==(const AcDbFullSubentPath& o) const { return m_id == o.m_id && m_sub == o.m_sub; }

private:
    AcDbObjectId m_id;
    AcDbSubentId m_sub;
};
