// The id map of a deep clone: for each object the clone reached, the
// source's id (key) and its copy's id (value), and whether a copy was made.
// The host fills it while it copies objects (a copy to another storey) and
// hands it to the applications afterwards, so that they can relink copies
// to copies. A value; pairs keep the order they were assigned in.
#pragma once

#include "AcDbObjectId.h"

#include <vector>

class AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(const AcDbObjectId& key, const AcDbObjectId& value, bool isCloned)
        : m_key(key), m_value(value), m_cloned(isCloned)
    {
    }
    const AcDbObjectId& key() const { return m_key; }
    const AcDbObjectId& value() const { return m_value; }
    bool isCloned() const { return m_cloned; }

private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_cloned = false;
};

class AcDbIdMapping {
public:
    // Adds the pair, or replaces the pair of the same key.
    void assign(const AcDbIdPair& pair)
    {
        for (AcDbIdPair& p : m_pairs)
            if (p.key() == pair.key()) {
                p = pair;
                return;
            }
        m_pairs.push_back(pair);
    }
    // pair (its key given) completed from the map; false when the key is
    // not mapped.
    bool compute(AcDbIdPair& pair) const
    {
        for (const AcDbIdPair& p : m_pairs)
            if (p.key() == pair.key()) {
                pair = p;
                return true;
            }
        return false;
    }
    const std::vector<AcDbIdPair>& pairs() const { return m_pairs; }

private:
    std::vector<AcDbIdPair> m_pairs;
};
