// A selection filter: which entities a selection may take.
//
// Built from a result-buffer list as acedSSGet receives it. Supported
// entries: group 0 (or RTDXF0) the entity's DXF class name, 8 the layer
// name (both wild-card patterns, AcutWcMatch.h), 62 the colour index, 67
// the space (0: model space) and 410 the layout ("Model"); and the
// conditionals -4 "<OR" "OR>", "<AND" "AND>", "<NOT" "NOT>", "<XOR" "XOR>"
// (case-insensitive). Plain entries are joined by AND. A list with an entry
// of another group code, or with unbalanced conditionals, is invalid: it
// matches nothing, and error() says why, so that a filter the host cannot
// apply is never taken for "no restriction". A null list matches every
// entity.
#pragma once

#include "AdsResbuf.h"
#include "mfc/CString.h"

#include <memory>
#include <vector>

class AcDbEntity;

class AcEdSelectionFilter {
public:
    AcEdSelectionFilter() = default; // matches everything
    explicit AcEdSelectionFilter(const resbuf* list);

    bool isValid() const { return m_error.IsEmpty(); }
    const CString& error() const { return m_error; }
    bool matches(const AcDbEntity& entity) const;

private:
    struct Node {
        enum Kind { And, Or, Not, Xor, DxfName, Layer, Color, Space, Layout } kind = And;
        CString pattern;
        int number = 0;
        std::vector<Node> children;
    };
    bool eval(const Node& node, const AcDbEntity& entity) const;

    Node m_root;
    CString m_error;
};
